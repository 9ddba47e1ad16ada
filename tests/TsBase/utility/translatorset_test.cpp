#include "utility/translatorset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

QString TestDataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TS_TEST_DATA");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../data"));
}

QString ProgramText()
{
    return QCoreApplication::translate("TranslationFixture", "Open");
}

QString SceneText()
{
    return QCoreApplication::translate("TranslationFixtureScene", "Cloth");
}

class TranslatorSetTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    void TearDown() override { TranslatorSet::Release(); }

    QString LanguageFolder() const { return m_Dir.filePath(QStringLiteral("Language")); }

    // Copies a fixture into the Language folder under the name the program looks for.
    void Provide(const char* fixture, const char* fileName)
    {
        QDir().mkpath(LanguageFolder());
        const QString source = TestDataFolder() + QStringLiteral("/translations/") + QLatin1String(fixture);
        ASSERT_TRUE(QFile::copy(source, LanguageFolder() + QLatin1Char('/') + QLatin1String(fileName))) << fixture;
    }

    QTemporaryDir m_Dir;
};

TEST_F(TranslatorSetTest, FileNamesFollowTheLanguageTable)
{
    QString program;
    QString scene;
    ASSERT_TRUE(GetTranslationFileNames(5010, program, scene));
    EXPECT_EQ(program, QStringLiteral("tessaro_it"));
    EXPECT_EQ(scene, QStringLiteral("qorscene_it"));
    ASSERT_TRUE(GetTranslationFileNames(5008, program, scene));
    EXPECT_EQ(program, QStringLiteral("tessaro_pt_br"));
    EXPECT_EQ(scene, QStringLiteral("QorScene_pt_br"));
    EXPECT_FALSE(GetTranslationFileNames(5007, program, scene));
    EXPECT_FALSE(GetTranslationFileNames(4999, program, scene));
    EXPECT_FALSE(GetTranslationFileNames(5014, program, scene));
}

TEST_F(TranslatorSetTest, EnglishAndUnknownIdsInstallNothing)
{
    Provide("program_it.qm", "tessaro_it.qm");
    for (int id : {5007, 1234}) {
        LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), id);
        EXPECT_EQ(ProgramText(), QStringLiteral("Open"));
        EXPECT_TRUE(TranslatorSet::Instance().GetProgramTranslator().isEmpty());
    }
}

TEST_F(TranslatorSetTest, ItalianLoadsBothFilesWithExactNames)
{
    Provide("program_it.qm", "tessaro_it.qm");
    Provide("scene_it.qm", "qorscene_it.qm");
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    EXPECT_EQ(ProgramText(), QStringLiteral("Apri"));
    EXPECT_EQ(SceneText(), QStringLiteral("Tessuto"));
}

TEST_F(TranslatorSetTest, SceneFileInWrongLetterCaseIsNotFound)
{
    Provide("program_it.qm", "tessaro_it.qm");
    Provide("scene_it.qm", "QorScene_it.qm");
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    EXPECT_EQ(ProgramText(), QStringLiteral("Apri"));
    EXPECT_EQ(SceneText(), QStringLiteral("Cloth"));
}

TEST_F(TranslatorSetTest, MissingFolderInstallsNothing)
{
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    EXPECT_EQ(ProgramText(), QStringLiteral("Open"));
    EXPECT_EQ(SceneText(), QStringLiteral("Cloth"));
}

TEST_F(TranslatorSetTest, EnglishAfterALanguageKeepsIt)
{
    Provide("program_it.qm", "tessaro_it.qm");
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5007);
    EXPECT_EQ(ProgramText(), QStringLiteral("Apri"));
}

TEST_F(TranslatorSetTest, ReloadingSwitchesLanguageAndReleaseUninstalls)
{
    Provide("program_it.qm", "tessaro_it.qm");
    Provide("program_fr.qm", "tessaro_fr.qm");
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5004);
    EXPECT_EQ(ProgramText(), QStringLiteral("Ouvrir"));
    TranslatorSet::Release();
    // No translator may stay listed after the set is gone.
    EXPECT_EQ(ProgramText(), QStringLiteral("Open"));
    LoadTranslationsFromFolder(TranslatorSet::Instance(), LanguageFolder(), 5010);
    EXPECT_EQ(ProgramText(), QStringLiteral("Apri"));
}

TEST_F(TranslatorSetTest, NoLanguageTickedInstallsNothing)
{
    // Fresh settings tick no language: English, nothing to load.
    LoadTranslations(TranslatorSet::Instance());
    EXPECT_TRUE(TranslatorSet::Instance().GetProgramTranslator().isEmpty());
    EXPECT_TRUE(TranslatorSet::Instance().GetSceneTranslator().isEmpty());
}

} // namespace
} // namespace Tessaro
