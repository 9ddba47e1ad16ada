#include "utility/defaultfolders.h"

#include "utility/programfolders.h"
#include "utility/settingsstore.h"
#include "utility/versioninfo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

const QString kPath = QStringLiteral("Path");
const QString kAvatar = QStringLiteral("Avatar");

class DefaultFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveSettingValue(kPath, QString());
        RemoveSettingValue(kAvatar, QString());
        ASSERT_TRUE(m_dir.isValid());
        m_existing = m_dir.path() + QStringLiteral("/work");
        ASSERT_TRUE(QDir().mkpath(m_existing));
        m_assets = GetAssetsFolderPath();
        m_app = GetApplicationDirPath();
    }
    void TearDown() override
    {
        RemoveSettingValue(kPath, QString());
        RemoveSettingValue(kAvatar, QString());
    }

    QTemporaryDir m_dir;
    QString m_existing;
    QString m_assets;
    QString m_app;
};

TEST_F(DefaultFoldersTest, BuiltInDefaultsWithNothingStored)
{
    const struct
    {
        unsigned kind;
        QString def;
        QString last;
        QString stored;
    } cases[] = {
        {0, m_assets + "Project/", m_assets + "Project/", m_assets + "Project/"},
        {1, m_assets + "Materials/Fabric", m_assets + "Materials/Fabric", m_assets + "Materials/Fabric"},
        {2, m_app + "Preset/Sewing/Multi_Stitch/Tx/", m_app + "Preset/Sewing/Multi_Stitch/Tx/",
            m_app + "Preset/Sewing/Multi_Stitch/Tx/"},
        {10, m_assets + "Avatar/Hanger/", QString(), m_assets + "Avatar/Hanger/"},
        {11, QString(), QString(), QString()},
        {14, m_assets + "Autosave/", QString(), QString()},
        {16, m_assets + "Palette/", QString(), QString()},
        {17, m_app + "Preset/Bond/", m_assets + "Materials/Fabric", m_app + "Preset/Bond/"},
        {20, QString(), QString(), QString()},
        {22, QString(), QString(), m_app + "Preset/Sewing/Puckering/"},
        {25, QString(), QString(), QString()},
        {26, m_assets + "Materials/Fabric/Normal_Map/", QString(), QString()},
        {27, m_assets + "Garment_Information/Default_Garment_Information.json", QString(), QString()},
        {28, m_assets + "Materials/Hardware_and_Trims/", m_assets + "Materials/Hardware_and_Trims/", QString()},
        {29, m_assets + "Avatar/APF/", QString(), m_assets + "Avatar/APF/"},
        {33, m_assets + "Avatar/AVTP/", QString(), m_assets + "Avatar/AVTP/"},
        {34, QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDefaultFolderForFileKind(c.kind), c.def) << "default, kind " << c.kind;
        EXPECT_EQ(GetLastFolderForFileKind(c.kind), c.last) << "last, kind " << c.kind;
        EXPECT_EQ(GetStoredFolderForFileKind(c.kind), c.stored) << "stored, kind " << c.kind;
    }
}

TEST_F(DefaultFoldersTest, RememberedAndStoredFoldersAreTakenByTheirTests)
{
    // The project key names a file whose folder is meant.
    SetSettingValue(kPath, QStringLiteral("projectFilePath"), m_existing + QStringLiteral("/shirt.zivi"));
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderProject), m_existing + QLatin1Char('/'));
    EXPECT_EQ(GetStoredFolderForFileKind(FileFolderProject), m_existing + QLatin1Char('/'));
    // A remembered current folder is taken untested.
    SetSettingValue(kPath, QStringLiteral("CurrentProjectFilePath"), QStringLiteral("/gone/away/"));
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderProject), QStringLiteral("/gone/away/"));
    EXPECT_EQ(GetStoredFolderForFileKind(FileFolderProject), m_existing + QLatin1Char('/'));

    // A stored folder that was deleted falls through to the built-in one.
    SetSettingValue(kPath, QStringLiteral("pspFilePath"), m_dir.path() + QStringLiteral("/deleted"));
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderFabric), m_assets + QStringLiteral("Materials/Fabric"));
    EXPECT_EQ(GetLastFolderForFileKind(FileFolderFabric), m_dir.path() + QStringLiteral("/deleted"));
    EXPECT_EQ(GetLastFolderForFileKind(FileFolderPartialFabric), m_dir.path() + QStringLiteral("/deleted"));

    SetSettingValue(kPath, QStringLiteral("CustomPaletteFolderPath"), QStringLiteral("D:/pal"));
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderCustomPalette), QStringLiteral("D:/pal/"));

    // An empty trim value counts; only an absent key gives the default.
    SetSettingValue(kPath, QStringLiteral("CurrentTrimFilePath"), QString());
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderTrim), QString());

    SetSettingValue(kAvatar, QStringLiteral("apfFilePath"), m_existing + QStringLiteral("/body.apf"));
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderApfAvatar), m_existing + QStringLiteral("/body.apf"));
    EXPECT_EQ(GetStoredFolderForFileKind(FileFolderApfAvatar), m_existing + QLatin1Char('/'));

    SetSettingValue(kPath, QStringLiteral("rqpFilePath"), m_existing);
    EXPECT_EQ(GetStoredFolderForFileKind(FileFolderRqp), m_existing);
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderRqp), QString());
}

TEST_F(DefaultFoldersTest, MultiStitchKeyCarriesTheVersion)
{
    const VersionInfo* version = VersionInfo::GetInstance();
    EXPECT_EQ(GetMultiStitchPresetPathKey(),
        QStringLiteral("mstpFilePath %1.%2").arg(version->GetMajorVersion()).arg(version->GetMinorVersion()));
    SetSettingValue(kPath, GetMultiStitchPresetPathKey(), m_existing);
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderMultiStitchPreset), m_existing);
    RemoveSettingValue(kPath, GetMultiStitchPresetPathKey());
    SetSettingValue(kPath, QStringLiteral("mstpFilePath 5.2"), m_existing);
    EXPECT_EQ(GetDefaultFolderForFileKind(FileFolderMultiStitchPreset),
        m_app + QStringLiteral("Preset/Sewing/Multi_Stitch/Tx/"));
}

TEST_F(DefaultFoldersTest, AssetCategoriesAndAutoSaveFolder)
{
    QList<QStringList> categories;
    GetAssetLibraryCategories(categories);
    ASSERT_EQ(categories.size(), 6);
    EXPECT_EQ(categories.at(1), (QStringList {QStringLiteral("Avatar"), QStringLiteral("Avatar/Avatar")}));
    EXPECT_FALSE(AreAssetFoldersPresent());
    for (const QStringList& category : categories) {
        ASSERT_TRUE(QDir().mkpath(m_assets + category.at(1)));
    }
    EXPECT_TRUE(AreAssetFoldersPresent());
    QDir(m_assets).removeRecursively();

    SetSettingValue(kPath, QStringLiteral("autosaveFilePath"), m_existing);
    const QString folder = GetAutoSaveProcessFolder();
    EXPECT_EQ(folder,
        m_existing + QLatin1Char('/') + QString::number(VersionInfo::GetInstance()->GetProcessId()) + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
} // namespace Tessaro
