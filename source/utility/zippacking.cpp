#include "utility/zippacking.h"

#include "utility/archivenametable.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/textcodec.h"
#include "utility/textutility.h"
#include "utility/tsassert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

namespace Tessaro {

namespace {

// Files are streamed through blocks of this size; nothing is loaded whole.
constexpr size_t kCopyBlockSize = 4086;
// Folder entries carry this external attribute; the unpacker looks for it.
constexpr uLong kFolderEntryAttribute = 1;
// Bit 11 of the general-purpose flag: the entry name is UTF-8.
constexpr uLong kUtf8NameFlag = 1u << 11;

QString Translate(const char* text)
{
    return QCoreApplication::translate("ZipPacking", text);
}

void FillZipTime(tm_zip& zipTime, const QDateTime& time)
{
    const QDateTime local = time.isValid() ? time.toLocalTime() : QDateTime::currentDateTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    // A DOS date holds the years 1980 to 2107.
    zipTime.tm_year = static_cast<uInt>(qBound(1980, date.year(), 2107));
    zipTime.tm_mon = static_cast<uInt>(date.month() - 1);
    zipTime.tm_mday = static_cast<uInt>(date.day());
    zipTime.tm_hour = static_cast<uInt>(clock.hour());
    zipTime.tm_min = static_cast<uInt>(clock.minute());
    zipTime.tm_sec = static_cast<uInt>(clock.second());
}

bool HasHighByte(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Opens a new deflated entry (zlib's default level, raw stream, memory
// level 8, default strategy); no extra fields, comment or password.
int OpenEntry(ZipHandle zip, const QByteArray& name, const QDateTime& time, uLong externalAttributes, bool large)
{
    zip_fileinfo info {};
    FillZipTime(info.tmz_date, time);
    info.dosDate = 0;
    info.internal_fa = 0;
    info.external_fa = externalAttributes;
    const uLong flagBase = HasHighByte(name) ? kUtf8NameFlag : 0;
    return zipOpenNewFileInZip4_64(static_cast<zipFile>(zip), name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
        Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flagBase,
        large ? 1 : 0);
}

// Copies the rest of source into the open entry. Returns 0, or the negative
// minizip error (ZIP_ERRNO for a read error); reports each failure with
// message(error, bytes read).
template <class Report> int CopyIntoEntry(FILE* source, ZipHandle zip, Report report)
{
    std::vector<char> block(kCopyBlockSize);
    for (;;) {
        const size_t got = std::fread(block.data(), 1, block.size(), source);
        if (got < block.size() && std::ferror(source)) {
            report(0, got);
            return ZIP_ERRNO;
        }
        if (got > 0) {
            const int error = zipWriteInFileInZip(static_cast<zipFile>(zip), block.data(), static_cast<unsigned>(got));
            if (error < 0) {
                report(error, got);
                return error;
            }
        }
        if (got < block.size()) {
            return ZIP_OK;
        }
    }
}

ZipHandle OpenArchive(const QString& path)
{
    if (path.isEmpty()) {
        return nullptr;
    }
    return zipOpen64(TextCodec::ToLocal8Bit(path).constData(), APPEND_STATUS_CREATE);
}

// Opens the archive for zipPath: first at a staging file beside it (so that
// a failed packing leaves an existing file untouched), else in a fresh work
// folder under its file name, else under its digest name. writtenPath
// receives the path finally opened.
ZipHandle OpenArchiveWithFallbacks(const QString& zipPath, QString& writtenPath)
{
    writtenPath = zipPath + QStringLiteral(".part");
    if (ZipHandle zip = OpenArchive(writtenPath)) {
        return zip;
    }
    QString workFolder;
    if (!GetTemporaryFolderPath(workFolder) || workFolder.isEmpty()) {
        writtenPath.clear();
        return nullptr;
    }
    writtenPath = workFolder + GetFileNameFromPath(zipPath);
    if (ZipHandle zip = OpenArchive(writtenPath)) {
        return zip;
    }
    if (HasNonAsciiCharacter(writtenPath)) {
        writtenPath = MakeDigestFileName(writtenPath);
        if (ZipHandle zip = OpenArchive(writtenPath)) {
            return zip;
        }
    }
    writtenPath.clear();
    return nullptr;
}

void DiscardArchive(ZipHandle zip, const QString& writtenPath)
{
    zipClose(static_cast<zipFile>(zip), nullptr);
    RemoveFileUtf8(writtenPath);
}

// Closes the archive and moves it to zipPath. A staging file replaces what
// was there; a fallback archive is copied without overwriting and stays in
// its work folder.
bool FinishArchive(ZipHandle zip, const QString& writtenPath, const QString& zipPath)
{
    if (zipClose(static_cast<zipFile>(zip), nullptr) != ZIP_OK || !IsZipFile(writtenPath)) {
        RemoveFileUtf8(writtenPath);
        return false;
    }
    if (writtenPath == zipPath + QStringLiteral(".part")) {
        if (std::rename(QFile::encodeName(writtenPath).constData(), QFile::encodeName(zipPath).constData()) != 0) {
            RemoveFileUtf8(writtenPath);
            return false;
        }
        return true;
    }
    return QFile::copy(writtenPath, zipPath);
}

// Adds one file under entryName once; a second file for an entry name that
// is taken goes to the dropped list instead (same source: silently).
class EntryNames
{
public:
    // True when the entry name is free (and now taken by sourcePath).
    bool Claim(const QString& entryName, const QString& sourcePath, QStringList& dropped)
    {
        const auto found = m_Sources.find(entryName);
        if (found == m_Sources.end()) {
            m_Sources.emplace(entryName, sourcePath);
            return true;
        }
        if (found->second != sourcePath) {
            dropped.append(sourcePath);
        }
        return false;
    }

private:
    std::map<QString, QString> m_Sources;
};

QString StoredNameFor(const QString& path)
{
    return ArchiveNameTable::GetArchiveName(path);
}

} // namespace

bool AddFiletoZip(ZipHandle zip, const QString& sourcePath, const QString& entryPath, const QString& prefix)
{
    if (!zip) {
        return false;
    }
    FILE* source = OpenFileUtf8(sourcePath, "rb");
    if (!source) {
        return false;
    }
    const QFileInfo info(sourcePath);
    const QByteArray entryName = TextCodec::ToLocal8Bit(prefix + GetFileNameFromPath(entryPath));
    const bool large = info.size() >= qint64(0xffffffffLL);
    if (OpenEntry(zip, entryName, info.lastModified(), 0, large) != ZIP_OK) {
        std::fclose(source);
        ShowMessageDialog(Translate("Failed to save. AddFiletoZip()."));
        return false;
    }
    const int error = CopyIntoEntry(source, zip, [](int, size_t bytesRead) {
        AppendBugReportText(Translate("Failed to save. AddFiletoZip(). %1").arg(qulonglong(bytesRead)),
            QStringLiteral("E12016"), __FILE__, __LINE__);
    });
    const int closeError = zipCloseFileInZip(static_cast<zipFile>(zip));
    std::fclose(source);
    return error == ZIP_OK && closeError == ZIP_OK;
}

bool AddFiletoZip(ZipHandle zip, const QString& sourcePath, const QString& prefix)
{
    return AddFiletoZip(zip, sourcePath, sourcePath, prefix);
}

bool AddFolderToZip(ZipHandle zip, const QString& folderPath, const QString& prefix, bool addFolderEntry)
{
    if (!zip) {
        return false;
    }
    const QDir folder(folderPath);
    QString childPrefix = prefix;
    if (addFolderEntry) {
        childPrefix = prefix + folder.dirName() + QLatin1Char('/');
        const QDateTime time = QFileInfo(folder.absolutePath()).lastModified();
        if (OpenEntry(zip, TextCodec::ToLocal8Bit(childPrefix), time, kFolderEntryAttribute, false) != ZIP_OK) {
            return false;
        }
        zipCloseFileInZip(static_cast<zipFile>(zip));
    }
    bool ok = true;
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A link back up the tree would never end.
            if (!entry.isSymLink()) {
                ok = AddFolderToZip(zip, entry.absoluteFilePath(), childPrefix, true) && ok;
            }
        } else {
            ok = AddFiletoZip(zip, entry.absoluteFilePath(), entry.absoluteFilePath(), childPrefix) && ok;
        }
    }
    return ok;
}

int WriteFileDataInZipFile(
    FILE* source, ZipHandle zip, const QString& entryName, const QList<QDateTime>& times, int index)
{
    if (!source || !zip) {
        return ZIP_PARAMERROR;
    }
    const QDateTime time = (index >= 0 && index < times.size()) ? times.at(index) : QDateTime::currentDateTime();
    const int openError = OpenEntry(zip, TextCodec::ToLocal8Bit(entryName), time, 0, true);
    if (openError != ZIP_OK) {
        ShowMessageDialog(Translate("Failed to save. WriteFileDataInZipFile()."));
        return openError;
    }
    return CopyIntoEntry(source, zip, [](int error, size_t bytesRead) {
        AppendBugReportText(Translate("Failed to save. WriteFileDataInZipFile(). err=%1, read size=%2, free disk "
                                      "space=%3")
                                .arg(error)
                                .arg(qulonglong(bytesRead))
                                .arg(GetFreeDiskSpaceText()),
            QStringLiteral("E12016"), __FILE__, __LINE__);
    });
}

bool ZipFiles(const QString& zipPath, const std::set<QString>& files, const std::vector<ZipNamedFile>& namedFiles,
    bool withManifest)
{
    if (zipPath.isEmpty()) {
        return false;
    }
    QString manifestPath;
    if (withManifest) {
        QString workFolder;
        if (!GetTemporaryFolderPath(workFolder) || workFolder.isEmpty()) {
            return false;
        }
        manifestPath = workFolder + QLatin1String(kZipManifestName);
    }

    QString writtenPath;
    ZipHandle zip = OpenArchiveWithFallbacks(zipPath, writtenPath);
    if (!zip) {
        return false;
    }

    QStringList missing;
    QStringList dropped;
    EntryNames entryNames;
    std::map<QString, QString> manifest;

    // One path per file name: the archive is flat.
    std::vector<QString> kept;
    {
        std::set<QString> keptNames;
        for (const QString& path : files) {
            if (keptNames.insert(GetFileNameFromPath(path)).second) {
                kept.push_back(path);
            } else {
                dropped.append(path);
            }
        }
    }

    const auto addEntry = [&](const QString& sourcePath, const QString& entry, const QString& manifestValue) {
        if (!entryNames.Claim(GetFileNameFromPath(entry), sourcePath, dropped)) {
            return true;
        }
        if (!AddFiletoZip(zip, sourcePath, entry, QString())) {
            return false;
        }
        if (withManifest && !manifestValue.isNull()) {
            manifest[GetFileNameFromPath(entry)] = manifestValue;
        }
        return true;
    };

    for (const QString& path : kept) {
        if (path == QLatin1String(".")) {
            continue;
        }
        if (!QFileInfo(path).isFile()) {
            missing.append(path);
            continue;
        }
        const QString entry = withManifest ? StoredNameFor(path) : path;
        if (!addEntry(path, entry, path)) {
            DiscardArchive(zip, writtenPath);
            return false;
        }
    }

    for (const ZipNamedFile& named : namedFiles) {
        if (!QFileInfo(named.path).isFile()) {
            missing.append(named.path);
            continue;
        }
        if (!addEntry(named.path, named.storedName, named.manifestValue)) {
            DiscardArchive(zip, writtenPath);
            return false;
        }
    }

    if (withManifest) {
        QJsonObject object;
        for (const auto& [entry, path] : manifest) {
            object.insert(entry, path);
        }
        QSaveFile manifestFile(manifestPath);
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (!manifestFile.open(QIODevice::WriteOnly) || manifestFile.write(json) != json.size()
            || !manifestFile.commit() || !AddFiletoZip(zip, manifestPath, manifestPath, QString())) {
            DiscardArchive(zip, writtenPath);
            return false;
        }
    }

    if (!FinishArchive(zip, writtenPath, zipPath)) {
        return false;
    }

    if (!missing.isEmpty() || !dropped.isEmpty()) {
        QString message = Translate("Some part of the file cannot be compressed. The file has the risk of damage "
                                    "when textures applied to QOR are either deleted or moved from the original "
                                    "path.");
        message += Translate("\nMissing files List:\n");
        for (const QString& path : missing) {
            message += path + QLatin1Char('\n');
        }
        // Files left out because another file of the same name is stored.
        for (const QString& path : dropped) {
            message += path + QLatin1Char('\n');
        }
        ShowMessageDialog(message);
    }
    return true;
}

bool ZipFilesToPath(const QString& zipPath, const std::set<QString>& files, bool withManifest)
{
    return ZipFiles(zipPath, files, {}, withManifest);
}

bool ZipFolder(const QString& zipPath, const QString& folderPath, bool addRootEntry)
{
    if (zipPath.isEmpty() || folderPath.isEmpty()) {
        return false;
    }
    QString writtenPath;
    ZipHandle zip = OpenArchiveWithFallbacks(zipPath, writtenPath);
    if (!zip) {
        return false;
    }
    if (!AddFolderToZip(zip, folderPath, QString(), addRootEntry)) {
        DiscardArchive(zip, writtenPath);
        return false;
    }
    return FinishArchive(zip, writtenPath, zipPath);
}

bool ZipFilesAndRemove(const QString& path, const QStringList& files1, const QStringList& files2,
    const std::map<QString, QString>& namedFiles, const std::vector<ZipNamedFile>& imageFiles)
{
    std::set<QString> all(files1.begin(), files1.end());
    all.insert(files2.begin(), files2.end());
    for (const auto& [namedPath, value] : namedFiles) {
        all.insert(namedPath);
    }
    const bool ok = ZipFiles(ReplaceFileExtension(path, QStringLiteral("zip")), all, imageFiles, false);
    for (const QString& file : files1) {
        RemoveFileUtf8(file);
    }
    for (const QString& file : files2) {
        RemoveFileUtf8(file);
    }
    return ok;
}

bool IsZipFile(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    unzFile archive = unzOpen64(TextCodec::ToLocal8Bit(path).constData());
    if (!archive) {
        return false;
    }
    const bool hasEntry = unzGoToFirstFile(archive) == UNZ_OK;
    unzClose(archive);
    return hasEntry;
}

} // namespace Tessaro
