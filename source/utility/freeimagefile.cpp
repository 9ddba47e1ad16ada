#include "utility/freeimagefile.h"

#include <QByteArray>
#include <QFile>

#include <FreeImage.h>

#include <algorithm>
#include <mutex>

namespace Tessaro {
namespace {

void EnsureFreeImage()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_Initialise(FALSE); });
}

} // namespace

int GetFreeImageFileType(const QString& path)
{
    if (path.isEmpty()) {
        return FIF_UNKNOWN;
    }
    EnsureFreeImage();
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

int GetFreeImageFileTypeFromName(const QString& path)
{
    if (path.isEmpty()) {
        return FIF_UNKNOWN;
    }
    EnsureFreeImage();
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FIBITMAP* LoadFreeImageFile(int format, const QString& path, int flags)
{
    if (format == FIF_UNKNOWN || path.isEmpty()) {
        return nullptr;
    }
    EnsureFreeImage();
    return FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), QFile::encodeName(path).constData(), flags);
}

bool SaveFreeImageFile(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    if (format == FIF_UNKNOWN || !bitmap || path.isEmpty()) {
        return false;
    }
    EnsureFreeImage();
    return FreeImage_Save(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, QFile::encodeName(path).constData(), flags)
        != FALSE;
}

FIBITMAP* LoadFreeImageBitmap(const QString& path)
{
    int format = GetFreeImageFileType(path);
    if (format == FIF_UNKNOWN) {
        format = GetFreeImageFileTypeFromName(path);
    }
    if (format == FIF_UNKNOWN) {
        return nullptr;
    }
    return LoadFreeImageFile(format, path, 0);
}

FIBITMAP* LimitBitmapSize(FIBITMAP* bitmap, float& scale, int filter)
{
    scale = 1.0f;
    if (!bitmap) {
        return nullptr;
    }
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (width <= kMaxLoadedImageSide && height <= kMaxLoadedImageSide) {
        return bitmap;
    }
    const unsigned longer = std::max(width, height);
    const unsigned shorter = std::min(width, height);
    const unsigned scaledShorter = std::max(
        1u, static_cast<unsigned>(static_cast<unsigned long long>(shorter) * kMaxLoadedImageSide / longer));
    const unsigned newWidth = width >= height ? kMaxLoadedImageSide : scaledShorter;
    const unsigned newHeight = width >= height ? scaledShorter : kMaxLoadedImageSide;
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, static_cast<int>(newWidth), static_cast<int>(newHeight),
        static_cast<FREE_IMAGE_FILTER>(filter));
    if (scaled) {
        FreeImage_SetDotsPerMeterX(scaled, FreeImage_GetDotsPerMeterX(bitmap));
        FreeImage_SetDotsPerMeterY(scaled, FreeImage_GetDotsPerMeterY(bitmap));
        scale = static_cast<float>(kMaxLoadedImageSide) / static_cast<float>(longer);
    }
    FreeImage_Unload(bitmap);
    return scaled;
}

void UnloadFreeImageBitmap(FIBITMAP* bitmap)
{
    if (bitmap) {
        FreeImage_Unload(bitmap);
    }
}

} // namespace Tessaro
