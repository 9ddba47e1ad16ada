#include "scenegraph/library.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

#include <gtest/gtest.h>

#include <QString>

namespace Tessaro {
namespace {

class LibraryStoredNamesTest : public testing::Test
{
protected:
    void SetUp() override { Library::DestroyInstance(); }
    void TearDown() override { Library::DestroyInstance(); }
    Library& TheLibrary() { return *Library::GetInstance(); }
};

TEST_F(LibraryStoredNamesTest, PlainFileNameIsTheStoredName)
{
    const QString path = QStringLiteral("C:/work/shirt.zfab");
    EXPECT_EQ(TheLibrary().GetArchiveName(path), QStringLiteral("shirt.zfab"));
    EXPECT_EQ(TheLibrary().GetArchiveName(path), QStringLiteral("shirt.zfab"));
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("shirt.zfab")), path);
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("other.png")), QStringLiteral("other.png"));
}

TEST_F(LibraryStoredNamesTest, NoFileComesBackUnchanged)
{
    for (const QString& path : {QString(), QStringLiteral(""), QStringLiteral("null"), QStringLiteral("NULL")}) {
        const QString name = TheLibrary().GetArchiveName(path);
        EXPECT_EQ(name, path);
        EXPECT_EQ(name.isNull(), path.isNull());
    }
    // Nothing was remembered: the next generated name still counts from 0.
    EXPECT_EQ(TheLibrary().GetArchiveName(QStringLiteral("/a/\u00e9.png")),
        QStringLiteral("0_w943wvo23q9843jxsmkl_.png"));
}

TEST_F(LibraryStoredNamesTest, WideFileNamesGetNumberedAsciiNames)
{
    TheLibrary().GetArchiveName(QStringLiteral("/a/one.png"));
    TheLibrary().GetArchiveName(QStringLiteral("/a/two.png"));
    TheLibrary().GetArchiveName(QStringLiteral("/a/three.png"));
    const QString wide = QStringLiteral("/a/\u6f22\u5b57.JPG");
    EXPECT_EQ(TheLibrary().GetArchiveName(wide), QStringLiteral("3_w943wvo23q9843jxsmkl_.JPG"));
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("3_w943wvo23q9843jxsmkl_.JPG")), wide);
    // MakeArchiveName alone does not remember.
    EXPECT_EQ(
        TheLibrary().MakeArchiveName(QStringLiteral("/b/\u00e9.png")), QStringLiteral("4_w943wvo23q9843jxsmkl_.png"));
    EXPECT_EQ(TheLibrary().MakeArchiveName(QStringLiteral("/b/plain.png")), QStringLiteral("plain.png"));
}

TEST_F(LibraryStoredNamesTest, SetStoredNameReplacesThePair)
{
    TheLibrary().SetArchiveName(QStringLiteral("/x/a.png"), QStringLiteral("entry.png"));
    EXPECT_EQ(TheLibrary().GetArchiveName(QStringLiteral("/x/a.png")), QStringLiteral("entry.png"));
    TheLibrary().SetArchiveName(QStringLiteral("/x/a.png"), QStringLiteral("second.png"));
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("second.png")), QStringLiteral("/x/a.png"));
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("entry.png")), QStringLiteral("entry.png"));
    // The first pair in path order wins.
    TheLibrary().SetArchiveName(QStringLiteral("/w/a.png"), QStringLiteral("second.png"));
    EXPECT_EQ(TheLibrary().GetSourceName(QStringLiteral("second.png")), QStringLiteral("/w/a.png"));
}

TEST_F(LibraryStoredNamesTest, GarmentAndButtonFilesKeepTheirNamesInStep)
{
    TheLibrary().SetArchiveName(QStringLiteral("/g/coat_front.btn"), QStringLiteral("coat_front.btn"));
    const QString garment = TheLibrary().GetArchiveName(QStringLiteral("/g/\u00e9t\u00e9.pac"));
    EXPECT_EQ(garment, QStringLiteral("1_w943wvo23q9843jxsmkl_.pac"));
    // The button entry follows the garment's generated base name.
    EXPECT_EQ(TheLibrary().GetArchiveName(QStringLiteral("/g/coat_front.btn")),
        QStringLiteral("1_w943wvo23q9843jxsmkl__front.btn"));
    // A new button file with a wide name takes the garment's base name.
    EXPECT_EQ(TheLibrary().GetArchiveName(QStringLiteral("/g/\u00e9_back.btn")),
        QStringLiteral("1_w943wvo23q9843jxsmkl_back"));
}

TEST_F(LibraryStoredNamesTest, MapsStoreFilePathsByStoredName)
{
    const QString path = QStringLiteral("/work/fabrics/denim.png");
    TsMap map;
    map.SetFilePath("qsImagePath", path);
    QString stored;
    map.GetQString("qsImagePath", stored);
    EXPECT_EQ(stored, QStringLiteral("denim.png"));
    QString back;
    map.GetFilePath("qsImagePath", back);
    EXPECT_EQ(back, path);
    QString untouched = QStringLiteral("keep");
    map.GetFilePath("qsMissing", untouched);
    EXPECT_EQ(untouched, QStringLiteral("keep"));

    TsVariantList list;
    list.AppendFilePath(path);
    list[0].ToFilePath(back);
    EXPECT_EQ(back, path);

    // In a later run, before the Library knows the pair, the stored name.
    Library::DestroyInstance();
    map.GetFilePath("qsImagePath", back);
    EXPECT_EQ(back, QStringLiteral("denim.png"));
}

} // namespace
} // namespace Tessaro
