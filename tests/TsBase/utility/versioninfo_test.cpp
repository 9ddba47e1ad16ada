#include "utility/versioninfo.h"

#include "utility/tsfileinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(VersionInfoTest, InitialisedRecordFormatsAndComparesVersions)
{
    const VersionInfo* version = VersionInfo::GetInstance();
    ASSERT_EQ(version->GetMajorVersion(), 6u); // the test main initialises it
    EXPECT_EQ(version->GetVersionString(), QStringLiteral("6.0.351"));
    EXPECT_EQ(version->GetShortVersionString(), QStringLiteral("6.0"));
    EXPECT_EQ(version->GetVersionStringWithRevision(), QStringLiteral("6.0.351 (r32317)"));
    EXPECT_EQ(version->GetFullVersionString(), QStringLiteral("6.0.351.32317"));
    EXPECT_FALSE(version->GetEditionName().isEmpty());

    const struct
    {
        const char* text;
        bool newer;
    } cases[] = {
        {"6.0.351.32318", true},
        {"6.1.0.0", true},
        {"6.0.351.32317", false},
        {"5.9.999.99999", false},
        {"7.0.0", false},
        {"6.x.0.0", false},
        {"7.x.0.0", true},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(version->IsNewerVersion(QString::fromLatin1(c.text)), c.newer) << c.text;
    }
}

TEST(TsFileInfoTest, RecordsASnapshotOfTheFile)
{
    TsFileInfo fresh;
    EXPECT_EQ(fresh.GetSize(), -1);
    EXPECT_FALSE(fresh.Exists());
    EXPECT_TRUE(fresh.GetFileName().isEmpty());

    TsFileInfo none;
    none.SetOwnerFlag(true);
    none.SetFile(QStringLiteral("NULL"));
    EXPECT_EQ(none.GetFilePath(), QStringLiteral("NULL"));
    EXPECT_EQ(none.GetFileName(), QStringLiteral("NULL"));
    EXPECT_EQ(none.GetDirPath(), QStringLiteral("."));
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_FALSE(none.Exists());
    EXPECT_FALSE(none.GetLastModified().isValid());
    EXPECT_FALSE(none.GetOwnerFlag());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/c.tar.gz");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }
    TsFileInfo record;
    record.SetFile(path);
    EXPECT_EQ(record.GetFileName(), QStringLiteral("c.tar.gz"));
    EXPECT_EQ(record.GetSuffix(), QStringLiteral("gz"));
    EXPECT_EQ(record.GetDirPath(), dir.path());
    EXPECT_EQ(record.GetSize(), 5);
    EXPECT_TRUE(record.Exists());
    EXPECT_TRUE(record.GetLastModified().isValid());
    QFile::remove(path);
    EXPECT_TRUE(record.Exists()); // a snapshot, never refreshed by itself
}

} // namespace
} // namespace Tessaro
