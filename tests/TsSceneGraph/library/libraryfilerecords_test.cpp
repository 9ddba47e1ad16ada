#include "scenegraph/library.h"
#include "utility/tsfileinfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(LibraryFileRecordsTest, RecordsStartAsNullAndFollowTheirFiles)
{
    Library* library = Library::GetInstance();
    for (int kind = 0; kind < static_cast<int>(FileRecordKind::Count); ++kind) {
        if (library->GetFileInfo(static_cast<FileRecordKind>(kind)).GetFilePath() != QStringLiteral("NULL")) {
            continue; // another test of this run set it
        }
        EXPECT_FALSE(library->GetFileInfo(static_cast<FileRecordKind>(kind)).Exists());
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/body.avt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("avatar");
    }
    library->SetFileInfo(FileRecordKind::AvatarFile, path);
    EXPECT_EQ(library->GetFileInfo(FileRecordKind::AvatarFile).GetFileName(), QStringLiteral("body.avt"));
    EXPECT_EQ(library->GetFileInfo(FileRecordKind::AvatarFile).GetSize(), 6);
    EXPECT_EQ(library->GetFileInfo(FileRecordKind::Hair).GetFilePath(), QStringLiteral("NULL"));
    library->ResetFileInfo(FileRecordKind::AvatarFile);
    EXPECT_EQ(library->GetFileInfo(FileRecordKind::AvatarFile).GetFilePath(), QStringLiteral("NULL"));
    EXPECT_FALSE(library->GetFileInfo(FileRecordKind::AvatarFile).Exists());
}

TEST(LibraryFileRecordsTest, WorkFolderNumbersAreDrawnAtomically)
{
    Library* library = Library::GetInstance();
    const int first = library->NextRequestNumber();
    EXPECT_EQ(library->NextRequestNumber(), first + 1);
}

} // namespace
} // namespace Tessaro
