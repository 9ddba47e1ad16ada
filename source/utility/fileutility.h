#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>

namespace Tessaro {

// File-system primitives. Every operation is synchronous, reports its
// outcome by its result and never shows a dialog. An empty path makes every
// operation fail without touching the file system. Diagnostic logs get
// short comma-terminated items appended ("write file open fail,").

// Listing modes of ListFolderEntries.
constexpr int kListFilesAndFoldersPostOrder = 0; // each folder after its contents
constexpr int kListFilesAndFoldersPreOrder = 0x2000000; // each folder before its contents
constexpr int kListFilesOnly = 1; // any other value

// Opens the file with the C buffered API and a C mode ("rb", "wb+", "a+");
// any characters work in the path. Null on failure; the caller closes.
FILE* OpenFileUtf8(const QString& path, const char* mode);
// Writes the platform file name into name and opens the file with "rb".
FILE* OpenFileForReading(const QString& path, QString& name);
// Deletes the file; 0 on success, -1 on failure.
int RemoveFileUtf8(const QString& path);
// Removes an existing file, clearing a read-only flag first; a symbolic
// link is removed itself, never its target. False when nothing is there.
bool RemoveFileIfExists(const QString& path);
// Renames an existing file; an existing target is not replaced.
bool RenameFile(const QString& from, const QString& to);
bool RenameFolder(const QString& from, const QString& to);

bool IsExistingFile(const QString& path);
bool IsExistingFolder(const QString& path);
bool IsEmptyFile(const QString& path);
// 12 characters "rwx" for owner, user, group and others ("-" when unset).
QString GetPermissionsText(const QString& path);

// Creates every missing level of the folder path; true when it exists
// afterwards.
bool MakeFolderPath(const QString& path);
// Creates the whole path in one call; the outcome is not reported.
void CreateFolderTree(const QString& path);
// Appends the path and each missing parent level, nearest first, as
// MakeFolderPath would create them; creates nothing.
void CollectMissingFolderLevels(const QString& path, QStringList& levels);
// Appends the absolute paths of the folder's tree to list by the listing
// mode. Symbolic links are listed as entries and never entered. Returns true.
bool ListFolderEntries(const QString& folder, QStringList& list, int mode);
// Absolute paths of the files directly in the folder whose names match one
// of the wildcard filters.
QStringList ListFilesInFolder(const QString& folder, const QStringList& nameFilters);
QStringList ListFilePathsInFolder(const QString& folder, const QStringList& nameFilters);
// Removes a whole folder tree. Symbolic links inside it are removed
// themselves, never followed; a path that is itself a link is refused.
// False for an empty path, a path that is not a folder, or any failure.
bool RemoveFolderRecursively(const QString& path);
// Copies a file or a folder tree; symbolic links are skipped, existing
// targets are not replaced, and a copy into a drive root or into the source
// tree itself is refused.
bool CopyRecursively(const QString& from, const QString& to);

// Writes, reads back and removes a probe file in the folder; true when the
// bytes read equal those written.
bool TestReadWritePermission(const QString& folder, QString& log);
// TestReadWritePermission on the folder of path.
bool CanWriteInFolderOf(const QString& path);
// True when the path names a regular file that opens for reading.
bool CheckReadableFile(const QString& path, QString& log);
// Existence test; for a "//server/..." path with the network check switched
// on in the settings, a ping of the server instead.
bool CheckNetworkPath(const QString& path);
// "server" of "//server/..." (at least two characters), else "LocalHost".
QString GetHostFromNetworkPath(const QString& path);
// True for a host name ping may be given: letters, digits, ".", "-", "_"
// and ":", at most 253 characters, not beginning with "-".
bool IsValidPingHost(const QString& host);
// Pings the server of the path with the system ping program, bounded in
// time; true when a reply came. A host that IsValidPingHost refuses gives
// false without running anything.
bool PingHost(const QString& path, int retryCount, int waitMilliseconds);

// Free space available to the user on the volume of the process temporary
// folder, in whole units of 2^30 bytes (rounded down).
std::uint32_t GetFreeDiskSpaceGB();
// The same as "%1 GB".
QString GetFreeDiskSpaceText();
void GetFreeDiskSpaceText(QString& text);
// The text for a byte count: whole units of 2^30 bytes as "%1 GB".
QString FormatFreeDiskSpace(std::uint64_t bytes);

} // namespace Tessaro
