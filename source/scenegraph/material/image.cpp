#include "scenegraph/material/image.h"

#include "scenegraph/value/tsmap.h"
#include "utility/pathutility.h"

#include <QFileInfo>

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

} // namespace Tessaro
