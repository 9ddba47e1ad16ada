#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

class QByteArray;
class QImage;
class QPixmap;
class QSize;

namespace Tessaro {

// Image loading and small image helpers shared by the interface, the asset
// container and the savers. Pictures are decoded by DecodeImageFile and
// DecodeImageBytes (imagedecoder.h: maintained readers, the declared size
// checked before decoding); a loaded picture is limited to 4096 pixels on
// its longer side and becomes 32-bit ARGB.

// Loads an image file into pixmap. False, with pixmap untouched, for the
// program's own ".xtex" textures (extension exactly "xtex", no message) and
// for files that cannot be decoded (unknown or refused format, a declared
// size above kMaxImagePixels, damaged data), which are reported with
// "Image loading error", the reason and the path, and "E12004" (bug report
// and error dialog).
bool LoadPixmapFile(QPixmap& pixmap, const QString& path);
// Loads image bytes held in memory; the format comes from the content, PNG
// when it cannot be told. False for no or empty bytes and for bytes that do
// not load (the reason goes to Qt's debug output).
bool LoadPixmapFromBytes(QPixmap& pixmap, const QByteArray* bytes);

// The pixmap of QIcon(path) at size (normal mode, off state); null for an
// invalid size.
QPixmap GetIconPixmap(const QString& path, const QSize& size);
// An SVG file (extension containing "svg") as GetIconPixmap gives it; any
// other file decoded by DecodeImageFile and scaled to size keeping its
// aspect ratio. Null for an empty path; a null result leaves a debug line.
QPixmap GetScaledPixmap(const QSize& size, const QString& path);
// A transparent pixmap of size with the SVG file rendered over all of it;
// null for an empty path.
QPixmap RenderSvgPixmap(const QSize& size, const QString& path);

// Converts an image file that is not PNG into a PNG file in a fresh work
// folder and points path at it; a PNG file (by its content) is kept as it
// is. False when the file cannot be decoded or the PNG cannot be written
// (path unchanged).
bool ConvertImageToPng(QString& path);

// "data:image/png;base64" for PNG bytes, "data:image/jpeg;base64" for JPEG
// bytes; none for fewer than 4 bytes or other contents.
std::optional<QString> GetImageDataUriPrefix(const QByteArray& bytes);

// Encodes the pixmap as PNG into a new block from std::malloc that the
// caller frees with std::free; size receives its byte count.
bool PixmapToPngBuffer(const QPixmap& pixmap, unsigned char*& buffer, std::size_t& size);

// A colour from hexadecimal text such as "#FF8000": every character that is
// not a hexadecimal digit is dropped, then pairs of digits give red, green
// and blue (a lone first digit of a pair counts as its high digit; missing
// components are 0). Alpha is 255.
QColor ColorFromHexString(const QString& text);

// Per-channel histogram: counts[red], counts[256 + green], counts[512 + blue].
void ComputeRgbHistogram(const QImage& image, std::array<unsigned, 768>& counts);
// Cumulative tables of the three histograms, each scaled to 0..255. A
// histogram without pixels gives a table of zeros.
void ComputeEqualisationTables(const std::array<unsigned, 768>& counts, std::array<unsigned, 768>& tables);
// Writes every pixel of source into target (resized to source's size when
// they differ) as an opaque colour looked up in the tables: red from the
// third table, green from the second, blue from the first.
void ApplyEqualisationTables(const QImage& source, QImage& target, const std::array<unsigned, 768>& tables);

} // namespace Tessaro
