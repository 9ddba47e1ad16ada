#include "utility/safefilewriting.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::ReadFile;

TEST(SafeFileWritingTest, WritesReplacesAndCreatesTheFolderChain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/a/b/c/data.bin");
    EXPECT_TRUE(WriteBytesToFile(path, QByteArray("first", 5)));
    EXPECT_EQ(ReadFile(path), QByteArray("first"));
    EXPECT_TRUE(WriteStdStringToFile(path, std::string("2nd\0x", 5)));
    EXPECT_EQ(ReadFile(path), QByteArray("2nd\0x", 5));
    EXPECT_TRUE(WriteBytesToFile(path, QByteArray("")));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // Nothing but the file itself is left in its folder.
    EXPECT_EQ(
        QDir(dir.path() + QStringLiteral("/a/b/c")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList {QStringLiteral("data.bin")});

    EXPECT_FALSE(WriteBytesToFile(QString(), QByteArray("x")));
    EXPECT_FALSE(WriteBytesToFile(path, QByteArray()));
    EXPECT_FALSE(WriteBytesToFile(QStringLiteral("no-folder.bin"), QByteArray("x")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("no-folder.bin")));
}

TEST(SafeFileWritingTest, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The target is a folder: nothing can replace it, and it survives.
    const QString blocked = dir.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    EXPECT_FALSE(WriteBytesToFile(blocked, QByteArray("new")));
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());

    // A file below an existing file cannot be made; the existing file stays.
    const QString plain = dir.path() + QStringLiteral("/plain.txt");
    ASSERT_TRUE(WriteBytesToFile(plain, QByteArray("old")));
    EXPECT_FALSE(WriteBytesToFile(plain + QStringLiteral("/child.txt"), QByteArray("new")));
    EXPECT_EQ(ReadFile(plain), QByteArray("old"));
}

TEST(SafeFileWritingTest, CanWriteFileProbesTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(CanWriteFile(QString()));
    EXPECT_FALSE(CanWriteFile(QStringLiteral("bare.txt")));
    EXPECT_TRUE(CanWriteFile(dir.path() + QStringLiteral("/new.txt")));
    ASSERT_TRUE(WriteBytesToFile(dir.path() + QStringLiteral("/old.txt"), QByteArray("x")));
    EXPECT_TRUE(CanWriteFile(dir.path() + QStringLiteral("/old.txt")));
    EXPECT_FALSE(CanWriteFile(dir.path() + QStringLiteral("/missing/new.txt")));
    // The probes leave nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList {QStringLiteral("old.txt")});
}

} // namespace
} // namespace Tessaro
