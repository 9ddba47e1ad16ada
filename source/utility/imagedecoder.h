#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QImage;

namespace Tessaro {

// Decoding of image files from outside. Every picture goes through a reader
// that is maintained and fuzzed upstream: Qt's image readers (with Debian's
// image-format plug-ins) for nearly all formats; JPEG 2000 and PFM go to
// the decoder that an upper layer installs (OpenCV's codecs, see
// SetImageDecodeHandler) and are refused while none is. FreeImage reads only
// DDS (no Qt plug-in or OpenCV codec here reads it), with that one plug-in
// enabled and only when the content and the file name agree. MNG, JNG,
// IFF/ILBM and SVG files are refused. Before any pixel is allocated, the size
// the file declares is read (from the reader or from a header pass of our
// own) and checked against a pixel budget.

// The most pixels an image from outside may declare. One 32-bit copy takes
// 512 MiB, so a decode plus one conversion stays within 1 GiB.
constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 27;
// The most pixels a picture stored in a container may declare: the largest
// view thumbnail the program writes is 4096 x 4096.
constexpr std::int64_t kMaxStoredPicturePixels = std::int64_t(4096) * 4096;

// The reader that decodes a format.
enum class ImageDecoderKind { None, Qt, OpenCv, FreeImage };

// The format of image bytes, as a lower-case key ("png", "jpeg", "gif",
// "bmp", "ico", "cur", "tiff", "webp", "psd", "pbm", "pgm", "ppm", "xpm",
// "xbm", "tga", "wbmp", "pcx", "rgb", "ras", "hdr", "exr", "pic", "dds",
// "iff", "jp2", "j2k", "pfm", "mng", "jng", "svg"). The content decides;
// formats without a signature (TGA, WBMP) are taken from the extension
// (without the dot, any case) when the header is plausible. Empty when
// neither tells.
QByteArray SniffImageFormat(const QByteArray& head, const QString& extension);
// The reader of a format key; None for formats that are refused (MNG, JNG,
// IFF, SVG, unknown keys) or whose reader is not installed (OpenCv formats
// while no handler is set).
ImageDecoderKind GetImageDecoderKind(const QByteArray& format);

// A decoder installed from a layer above, for the formats whose reader this
// layer does not link (JPEG 2000 and PFM: OpenCV, installed by
// InstallOpenCvImageDecoders). It gets the whole file, its format key and
// the size the file declares, which is already checked against the budget;
// true with the picture, or false with a readable reason in error.
using ImageDecodeHandler = std::function<bool(
    const QByteArray& bytes, const QByteArray& format, const QSize& declared, QImage& image, QString& error)>;
// Installs the decoder of a kind; an empty handler removes it. Only the
// OpenCv formats go through a handler (the other kinds are read here, so
// their handler is ignored). Set at start-up, before images are decoded.
void SetImageDecodeHandler(ImageDecoderKind kind, ImageDecodeHandler handler);
// FreeImage's FREE_IMAGE_FORMAT number of a format key (stored in image
// records); -1 when FreeImage has none.
int GetFreeImageFormatNumber(const QByteArray& format);

// The size the image declares, read without decoding pixels (format as
// SniffImageFormat gives it). Invalid when it cannot be read.
QSize ReadDeclaredImageSize(const QByteArray& bytes, const QByteArray& format);

// Decodes an image file. False with a readable reason in error (image
// untouched) for a missing or unreadable file, an unknown or refused
// format, a declared size above maxPixels or one that cannot be read, and
// damaged data.
bool DecodeImageFile(const QString& path, QImage& image, QString& error, std::int64_t maxPixels = kMaxImagePixels);
// Decodes image bytes held in memory. format: the expected key, or empty to
// sniff it from the content (extensionHint helps for formats without a
// signature). With a format given, bytes of another format are refused.
// Formats that FreeImage reads are refused here: there is no file name to
// agree with the content.
bool DecodeImageBytes(const QByteArray& bytes, QImage& image, QString& error,
    std::int64_t maxPixels = kMaxImagePixels, const QByteArray& format = QByteArray(),
    const QString& extensionHint = QString());

} // namespace Tessaro
