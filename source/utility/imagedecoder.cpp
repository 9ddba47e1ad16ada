#include "utility/imagedecoder.h"

#include "utility/freeimagefile.h"
#include "utility/pathutility.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <mutex>

namespace Tessaro {
namespace {

// The bytes read to tell a format and the most bytes a text header pass
// (Radiance, PFM) looks at.
constexpr qint64 kDecoderHeadBytes = 64;
constexpr qint64 kDecoderTextHeaderBytes = 4096;
// Boxes or chunks a header pass walks before it gives up.
constexpr int kDecoderMaxChunks = 64;
// Files for an installed handler are read whole; larger ones are refused.
constexpr qint64 kDecoderMaxHandlerFileBytes = qint64(1) << 30;

// Formats read by FreeImage, with the file extensions that must agree with
// the content.
struct DecoderFreeImageFormat
{
    const char* format;
    std::initializer_list<const char*> extensions;
};
const DecoderFreeImageFormat kDecoderFreeImageFormats[] = {
    {"dds", {"dds"}},
};

// Formats decoded by OpenCV through an installed handler (Qt has no reader
// for them here).
const char* const kDecoderOpenCvFormats[] = {"jp2", "j2k", "pfm"};

// The installed handler of the OpenCv formats. Guarded because images are
// also decoded on worker threads.
std::mutex& DecoderHandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

ImageDecodeHandler& DecoderOpenCvHandler()
{
    static ImageDecodeHandler handler;
    return handler;
}

ImageDecodeHandler DecoderGetOpenCvHandler()
{
    std::lock_guard<std::mutex> lock(DecoderHandlerMutex());
    return DecoderOpenCvHandler();
}

// Formats Qt decodes when a reader for them is installed. The formats of
// Qt's own build and of Debian's image-format plug-ins; PSD, PCX, SGI, Sun
// raster, Radiance, OpenEXR and Softimage PIC come from KDE's plug-ins.
const char* const kDecoderQtFormats[] = {"png", "jpeg", "gif", "bmp", "ico", "cur", "pbm", "pgm", "ppm", "xpm",
    "xbm", "tiff", "tga", "webp", "wbmp", "psd", "pcx", "rgb", "ras", "hdr", "exr", "pic", "dds"};

bool DecoderListed(const QByteArray& format, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&format](const char* entry) { return format == entry; });
}

template <std::size_t N>
bool DecoderListed(const QByteArray& format, const char* const (&list)[N])
{
    return std::any_of(std::begin(list), std::end(list), [&format](const char* entry) { return format == entry; });
}

const DecoderFreeImageFormat* DecoderFindFreeImageFormat(const QByteArray& format)
{
    for (const DecoderFreeImageFormat& entry : kDecoderFreeImageFormats) {
        if (format == entry.format) {
            return &entry;
        }
    }
    return nullptr;
}

bool DecoderQtReads(const QByteArray& format)
{
    static const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    return installed.contains(format);
}

quint32 DecoderBe32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint32(quint8(b[at + 3]));
}

quint32 DecoderLe32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) | (quint32(quint8(b[at + 2])) << 16)
        | (quint32(quint8(b[at + 3])) << 24);
}

quint32 DecoderBe16(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 8) | quint32(quint8(b[at + 1]));
}

quint32 DecoderLe16(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8);
}

// count bytes at offset, or empty when fewer are there.
QByteArray DecoderReadAt(QIODevice& device, qint64 offset, qint64 count)
{
    if (offset < 0 || count <= 0 || offset > device.size() || count > device.size() - offset || !device.seek(offset)) {
        return QByteArray();
    }
    QByteArray bytes = device.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

// A size from unsigned sides; invalid when a side is 0 or does not fit.
QSize DecoderSize(quint64 width, quint64 height)
{
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        return QSize();
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// The larger of two sizes by pixel count; an invalid one counts for none.
QSize DecoderLarger(const QSize& a, const QSize& b)
{
    if (!a.isValid()) {
        return b;
    }
    if (!b.isValid()) {
        return a;
    }
    return qint64(a.width()) * a.height() >= qint64(b.width()) * b.height() ? a : b;
}

QSize DecoderPngSize(QIODevice& device, qint64 at)
{
    const QByteArray h = DecoderReadAt(device, at, 24);
    if (h.isEmpty() || std::memcmp(h.constData() + 12, "IHDR", 4) != 0) {
        return QSize();
    }
    return DecoderSize(DecoderBe32(h, 16), DecoderBe32(h, 20));
}

// Every entry of an icon file: a PNG entry by its own header, a bitmap
// entry by its info header (height counts the mask too).
QSize DecoderIconSize(QIODevice& device)
{
    const QByteArray dir = DecoderReadAt(device, 0, 6);
    if (dir.isEmpty()) {
        return QSize();
    }
    const quint32 count = DecoderLe16(dir, 4);
    QSize largest;
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray entry = DecoderReadAt(device, 6 + qint64(i) * 16, 16);
        if (entry.isEmpty()) {
            return QSize();
        }
        const qint64 offset = DecoderLe32(entry, 12);
        const QByteArray head = DecoderReadAt(device, offset, 12);
        if (head.isEmpty()) {
            return QSize();
        }
        QSize size;
        if (head.startsWith("\x89PNG")) {
            size = DecoderPngSize(device, offset);
        } else {
            const qint32 width = static_cast<qint32>(DecoderLe32(head, 4));
            const qint32 height = static_cast<qint32>(DecoderLe32(head, 8));
            size = DecoderSize(width < 0 ? 0 : quint64(width), height < 0 ? 0 : (quint64(height) + 1) / 2);
        }
        if (!size.isValid()) {
            return QSize();
        }
        largest = DecoderLarger(largest, size);
    }
    return largest;
}

QSize DecoderJ2kSize(QIODevice& device, qint64 at)
{
    const QByteArray h = DecoderReadAt(device, at, 24);
    if (h.isEmpty() || DecoderBe16(h, 0) != 0xff4f || DecoderBe16(h, 2) != 0xff51) {
        return QSize();
    }
    const quint32 xsiz = DecoderBe32(h, 8);
    const quint32 ysiz = DecoderBe32(h, 12);
    const quint32 xosiz = DecoderBe32(h, 16);
    const quint32 yosiz = DecoderBe32(h, 20);
    if (xosiz >= xsiz || yosiz >= ysiz) {
        return QSize();
    }
    return DecoderSize(xsiz - xosiz, ysiz - yosiz);
}

// The code stream box of a JPEG 2000 file holds the size that is decoded.
QSize DecoderJp2Size(QIODevice& device)
{
    qint64 at = 0;
    for (int i = 0; i < kDecoderMaxChunks; ++i) {
        const QByteArray box = DecoderReadAt(device, at, 8);
        if (box.isEmpty()) {
            return QSize();
        }
        quint64 length = DecoderBe32(box, 0);
        qint64 content = at + 8;
        if (length == 1) {
            const QByteArray wide = DecoderReadAt(device, at + 8, 8);
            if (wide.isEmpty()) {
                return QSize();
            }
            length = (quint64(DecoderBe32(wide, 0)) << 32) | DecoderBe32(wide, 4);
            content = at + 16;
        } else if (length == 0) {
            length = quint64(device.size() - at);
        }
        if (box.mid(4, 4) == "jp2c") {
            return DecoderJ2kSize(device, content);
        }
        if (length < quint64(content - at) || length > quint64(device.size() - at)) {
            return QSize();
        }
        at += static_cast<qint64>(length);
    }
    return QSize();
}

// Whitespace-separated words of a text header.
QList<QByteArray> DecoderWords(const QByteArray& text, int count)
{
    QList<QByteArray> words;
    int i = 0;
    while (words.size() < count && i < text.size()) {
        while (i < text.size() && std::strchr(" \t\r\n", text[i]) != nullptr) {
            ++i;
        }
        const int start = i;
        while (i < text.size() && std::strchr(" \t\r\n", text[i]) == nullptr) {
            ++i;
        }
        if (i > start) {
            words.append(text.mid(start, i - start));
        }
    }
    return words;
}

quint64 DecoderNumber(const QByteArray& word)
{
    bool ok = false;
    const qulonglong value = word.toULongLong(&ok);
    return ok ? value : 0;
}

QSize DecoderPfmSize(QIODevice& device)
{
    const QByteArray head = DecoderReadAt(device, 0, std::min<qint64>(device.size(), kDecoderHeadBytes));
    const QList<QByteArray> words = DecoderWords(head, 3);
    if (words.size() < 3) {
        return QSize();
    }
    return DecoderSize(DecoderNumber(words[1]), DecoderNumber(words[2]));
}

// Radiance: header lines up to an empty line, then "-Y height +X width".
QSize DecoderRadianceSize(QIODevice& device)
{
    const QByteArray head = DecoderReadAt(device, 0, std::min<qint64>(device.size(), kDecoderTextHeaderBytes));
    const int end = head.indexOf("\n\n");
    if (end < 0) {
        return QSize();
    }
    const int lineEnd = head.indexOf('\n', end + 2);
    const QList<QByteArray> words = DecoderWords(head.mid(end + 2, lineEnd < 0 ? -1 : lineEnd - end - 2), 4);
    if (words.size() < 4) {
        return QSize();
    }
    const bool yFirst = words[0].endsWith('Y');
    return DecoderSize(DecoderNumber(words[yFirst ? 3 : 1]), DecoderNumber(words[yFirst ? 1 : 3]));
}

// The size that a header pass of our own reads; invalid for formats
// without one here (their reader's answer counts alone).
QSize DecoderHeaderSize(QIODevice& device, const QByteArray& format)
{
    const QByteArray h = DecoderReadAt(device, 0, std::min<qint64>(device.size(), kDecoderHeadBytes));
    const auto has = [&h](int bytes) { return h.size() >= bytes; };
    if (format == "png" && has(24)) {
        return DecoderPngSize(device, 0);
    }
    if ((format == "ico" || format == "cur") && has(6)) {
        return DecoderIconSize(device);
    }
    if (format == "gif" && has(10)) {
        return DecoderSize(DecoderLe16(h, 6), DecoderLe16(h, 8));
    }
    if (format == "bmp" && has(26)) {
        const qint32 height = static_cast<qint32>(DecoderLe32(h, 22));
        return DecoderSize(DecoderLe32(h, 18), height < 0 ? 0 - qint64(height) : height);
    }
    if (format == "psd" && has(26)) {
        return DecoderSize(DecoderBe32(h, 18), DecoderBe32(h, 14));
    }
    if (format == "dds" && has(20)) {
        return DecoderSize(DecoderLe32(h, 16), DecoderLe32(h, 12));
    }
    if (format == "tga" && has(18)) {
        return DecoderSize(DecoderLe16(h, 12), DecoderLe16(h, 14));
    }
    if (format == "pcx" && has(12)) {
        const quint32 xmin = DecoderLe16(h, 4);
        const quint32 ymin = DecoderLe16(h, 6);
        const quint32 xmax = DecoderLe16(h, 8);
        const quint32 ymax = DecoderLe16(h, 10);
        return xmax < xmin || ymax < ymin ? QSize() : DecoderSize(xmax - xmin + 1, ymax - ymin + 1);
    }
    if (format == "rgb" && has(10)) {
        return DecoderSize(DecoderBe16(h, 6), DecoderBe16(h, 8));
    }
    if (format == "ras" && has(12)) {
        return DecoderSize(DecoderBe32(h, 4), DecoderBe32(h, 8));
    }
    if (format == "j2k") {
        return DecoderJ2kSize(device, 0);
    }
    if (format == "jp2") {
        return DecoderJp2Size(device);
    }
    if (format == "pfm") {
        return DecoderPfmSize(device);
    }
    if (format == "hdr") {
        return DecoderRadianceSize(device);
    }
    if (format == "pic") {
        const QByteArray pic = DecoderReadAt(device, 0, 92);
        return pic.isEmpty() ? QSize() : DecoderSize(DecoderBe16(pic, 88), DecoderBe16(pic, 90));
    }
    return QSize();
}

// Whether a file for FreeImage holds at least the bytes of its first
// picture, so that a short file cannot make it allocate what it declares.
bool DecoderHoldsItsPixels(QIODevice& device, const QByteArray& format, const QSize& size)
{
    if (format != "dds") {
        return true;
    }
    // The pixel format: flags at 80, the four-character code at 84, bits
    // per pixel at 88; the pixels follow the 128-byte header.
    const QByteArray h = DecoderReadAt(device, 0, 128);
    if (h.isEmpty()) {
        return false;
    }
    const quint64 width = quint64(size.width());
    const quint64 height = quint64(size.height());
    quint64 needed = 0;
    if ((DecoderLe32(h, 80) & 0x4u) != 0) {
        const quint64 blocks = ((width + 3) / 4) * ((height + 3) / 4);
        needed = blocks * (h.mid(84, 4) == "DXT1" ? 8 : 16);
    } else {
        needed = (width * DecoderLe32(h, 88) + 7) / 8 * height;
    }
    return needed > 0 && quint64(device.size()) >= 128 + needed;
}

QString DecoderSizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Refuses an unreadable size or one above the budget.
bool DecoderCheckSize(const QSize& size, std::int64_t maxPixels, QString& error)
{
    if (!size.isValid() || size.isEmpty()) {
        error = QStringLiteral("The image size cannot be read");
        return false;
    }
    if (std::int64_t(size.width()) * size.height() > maxPixels) {
        error = QStringLiteral("The image is too large: it declares %1 pixels, more than the %2 pixels allowed")
                    .arg(DecoderSizeText(size))
                    .arg(maxPixels);
        return false;
    }
    return true;
}

bool DecoderReadWithQt(QIODevice& device, const QByteArray& format, std::int64_t maxPixels, QImage& image,
    QString& error)
{
    const QSize own = DecoderHeaderSize(device, format);
    if (!device.seek(0)) {
        error = QStringLiteral("The image cannot be read");
        return false;
    }
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) {
        error = QStringLiteral("The image data is damaged");
        return false;
    }
    // An icon's directory does not tell the size of its entries: our own
    // pass over every entry must succeed.
    if ((format == "ico" || format == "cur") && !own.isValid()) {
        error = QStringLiteral("The image size cannot be read");
        return false;
    }
    // Both answers count: the reader may allocate what either says.
    if (!DecoderCheckSize(DecoderLarger(own, reader.size()), maxPixels, error)) {
        return false;
    }
    QImage read;
    if (!reader.read(&read) || read.isNull()) {
        error = QStringLiteral("The image data is damaged: %1").arg(reader.errorString());
        return false;
    }
    image = std::move(read);
    return true;
}

// The formats only an installed handler reads: the declared size is checked
// first, so that a huge one is refused whether a handler is there or not.
bool DecoderReadWithHandler(QIODevice& device, std::int64_t maxPixels, const QByteArray& format, QImage& image,
    QString& error)
{
    const QSize declared = DecoderHeaderSize(device, format);
    if (!DecoderCheckSize(declared, maxPixels, error)) {
        return false;
    }
    const ImageDecodeHandler handler = DecoderGetOpenCvHandler();
    if (!handler) {
        error = QStringLiteral("The image format %1 is not supported: no decoder for it is installed")
                    .arg(QString::fromLatin1(format.toUpper()));
        return false;
    }
    if (device.size() > kDecoderMaxHandlerFileBytes || !device.seek(0)) {
        error = QStringLiteral("The image file is too large");
        return false;
    }
    const QByteArray bytes = device.readAll();
    QImage decoded;
    QString reason;
    if (!handler(bytes, format, declared, decoded, reason)) {
        error = reason.isEmpty() ? QStringLiteral("The image data is damaged") : reason;
        return false;
    }
    // The decoded size must be within the budget that was checked.
    if (decoded.isNull() || std::int64_t(decoded.width()) * decoded.height() > maxPixels) {
        error = QStringLiteral("The image data is damaged");
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool DecoderDecode(QIODevice& device, const QString& path, const QString& extension, const QByteArray& expected,
    std::int64_t maxPixels, QImage& image, QString& error)
{
    const QByteArray head = DecoderReadAt(device, 0, std::min<qint64>(device.size(), kDecoderHeadBytes));
    const QByteArray format = SniffImageFormat(head, extension);
    if (!expected.isEmpty() && format != expected) {
        error = QStringLiteral("The picture is not a %1 image").arg(QString::fromLatin1(expected.toUpper()));
        return false;
    }
    if (format.isEmpty()) {
        error = QStringLiteral("The file is not an image of a known format");
        return false;
    }
    switch (GetImageDecoderKind(format)) {
    case ImageDecoderKind::Qt:
        return DecoderReadWithQt(device, format, maxPixels, image, error);
    case ImageDecoderKind::OpenCv:
        return DecoderReadWithHandler(device, maxPixels, format, image, error);
    case ImageDecoderKind::FreeImage: {
        // FreeImage is the last resort: the content and the name must agree.
        const DecoderFreeImageFormat* entry = DecoderFindFreeImageFormat(format);
        const QByteArray suffix = extension.toLower().toLatin1();
        if (path.isEmpty() || !entry || !DecoderListed(suffix, entry->extensions)) {
            error = QStringLiteral("The %1 image's file name does not match its content")
                        .arg(QString::fromLatin1(format.toUpper()));
            return false;
        }
        const QSize declared = DecoderHeaderSize(device, format);
        if (!DecoderCheckSize(declared, maxPixels, error)) {
            return false;
        }
        if (!DecoderHoldsItsPixels(device, format, declared)) {
            error = QStringLiteral("The image data is damaged: the file is shorter than its pixels");
            return false;
        }
        QImage decoded = DecodeFreeImagePluginFile(GetFreeImageFormatNumber(format), path);
        if (decoded.isNull() || std::int64_t(decoded.width()) * decoded.height() > maxPixels) {
            error = QStringLiteral("The image data is damaged");
            return false;
        }
        image = std::move(decoded);
        return true;
    }
    case ImageDecoderKind::None:
        // Without a handler these still get the size check and a clear reason.
        if (DecoderListed(format, kDecoderOpenCvFormats)) {
            return DecoderReadWithHandler(device, maxPixels, format, image, error);
        }
        break;
    }
    error = QStringLiteral("The image format %1 is not supported").arg(QString::fromLatin1(format.toUpper()));
    return false;
}

} // namespace

QByteArray SniffImageFormat(const QByteArray& head, const QString& extension)
{
    const auto starts = [&head](const char* magic, int length) {
        return head.size() >= length && std::memcmp(head.constData(), magic, static_cast<std::size_t>(length)) == 0;
    };
    if (starts("\x89PNG\r\n\x1a\n", 8)) {
        return "png";
    }
    if (starts("\x8aMNG\r\n\x1a\n", 8)) {
        return "mng";
    }
    if (starts("\x8bJNG\r\n\x1a\n", 8)) {
        return "jng";
    }
    if (starts("\xff\xd8\xff", 3)) {
        return "jpeg";
    }
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) {
        return "gif";
    }
    if (starts("BM", 2) && head.size() >= 26) {
        return "bmp";
    }
    const QString suffix = extension.toLower();
    // A TGA has no signature; its first bytes can look like an icon's.
    if (head.size() >= 18 && (suffix == QLatin1String("tga") || suffix == QLatin1String("targa"))) {
        // Colour-map kind 0 or 1, a known image kind, sides above 0.
        const quint8 mapKind = quint8(head[1]);
        const quint8 kind = quint8(head[2]);
        const bool knownKind = kind == 1 || kind == 2 || kind == 3 || kind == 9 || kind == 10 || kind == 11;
        if (mapKind <= 1 && knownKind && DecoderLe16(head, 12) > 0 && DecoderLe16(head, 14) > 0) {
            return "tga";
        }
    }
    // An icon directory: at least one entry, whose reserved byte is 0.
    const bool iconDirectory = head.size() >= 22 && (head[4] != 0 || head[5] != 0) && head[9] == 0;
    if (starts("\0\0\1\0", 4) && iconDirectory) {
        return "ico";
    }
    if (starts("\0\0\2\0", 4) && iconDirectory) {
        return "cur";
    }
    if (starts("II*\0", 4) || starts("MM\0*", 4) || starts("II+\0", 4) || starts("MM\0+", 4)) {
        return "tiff";
    }
    if (starts("RIFF", 4) && head.size() >= 12 && head.mid(8, 4) == "WEBP") {
        return "webp";
    }
    if (starts("8BPS", 4)) {
        return "psd";
    }
    if (starts("DDS ", 4)) {
        return "dds";
    }
    if (starts("FORM", 4) && head.size() >= 12 && (head.mid(8, 4) == "ILBM" || head.mid(8, 4) == "PBM ")) {
        return "iff";
    }
    if (starts("\0\0\0\x0cjP  \r\n\x87\n", 12)) {
        return "jp2";
    }
    if (starts("\xff\x4f\xff\x51", 4)) {
        return "j2k";
    }
    if ((starts("PF", 2) || starts("Pf", 2)) && head.size() >= 3 && std::isspace(static_cast<unsigned char>(head[2]))) {
        return "pfm";
    }
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6'
        && std::isspace(static_cast<unsigned char>(head[2]))) {
        static const char* const kinds[] = {"pbm", "pgm", "ppm"};
        return kinds[(head[1] - '1') % 3];
    }
    if (starts("#?RADIANCE", 10) || starts("#?RGBE", 6)) {
        return "hdr";
    }
    if (starts("\x76\x2f\x31\x01", 4)) {
        return "exr";
    }
    if (starts("\x59\xa6\x6a\x95", 4)) {
        return "ras";
    }
    if (starts("\x01\xda", 2)) {
        return "rgb";
    }
    if (starts("\x53\x80\xf6\x34", 4)) {
        return "pic";
    }
    if (starts("/* XPM */", 9)) {
        return "xpm";
    }
    if (head.contains("<svg") || starts("<?xml", 5)) {
        return "svg";
    }
    // Weak signatures count only with the matching extension.
    if (head.size() >= 4 && quint8(head[0]) == 0x0a && quint8(head[1]) <= 5 && quint8(head[2]) == 1
        && suffix == QLatin1String("pcx")) {
        return "pcx";
    }
    if (starts("#define", 7) && suffix == QLatin1String("xbm")) {
        return "xbm";
    }
    if (head.size() >= 4 && head[0] == 0 && head[1] == 0 && suffix == QLatin1String("wbmp")) {
        return "wbmp";
    }
    return QByteArray();
}

ImageDecoderKind GetImageDecoderKind(const QByteArray& format)
{
    if (DecoderListed(format, kDecoderQtFormats) && DecoderQtReads(format)) {
        return ImageDecoderKind::Qt;
    }
    if (DecoderListed(format, kDecoderOpenCvFormats) && DecoderGetOpenCvHandler()) {
        return ImageDecoderKind::OpenCv;
    }
    if (DecoderFindFreeImageFormat(format)) {
        return ImageDecoderKind::FreeImage;
    }
    return ImageDecoderKind::None;
}

void SetImageDecodeHandler(ImageDecoderKind kind, ImageDecodeHandler handler)
{
    if (kind != ImageDecoderKind::OpenCv) {
        return;
    }
    std::lock_guard<std::mutex> lock(DecoderHandlerMutex());
    DecoderOpenCvHandler() = std::move(handler);
}

int GetFreeImageFormatNumber(const QByteArray& format)
{
    // FreeImage's FREE_IMAGE_FORMAT numbers, which stored image records keep.
    struct Row
    {
        const char* format;
        int number;
    };
    static const Row rows[] = {{"bmp", 0}, {"ico", 1}, {"cur", 1}, {"jpeg", 2}, {"jng", 3}, {"iff", 5}, {"mng", 6},
        {"pbm", 7}, {"pcx", 10}, {"pgm", 11}, {"png", 13}, {"ppm", 14}, {"ras", 16}, {"tga", 17}, {"tiff", 18},
        {"wbmp", 19}, {"psd", 20}, {"xbm", 22}, {"xpm", 23}, {"dds", 24}, {"gif", 25}, {"hdr", 26}, {"rgb", 28},
        {"exr", 29}, {"j2k", 30}, {"jp2", 31}, {"pfm", 32}, {"webp", 35}};
    for (const Row& row : rows) {
        if (format == row.format) {
            return row.number;
        }
    }
    return -1;
}

QSize ReadDeclaredImageSize(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return QSize();
    }
    QSize size = DecoderHeaderSize(buffer, format);
    if (GetImageDecoderKind(format) == ImageDecoderKind::Qt && buffer.seek(0)) {
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        size = DecoderLarger(size, reader.size());
    }
    return size;
}

bool DecodeImageFile(const QString& path, QImage& image, QString& error, std::int64_t maxPixels)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The image file cannot be opened");
        return false;
    }
    return DecoderDecode(file, path, GetFileExtension(path), QByteArray(), maxPixels, image, error);
}

bool DecodeImageBytes(const QByteArray& bytes, QImage& image, QString& error, std::int64_t maxPixels,
    const QByteArray& format, const QString& extensionHint)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (bytes.isEmpty() || !buffer.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("There are no image bytes");
        return false;
    }
    return DecoderDecode(buffer, QString(), extensionHint, format, maxPixels, image, error);
}

} // namespace Tessaro
