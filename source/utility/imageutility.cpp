#include "utility/imageutility.h"

#include "utility/freeimagefile.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSize>

#include <FreeImage.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Tessaro {
namespace {

// Bicubic filter of FreeImage_Rescale, used for every size limit here.
constexpr int kLimitFilter = FILTER_BICUBIC;

// The bitmap as a 32-bit ARGB picture, top row first (FreeImage keeps the
// bottom row first). The bitmap itself is left to the caller.
QImage ToArgbImage(FIBITMAP* bitmap)
{
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
    if (!converted) {
        return QImage();
    }
    const unsigned width = FreeImage_GetWidth(converted);
    const unsigned height = FreeImage_GetHeight(converted);
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (!image.isNull()) {
        for (unsigned y = 0; y < height; ++y) {
            std::memcpy(image.scanLine(static_cast<int>(y)), FreeImage_GetScanLine(converted, static_cast<int>(height - 1 - y)),
                static_cast<std::size_t>(width) * 4);
        }
    }
    FreeImage_Unload(converted);
    return image;
}

// Size limit, conversion and mirror of a loaded bitmap, which is unloaded.
QImage TakeLimitedImage(FIBITMAP* bitmap)
{
    float scale = 1.0f;
    bitmap = LimitBitmapSize(bitmap, scale, kLimitFilter);
    if (!bitmap) {
        return QImage();
    }
    QImage image = ToArgbImage(bitmap);
    FreeImage_Unload(bitmap);
    return image;
}

} // namespace

bool LoadPixmapFile(QPixmap& pixmap, const QString& path)
{
    if (GetFileExtension(path) == QLatin1String("xtex")) {
        return false;
    }
    FIBITMAP* bitmap = LoadFreeImageBitmap(path);
    if (!bitmap) {
        AppendBugReportText(QStringLiteral("Image loading error"), QStringLiteral("E12004"), __FILE__, __LINE__);
        return false;
    }
    const QImage image = TakeLimitedImage(bitmap);
    if (image.isNull()) {
        return false;
    }
    pixmap = QPixmap::fromImage(image);
    return true;
}

bool LoadPixmapFromBytes(QPixmap& pixmap, const QByteArray* bytes)
{
    if (!bytes || bytes->isEmpty()) {
        return false;
    }
    // FreeImage only reads the block, despite its non-const parameter.
    FIMEMORY* stream = FreeImage_OpenMemory(
        reinterpret_cast<BYTE*>(const_cast<char*>(bytes->constData())), static_cast<DWORD>(bytes->size()));
    if (!stream) {
        return false;
    }
    FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(stream, 0);
    if (format == FIF_UNKNOWN) {
        format = FIF_PNG;
    }
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(format, stream, 0);
    FreeImage_CloseMemory(stream);
    if (!bitmap) {
        return false;
    }
    const QImage image = TakeLimitedImage(bitmap);
    if (image.isNull()) {
        return false;
    }
    return pixmap.convertFromImage(image);
}

QPixmap GetIconPixmap(const QString& path, const QSize& size)
{
    if (!size.isValid()) {
        return QPixmap();
    }
    return QIcon(path).pixmap(size, QIcon::Normal, QIcon::Off);
}

QPixmap GetScaledPixmap(const QSize& size, const QString& path)
{
    if (path.isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap;
    if (GetFileExtension(path).contains(QLatin1String("svg"))) {
        pixmap = GetIconPixmap(path, size);
    } else {
        const QPixmap loaded(path);
        if (!loaded.isNull()) {
            pixmap = loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (pixmap.isNull()) {
        qDebug().noquote() << QStringLiteral("GetScaledPixmap Error - Pixmap is Null - ") + path;
    }
    return pixmap;
}

QPixmap RenderSvgPixmap(const QSize& size, const QString& path)
{
    if (path.isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap(size);
    if (pixmap.isNull()) {
        return pixmap;
    }
    pixmap.fill(Qt::transparent);
    QImageReader reader(path, "svg");
    reader.setScaledSize(size);
    const QImage rendered = reader.read();
    if (!rendered.isNull()) {
        QPainter painter(&pixmap);
        painter.drawImage(QRect(QPoint(0, 0), size), rendered);
    }
    return pixmap;
}

bool ConvertImageToPng(QString& path)
{
    const int format = GetFreeImageFileType(path);
    if (format == FIF_PNG) {
        return true;
    }
    FIBITMAP* bitmap = LoadFreeImageFile(format, path);
    if (!bitmap) {
        return false;
    }
    QString folder;
    if (!GetTemporaryFolderPath(folder)) {
        FreeImage_Unload(bitmap);
        return false;
    }
    // Only the file name's extension changes; a "." in the work folder's
    // path must not be taken for it.
    const QString newPath = AppendSlash(folder) + ReplaceFileExtension(GetFileNameFromPath(path), QStringLiteral("png"));
    const bool saved = SaveFreeImageFile(FIF_PNG, bitmap, newPath);
    FreeImage_Unload(bitmap);
    if (!saved) {
        return false;
    }
    path = newPath;
    return true;
}

std::optional<QString> GetImageDataUriPrefix(const QByteArray& bytes)
{
    if (bytes.size() < 4) {
        return std::nullopt;
    }
    const auto byte = [&bytes](int index) { return static_cast<unsigned char>(bytes[index]); };
    if (byte(0) == 0x89 && byte(1) == 'P' && byte(2) == 'N' && byte(3) == 'G') {
        return QStringLiteral("data:image/png;base64");
    }
    if (byte(0) == 0xff && byte(1) == 0xd8 && byte(2) == 0xff) {
        return QStringLiteral("data:image/jpeg;base64");
    }
    return std::nullopt;
}

bool PixmapToPngBuffer(const QPixmap& pixmap, unsigned char*& buffer, std::size_t& size)
{
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    pixmap.save(&device, "PNG");
    device.close();
    // malloc(0) may answer null; one byte keeps the result freeable.
    auto* block = static_cast<unsigned char*>(std::malloc(encoded.isEmpty() ? 1 : static_cast<std::size_t>(encoded.size())));
    if (!block) {
        return false;
    }
    if (!encoded.isEmpty()) {
        std::memcpy(block, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    buffer = block;
    size = static_cast<std::size_t>(encoded.size());
    return true;
}

QColor ColorFromHexString(const QString& text)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^a-fA-F0-9]*")));
    int components[3] = {0, 0, 0};
    for (int i = 0; i < digits.size() && i < 6; ++i) {
        const QChar c = digits.at(i);
        int value = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            value = c.unicode() - '0';
        } else if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
            value = c.unicode() - 'a' + 10;
        } else {
            value = c.unicode() - 'A' + 10;
        }
        components[i / 2] += (i % 2 == 0) ? value * 16 : value;
    }
    return QColor(components[0], components[1], components[2], 255);
}

void ComputeRgbHistogram(const QImage& image, std::array<unsigned, 768>& counts)
{
    counts.fill(0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < argb.width(); ++x) {
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x];
            ++counts[static_cast<std::size_t>(qRed(pixel))];
            ++counts[256 + static_cast<std::size_t>(qGreen(pixel))];
            ++counts[512 + static_cast<std::size_t>(qBlue(pixel))];
        }
    }
}

void ComputeEqualisationTables(const std::array<unsigned, 768>& counts, std::array<unsigned, 768>& tables)
{
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const std::size_t base = channel * 256;
        tables[base] = counts[base];
        for (std::size_t i = 1; i < 256; ++i) {
            tables[base + i] = tables[base + i - 1] + counts[base + i];
        }
        const float last = static_cast<float>(tables[base + 255]);
        for (std::size_t i = 0; i < 256; ++i) {
            tables[base + i] = last > 0.0f
                ? static_cast<unsigned>(std::trunc(static_cast<float>(tables[base + i]) / last * 255.0f))
                : 0u;
        }
    }
}

void ApplyEqualisationTables(const QImage& source, QImage& target, const std::array<unsigned, 768>& tables)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    if (target.size() != argb.size() || target.format() != QImage::Format_ARGB32) {
        target = QImage(argb.size(), QImage::Format_ARGB32);
    }
    if (target.isNull()) {
        return;
    }
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = in[x];
            out[x] = qRgba(static_cast<int>(tables[512 + static_cast<std::size_t>(qRed(pixel))] & 0xffu),
                static_cast<int>(tables[256 + static_cast<std::size_t>(qGreen(pixel))] & 0xffu),
                static_cast<int>(tables[static_cast<std::size_t>(qBlue(pixel))] & 0xffu), 255);
        }
    }
}

} // namespace Tessaro
