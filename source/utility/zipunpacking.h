#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Tessaro {

// The most an archive may unpack to (all entries together), and the most
// ReadPacEntriesFromZip collects.
inline constexpr unsigned long long kMaxUnzippedTotalBytes = 4ULL << 30;

// Extracts every entry of the archive at zipPath (which may be preceded by
// other data, as in the asset container) into the archive's folder or, with
// useWorkFolder, into a fresh work folder; folder receives it (ending with
// "/"). Extracted paths are appended to files in archive order; log grows by
// bracketed items ("[uf==0],", "[!fout],", ...) telling where extraction
// failed. Entry names that are absolute or climb out with ".." are refused.
// With a manifest "qorfiles.json" the files are renamed back to the names
// of their original paths and the ArchiveNameTable learns each path's stored name.
// True when every entry was extracted and written completely. An archive
// whose entries together declare more than kMaxUnzippedTotalBytes, or more
// than the free space of the folder, is refused before anything is written;
// an entry whose path passes a symbolic link standing in the folder is not
// written.
bool UnzipFiles(const QString& zipPath, QStringList& files, QString& folder, QString& log, bool useWorkFolder);

// Appends the contents of every ".pac" or ".blo" entry (any case) to bytes,
// entry after entry; reading stops at the first failing archive call, and
// at kMaxUnzippedTotalBytes. Entries with names of 260 bytes or more are
// skipped.
void ReadPacEntriesFromZip(const QString& zipPath, std::vector<unsigned char>& bytes);

// For a ".zip" path: unpacks it into a work folder and tells whether a file
// with the extension "tmp" (any case) came out.
bool ZipContainsTmpFile(const QString& path);

// For a ".zip" path that unpacks: the first extracted "gltf", "obj" or "fbx"
// file (any case), in archive order.
bool FindModelInZip(const QString& path, QString& modelPath);

// True for the extensions "gltf" and "glb" (any case).
bool IsGltfExtension(const QString& path);

// Whether an archive entry name may be extracted below a folder: not empty,
// not absolute ("/", "\" or a drive letter and ":") and without a ".."
// component between separators.
bool IsSafeEntryName(const QString& name);

} // namespace Tessaro
