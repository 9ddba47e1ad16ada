#include "scenegraph/material/image.h"

#include "scenegraph/value/tsmap.h"
#include "utility/imagedecoder.h"
#include "utility/pathutility.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace Tessaro {

namespace {

bool IsVectorArtworkPath(const QString& path)
{
    const QString extension = GetFileExtension(path).toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

} // namespace

Image::Image(const QString& path, const TsMap& map)
{
    Initialize();
    Load(path, map);
}

Image::~Image() = default;

void Image::Initialize()
{
    m_pPixmap.reset();
    m_PixmapTried = false;
    m_FlagsComputed = false;
    SetNameW(L"Image");
    m_DotsPerMeterX = 72;
    m_DotsPerMeterY = 72;
    m_LoadScale = 1.0f;
    m_NeedsUniqueFileName = false;
    m_IsJeanFile = false;
    m_ImageType = KindNone;
}

bool Image::Load(const QString& path, const TsMap& map)
{
    if (IsVectorArtworkPath(path)) {
        return false;
    }
    Initialize();
    if (!map.IsEmpty()) {
        map.GetBool("bIsJeanFile", m_IsJeanFile);
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "Image Load:: error. fileName is NULL-string\n");
        return false;
    }
    const bool exists = QFileInfo::exists(path);
    m_BitmapFilePath = QFileInfo(path).absoluteFilePath();
    bool result = exists;
    if (GetFileExtension(path).toLower() == QLatin1String("pnge")) {
        // A denim file is shown through its "_thumbnail" preview path.
        m_IsJeanFile = true;
        m_BitmapFilePath = RemoveFileExtension(m_BitmapFilePath) + QStringLiteral("_thumbnail.png");
    } else if (m_IsJeanFile) {
        const QString stem = RemoveFileExtension(m_BitmapFilePath);
        const int marker = stem.lastIndexOf(QLatin1String("_thumbnail"));
        if (marker < 0) {
            return false;
        }
        result = QFileInfo::exists(stem.left(marker) + QStringLiteral(".pnge"));
    }
    m_LastModified = QFileInfo(path).lastModified();
    if (result) {
        m_ImageType = KindFile;
    }
    return result;
}

bool Image::HasOriginalFilePath() const
{
    return !m_AIFilePath.isEmpty() && IsVectorArtworkPath(m_AIFilePath);
}

QString Image::SourcePath() const
{
    return HasOriginalFilePath() ? m_AIFilePath : m_BitmapFilePath;
}

QString Image::MakeUniqueFileName(const QString& path) const
{
    return QFileInfo(path).baseName() + QLatin1Char('_') + QString::number(GetID()) + QLatin1Char('.')
        + GetFileExtension(path);
}

QString Image::GetUniqueFileName() const
{
    const QString source = SourcePath();
    return m_NeedsUniqueFileName ? MakeUniqueFileName(source) : source;
}

const QPixmap* Image::GetPixmap()
{
    if (!m_PixmapTried) {
        m_PixmapTried = true;
        QImage decoded;
        QString error;
        if (!m_BitmapFilePath.isEmpty() && DecodeImageFile(m_BitmapFilePath, decoded, error)) {
            auto pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(decoded));
            if (!pixmap->isNull()) {
                m_pPixmap = std::move(pixmap);
            }
        }
    }
    return m_pPixmap.get();
}

void Image::ComputeTransparencyFlags()
{
    if (m_FlagsComputed) {
        return;
    }
    m_FlagsComputed = true;
    m_AlphaAllOpaque = true;
    m_AlphaAllClear = false;
    m_FirstChannelAllMax = true;
    m_FirstChannelAllZero = false;
    QImage image;
    QString error;
    if (m_BitmapFilePath.isEmpty() || !DecodeImageFile(m_BitmapFilePath, image, error)) {
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    bool alphaOpaque = true;
    bool alphaClear = true;
    bool redMax = true;
    bool redZero = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            const int red = qRed(line[x]);
            alphaOpaque = alphaOpaque && alpha == 255;
            alphaClear = alphaClear && alpha == 0;
            redMax = redMax && red == 255;
            redZero = redZero && red == 0;
        }
    }
    m_AlphaAllOpaque = alphaOpaque;
    m_AlphaAllClear = alphaClear;
    m_FirstChannelAllMax = redMax;
    m_FirstChannelAllZero = redZero;
}

bool Image::IsAlphaAllOpaque()
{
    ComputeTransparencyFlags();
    return m_AlphaAllOpaque;
}

bool Image::IsAlphaAllClear()
{
    ComputeTransparencyFlags();
    return m_AlphaAllClear;
}

bool Image::IsFirstChannelAllMax()
{
    ComputeTransparencyFlags();
    return m_FirstChannelAllMax;
}

bool Image::IsFirstChannelAllZero()
{
    ComputeTransparencyFlags();
    return m_FirstChannelAllZero;
}

} // namespace Tessaro
