#include "utility/programfolders.h"

#include "utility/dialogswitch.h"
#include "utility/temporaryfolderbase.h"
#include "utility/pathutility.h"
#include "utility/textencoding.h"
#include "utility/versioninfo.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::WriteFile;

// Each test works under a temporary base of its own.
class ProgramFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base = m_dir.path() + QLatin1Char('/');
        m_previousRoot = TemporaryFolderBase::GetDocumentRoot();
        TemporaryFolderBase::SetDocumentRoot(m_base);
        m_pid = QString::number(VersionInfo::GetInstance()->GetProcessId());
    }

    void TearDown() override { TemporaryFolderBase::SetDocumentRoot(m_previousRoot); }

    QTemporaryDir m_dir;
    QString m_base;
    QString m_previousRoot;
    QString m_pid;
};

TEST_F(ProgramFoldersTest, ProcessFolderIsNamedAfterTheProcessId)
{
    ASSERT_NE(VersionInfo::GetInstance()->GetProcessId(), 0u);
    EXPECT_EQ(GetProcessTemporaryFolder(false), m_base + m_pid + QLatin1Char('/'));
    EXPECT_FALSE(QFileInfo::exists(m_base + m_pid));
    EXPECT_EQ(GetProcessTemporaryFolder(true), m_base + m_pid + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(m_base + m_pid).isDir());
    EXPECT_EQ(GetDocumentFolderPath(false), GetProcessTemporaryFolder(false));
}

TEST_F(ProgramFoldersTest, WorkFoldersAreFreshAndSkipExistingNumbers)
{
    QString first;
    ASSERT_TRUE(GetTemporaryFolderPath(first));
    const QString process = m_base + m_pid + QLatin1Char('/');
    ASSERT_TRUE(first.startsWith(process)) << first.toStdString();
    bool ok = false;
    const int n = first.mid(process.size()).chopped(1).toInt(&ok);
    ASSERT_TRUE(ok) << first.toStdString();
    EXPECT_TRUE(QFileInfo(first).isDir());

    QString second;
    ASSERT_TRUE(GetTemporaryFolderPath(second));
    EXPECT_EQ(second, process + QString::number(n + 1) + QLatin1Char('/'));

    // A folder left behind with the next number is skipped.
    ASSERT_TRUE(QDir().mkpath(process + QString::number(n + 2)));
    ASSERT_TRUE(WriteFile(process + QString::number(n + 2) + QStringLiteral("/old.txt"), "old"));
    QString third;
    ASSERT_TRUE(GetTemporaryFolderPath(third));
    EXPECT_EQ(third, process + QString::number(n + 3) + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(process + QString::number(n + 2) + QStringLiteral("/old.txt")));
    EXPECT_EQ(GetTemporaryFolder(), process + QString::number(n + 4) + QLatin1Char('/'));
}

TEST_F(ProgramFoldersTest, StoredBaseThatIsNoFolderFallsBackToTheDefault)
{
    TemporaryFolderBase::SetDocumentRoot(m_base + QStringLiteral("missing/"));
    EXPECT_EQ(TemporaryFolderBase::GetDocumentRoot(), GetDefaultTemporaryBase());
    EXPECT_EQ(GetDefaultTemporaryBase(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/'));
    EXPECT_EQ(GetProcessTemporaryFolder(false), GetDefaultTemporaryBase() + m_pid + QLatin1Char('/'));
}

TEST_F(ProgramFoldersTest, TemporaryFileAndCopyPathsLieInFreshWorkFolders)
{
    QString tempPath;
    MakeTemporaryFilePath(QStringLiteral("C:/p/a.zivi"), tempPath);
    EXPECT_TRUE(tempPath.startsWith(m_base + m_pid + QLatin1Char('/')));
    EXPECT_TRUE(tempPath.endsWith(QStringLiteral("/a.zivi.tmp")));
    EXPECT_TRUE(QFileInfo(GetFolderFromPath(tempPath)).isDir());

    QString copyPath;
    GetTemporaryFilePath(QStringLiteral("/x/y/shirt.png"), copyPath);
    EXPECT_TRUE(copyPath.endsWith(QStringLiteral("/shirt.png")));
    EXPECT_NE(GetFolderFromPath(copyPath), GetFolderFromPath(tempPath));
    EXPECT_FALSE(QFileInfo::exists(copyPath));
}

TEST_F(ProgramFoldersTest, CleanUpRemovesOnlyLeftoverProcessFolders)
{
    const QStringList leftovers {QStringLiteral("4711"), QStringLiteral("12")};
    for (const QString& name : leftovers) {
        ASSERT_TRUE(QDir().mkpath(m_base + name + QStringLiteral("/0/deep")));
        ASSERT_TRUE(WriteFile(m_base + name + QStringLiteral("/0/deep/f.txt"), "x"));
    }
    // Folders and files that are not process folders stay, as does this
    // process's own folder and the target of a link.
    ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("Fonts")));
    ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("12a")));
    ASSERT_TRUE(WriteFile(m_base + QStringLiteral("notes.txt"), "n"));
    ASSERT_TRUE(WriteFile(m_base + QStringLiteral("999"), "a file named like a process"));
    ASSERT_TRUE(QDir().mkpath(m_base + m_pid + QStringLiteral("/3")));
    QTemporaryDir foreign;
    ASSERT_TRUE(foreign.isValid());
    ASSERT_TRUE(WriteFile(foreign.path() + QStringLiteral("/keep.txt"), "keep"));
    ASSERT_TRUE(QFile::link(foreign.path(), m_base + QStringLiteral("555")));

    CleanTemporaryBase();

    EXPECT_FALSE(QFileInfo::exists(m_base + QStringLiteral("4711")));
    EXPECT_FALSE(QFileInfo::exists(m_base + QStringLiteral("12")));
    EXPECT_TRUE(QFileInfo(m_base + QStringLiteral("Fonts")).isDir());
    EXPECT_TRUE(QFileInfo(m_base + QStringLiteral("12a")).isDir());
    EXPECT_TRUE(QFileInfo::exists(m_base + QStringLiteral("notes.txt")));
    EXPECT_TRUE(QFileInfo::exists(m_base + QStringLiteral("999")));
    EXPECT_TRUE(QFileInfo(m_base + m_pid + QStringLiteral("/3")).isDir());
    EXPECT_TRUE(QFileInfo(m_base + QStringLiteral("555")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(foreign.path() + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo(m_dir.path()).isDir());
}

TEST_F(ProgramFoldersTest, ProcessListFindsOtherProcessesButNeverThisOne)
{
    // A copy of a small program under a name of its own stands for a
    // second instance.
    const QString sleeper = m_base + QStringLiteral("tessaro-instance-probe");
    const QString sleepProgram = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleepProgram.isEmpty());
    ASSERT_TRUE(QFile::copy(sleepProgram, sleeper));
    QFile::setPermissions(sleeper, QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_TRUE(ListOtherProcessesOfExecutable(QStringLiteral("tessaro-instance-probe")).isEmpty());
    QProcess other;
    other.start(sleeper, {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted(5000));
    const QString otherId = QString::number(other.processId());
    const QStringList found = ListOtherProcessesOfExecutable(QStringLiteral("tessaro-instance-probe"));
    other.kill();
    other.waitForFinished(5000);
    EXPECT_EQ(found, QStringList {otherId});

    const QString own = QString::number(QCoreApplication::applicationPid());
    EXPECT_FALSE(ListOtherProcessesOfExecutable().contains(own));
}

TEST_F(ProgramFoldersTest, ChoosingAFolderWithoutDialogsGivesEmpty)
{
    ASSERT_FALSE(DialogSwitch::IsShowDialogs());
    EXPECT_TRUE(ChooseTemporaryFolder(m_base).isEmpty());

    // A base that cannot hold the process folder leads to the question,
    // which declines at once: the work folder request fails cleanly.
    ASSERT_TRUE(WriteFile(m_base + m_pid, "a file where the process folder belongs"));
    EXPECT_TRUE(GetProcessTemporaryFolder(true).isEmpty());
    QString folder = QStringLiteral("stale");
    EXPECT_FALSE(GetTemporaryFolderPath(folder));
    EXPECT_TRUE(folder.isEmpty());
    QString tempPath;
    MakeTemporaryFilePath(QStringLiteral("/d/a.zivi"), tempPath);
    EXPECT_EQ(tempPath, QStringLiteral("/d/a.zivi.tmp"));
}

TEST_F(ProgramFoldersTest, MissingLinkedFilesAreFoundInSearchFolders)
{
    const QString search = m_base + QStringLiteral("search/");
    ASSERT_TRUE(QDir().mkpath(search + QStringLiteral("tex")));
    const QString moved = QStringLiteral("/old/place/tex/wood.png");

    ASSERT_TRUE(WriteFile(search + QStringLiteral("tex/wood.png"), "w"));
    QString path = moved;
    ResolveMissingFilePath(path, {search});
    EXPECT_EQ(path, search + QStringLiteral("tex/wood.png"));

    ASSERT_TRUE(WriteFile(search + QStringLiteral("wood.png"), "w"));
    path = moved;
    FindFileInFolders(path, {search});
    EXPECT_EQ(path, search + QStringLiteral("wood.png"));

    // The digest sub-folder of the original path is searched as well.
    const QString other = m_base + QStringLiteral("other/");
    const QString digestFolder = other + Md5HexOfText(moved) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(digestFolder));
    ASSERT_TRUE(WriteFile(digestFolder + QStringLiteral("wood.png"), "w"));
    path = moved;
    ResolveMissingFilePath(path, {other});
    EXPECT_EQ(path, digestFolder + QStringLiteral("wood.png"));

    // Older versions named the digest folder from the Latin-1 form of the path.
    const QString wide = QStringLiteral("/old/\u886c\u886b/tex/silk.png");
    const QString olderFolder = other + Md5HexOfLatin1Text(wide) + QLatin1Char('/');
    ASSERT_NE(Md5HexOfLatin1Text(wide), Md5HexOfText(wide));
    ASSERT_TRUE(QDir().mkpath(olderFolder));
    ASSERT_TRUE(WriteFile(olderFolder + QStringLiteral("silk.png"), "s"));
    path = wide;
    ResolveMissingFilePath(path, {other});
    EXPECT_EQ(path, olderFolder + QStringLiteral("silk.png"));

    // An existing path is only unquoted; an unknown one stays as it was.
    path = QLatin1Char('"') + search + QStringLiteral("wood.png\"");
    ResolveMissingFilePath(path, {});
    EXPECT_EQ(path, search + QStringLiteral("wood.png"));
    path = QStringLiteral("/nowhere/none.png");
    ResolveMissingFilePath(path, {search});
    EXPECT_EQ(path, QStringLiteral("/nowhere/none.png"));
}

TEST(ProgramFolderNamesTest, InstallationAndAssetFolders)
{
    const VersionInfo* version = VersionInfo::GetInstance();
    const QString app = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(GetApplicationDirPath(), app);
    EXPECT_EQ(GetFontFolderPath(), app + QStringLiteral("Font/"));
    EXPECT_EQ(GetZipperPresetFolder(), app + QStringLiteral("Preset/Zipper/"));

    const QString assets = GetAssetsFolderPath();
    EXPECT_TRUE(assets.endsWith(QStringLiteral("Tessaro/Assets_ver_%1.%2.%3/")
                                    .arg(version->GetMajorVersion())
                                    .arg(version->GetMinorVersion())
                                    .arg(version->GetPatchVersion())))
        << assets.toStdString();
    QString out;
    GetAssetsFolderPath(out);
    EXPECT_EQ(out, assets);
    EXPECT_EQ(
        GetButtonAssetFolder(), assets + QStringLiteral("Materials/Hardware_and_Trims/Button & Buttonhole/Button/"));
    EXPECT_EQ(
        GetZipperTopStopperAssetFolder(), assets + QStringLiteral("Materials/Hardware_and_Trims/Zipper/Top_Stopper/"));
    EXPECT_EQ(GetAutoSewingTemplateFolder(), assets + QStringLiteral("AutoSewingTemplate"));
    EXPECT_TRUE(GetTmpCopyFolder().endsWith(QStringLiteral("/Tmp_Copy/")));
    EXPECT_FALSE(GetTmpCopyFolder().startsWith(GetDefaultTemporaryBase()));
    EXPECT_TRUE(PrepareTmpCopyFolder());
    EXPECT_FALSE(IsVideoCodecInstalled(QStringLiteral("vidc.xvid")));
}

} // namespace
} // namespace Tessaro
