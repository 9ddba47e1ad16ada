#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>

class QPixmap;

namespace Tessaro {

class TsMap;

// The in-memory image behind a texture: where its working file lives, the
// .ai/.pdf source it was made from, its kind and naming marks. Always held
// by std::shared_ptr (create it with MakeSharedObject).
//
// GL textures are not kept yet: Load takes the file's paths, time and kind
// without decoding it; the pixels are read from the file on first request.
class Image : public Element
{
public:
    // Image kinds (m_ImageType).
    enum Kind : std::uint32_t
    {
        KindNone = 0,
        KindGpuTexture = 1,
        KindTextureColor = 2,
        KindGeneratedNormalMap = 3,
        KindFile = 4,
    };

    Image(const QString& path, const TsMap& map);
    ~Image() override;

    // Gives every field its initial value.
    void Initialize();
    // Takes a file image from path; map is the texture's saved map (read for
    // "bIsJeanFile") or empty. False for an empty path, a missing file or an
    // .ai/.pdf path (those are refreshed from their source instead).
    bool Load(const QString& path, const TsMap& map);

    // True when the .ai/.pdf source path is set and has one of those
    // extensions (any case).
    bool HasOriginalFilePath() const;
    QString GetFilePath() const { return m_BitmapFilePath; }
    QString GetOriginalFilePath() const { return m_AIFilePath; }
    std::uint32_t GetAIFilePageNo() const { return m_AIFilePageNo; }
    void SetAIFilePath(const QString& path) { m_AIFilePath = path; }
    void SetAIFilePageNo(std::uint32_t pageNo) { m_AIFilePageNo = pageNo; }

    // The base name of path (up to its first "."), "_", the element id, "."
    // and the path's extension; no folder.
    QString MakeUniqueFileName(const QString& path) const;
    // The source path (the .ai/.pdf one when set, else the working file), or
    // its unique file name when another image has the same file name.
    QString GetUniqueFileName() const;

    // Set when the image library held another image of the same file name
    // when this one was loaded, so that the image is written under a unique name.
    bool NeedsUniqueFileName() const { return m_NeedsUniqueFileName; }
    void SetNeedsUniqueFileName(bool needs) { m_NeedsUniqueFileName = needs; }
    // The pixels come from a .pnge denim file kept with a "_thumbnail" preview.
    bool IsJeanFile() const { return m_IsJeanFile; }

    std::uint32_t GetImageType() const { return m_ImageType; }
    bool IsTextureColorImage() const { return m_ImageType == KindTextureColor; }
    bool IsGeneratedNormalMap() const { return m_ImageType == KindGeneratedNormalMap; }
    const QDateTime& GetLastModified() const { return m_LastModified; }

    // The working file's pixels, read on first request; null when the file
    // cannot be decoded.
    const QPixmap* GetPixmap();
    // Transparency flags of the pixels, computed once when they are first
    // asked for. An image whose file cannot be decoded counts as opaque
    // (alpha and first channel all at their maximum, never all clear).
    bool IsAlphaAllOpaque();
    bool IsAlphaAllClear();
    bool IsFirstChannelAllMax();
    bool IsFirstChannelAllZero();

private:
    QString SourcePath() const;
    void ComputeTransparencyFlags();

    std::uint32_t m_DotsPerMeterX = 72;
    std::uint32_t m_DotsPerMeterY = 72;
    float m_LoadScale = 1.0f;
    QString m_BitmapFilePath;
    QString m_AIFilePath;
    std::uint32_t m_AIFilePageNo = 0;
    bool m_NeedsUniqueFileName = false;
    bool m_IsJeanFile = false;
    std::uint32_t m_ImageType = KindNone;
    QDateTime m_LastModified;
    std::unique_ptr<QPixmap> m_pPixmap;
    bool m_PixmapTried = false;
    bool m_FlagsComputed = false;
    bool m_AlphaAllOpaque = true;
    bool m_AlphaAllClear = false;
    bool m_FirstChannelAllMax = true;
    bool m_FirstChannelAllZero = false;
};

} // namespace Tessaro
