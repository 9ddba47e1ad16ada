#pragma once

#include <QString>
#include <QStringList>

namespace Tessaro {

// Where the program keeps its files outside the user's documents. Every
// running instance owns a process folder named after its process id under
// the temporary base folder (TemporaryFolderBase's document root); every operation
// that needs scratch space takes a fresh numbered work folder inside it.
// Folder paths end with "/" unless said otherwise.

// The per-user application data folder + "/".
QString GetDefaultTemporaryBase();
// base + process id + "/". With ensure it also makes the folder and probes
// it; when that fails the user is asked for another folder
// (ChooseTemporaryFolder) and the result may be empty.
QString GetProcessTemporaryFolder(bool ensure);
// The same folder as the program's document folder: with create it is made
// and probed as GetProcessTemporaryFolder(true) does.
QString GetDocumentFolderPath(bool create);
void GetDocumentFolderPath(QString& folder);
// Makes a fresh work folder (process folder + number + "/") and writes its
// path; false and an empty text on failure (a failed probe is reported
// with "E12014").
bool GetTemporaryFolderPath(QString& folder);
QString GetTemporaryFolder();
// A fresh work folder + the file name of path + ".tmp"; path + ".tmp" when
// no work folder can be had.
void MakeTemporaryFilePath(const QString& path, QString& tempPath);
// A fresh work folder + the file name of path; only the path is made.
void MakeTemporaryCopyPath(const QString& path, QString& copyPath);
void GetTemporaryFilePath(const QString& path, QString& copyPath);
// Asks the user for a writable folder for the temporary files and gives
// folder + "/temp/"; empty when the user declines, with dialogs switched off
// or off the GUI thread (callers treat empty as failure).
QString ChooseTemporaryFolder(const QString& startFolder);
// At start-up when no other instance runs: CleanTemporaryBase().
void CleanTemporaryBaseIfSoleInstance();
// Removes the process folders that earlier instances left under the
// temporary base: only its subfolders whose names are all decimal digits,
// never this process's own folder, never the base itself, never a link.
void CleanTemporaryBase();
// Parent of the per-user application data folder + "/Tmp_Copy/".
QString GetTmpCopyFolder();
// Makes and probes the copy folder; on failure shows "Failed to copy to the
// temporary folder. Access denied." and gives false.
bool PrepareTmpCopyFolder();

// Process ids (decimal) of the other running processes whose executable
// file name equals exeName exactly (empty: this program's); never this
// process.
QStringList ListOtherProcessesOfExecutable(const QString& exeName = QString());
bool IsOnlyInstance();

// Installation and shared folders.
QString GetApplicationDirPath();
// Makes GetApplicationDirPath answer folder (a "/" is added when missing) so
// that tests can lay out preset files; an empty folder restores the real
// program folder.
void SetApplicationDirPathOverride(const QString& folder);
QString GetFontFolderPath();
QString GetZipperPresetFolder();
QString GetBuiltInTopstitchImageFolder();
// True when "uitest.txt" exists in the application folder.
bool IsUiTestMode();
// The environment's PUBLIC or ALLUSERSPROFILE folder (empty when neither).
QString GetPublicProfileFolder();
// public profile + "/Documents/Tessaro/"; without a public profile, the
// user documents folder + "Tessaro/".
QString GetPublicDocumentsFolder();
// public documents + "Assets_ver_<major>.<minor>.<patch>/".
QString GetAssetsFolderPath();
void GetAssetsFolderPath(QString& folder);
QString GetUserDocumentsFolder();
QString GetHomeFolder();

// Asset library sub-folders.
QString GetButtonAssetFolder();
QString GetButtonholeAssetFolder();
QString GetZipperBottomStopperAssetFolder();
QString GetZipperPullerAssetFolder();
QString GetZipperSliderAssetFolder();
QString GetZipperTapeAssetFolder();
QString GetZipperTopStopperAssetFolder();
// assets + "AutoSewingTemplate", without a trailing "/".
QString GetAutoSewingTemplateFolder();

// When the file named by path is missing, looks for a file of the same name
// in the search folders (each also with the path digest as a sub-folder and
// with the file's former folder name), then in the built-in topstitch
// images, and replaces path by the first hit. Quotes around path are
// removed.
void ResolveMissingFilePath(QString& path, const QStringList& searchFolders);
void FindFileInFolders(QString& path, const QStringList& searchFolders);

// True when the installed multimedia drivers include key (letter case
// ignored).
bool IsVideoCodecInstalled(const QString& key);

} // namespace Tessaro
