#include "utility/fileutility.h"

#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/randomtext.h"
#include "utility/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace Tessaro {

namespace {

const QString kNetworkSection = QStringLiteral("NetworkFolderAccess");

constexpr QDir::Filters kAllEntries
    = QDir::Files | QDir::Dirs | QDir::Drives | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Lists without following symbolic links: a link is an entry of its own.
void ListTree(const QString& folder, QStringList& list, int mode)
{
    const QString absolute = QDir(folder).absolutePath();
    const QFileInfoList entries = QDir(absolute).entryInfoList(kAllEntries, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString path = absolute + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink() || !entry.isDir()) {
            list.append(path);
            continue;
        }
        if (mode == kListFilesAndFoldersPostOrder) {
            ListTree(path, list, mode);
            list.append(path);
        } else if (mode == kListFilesAndFoldersPreOrder) {
            list.append(path);
            ListTree(path, list, mode);
        }
    }
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) {
        return false;
    }
    // Compare the longest existing ancestor of the target in canonical form.
    QString probe = target;
    QString rest;
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
        const int slash = probe.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            break;
        }
        rest.prepend(probe.mid(slash));
        probe.truncate(slash);
    }
    const QString canonical = QFileInfo(probe).canonicalFilePath() + rest;
    return canonical == root || canonical.startsWith(root + QLatin1Char('/'));
}

} // namespace

FILE* OpenFileUtf8(const QString& path, const char* mode)
{
    if (path.isEmpty() || !mode) {
        return nullptr;
    }
    return std::fopen(QFile::encodeName(path).constData(), mode);
}

FILE* OpenFileForReading(const QString& path, QString& name)
{
    GetFileNameOnly(path, name);
    return OpenFileUtf8(path, "rb");
}

int RemoveFileUtf8(const QString& path)
{
    if (path.isEmpty()) {
        return -1;
    }
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : -1;
}

bool RemoveFileIfExists(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Changing permissions would follow the link to its target.
        return RemoveFileUtf8(path) == 0;
    }
    if (!info.exists()) {
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    return QFile::remove(path);
}

bool RenameFile(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isFile()) {
        return false;
    }
    return QFile::rename(from, to);
}

bool RenameFolder(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isDir()) {
        return false;
    }
    return QDir().rename(from, to);
}

bool IsExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool IsExistingFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool IsEmptyFile(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return info.exists() && info.size() == 0;
}

QString GetPermissionsText(const QString& path)
{
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    const QFile::Permission bits[] = {
        QFile::ReadOwner,
        QFile::WriteOwner,
        QFile::ExeOwner,
        QFile::ReadUser,
        QFile::WriteUser,
        QFile::ExeUser,
        QFile::ReadGroup,
        QFile::WriteGroup,
        QFile::ExeGroup,
        QFile::ReadOther,
        QFile::WriteOther,
        QFile::ExeOther,
    };
    const char letters[] = "rwx";
    QString text;
    for (int i = 0; i < 12; ++i) {
        text += permissions.testFlag(bits[i]) ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    }
    return text;
}

void CollectMissingFolderLevels(const QString& path, QStringList& levels)
{
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return;
    }
    levels.append(path);
    QString current = path;
    while (true) {
        const QString parent = GetParentFolder(current);
        // A relative path without "/" is its own parent: stop there too.
        if (parent.isEmpty() || parent == QLatin1String("/") || parent == current || QDir(parent).isRoot()
            || QFileInfo(parent).isDir()) {
            break;
        }
        levels.append(parent);
        current = parent;
    }
}

bool MakeFolderPath(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    QStringList levels;
    CollectMissingFolderLevels(path, levels);
    for (auto level = levels.crbegin(); level != levels.crend(); ++level) {
        QDir().mkdir(*level);
    }
    return QFileInfo(path).isDir();
}

void CreateFolderTree(const QString& path)
{
    if (!path.isEmpty()) {
        QDir().mkpath(path);
    }
}

bool ListFolderEntries(const QString& folder, QStringList& list, int mode)
{
    if (!folder.isEmpty()) {
        ListTree(folder, list, mode);
    }
    return true;
}

QStringList ListFilesInFolder(const QString& folder, const QStringList& nameFilters)
{
    QStringList paths;
    if (folder.isEmpty()) {
        return paths;
    }
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(nameFilters, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        paths.append(dir.absolutePath() + QLatin1Char('/') + entry.fileName());
    }
    return paths;
}

QStringList ListFilePathsInFolder(const QString& folder, const QStringList& nameFilters)
{
    return ListFilesInFolder(folder, nameFilters);
}

bool RemoveFolderRecursively(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo root(path);
    if (root.isSymLink() || !root.isDir()) {
        return false;
    }
    QStringList entries;
    ListFolderEntries(path, entries, kListFilesAndFoldersPostOrder);
    entries.append(QDir(path).absolutePath());
    int failures = 0;
    for (const QString& entry : entries) {
        const QFileInfo info(entry);
        const bool removed = (info.isDir() && !info.isSymLink()) ? QDir().rmdir(entry) : RemoveFileIfExists(entry);
        if (!removed) {
            ++failures;
        }
    }
    return failures == 0;
}

bool CopyRecursively(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || QDir(to).isRoot()) {
        return false;
    }
    const QFileInfo source(from);
    if (source.isSymLink()) {
        return true; // links are not the program's own entries: skipped
    }
    if (source.isDir()) {
        if (IsInsideFolder(to, from)) {
            return false; // the copy would grow inside what it copies
        }
        if (!MakeFolderPath(to)) {
            return false;
        }
        const QStringList names = QDir(from).entryList(kAllEntries, QDir::NoSort);
        for (const QString& name : names) {
            if (!CopyRecursively(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) {
                return false;
            }
        }
        return true;
    }
    return source.isFile() && QFile::copy(from, to);
}

bool TestReadWritePermission(const QString& folder, QString& log)
{
    if (folder.isEmpty()) {
        return false;
    }
    static const char kProbeText[] = "read/write";
    const QString probe = AppendSlash(folder) + RandomName12() + QStringLiteral("_permissions.tmp");

    FILE* file = OpenFileUtf8(probe, "w");
    if (!file) {
        log += QStringLiteral("write file open fail,");
        return false;
    }
    const QByteArray expected = QString::fromLatin1(kProbeText).toLocal8Bit();
    const std::uint32_t count = static_cast<std::uint32_t>(expected.size());
    bool written = true;
    if (std::fwrite(&count, sizeof(count), 1, file) != 1 || std::ferror(file)) {
        log += QStringLiteral("Error Writing unsigned int,");
        written = false;
    } else if (std::fwrite(expected.constData(), 1, count, file) != count || std::ferror(file)) {
        log += QStringLiteral("Error Writing,");
        written = false;
    }
    if (std::fclose(file) != 0) {
        written = false;
    }
    if (!written) {
        RemoveFileIfExists(probe);
        return false;
    }

    file = OpenFileUtf8(probe, "r");
    if (!file) {
        log += QStringLiteral("read file open fail,");
        return false;
    }
    bool result = true;
    std::uint32_t readCount = 0;
    if (std::fread(&readCount, sizeof(readCount), 1, file) != 1) {
        log += QStringLiteral("unsigned int reading error,");
        result = false;
    } else {
        // The probe holds ten bytes; a larger count is a damaged probe.
        QByteArray bytes(static_cast<int>(std::min<std::uint32_t>(readCount, 64)), '\0');
        const size_t got = std::fread(bytes.data(), 1, static_cast<size_t>(bytes.size()), file);
        if (got < readCount) {
            log += QStringLiteral("reading error,");
            result = false;
        }
        bytes.truncate(static_cast<int>(got));
        if (QString::fromLocal8Bit(bytes) != QLatin1String(kProbeText)) {
            log += QStringLiteral("write/read data not equal,");
            result = false;
        }
    }
    std::fclose(file);
    RemoveFileIfExists(probe);
    return result;
}

bool CanWriteInFolderOf(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    QString log;
    return TestReadWritePermission(GetFolderFromPath(path), log);
}

bool CheckReadableFile(const QString& path, QString& log)
{
    log += QStringLiteral("[IsReadableFilePath=%1],").arg(path);
    if (path.isEmpty()) {
        log += QStringLiteral("path is empty,");
        return false;
    }
    const QFileInfo info(path);
    if (!(info.exists() && info.isFile())) {
        log += QStringLiteral("file_info.exists() && file_info.isFile() is false,");
        return false;
    }
    FILE* file = OpenFileUtf8(path, "rb");
    if (!file) {
        log += QStringLiteral("testfile is null,");
        return false;
    }
    std::fclose(file);
    return true;
}

bool CheckNetworkPath(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString enabledKey = QStringLiteral("Ping/NetworkCheckEnabled");
    if (!HasSettingValue(kNetworkSection, enabledKey)) {
        SetSettingValue(kNetworkSection, enabledKey, false);
    }
    const bool enabled = GetSettingValue(kNetworkSection, enabledKey, false).toBool();
    if (enabled && path.startsWith(QLatin1String("//"))) {
        const QString retryKey = QStringLiteral("Ping/RetryCount");
        const QString waitKey = QStringLiteral("Ping/WaitMilliSeconds");
        if (!HasSettingValue(kNetworkSection, retryKey)) {
            SetSettingValue(kNetworkSection, retryKey, 1);
        }
        if (!HasSettingValue(kNetworkSection, waitKey)) {
            SetSettingValue(kNetworkSection, waitKey, 1000);
        }
        const int retries = GetSettingValue(kNetworkSection, retryKey, 1).toInt();
        const int wait = GetSettingValue(kNetworkSection, waitKey, 1000).toInt();
        return PingHost(GetFolderFromPath(path), retries, wait);
    }
    return QFileInfo::exists(path);
}

QString GetHostFromNetworkPath(const QString& path)
{
    const int end = path.indexOf(QLatin1Char('/'), 2);
    if (end > 3) {
        return path.mid(2, end - 2);
    }
    return QStringLiteral("LocalHost");
}

bool IsValidPingHost(const QString& host)
{
    if (host.isEmpty() || host.size() > 253 || host.startsWith(QLatin1Char('-'))) {
        return false;
    }
    for (const QChar c : host) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool PingHost(const QString& path, int retryCount, int waitMilliseconds)
{
    const QString host = GetHostFromNetworkPath(path);
    if (!IsValidPingHost(host)) {
        return false;
    }
    // Bounded so that a settings value cannot stall the caller for long.
    const int count = std::clamp(retryCount, 1, 10);
    const int waitSeconds = std::clamp((waitMilliseconds + 999) / 1000, 1, 10);
    QProcess ping;
    ping.start(QStringLiteral("ping"),
        {QStringLiteral("-c"), QString::number(count), QStringLiteral("-W"), QString::number(waitSeconds),
            QStringLiteral("--"), host});
    if (!ping.waitForStarted(5000)) {
        return false;
    }
    if (!ping.waitForFinished((count * waitSeconds + 5) * 1000)) {
        ping.kill();
        ping.waitForFinished(1000);
        return false;
    }
    const QString output = QString::fromUtf8(ping.readAllStandardOutput());
    return !output.isEmpty() && output.contains(QLatin1String("ttl"), Qt::CaseInsensitive);
}

QString FormatFreeDiskSpace(std::uint64_t bytes)
{
    return QStringLiteral("%1 GB").arg(static_cast<std::uint32_t>(bytes >> 30));
}

std::uint32_t GetFreeDiskSpaceGB()
{
    const QStorageInfo storage(GetProcessTemporaryFolder(true));
    if (!storage.isValid()) {
        return 0;
    }
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(storage.bytesAvailable()) >> 30);
}

QString GetFreeDiskSpaceText()
{
    return QStringLiteral("%1 GB").arg(GetFreeDiskSpaceGB());
}

void GetFreeDiskSpaceText(QString& text)
{
    text = GetFreeDiskSpaceText();
}

} // namespace Tessaro
