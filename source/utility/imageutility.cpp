#include "utility/imageutility.h"

#include "utility/freeimagefile.h"
#include "utility/imagedecoder.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Tessaro {
namespace {

// Scales a decoded picture whose longer side exceeds 4096 down to 4096 (the
// other side in proportion, truncated, at least 1).
QImage ImageUtilityLimitSize(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int limit = static_cast<int>(kMaxLoadedImageSide);
    if (width <= limit && height <= limit) {
        return image;
    }
    const int longer = std::max(width, height);
    const int shorter = std::min(width, height);
    const int scaledShorter = std::max(1, static_cast<int>(static_cast<long long>(shorter) * limit / longer));
    const QSize size = width >= height ? QSize(limit, scaledShorter) : QSize(scaledShorter, limit);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A decoded picture as the 32-bit ARGB picture the callers get, size-limited.
QImage ImageUtilityPrepare(const QImage& decoded)
{
    return ImageUtilityLimitSize(decoded).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

bool LoadPixmapFile(QPixmap& pixmap, const QString& path)
{
    if (GetFileExtension(path) == QLatin1String("xtex")) {
        return false;
    }
    QImage decoded;
    QString error;
    if (!DecodeImageFile(path, decoded, error)) {
        AppendBugReportText(QStringLiteral("Image loading error: %1 (%2)").arg(error, path), QStringLiteral("E12004"),
            __FILE__, __LINE__);
        return false;
    }
    const QImage image = ImageUtilityPrepare(decoded);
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
    QImage decoded;
    QString error;
    QByteArray format = SniffImageFormat(bytes->left(64), QString());
    if (format.isEmpty()) {
        // Bytes that tell nothing are tried as PNG, as they always were.
        format = "png";
    }
    if (!DecodeImageBytes(*bytes, decoded, error, kMaxImagePixels, format)) {
        qDebug().noquote() << QStringLiteral("LoadPixmapFromBytes: ") + error;
        return false;
    }
    const QImage image = ImageUtilityPrepare(decoded);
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
        QImage loaded;
        QString error;
        if (DecodeImageFile(path, loaded, error)) {
            pixmap = QPixmap::fromImage(loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            qDebug().noquote() << QStringLiteral("GetScaledPixmap: ") + error;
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
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (SniffImageFormat(file.read(64), GetFileExtension(path)) == "png") {
        return true;
    }
    file.close();
    QImage image;
    QString error;
    if (!DecodeImageFile(path, image, error)) {
        qDebug().noquote() << QStringLiteral("ConvertImageToPng: ") + error + QStringLiteral(" - ") + path;
        return false;
    }
    QString folder;
    if (!GetTemporaryFolderPath(folder)) {
        return false;
    }
    // Only the file name's extension changes; a "." in the work folder's
    // path must not be taken for it.
    const QString newPath = AppendSlash(folder) + ReplaceFileExtension(GetFileNameFromPath(path), QStringLiteral("png"));
    QSaveFile saved(newPath);
    if (!saved.open(QIODevice::WriteOnly) || !image.save(&saved, "PNG") || !saved.commit()) {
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
