#include "utility/freeimagefile.h"

#include "utility/imagedecoder.h"
#include "utility/pathutility.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Tessaro {
namespace {

// Formats FreeImage may still decode; every other plug-in is disabled, so
// that no damaged file reaches FreeImage's unmaintained readers.
bool FreeImagePluginWanted(int format)
{
    for (const char* key : {"dds"}) {
        if (GetFreeImageFormatNumber(key) == format && GetImageDecoderKind(key) == ImageDecoderKind::FreeImage) {
            return true;
        }
    }
    return false;
}

void EnsureFreeImage()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_Initialise(FALSE);
        for (int format = 0; format < FreeImage_GetFIFCount(); ++format) {
            FreeImage_SetPluginEnabled(static_cast<FREE_IMAGE_FORMAT>(format), FreeImagePluginWanted(format));
        }
    });
}

// Qt's writer for a FreeImage format number; empty when none is used.
QByteArray FreeImageWriterFormat(int format)
{
    for (const char* key : {"png", "jpeg", "bmp", "ppm", "tiff", "webp"}) {
        if (GetFreeImageFormatNumber(key) == format) {
            return key;
        }
    }
    return QByteArray();
}

} // namespace

int GetFreeImageFileType(const QString& path)
{
    if (path.isEmpty()) {
        return FIF_UNKNOWN;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FIF_UNKNOWN;
    }
    return GetFreeImageFormatNumber(SniffImageFormat(file.read(64), GetFileExtension(path)));
}

int GetFreeImageFileTypeFromName(const QString& path)
{
    // FreeImage's own lookup answers only for enabled plug-ins.
    static const char* const kNames[][2] = {{"png", "png"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jpe", "jpeg"},
        {"jif", "jpeg"}, {"bmp", "bmp"}, {"gif", "gif"}, {"ico", "ico"}, {"tif", "tiff"}, {"tiff", "tiff"},
        {"tga", "tga"}, {"targa", "tga"}, {"psd", "psd"}, {"webp", "webp"}, {"dds", "dds"}, {"iff", "iff"},
        {"lbm", "iff"}, {"pbm", "pbm"}, {"pgm", "pgm"}, {"ppm", "ppm"}, {"pcx", "pcx"}, {"ras", "ras"},
        {"hdr", "hdr"}, {"exr", "exr"}, {"j2k", "j2k"}, {"j2c", "j2k"}, {"jp2", "jp2"}, {"pfm", "pfm"},
        {"xbm", "xbm"}, {"xpm", "xpm"}, {"wbmp", "wbmp"}, {"sgi", "rgb"}, {"rgb", "rgb"}, {"mng", "mng"},
        {"jng", "jng"}};
    const QString extension = GetFileExtension(path).toLower();
    for (const auto& name : kNames) {
        if (extension == QLatin1String(name[0])) {
            return GetFreeImageFormatNumber(name[1]);
        }
    }
    return FIF_UNKNOWN;
}

FIBITMAP* LoadFreeImageFile(int format, const QString& path, int /*flags*/)
{
    if (format == FIF_UNKNOWN || path.isEmpty() || GetFreeImageFileType(path) != format) {
        return nullptr;
    }
    return LoadFreeImageBitmap(path);
}

bool SaveFreeImageFile(int format, FIBITMAP* bitmap, const QString& path, int /*flags*/)
{
    const QByteArray writerFormat = FreeImageWriterFormat(format);
    if (writerFormat.isEmpty() || !bitmap || path.isEmpty()) {
        return false;
    }
    const QImage image = FreeImageBitmapToImage(bitmap);
    if (image.isNull()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, writerFormat);
    if (!writer.write(writerFormat == "jpeg" || writerFormat == "ppm" ? image.convertToFormat(QImage::Format_RGB32)
                                                                        : image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FIBITMAP* LoadFreeImageBitmap(const QString& path)
{
    QImage image;
    QString error;
    if (!DecodeImageFile(path, image, error)) {
        return nullptr;
    }
    return FreeImageBitmapFromImage(image);
}

QImage DecodeFreeImagePluginFile(int format, const QString& path)
{
    EnsureFreeImage();
    if (path.isEmpty() || format < 0 || format >= FreeImage_GetFIFCount()
        || FreeImage_IsPluginEnabled(static_cast<FREE_IMAGE_FORMAT>(format)) != TRUE) {
        return QImage();
    }
    FIBITMAP* bitmap = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), QFile::encodeName(path).constData(), 0);
    if (!bitmap) {
        return QImage();
    }
    QImage image = FreeImageBitmapToImage(bitmap);
    FreeImage_Unload(bitmap);
    return image;
}

QImage FreeImageBitmapToImage(FIBITMAP* bitmap)
{
    if (!bitmap) {
        return QImage();
    }
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
    if (!converted) {
        return QImage();
    }
    const unsigned width = FreeImage_GetWidth(converted);
    const unsigned height = FreeImage_GetHeight(converted);
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (!image.isNull()) {
        for (unsigned y = 0; y < height; ++y) {
            std::memcpy(image.scanLine(static_cast<int>(y)),
                FreeImage_GetScanLine(converted, static_cast<int>(height - 1 - y)), static_cast<std::size_t>(width) * 4);
        }
    }
    FreeImage_Unload(converted);
    return image;
}

FIBITMAP* FreeImageBitmapFromImage(const QImage& image)
{
    if (image.isNull()) {
        return nullptr;
    }
    EnsureFreeImage();
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Qt's 32-bit rows are blue, green, red, alpha in memory, as FreeImage's
    // on little-endian machines; the last argument puts the top row first.
    return FreeImage_ConvertFromRawBits(argb.bits(), argb.width(), argb.height(),
        static_cast<int>(argb.bytesPerLine()), 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
}

FIBITMAP* LimitBitmapSize(FIBITMAP* bitmap, float& scale, int filter)
{
    scale = 1.0f;
    if (!bitmap) {
        return nullptr;
    }
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (static_cast<std::int64_t>(width) * height > kMaxImagePixels) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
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
