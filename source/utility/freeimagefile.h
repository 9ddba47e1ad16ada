#pragma once

#include <QString>

class QImage;

// FreeImage's bitmap handle; its header stays inside the sources that use it.
struct FIBITMAP;

namespace Tessaro {

// Path-based FreeImage calls. FreeImage's wide-character entry points do not
// work on Linux, so every path is handed over as QFile::encodeName(path);
// this makes any character work in a path. FreeImage is initialised on the
// first call, with only the plug-ins enabled that read formats no
// maintained reader reads (see imagedecoder.h). Formats are FreeImage's
// FREE_IMAGE_FORMAT numbers (-1 unknown).

// The format recognised from the file's content (the shared image sniffing,
// no FreeImage code runs on the bytes); -1 when none.
int GetFreeImageFileType(const QString& path);
// The format that the file name's extension suggests (a table of its own:
// FreeImage answers only for enabled plug-ins); -1 when none.
int GetFreeImageFileTypeFromName(const QString& path);
// Loads the file, decoded as LoadFreeImageBitmap does, when its content is
// of the given format; null otherwise or on failure. flags are not used.
// The caller unloads.
FIBITMAP* LoadFreeImageFile(int format, const QString& path, int flags = 0);
// Saves the bitmap in the given format through Qt's writers (a PNG, JPEG,
// BMP, PPM, TIFF or WebP file); false on failure or for another format.
bool SaveFreeImageFile(int format, FIBITMAP* bitmap, const QString& path, int flags = 0);

// The file as a 32-bit bitmap, decoded through DecodeImageFile (maintained
// readers, size checked before decoding); null when it cannot be decoded.
FIBITMAP* LoadFreeImageBitmap(const QString& path);

// Decodes a file with FreeImage's one plug-in for format; a null image when
// the plug-in is not enabled or decoding fails. Only DecodeImageFile calls
// this, after it has checked the content, the name and the declared size.
QImage DecodeFreeImagePluginFile(int format, const QString& path);
// The bitmap as a 32-bit ARGB picture, top row first; the bitmap is left to
// the caller. A null image when it cannot be converted.
QImage FreeImageBitmapToImage(FIBITMAP* bitmap);
// A new 32-bit bitmap (bottom row first) holding the picture; null for a
// null picture. The caller unloads.
FIBITMAP* FreeImageBitmapFromImage(const QImage& image);

// The largest side a loaded image may have.
constexpr unsigned kMaxLoadedImageSide = 4096;

// Keeps the bitmap when neither side exceeds 4096 (scale 1). Otherwise the
// longer side becomes 4096 and the other one is scaled in proportion
// (truncated, at least 1) with the FreeImage filter given; the resolution
// fields are kept, the old bitmap is unloaded and scale = 4096 / longer
// side. When rescaling fails the old bitmap is unloaded and null returned.
// A bitmap of more than kMaxImagePixels pixels is refused first (unloaded,
// null, scale 1), so that no time goes into rescaling a huge canvas.
FIBITMAP* LimitBitmapSize(FIBITMAP* bitmap, float& scale, int filter);

// Unloads a bitmap; null is allowed.
void UnloadFreeImageBitmap(FIBITMAP* bitmap);

} // namespace Tessaro
