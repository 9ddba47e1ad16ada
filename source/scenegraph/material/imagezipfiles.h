#pragma once

#include "utility/zippacking.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class Image;

// The files that carry a document's images into an archive, one per chosen
// path and kind. useWorkingPaths takes every image's working path (else the
// original file path where the image has one) and leaves texture-colour
// images out; imageNaming 0 or 1 chooses how images whose file name clashes
// are named (0: always the image's unique name; 1: only when another kept
// image has the same file name); with withManifest entries take their
// stored names (ArchiveNameTable). A denim image brings its ".pnge" source
// when that file exists. Missing image files stay in the list, so that the
// archive step lists them to the user.
std::vector<ZipNamedFile> ChooseImageZipFiles(const std::set<std::shared_ptr<Image>>& images, int imageNaming,
    bool useWorkingPaths, bool withManifest);

// ZipFiles with the files that ChooseImageZipFiles picks for the images.
bool ZipFilesWithImages(const QString& zipPath, const std::set<QString>& files,
    const std::set<std::shared_ptr<Image>>& images, int imageNaming, bool useWorkingPaths, bool withManifest);

} // namespace Tessaro
