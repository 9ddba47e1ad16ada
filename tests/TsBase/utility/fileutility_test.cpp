#include "utility/fileutility.h"

#include "utility/settingsstore.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace Tessaro {
namespace {

using Test::ReadFile;
using Test::WriteFile;

class FileUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path();
    }

    QString Path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }

    QTemporaryDir m_dir;
    QString m_root;
};

TEST_F(FileUtilityTest, OpensAndRemovesFilesByUnicodePath)
{
    const QString path = Path(QStringLiteral("été 図面.txt"));
    FILE* file = OpenFileUtf8(path, "wb+");
    ASSERT_NE(file, nullptr);
    std::fputs("abc", file);
    std::fclose(file);
    EXPECT_EQ(ReadFile(path), QByteArray("abc"));

    QString name;
    file = OpenFileForReading(path, name);
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_EQ(name, QStringLiteral("été 図面.txt"));

    EXPECT_EQ(RemoveFileUtf8(path), 0);
    EXPECT_EQ(RemoveFileUtf8(path), -1);
    EXPECT_EQ(OpenFileUtf8(QString(), "rb"), nullptr);
    EXPECT_EQ(RemoveFileUtf8(QString()), -1);
}

TEST_F(FileUtilityTest, RemoveFileIfExistsClearsReadOnlyAndNeverFollowsLinks)
{
    const QString readOnly = Path(QStringLiteral("ro.txt"));
    ASSERT_TRUE(WriteFile(readOnly, "x"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    EXPECT_TRUE(RemoveFileIfExists(readOnly));
    EXPECT_FALSE(QFileInfo::exists(readOnly));
    EXPECT_FALSE(RemoveFileIfExists(readOnly));
    EXPECT_FALSE(RemoveFileIfExists(QString()));

    // Removing a link leaves its target, and the target's permissions, alone.
    const QString target = Path(QStringLiteral("target.txt"));
    ASSERT_TRUE(WriteFile(target, "keep"));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner));
    const QString link = Path(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(RemoveFileIfExists(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(target), QByteArray("keep"));
    EXPECT_EQ(QFileInfo(target).permissions() & (QFile::WriteOwner | QFile::WriteOther), QFile::Permissions());
}

TEST_F(FileUtilityTest, ExistenceTestsAndPermissionsText)
{
    const QString file = Path(QStringLiteral("f.txt"));
    ASSERT_TRUE(WriteFile(file, QByteArray()));
    EXPECT_TRUE(IsExistingFile(file));
    EXPECT_FALSE(IsExistingFile(m_root));
    EXPECT_TRUE(IsExistingFolder(m_root));
    EXPECT_FALSE(IsExistingFolder(file));
    EXPECT_FALSE(IsExistingFile(QString()));
    EXPECT_TRUE(IsEmptyFile(file));
    ASSERT_TRUE(WriteFile(file, "1"));
    EXPECT_FALSE(IsEmptyFile(file));

    ASSERT_TRUE(QFile::setPermissions(file,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
            | QFile::ReadOther));
    EXPECT_EQ(GetPermissionsText(file), QStringLiteral("rw-rw-r--r--"));
}

TEST_F(FileUtilityTest, RenamesWithoutReplacing)
{
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("a.txt")), "a"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("b.txt")), "b"));
    EXPECT_FALSE(RenameFile(Path(QStringLiteral("a.txt")), Path(QStringLiteral("b.txt"))));
    EXPECT_TRUE(RenameFile(Path(QStringLiteral("a.txt")), Path(QStringLiteral("c.txt"))));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("c.txt"))), QByteArray("a"));
    EXPECT_FALSE(RenameFile(Path(QStringLiteral("missing")), Path(QStringLiteral("d.txt"))));

    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("f1"))));
    EXPECT_TRUE(RenameFolder(Path(QStringLiteral("f1")), Path(QStringLiteral("f2"))));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("f2"))).isDir());
    EXPECT_FALSE(RenameFolder(Path(QStringLiteral("c.txt")), Path(QStringLiteral("f3"))));
}

TEST_F(FileUtilityTest, MakeFolderPathCreatesEveryMissingLevel)
{
    const QString deep = Path(QStringLiteral("a/b/c/"));
    QStringList levels;
    CollectMissingFolderLevels(deep, levels);
    EXPECT_EQ(levels, (QStringList {deep, Path(QStringLiteral("a/b")), Path(QStringLiteral("a"))}));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("a"))));

    EXPECT_TRUE(MakeFolderPath(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    levels.clear();
    CollectMissingFolderLevels(deep, levels);
    EXPECT_TRUE(levels.isEmpty());
    EXPECT_TRUE(MakeFolderPath(deep));
    EXPECT_FALSE(MakeFolderPath(QString()));

    // A relative path without "/" is its own parent: the walk must end.
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_root));
    EXPECT_TRUE(MakeFolderPath(QStringLiteral("rel/sub")));
    QDir::setCurrent(current);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("rel/sub"))).isDir());
}

TEST_F(FileUtilityTest, ListingModesOrderFoldersAndContents)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("a/b"))));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("a/b/c.txt")), "c"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("a/.hidden")), "h"));
    const QString folderB = Path(QStringLiteral("a/b"));
    const QString fileC = Path(QStringLiteral("a/b/c.txt"));
    const QString hidden = Path(QStringLiteral("a/.hidden"));

    QStringList post;
    EXPECT_TRUE(ListFolderEntries(Path(QStringLiteral("a")), post, kListFilesAndFoldersPostOrder));
    EXPECT_EQ(post.size(), 3);
    EXPECT_LT(post.indexOf(fileC), post.indexOf(folderB));
    EXPECT_TRUE(post.contains(hidden));

    QStringList pre;
    ListFolderEntries(Path(QStringLiteral("a")), pre, kListFilesAndFoldersPreOrder);
    EXPECT_EQ(pre.size(), 3);
    EXPECT_LT(pre.indexOf(folderB), pre.indexOf(fileC));

    QStringList filesOnly;
    ListFolderEntries(Path(QStringLiteral("a")), filesOnly, kListFilesOnly);
    EXPECT_EQ(filesOnly, QStringList {hidden});

    ASSERT_TRUE(WriteFile(Path(QStringLiteral("a/x.avt")), "1"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("a/y.avs")), "1"));
    QStringList matched
        = ListFilesInFolder(Path(QStringLiteral("a")), {QStringLiteral("*.avt"), QStringLiteral("*.avs")});
    matched.sort();
    EXPECT_EQ(matched, (QStringList {Path(QStringLiteral("a/x.avt")), Path(QStringLiteral("a/y.avs"))}));
    EXPECT_EQ(ListFilePathsInFolder(Path(QStringLiteral("a")), {QStringLiteral("*.txt")}), QStringList());
}

TEST_F(FileUtilityTest, RecursiveRemovalNeverFollowsLinks)
{
    // A foreign tree that a link inside the removed tree points to.
    const QString foreign = Path(QStringLiteral("foreign"));
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_TRUE(WriteFile(foreign + QStringLiteral("/keep.txt"), "keep"));

    const QString tree = Path(QStringLiteral("tree"));
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/sub")));
    ASSERT_TRUE(WriteFile(tree + QStringLiteral("/sub/f.txt"), "f"));
    ASSERT_TRUE(WriteFile(tree + QStringLiteral("/ro.txt"), "r"));
    ASSERT_TRUE(QFile::setPermissions(tree + QStringLiteral("/ro.txt"), QFile::ReadOwner));
    ASSERT_TRUE(QFile::link(foreign, tree + QStringLiteral("/sub/linkdir")));
    ASSERT_TRUE(QFile::link(foreign + QStringLiteral("/keep.txt"), tree + QStringLiteral("/linkfile")));

    QStringList listed;
    ListFolderEntries(tree, listed, kListFilesAndFoldersPostOrder);
    EXPECT_FALSE(listed.contains(tree + QStringLiteral("/sub/linkdir/keep.txt")));

    EXPECT_TRUE(RemoveFolderRecursively(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(ReadFile(foreign + QStringLiteral("/keep.txt")), QByteArray("keep"));

    // A link to a folder is refused as a whole; a plain file is refused.
    ASSERT_TRUE(QFile::link(foreign, Path(QStringLiteral("toplink"))));
    EXPECT_FALSE(RemoveFolderRecursively(Path(QStringLiteral("toplink"))));
    EXPECT_TRUE(QFileInfo::exists(foreign + QStringLiteral("/keep.txt")));
    EXPECT_FALSE(RemoveFolderRecursively(foreign + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(foreign + QStringLiteral("/keep.txt")));
    EXPECT_FALSE(RemoveFolderRecursively(QString()));
}

TEST_F(FileUtilityTest, RecursiveCopySkipsLinksAndRefusesUnsafeTargets)
{
    const QString source = Path(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source + QStringLiteral("/inner")));
    ASSERT_TRUE(WriteFile(source + QStringLiteral("/inner/a.txt"), "a"));
    ASSERT_TRUE(WriteFile(source + QStringLiteral("/.b"), "b"));
    const QString outside = Path(QStringLiteral("outside.txt"));
    ASSERT_TRUE(WriteFile(outside, "secret"));
    ASSERT_TRUE(QFile::link(outside, source + QStringLiteral("/link.txt")));

    const QString copy = Path(QStringLiteral("copy"));
    EXPECT_TRUE(CopyRecursively(source, copy));
    EXPECT_EQ(ReadFile(copy + QStringLiteral("/inner/a.txt")), QByteArray("a"));
    EXPECT_EQ(ReadFile(copy + QStringLiteral("/.b")), QByteArray("b"));
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/link.txt")));

    // A file is not copied over an existing one.
    EXPECT_FALSE(CopyRecursively(source + QStringLiteral("/.b"), copy + QStringLiteral("/inner/a.txt")));
    EXPECT_EQ(ReadFile(copy + QStringLiteral("/inner/a.txt")), QByteArray("a"));

    EXPECT_FALSE(CopyRecursively(source, QStringLiteral("/")));
    EXPECT_FALSE(CopyRecursively(source, source + QStringLiteral("/inner/nested")));
    EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("/inner/nested")));
    EXPECT_FALSE(CopyRecursively(Path(QStringLiteral("missing")), Path(QStringLiteral("x"))));
}

TEST_F(FileUtilityTest, ReadWriteProbeLeavesNothingBehind)
{
    QString log;
    EXPECT_TRUE(TestReadWritePermission(m_root + QLatin1Char('/'), log));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(CanWriteInFolderOf(m_root + QStringLiteral("/x.txt")));
    EXPECT_FALSE(CanWriteInFolderOf(m_root + QStringLiteral("/missing/x.txt")));
    EXPECT_FALSE(TestReadWritePermission(QString(), log));
}

TEST_F(FileUtilityTest, ReadWriteProbeFailsInAReadOnlyFolder)
{
    // Folder modes do not stop root, who runs the CI; nobody, root
    // included, can create a file in the kernel's folder of this process.
    const QString locked = QStringLiteral("/proc/self");
    ASSERT_TRUE(QFileInfo(locked).isDir()) << "the test needs Linux's /proc";
    QString log;
    EXPECT_FALSE(TestReadWritePermission(locked + QLatin1Char('/'), log));
    EXPECT_EQ(log, QStringLiteral("write file open fail,"));
    EXPECT_FALSE(CanWriteInFolderOf(locked + QStringLiteral("/x.txt")));
}

TEST_F(FileUtilityTest, ReadableFileCheckExplainsFailures)
{
    QString log;
    EXPECT_FALSE(CheckReadableFile(m_root, log));
    EXPECT_EQ(
        log, QStringLiteral("[IsReadableFilePath=%1],file_info.exists() && file_info.isFile() is false,").arg(m_root));
    log.clear();
    EXPECT_FALSE(CheckReadableFile(QString(), log));
    EXPECT_EQ(log, QStringLiteral("[IsReadableFilePath=],path is empty,"));

    const QString file = Path(QStringLiteral("r.txt"));
    ASSERT_TRUE(WriteFile(file, "r"));
    log.clear();
    EXPECT_TRUE(CheckReadableFile(file, log));
    EXPECT_EQ(log, QStringLiteral("[IsReadableFilePath=%1],").arg(file));
}

TEST(NetworkPathTest, HostIsTakenFromTheServerPart)
{
    EXPECT_EQ(GetHostFromNetworkPath(QStringLiteral("//fs01/share/x")), QStringLiteral("fs01"));
    EXPECT_EQ(GetHostFromNetworkPath(QStringLiteral("//a/share")), QStringLiteral("LocalHost"));
    EXPECT_EQ(GetHostFromNetworkPath(QStringLiteral("//server")), QStringLiteral("LocalHost"));
}

TEST(NetworkPathTest, PingRefusesHostsThatAreNotHostNames)
{
    EXPECT_TRUE(IsValidPingHost(QStringLiteral("fs01.example.local")));
    EXPECT_TRUE(IsValidPingHost(QStringLiteral("10.0.0.1")));
    EXPECT_TRUE(IsValidPingHost(QStringLiteral("fe80::1")));
    EXPECT_FALSE(IsValidPingHost(QStringLiteral("-f")));
    EXPECT_FALSE(IsValidPingHost(QStringLiteral("a;rm -rf x")));
    EXPECT_FALSE(IsValidPingHost(QStringLiteral("a b")));
    EXPECT_FALSE(IsValidPingHost(QStringLiteral("$(id)")));
    EXPECT_FALSE(IsValidPingHost(QString()));
    EXPECT_FALSE(IsValidPingHost(QString(254, QLatin1Char('a'))));

    // Refused before any program runs, so these return at once.
    EXPECT_FALSE(PingHost(QStringLiteral("//-c9999 x/share/"), 1, 1000));
    EXPECT_FALSE(PingHost(QStringLiteral("//a`id`/share/"), 1, 1000));
}

TEST(NetworkPathTest, CheckWithoutTheSettingStoresItOffAndTestsExistence)
{
    RemoveSettingValue(QStringLiteral("NetworkFolderAccess"), QString());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(CheckNetworkPath(dir.path()));
    EXPECT_FALSE(CheckNetworkPath(dir.path() + QStringLiteral("/missing")));
    EXPECT_TRUE(HasSettingValue(QStringLiteral("NetworkFolderAccess"), QStringLiteral("Ping/NetworkCheckEnabled")));
    EXPECT_FALSE(
        GetSettingValue(QStringLiteral("NetworkFolderAccess"), QStringLiteral("Ping/NetworkCheckEnabled"), true)
            .toBool());
    // Switched off, a network path is only tested for existence (no ping).
    EXPECT_FALSE(CheckNetworkPath(QStringLiteral("//fs01/share/file.zprj")));
}

TEST(FreeDiskSpaceTest, TextShowsWholeUnits)
{
    const std::uint64_t unit = std::uint64_t(1) << 30;
    EXPECT_EQ(FormatFreeDiskSpace(unit + unit * 9 / 10), QStringLiteral("1 GB"));
    EXPECT_EQ(FormatFreeDiskSpace(unit - 1), QStringLiteral("0 GB"));
    EXPECT_EQ(FormatFreeDiskSpace(unit * 12), QStringLiteral("12 GB"));
    EXPECT_TRUE(GetFreeDiskSpaceText().endsWith(QStringLiteral(" GB")));
}

} // namespace
} // namespace Tessaro
