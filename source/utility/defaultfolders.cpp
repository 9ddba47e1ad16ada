#include "utility/defaultfolders.h"

#include "utility/fileutility.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/settingsstore.h"
#include "utility/tsassert.h"
#include "utility/versioninfo.h"

#include <QFileInfo>

namespace Tessaro {

namespace {

// How a stored value is checked before it is taken.
enum class StoredTest
{
    None, // no stored key
    NonEmpty, // taken when not empty
    Folder, // an existing folder
    File, // an existing file or folder
    FilesFolder, // the folder of the stored path, which must exist
};

enum class Base
{
    None,
    Assets,
    Application,
};

struct FolderRow
{
    unsigned kind;
    const char* currentKey; // null: none
    const char* storedKey; // null: none; "mstp": the versioned multi-stitch key
    StoredTest test;
    Base base;
    const char* relative;
};

const char* const kMultiStitchKey = "mstp";

// Rows of GetDefaultFolderForFileKind.
const FolderRow kDefaultRows[] = {
    {0, "CurrentProjectFilePath", "projectFilePath", StoredTest::FilesFolder, Base::Assets, "Project/"},
    {1, "CurrentPSPFilePath", "pspFilePath", StoredTest::Folder, Base::Assets, "Materials/Fabric"},
    {2, "CurrentMSTPFilePath", kMultiStitchKey, StoredTest::Folder, Base::Application,
        "Preset/Sewing/Multi_Stitch/Tx/"},
    {3, "CurrentSAPFilePath", "sapFilePath", StoredTest::Folder, Base::Application,
        "Preset/Sewing/Seam_Allowance_Puckering/"},
    {4, "CurrentSMPFilePath", "smpFilePath", StoredTest::Folder, Base::Application, "Preset/Simulation_Property/"},
    {5, "CurrentPacFilePath", "garmentFilePath", StoredTest::Folder, Base::Assets, "Garment/"},
    {6, "CurrentAvatarFilePath", "avatarFilePath", StoredTest::Folder, Base::Assets, "Avatar/Body/"},
    {7, "CurrentPoseFilePath", "poseFilePath", StoredTest::Folder, Base::Assets, "Avatar/Pose/"},
    {8, "CurrentMotionFilePath", "motionFilePath", StoredTest::Folder, Base::Assets, "Avatar/Motion/"},
    {9, nullptr, "shoulderPadFilePath", StoredTest::Folder, Base::Assets,
        "Materials/Hardware_and_Trims/Shoulder_Pads/"},
    {10, nullptr, "hangerFilePath", StoredTest::Folder, Base::Assets, "Avatar/Hanger/"},
    {12, "CurrentPaletteFilePath", "paletteFilePath", StoredTest::NonEmpty, Base::Assets, "Palette/"},
    {13, "CurrentRDPFilePath", "rdpFilePath", StoredTest::Folder, Base::Assets, "Project/"},
    {14, nullptr, "autosaveFilePath", StoredTest::NonEmpty, Base::Assets, "Autosave/"},
    {16, nullptr, "CustomPaletteFolderPath", StoredTest::NonEmpty, Base::Assets, "Palette/"},
    {17, "CurrentPartialPSPFilePath", "partialpspFilePath", StoredTest::Folder, Base::Application, "Preset/Bond/"},
    {23, nullptr, "LastAddedConfiguratorCategoryFolderPath", StoredTest::Folder, Base::Assets, "Blocks/"},
    {24, nullptr, "ModularPresetFolderPath", StoredTest::Folder, Base::Application, "Preset/Modular/"},
    {26, nullptr, nullptr, StoredTest::None, Base::Assets, "Materials/Fabric/Normal_Map/"},
    {27, nullptr, "GarmentInfoFilePath", StoredTest::File, Base::Assets,
        "Garment_Information/Default_Garment_Information.json"},
    {28, nullptr, nullptr, StoredTest::None, Base::Assets, "Materials/Hardware_and_Trims/"},
    {29, nullptr, "apfFilePath", StoredTest::NonEmpty, Base::Assets, "Avatar/APF/"},
    {30, nullptr, nullptr, StoredTest::None, Base::Assets, "Garment_Information/SizeChart/"},
    {31, nullptr, "GarmentInfoConfFilePath", StoredTest::File, Base::Assets,
        "Garment_Information/Configuration/Conf_Garment_Information.json"},
    {32, nullptr, "HtmlViewerFilePath", StoredTest::NonEmpty, Base::Assets, "Preferences/"},
    {33, nullptr, "avtpFilePath", StoredTest::NonEmpty, Base::Assets, "Avatar/AVTP/"},
};

// Rows of GetLastFolderForFileKind.
const FolderRow kLastRows[] = {
    {0, "CurrentProjectFilePath", "projectFilePath", StoredTest::FilesFolder, Base::Assets, "Project/"},
    {1, "CurrentPSPFilePath", "pspFilePath", StoredTest::NonEmpty, Base::Assets, "Materials/Fabric"},
    {2, "CurrentMSTPFilePath", kMultiStitchKey, StoredTest::NonEmpty, Base::Application,
        "Preset/Sewing/Multi_Stitch/Tx/"},
    {3, "CurrentSAPFilePath", "sapFilePath", StoredTest::NonEmpty, Base::Application,
        "Preset/Sewing/Seam_Allowance_Puckering/"},
    {4, "CurrentSMPFilePath", "smpFilePath", StoredTest::NonEmpty, Base::Application, "Preset/Simulation_Property/"},
    {5, "CurrentPacFilePath", "garmentFilePath", StoredTest::NonEmpty, Base::Assets, "Garment/"},
    {6, "CurrentAvatarFilePath", "avatarFilePath", StoredTest::NonEmpty, Base::Assets, "Avatar/Body/"},
    {7, "CurrentPoseFilePath", "poseFilePath", StoredTest::NonEmpty, Base::Assets, "Avatar/Pose/"},
    {8, "CurrentMotionFilePath", "motionFilePath", StoredTest::NonEmpty, Base::Assets, "Avatar/Motion/"},
    {9, nullptr, "shoulderPadFilePath", StoredTest::NonEmpty, Base::Assets,
        "Materials/Hardware_and_Trims/Shoulder_Pads/"},
    {13, "CurrentRDPFilePath", "rdpFilePath", StoredTest::Folder, Base::Assets, "Project/"},
    {17, "CurrentPartialPSPFilePath", "pspFilePath", StoredTest::NonEmpty, Base::Assets, "Materials/Fabric"},
    {25, nullptr, "LatestSaveToBlockGroupFolderPath", StoredTest::Folder, Base::None, ""},
    {28, nullptr, nullptr, StoredTest::None, Base::Assets, "Materials/Hardware_and_Trims/"},
};

// Rows of GetStoredFolderForFileKind.
const FolderRow kStoredRows[] = {
    {0, nullptr, "projectFilePath", StoredTest::FilesFolder, Base::Assets, "Project/"},
    {1, nullptr, "pspFilePath", StoredTest::Folder, Base::Assets, "Materials/Fabric"},
    {2, nullptr, nullptr, StoredTest::None, Base::Application, "Preset/Sewing/Multi_Stitch/Tx/"},
    {3, nullptr, nullptr, StoredTest::None, Base::Application, "Preset/Sewing/Seam_Allowance_Puckering/"},
    {4, nullptr, nullptr, StoredTest::None, Base::Application, "Preset/Simulation_Property/"},
    {5, nullptr, "garmentFilePath", StoredTest::Folder, Base::Assets, "Garment/"},
    {6, nullptr, "avatarFilePath", StoredTest::Folder, Base::Assets, "Avatar/Body/"},
    {7, nullptr, "poseFilePath", StoredTest::Folder, Base::Assets, "Avatar/Pose/"},
    {8, nullptr, "motionFilePath", StoredTest::Folder, Base::Assets, "Avatar/Motion/"},
    {9, nullptr, "shoulderPadFilePath", StoredTest::Folder, Base::Assets,
        "Materials/Hardware_and_Trims/Shoulder_Pads/"},
    {10, nullptr, "hangerFilePath", StoredTest::Folder, Base::Assets, "Avatar/Hanger/"},
    {13, nullptr, nullptr, StoredTest::None, Base::Assets, "Project/"},
    {17, nullptr, nullptr, StoredTest::None, Base::Application, "Preset/Bond/"},
    {18, nullptr, nullptr, StoredTest::None, Base::Assets, "Project/"},
    {19, nullptr, nullptr, StoredTest::None, Base::Assets, "Project/"},
    {20, nullptr, "rqpFilePath", StoredTest::Folder, Base::None, ""},
    {21, nullptr, nullptr, StoredTest::None, Base::Assets, "Project/"},
    {22, nullptr, nullptr, StoredTest::None, Base::Application, "Preset/Sewing/Puckering/"},
    {29, nullptr, "apfFilePath", StoredTest::FilesFolder, Base::Assets, "Avatar/APF/"},
    {33, nullptr, "avtpFilePath", StoredTest::FilesFolder, Base::Assets, "Avatar/AVTP/"},
};

const QString kPathSection = QStringLiteral("Path");
const QString kAvatarSection = QStringLiteral("Avatar");
const QString kTrimKey = QStringLiteral("CurrentTrimFilePath");

template <std::size_t N> const FolderRow* FindRow(const FolderRow (&rows)[N], unsigned kind)
{
    for (const FolderRow& row : rows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

QString BuiltInDefault(const FolderRow& row)
{
    switch (row.base) {
    case Base::Assets:
        return GetAssetsFolderPath() + QLatin1String(row.relative);
    case Base::Application:
        return GetApplicationDirPath() + QLatin1String(row.relative);
    case Base::None:
        break;
    }
    return QString();
}

QString SectionOf(unsigned kind)
{
    return (kind == FileFolderApfAvatar || kind == FileFolderAvtpAvatar) ? kAvatarSection : kPathSection;
}

QString ReadText(const QString& section, const QString& key)
{
    return GetSettingValue(section, key, QString()).toString();
}

// The stored folder of the row when it passes the row's test; empty
// otherwise.
QString StoredCandidate(const FolderRow& row)
{
    if (row.test == StoredTest::None || !row.storedKey) {
        return QString();
    }
    const QString key
        = row.storedKey == kMultiStitchKey ? GetMultiStitchPresetPathKey() : QString::fromLatin1(row.storedKey);
    const QString stored = ReadText(SectionOf(row.kind), key);
    // An empty value names no folder; deriving one from it would give the
    // current working folder.
    if (stored.isEmpty()) {
        return QString();
    }
    switch (row.test) {
    case StoredTest::NonEmpty:
        return stored;
    case StoredTest::Folder:
        return IsExistingFolder(stored) ? stored : QString();
    case StoredTest::File:
        return QFileInfo::exists(stored) ? stored : QString();
    case StoredTest::FilesFolder: {
        QString folder;
        GetFolderPathOfFile(stored, folder);
        return IsExistingFolder(folder) ? folder : QString();
    }
    case StoredTest::None:
        break;
    }
    return QString();
}

template <std::size_t N> QString LookUpFolder(const FolderRow (&rows)[N], unsigned kind)
{
    const FolderRow* row = FindRow(rows, kind);
    if (!row) {
        return QString();
    }
    if (kind == FileFolderTrim) {
        // An empty stored text counts; only an absent key gives the default.
        return GetSettingValue(kPathSection, kTrimKey, BuiltInDefault(*row)).toString();
    }
    if (row->currentKey) {
        const QString current = ReadText(kPathSection, QString::fromLatin1(row->currentKey));
        if (!current.isEmpty()) {
            return current;
        }
    }
    QString folder = StoredCandidate(*row);
    if (folder.isEmpty()) {
        folder = BuiltInDefault(*row);
    }
    if (kind == FileFolderCustomPalette) {
        folder = AppendSlash(folder);
    }
    return folder;
}

} // namespace

QString GetDefaultFolderForFileKind(unsigned kind)
{
    return LookUpFolder(kDefaultRows, kind);
}

QString GetLastFolderForFileKind(unsigned kind)
{
    return LookUpFolder(kLastRows, kind);
}

QString GetStoredFolderForFileKind(unsigned kind)
{
    return LookUpFolder(kStoredRows, kind);
}

QString GetMultiStitchPresetPathKey()
{
    const VersionInfo* version = VersionInfo::GetInstance();
    return QStringLiteral("mstpFilePath %1.%2").arg(version->GetMajorVersion()).arg(version->GetMinorVersion());
}

void GetAssetLibraryCategories(QList<QStringList>& categories)
{
    categories.append({QStringLiteral("Garment"), QStringLiteral("Garment")});
    categories.append({QStringLiteral("Avatar"), QStringLiteral("Avatar/Avatar")});
    categories.append({QStringLiteral("Hanger"), QStringLiteral("Avatar/Hanger")});
    categories.append({QStringLiteral("Fabric"), QStringLiteral("Materials/Fabric")});
    categories.append({QStringLiteral("Interior Fabric"), QStringLiteral("Materials/Interior_Fabric")});
    categories.append({QStringLiteral("Hardware and Trims"), QStringLiteral("Materials/Hardware_and_Trims")});
}

bool AreAssetFoldersPresent()
{
    const QString assets = GetAssetsFolderPath();
    if (!IsExistingFolder(assets)) {
        return false;
    }
    QList<QStringList> categories;
    GetAssetLibraryCategories(categories);
    for (const QStringList& category : categories) {
        if (!IsExistingFolder(assets + category.at(1))) {
            return false;
        }
    }
    return true;
}

QString GetAutoSaveProcessFolder()
{
    const QString base = GetDefaultFolderForFileKind(FileFolderAutoSave);
    TS_ASSERT_RECOVER(!base.isEmpty(), return QString());
    const QString folder
        = AppendSlash(base) + QString::number(VersionInfo::GetInstance()->GetProcessId()) + QLatin1Char('/');
    if (!MakeFolderPath(folder)) {
        return QString();
    }
    return folder;
}

} // namespace Tessaro
