#include "utility/programfolders.h"

#include "utility/dialogswitch.h"
#include "utility/temporaryfolderbase.h"
#include "utility/dialogpresenter.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/messagedialogkind.h"
#include "utility/numberedfolder.h"
#include "utility/pathutility.h"
#include "utility/settingsstore.h"
#include "utility/textencoding.h"
#include "utility/tsassert.h"
#include "utility/versioninfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace Tessaro {

namespace {

const QString kButtonAssets = QStringLiteral("Materials/Hardware_and_Trims/Button & Buttonhole/");
const QString kZipperAssets = QStringLiteral("Materials/Hardware_and_Trims/Zipper/");

constexpr int kWarningOkCancelKind = MessageWarningOkCancel;

QString GetAppLocalDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool IsAllDigits(const QString& name)
{
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

} // namespace

QString GetDefaultTemporaryBase()
{
    return GetAppLocalDataFolder() + QLatin1Char('/');
}

QString GetProcessTemporaryFolder(bool ensure)
{
    const QString base = AppendSlash(TemporaryFolderBase::GetDocumentRoot());
    const QString folder = base + QString::number(VersionInfo::GetInstance()->GetProcessId()) + QLatin1Char('/');
    if (!ensure) {
        return folder;
    }
    QString log;
    const bool usable = (QFileInfo(folder).isDir() || MakeFolderPath(folder)) && TestReadWritePermission(folder, log);
    return usable ? folder : ChooseTemporaryFolder(QString());
}

QString GetDocumentFolderPath(bool create)
{
    return GetProcessTemporaryFolder(create);
}

void GetDocumentFolderPath(QString& folder)
{
    folder = GetProcessTemporaryFolder(false);
}

bool GetTemporaryFolderPath(QString& folder)
{
    const QString processFolder = GetProcessTemporaryFolder(true);
    if (processFolder.isEmpty()) {
        folder.clear();
        return false;
    }
    folder = MakeUniqueNumberedFolderPath(processFolder);
    if (!MakeFolderPath(folder)) {
        folder.clear();
        return false;
    }
    QString log;
    if (TestReadWritePermission(folder, log)) {
        return true;
    }
    const QString message = QStringLiteral("There is no read/write permission in - %1, log=%2, free disk space=%3")
                                .arg(folder, log, GetFreeDiskSpaceText());
    AppendBugReportText(PlainMessageToHtml(message), QStringLiteral("E12014"), __FILE__, __LINE__);
    folder.clear();
    return false;
}

QString GetTemporaryFolder()
{
    QString folder;
    GetTemporaryFolderPath(folder);
    return folder;
}

void MakeTemporaryFilePath(const QString& path, QString& tempPath)
{
    QString folder;
    if (GetTemporaryFolderPath(folder)) {
        tempPath = folder + GetFileNameFromPath(path) + QStringLiteral(".tmp");
    } else {
        tempPath = path + QStringLiteral(".tmp");
    }
}

void MakeTemporaryCopyPath(const QString& path, QString& copyPath)
{
    QString folder;
    GetTemporaryFolderPath(folder);
    copyPath = folder + GetFileNameFromPath(path);
}

void GetTemporaryFilePath(const QString& path, QString& copyPath)
{
    MakeTemporaryCopyPath(path, copyPath);
}

QString ChooseTemporaryFolder(const QString& startFolder)
{
    // Asking needs the user: without dialogs or off the GUI thread the
    // caller gets the failure at once instead of a question nobody sees.
    DialogPresenter* presenter = GetDialogPresenter();
    if (!DialogSwitch::IsShowDialogs() || !DialogSwitch::IsGuiThread() || !presenter) {
        return QString();
    }
    const QString warning = QCoreApplication::translate("ProgramFolders",
        "Access denied to the temporary folder path. Please select another folder to save the temporary files. "
        "A temporary folder is required for the program to run properly.");
    const QString caption = QCoreApplication::translate("ProgramFolders", "Temp Folder");
    while (true) {
        if (ShowMessageDialogOfType(warning, kWarningOkCancelKind) != kMessageAccept) {
            return QString(); // declined
        }
        const QString answer = presenter->ChooseFolder(caption, startFolder);
        if (answer.isEmpty()) {
            return QString(); // cancelled
        }
        const QString result = AppendSlash(answer) + QStringLiteral("temp/");
        QString log;
        if ((QFileInfo(result).isDir() || MakeFolderPath(result)) && TestReadWritePermission(result, log)) {
            return result;
        }
    }
}

void CleanTemporaryBaseIfSoleInstance()
{
    if (IsOnlyInstance()) {
        CleanTemporaryBase();
    }
}

void CleanTemporaryBase()
{
    const QString base = GetParentFolder(GetProcessTemporaryFolder(false));
    const QFileInfo baseInfo(base);
    if (base.isEmpty() || baseInfo.isSymLink() || !baseInfo.isDir()) {
        return;
    }
    const QString ownFolder = QString::number(VersionInfo::GetInstance()->GetProcessId());
    const QFileInfoList entries = QDir(base).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !IsAllDigits(entry.fileName()) || entry.fileName() == ownFolder) {
            continue;
        }
        RemoveFolderRecursively(entry.absoluteFilePath());
    }
}

QString GetTmpCopyFolder()
{
    return GetParentFolder(GetAppLocalDataFolder()) + QStringLiteral("/Tmp_Copy/");
}

bool PrepareTmpCopyFolder()
{
    const QString folder = GetTmpCopyFolder();
    QString log;
    if (MakeFolderPath(folder) && TestReadWritePermission(folder, log)) {
        return true;
    }
    ShowMessageDialog(
        QCoreApplication::translate("ProgramFolders", "Failed to copy to the temporary folder. Access denied."));
    return false;
}

QStringList ListOtherProcessesOfExecutable(const QString& exeName)
{
    const QString name = exeName.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : exeName;
    const QString ownId = QString::number(QCoreApplication::applicationPid());
    QStringList ids;
    const QDir proc(QStringLiteral("/proc"));
    if (!proc.exists()) {
        return ids;
    }
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!IsAllDigits(entry) || entry == ownId) {
            continue;
        }
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/") + entry + QStringLiteral("/exe"));
        if (!target.isEmpty() && QFileInfo(target).fileName() == name) {
            ids.append(entry);
        }
    }
    return ids;
}

bool IsOnlyInstance()
{
    return ListOtherProcessesOfExecutable().isEmpty();
}

namespace {

QString& ApplicationDirPathOverride()
{
    static QString folder;
    return folder;
}

} // namespace

void SetApplicationDirPathOverride(const QString& folder)
{
    QString& stored = ApplicationDirPathOverride();
    stored = folder;
    if (!stored.isEmpty() && !stored.endsWith(QLatin1Char('/'))) {
        stored += QLatin1Char('/');
    }
}

QString GetApplicationDirPath()
{
    const QString& overridden = ApplicationDirPathOverride();
    if (!overridden.isEmpty()) {
        return overridden;
    }
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetFontFolderPath()
{
    return GetApplicationDirPath() + QStringLiteral("Font/");
}

QString GetZipperPresetFolder()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Zipper/");
}

QString GetBuiltInTopstitchImageFolder()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/Tx/");
}

bool IsUiTestMode()
{
    return QFileInfo::exists(GetApplicationDirPath() + QStringLiteral("uitest.txt"));
}

QString GetPublicProfileFolder()
{
    const QString publicFolder = qEnvironmentVariable("PUBLIC");
    return publicFolder.isEmpty() ? qEnvironmentVariable("ALLUSERSPROFILE") : publicFolder;
}

QString GetPublicDocumentsFolder()
{
    const QString profile = GetPublicProfileFolder();
    if (profile.isEmpty()) {
        return GetUserDocumentsFolder() + QStringLiteral("Tessaro/");
    }
    return profile + QStringLiteral("/Documents/Tessaro/");
}

QString GetAssetsFolderPath()
{
    const VersionInfo* version = VersionInfo::GetInstance();
    return GetPublicDocumentsFolder()
        + QStringLiteral("Assets_ver_%1.%2.%3/")
              .arg(version->GetMajorVersion())
              .arg(version->GetMinorVersion())
              .arg(version->GetPatchVersion());
}

void GetAssetsFolderPath(QString& folder)
{
    folder = GetAssetsFolderPath();
}

QString GetUserDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

QString GetHomeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/');
}

QString GetButtonAssetFolder()
{
    return GetAssetsFolderPath() + kButtonAssets + QStringLiteral("Button/");
}

QString GetButtonholeAssetFolder()
{
    return GetAssetsFolderPath() + kButtonAssets + QStringLiteral("Buttonhole/");
}

QString GetZipperBottomStopperAssetFolder()
{
    return GetAssetsFolderPath() + kZipperAssets + QStringLiteral("Bottom_Stopper/");
}

QString GetZipperPullerAssetFolder()
{
    return GetAssetsFolderPath() + kZipperAssets + QStringLiteral("Puller/");
}

QString GetZipperSliderAssetFolder()
{
    return GetAssetsFolderPath() + kZipperAssets + QStringLiteral("Slider/");
}

QString GetZipperTapeAssetFolder()
{
    return GetAssetsFolderPath() + kZipperAssets + QStringLiteral("Tape/");
}

QString GetZipperTopStopperAssetFolder()
{
    return GetAssetsFolderPath() + kZipperAssets + QStringLiteral("Top_Stopper/");
}

QString GetAutoSewingTemplateFolder()
{
    return GetAssetsFolderPath() + QStringLiteral("AutoSewingTemplate");
}

void ResolveMissingFilePath(QString& path, const QStringList& searchFolders)
{
    const QString unquoted = GetTextBetweenQuotes(path);
    if (!unquoted.isEmpty() && QFileInfo::exists(unquoted)) {
        path = unquoted;
        return;
    }
    QStringList candidates;
    const QString digest = Md5HexOfText(path);
    // Folders made by older versions carry the digest of the Latin-1 form.
    const QString olderDigest = Md5HexOfLatin1Text(path);
    for (const QString& folder : searchFolders) {
        candidates.append(folder);
        candidates.append(folder + digest + QLatin1Char('/'));
        if (olderDigest != digest) {
            candidates.append(folder + olderDigest + QLatin1Char('/'));
        }
    }
    candidates.append(GetBuiltInTopstitchImageFolder());

    const QFileInfo info(unquoted);
    const QString name = info.fileName();
    const QString absoluteFolder = info.absolutePath();
    int cut = absoluteFolder.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) {
        cut = absoluteFolder.lastIndexOf(QLatin1Char('\\'));
    }
    const QString lastFolder = cut < 0 ? QString() : absoluteFolder.mid(cut);

    for (const QString& candidate : candidates) {
        const QString c = GetTextBetweenQuotes(candidate);
        if (c.isEmpty()) {
            continue;
        }
        const QFileInfo candidateInfo(c);
        if (candidateInfo.isDir()) {
            const QString folder = AppendSlash(c);
            if (!name.isEmpty() && QFileInfo::exists(folder + name)) {
                path = folder + name;
                return;
            }
            if (!lastFolder.isEmpty() && !name.isEmpty()) {
                const QString nested = folder + lastFolder.mid(1) + QLatin1Char('/') + name;
                if (QFileInfo::exists(nested)) {
                    path = nested;
                    return;
                }
            }
        } else if (candidateInfo.exists()) {
            path = c;
            return;
        }
    }
}

void FindFileInFolders(QString& path, const QStringList& searchFolders)
{
    ResolveMissingFilePath(path, searchFolders);
}

bool IsVideoCodecInstalled(const QString& key)
{
    return ListMultimediaDriverKeys().contains(key, Qt::CaseInsensitive);
}

} // namespace Tessaro
