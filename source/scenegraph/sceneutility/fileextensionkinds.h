#pragma once

#include <QString>

#include <cstdio>

namespace Tessaro {

// What kind of file an extension names. Extensions are given without the
// dot and compared without regard to case (GetFileIconName compares
// exactly). Entries tied to an optional function of the Library count only
// while that function is enabled.

// Extensions the program accepts (dropped on the views, added from the
// asset finder).
bool IsSupportedFileExtension(const QString& extension);
// Image extensions, then the files the program can open.
bool IsOpenableFileExtension(const QString& extension);
// Container types that carry a thumbnail.
bool IsContainerFileExtension(const QString& extension);
// Container types that carry front, left and back previews.
bool IsPreviewFileExtension(const QString& extension);
// Images and materials that can be applied as textures.
bool IsTextureFileExtension(const QString& extension);
// The entries of the image filter text.
bool IsImageFileExtension(const QString& extension);
// "library_img_file_" + extension + ".svg" for the extensions that have an
// icon, else "library_img_file_other.svg".
QString GetFileIconName(const QString& extension);

// Opens a C stream with "wb" (mode 0), "w" (1), "rb" (2) or "r" (3); null
// for any other mode or when opening fails. Any path characters work.
std::FILE* OpenFileByMode(const QString& path, int mode);
std::FILE* OpenFileWithMode(const QString& path, const char* mode);
// The result of fclose; -1 for a null stream.
int CloseFileHandle(std::FILE* file);

} // namespace Tessaro
