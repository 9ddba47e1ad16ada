#pragma once

#include "scenegraph/sceneutility/tsfileprovider.h"

#include <QImage>
#include <QString>

#include <memory>
#include <set>

namespace Tessaro {

class Image;

// The writing side of an asset container. Construction reads the header of
// a file that already exists at the path, so that saving over it keeps its
// creation data, metadata map and text blocks unless the writer replaces
// them (and takes over its type). In Qt-file mode the document writer sets
// the pictures, texts and zipped content and calls SaveFile; in FILE-pointer
// mode it calls BeginWrite, streams its content through the FILE and calls
// FinishWrite.
class TsFileSaver : public TsFileProvider
{
public:
    // The type from the path's extension (TypeFromExtension).
    TsFileSaver(const QString& path, int mode);
    TsFileSaver(const QString& path, int mode, int type);
    // renderFlag switches the rendering of the previews and the side picture.
    TsFileSaver(const QString& path, int mode, int type, bool renderFlag);
    ~TsFileSaver() override;

    // Every extension gives the garment type.
    static int TypeFromExtension(const QString& extension);

    // A non-empty image replaces the thumbnail; an empty one changes nothing.
    void SetThumbnail(QImage image);
    // Exchange with the record's image; a null pointer changes nothing.
    void SetTopstitchFrontThumbnail(QImage* image);
    void SetTopstitchBackThumbnail(QImage* image);
    // When the record holds a thumbnail, exchanges it with image.
    void TakeThumbnail(QImage& image);
    // Text block 1, the JSON text of the document's API metadata.
    void SetApiMetaDataText(const QString& text);
    void SetHeaderFlag(bool value) { m_bHeaderFlag = value; }

    // Zips the files (and images) into a temporary zip with the manifest and
    // makes it the content. Shows "Failed to Compression." when zipping
    // fails.
    bool CompressContent(const std::set<QString>& files, const std::set<std::shared_ptr<Image>>& images);
    bool CompressContentFiles(const std::set<QString>& files);
};

} // namespace Tessaro
