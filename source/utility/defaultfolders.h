#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Tessaro {

// The kinds of file whose open, save and export dialogs start in a folder
// of their own. Commands pass these numbers; numbers without a name have no
// folder.
enum FileFolderKind : unsigned
{
    FileFolderProject = 0,
    FileFolderFabric = 1,
    FileFolderMultiStitchPreset = 2,
    FileFolderSeamAllowancePuckeringPreset = 3,
    FileFolderSimulationPropertyPreset = 4,
    FileFolderGarment = 5,
    FileFolderAvatar = 6,
    FileFolderPose = 7,
    FileFolderMotion = 8,
    FileFolderShoulderPad = 9,
    FileFolderHanger = 10,
    FileFolderPalette = 12,
    FileFolderRdp = 13,
    FileFolderAutoSave = 14,
    FileFolderCustomPalette = 16,
    FileFolderPartialFabric = 17,
    FileFolderRqp = 20,
    FileFolderPuckeringPreset = 22,
    FileFolderConfiguratorCategory = 23,
    FileFolderModularPreset = 24,
    FileFolderBlockGroup = 25,
    FileFolderFabricNormalMap = 26,
    FileFolderGarmentInformationFile = 27,
    FileFolderTrim = 28,
    FileFolderApfAvatar = 29,
    FileFolderGarmentSizeChart = 30,
    FileFolderGarmentInformationConfigurationFile = 31,
    FileFolderHtmlViewer = 32,
    FileFolderAvtpAvatar = 33,
};

// The folder an open or import dialog of the kind starts in: the folder the
// user last worked in, else the preference's folder, else a built-in folder
// of the asset library or the installation. Kinds 27 and 31 give a file.
// Empty for kinds without a folder.
QString GetDefaultFolderForFileKind(unsigned kind);
// The same for the save and export commands (fewer kinds, looser tests).
QString GetLastFolderForFileKind(unsigned kind);
// The preference's folder of the kind, without the remembered current one.
QString GetStoredFolderForFileKind(unsigned kind);

// "mstpFilePath <major>.<minor>": each version keeps its own folder.
QString GetMultiStitchPresetPathKey();
// Appends the six asset library categories as [display name, folder
// relative to the assets folder].
void GetAssetLibraryCategories(QList<QStringList>& categories);
// True when the assets folder and every category folder exist.
bool AreAssetFoldersPresent();
// The auto-save folder of this process (kind 14's folder + process id +
// "/"), made when missing; a null text when it cannot be made.
QString GetAutoSaveProcessFolder();

} // namespace Tessaro
