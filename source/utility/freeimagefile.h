#pragma once

#include <QString>

// FreeImage's bitmap handle; its header stays inside the sources that use it.
struct FIBITMAP;

namespace Tessaro {

// Path-based FreeImage calls. FreeImage's wide-character entry points do not
// work on Linux, so every path is handed over as QFile::encodeName(path);
// this makes any character work in a path. FreeImage is initialised on the
// first call. Formats are FreeImage's FREE_IMAGE_FORMAT numbers (-1 unknown).

// The format recognised from the file's content; -1 when none.
int GetFreeImageFileType(const QString& path);
// The format that the file name's extension suggests; -1 when none.
int GetFreeImageFileTypeFromName(const QString& path);
// Loads the file as the given format; null on failure. The caller unloads.
FIBITMAP* LoadFreeImageFile(int format, const QString& path, int flags = 0);
// Saves the bitmap in the given format; false on failure.
bool SaveFreeImageFile(int format, FIBITMAP* bitmap, const QString& path, int flags = 0);

// The file as a bitmap: the format from the content, else from the name;
// null when neither is known or loading fails.
FIBITMAP* LoadFreeImageBitmap(const QString& path);

// The largest side a loaded image may have.
constexpr unsigned kMaxLoadedImageSide = 4096;

// Keeps the bitmap when neither side exceeds 4096 (scale 1). Otherwise the
// longer side becomes 4096 and the other one is scaled in proportion
// (truncated, at least 1) with the FreeImage filter given; the resolution
// fields are kept, the old bitmap is unloaded and scale = 4096 / longer
// side. When rescaling fails the old bitmap is unloaded and null returned.
FIBITMAP* LimitBitmapSize(FIBITMAP* bitmap, float& scale, int filter);

// Unloads a bitmap; null is allowed.
void UnloadFreeImageBitmap(FIBITMAP* bitmap);

} // namespace Tessaro
