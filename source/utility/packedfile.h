#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// zlib's gzip stream; its header stays inside the source.
struct gzFile_s;

namespace Tessaro {

// Garment, pattern-block, animation and arrangement files exist in several
// generations (gzip-compressed, plain zip, asset container, older plain
// layouts). These operations tell them apart and bring their contents into a
// readable form.

// Kinds that DetectPackedFileKind finds from the first two bytes.
enum PackedFileKind : int
{
    kPackedFileOther = 0,
    kPackedFileGzip = 2, // 0x1F 0x8B
    kPackedFileZip = 3, // "PK"; also every ".ztxr" and ".zblc" file
    kPackedFileSa = 4, // "sa"
};

// Opens path for binary reading. A gzip file is decompressed into tempPath,
// which is returned instead (gzipped true). The result is at its start and
// the caller closes it; null on any failure (a partial tempPath is deleted).
std::FILE* OpenPossiblyGzippedFile(const QString& path, const QString& tempPath, bool& gzipped);

// Copies the decompressed stream into out in blocks of 16384 bytes; false on
// a read error or a short write.
bool GunzipToFile(gzFile_s* stream, std::FILE* out);

// Classifies the file by its first two bytes (see PackedFileKind): a gzip
// file is decompressed into gunzipPath (closed on return), a zip file is
// unpacked with UnzipFiles (files, folder, useWorkFolder as there; a failure
// is reported with "W14009"). False when the file cannot be opened (kind
// untouched), when decompression or unpacking fails, and for kind 4; true
// otherwise, also for kind 0.
bool DetectPackedFileKind(
    const QString& path, const QString& gunzipPath, int& kind, QStringList& files, QString& folder, bool useWorkFolder);

// When the file is missing or empty, tells the user ("Failed to load. Invalid
// file path." or "Failed to load. Corrupted File.") and returns true.
bool ReportMissingOrEmptyFile(const QString& path);

// Adds addedPath to an existing file. A project, avatar or garment file
// (".zivi", ".avt", ".zezi", possibly gzip-compressed) is unpacked and packed
// again as a plain zip holding its files and the added one; the new zip
// replaces the asset only once it is complete, and the added file is deleted
// then. Any other file is rewritten as a big-endian data stream: int32 1000,
// int64 size of the added file, int64 size of the asset, then both files as
// byte arrays (added first). False, with the asset unchanged, on every
// failure.
bool AppendFileToArchive(const QString& assetPath, const QString& addedPath);

} // namespace Tessaro
