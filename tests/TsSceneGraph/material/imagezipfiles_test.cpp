#include "scenegraph/material/imagezipfiles.h"

#include "scenegraph/material/image.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessaro {
namespace {

using ::Tessaro::Test::ArbitraryBytes;
using ::Tessaro::Test::EntryNames;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

class ImageZipFilesTest : public Test::ZipFolderTest
{
};

TEST_F(ImageZipFilesTest, ClashingImagesAreStoredUnderUniqueNames)
{
    const QString woodPath = MakeFile(QStringLiteral("tex/wood.jpg"), ArbitraryBytes(3000, 5));
    const std::shared_ptr<Image> clashing = MakeSharedObject<Image>(woodPath, TsMap());
    ASSERT_EQ(clashing->GetImageType(), Image::KindFile);
    clashing->SetNeedsUniqueFileName(true);
    const std::string unique = QStringLiteral("wood_%1.jpg").arg(clashing->GetID()).toStdString();
    const QString missingPath = Path(QStringLiteral("tex/lost.png"));
    const std::shared_ptr<Image> missing = MakeSharedObject<Image>(missingPath, TsMap());

    // Naming 0: a clashing image always takes its unique name.
    const QString zeroPath = Path(QStringLiteral("zero.zip"));
    ASSERT_TRUE(ZipFilesWithImages(zeroPath, {}, {clashing, missing}, 0, true, false));
    EXPECT_EQ(EntryNames(zeroPath), std::vector<std::string> {unique});
    EXPECT_TRUE(m_Presenter.AllText().contains(missingPath));

    // Naming 1: only when another kept image has the same file name.
    const QString single = Path(QStringLiteral("single.zip"));
    ASSERT_TRUE(ZipFilesWithImages(single, {}, {clashing}, 1, true, false));
    EXPECT_EQ(EntryNames(single), std::vector<std::string> {"wood.jpg"});

    const QString otherPath = MakeFile(QStringLiteral("other/wood.jpg"), ArbitraryBytes(2000, 6));
    const std::shared_ptr<Image> other = MakeSharedObject<Image>(otherPath, TsMap());
    other->SetNeedsUniqueFileName(true);
    const QString both = Path(QStringLiteral("both.zip"));
    ASSERT_TRUE(ZipFilesWithImages(both, {}, {clashing, other}, 1, true, false));
    std::vector<std::string> names = EntryNames(both);
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {unique, QStringLiteral("wood_%1.jpg").arg(other->GetID()).toStdString()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    // Two images of one file and kind are stored once.
    const std::shared_ptr<Image> first = MakeSharedObject<Image>(woodPath, TsMap());
    const std::shared_ptr<Image> second = MakeSharedObject<Image>(woodPath, TsMap());
    const QString once = Path(QStringLiteral("once.zip"));
    ASSERT_TRUE(ZipFilesWithImages(once, {}, {first, second}, 1, true, false));
    EXPECT_EQ(EntryNames(once), std::vector<std::string> {"wood.jpg"});
}

} // namespace
} // namespace Tessaro
