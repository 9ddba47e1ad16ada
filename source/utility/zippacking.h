#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

// An open archive of minizip (its zipFile); the callers open and close it.
using ZipHandle = void*;

// The manifest entry that maps stored entry names back to original paths.
inline constexpr char kZipManifestName[] = "qorfiles.json";

// One file that the caller packs under a name it chose: the file's path,
// the entry name (its file name is the entry) and the value recorded for
// the entry in the manifest (none when null).
struct ZipNamedFile
{
    QString path;
    QString storedName;
    QString manifestValue;
};

// Packs the files of a document into a new zip at zipPath (an existing file
// there is replaced only once the new archive is complete). Entries are flat
// file names; with withManifest each of files is stored under the stored
// name for its path (ArchiveNameTable) and "qorfiles.json" is added last.
// namedFiles follow files, each under its own stored name. Missing files,
// and files dropped because an earlier one has the same file name, are
// listed to the user afterwards and do not fail the call. False when the
// archive cannot be written.
bool ZipFiles(const QString& zipPath, const std::set<QString>& files, const std::vector<ZipNamedFile>& namedFiles,
    bool withManifest);
// ZipFiles without named files.
bool ZipFilesToPath(const QString& zipPath, const std::set<QString>& files, bool withManifest);

// Adds one file as the entry prefix + the file name of entryPath. False,
// with the archive left open, when the file cannot be read or the entry
// cannot be written completely.
bool AddFiletoZip(ZipHandle zip, const QString& sourcePath, const QString& entryPath, const QString& prefix);
bool AddFiletoZip(ZipHandle zip, const QString& sourcePath, const QString& prefix);

// Adds a folder tree; with addFolderEntry the folder itself becomes an entry
// "name/" (external attribute 1) and its contents go below it. Symbolic
// links to folders are not followed. False when a file could not be added.
bool AddFolderToZip(ZipHandle zip, const QString& folderPath, const QString& prefix, bool addFolderEntry);
// Packs a folder tree into a new zip.
bool ZipFolder(const QString& zipPath, const QString& folderPath, bool addRootEntry);

// Adds an entry from an already opened file, dated times[index]. The entry
// is left open for the caller to close. Returns 0 or a negative minizip
// error (a short read counts as an error); the archive is never closed here.
int WriteFileDataInZipFile(
    FILE* source, ZipHandle zip, const QString& entryName, const QList<QDateTime>& times, int index);

// Packs files1, files2 and the paths of namedFiles (with the chosen image
// files) into the zip beside path (its extension replaced by "zip"), then
// deletes the files of files1 and files2 whatever the outcome.
bool ZipFilesAndRemove(const QString& path, const QStringList& files1, const QStringList& files2,
    const std::map<QString, QString>& namedFiles, const std::vector<ZipNamedFile>& imageFiles);

// True when the file opens as a zip archive with at least one entry.
bool IsZipFile(const QString& path);

} // namespace Tessaro
