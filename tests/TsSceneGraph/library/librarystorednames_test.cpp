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
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(path), QStringLiteral("shirt.zfab"));
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(path), QStringLiteral("shirt.zfab"));
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("shirt.zfab")), path);
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("other.png")), QStringLiteral("other.png"));
}

TEST_F(LibraryStoredNamesTest, NoFileComesBackUnchanged)
{
    for (const QString& path : {QString(), QStringLiteral(""), QStringLiteral("null"), QStringLiteral("NULL")}) {
        const QString name = TheLibrary().GetStoredNameForPath(path);
        EXPECT_EQ(name, path);
        EXPECT_EQ(name.isNull(), path.isNull());
    }
    // Nothing was remembered: the next generated name still counts from 0.
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(QStringLiteral("/a/\u00e9.png")),
        QStringLiteral("0_w943wvo23q9843jxsmkl_.png"));
}

TEST_F(LibraryStoredNamesTest, WideFileNamesGetNumberedAsciiNames)
{
    TheLibrary().GetStoredNameForPath(QStringLiteral("/a/one.png"));
    TheLibrary().GetStoredNameForPath(QStringLiteral("/a/two.png"));
    TheLibrary().GetStoredNameForPath(QStringLiteral("/a/three.png"));
    const QString wide = QStringLiteral("/a/\u6f22\u5b57.JPG");
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(wide), QStringLiteral("3_w943wvo23q9843jxsmkl_.JPG"));
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("3_w943wvo23q9843jxsmkl_.JPG")), wide);
    // MakeStoredName alone does not remember.
    EXPECT_EQ(
        TheLibrary().MakeStoredName(QStringLiteral("/b/\u00e9.png")), QStringLiteral("4_w943wvo23q9843jxsmkl_.png"));
    EXPECT_EQ(TheLibrary().MakeStoredName(QStringLiteral("/b/plain.png")), QStringLiteral("plain.png"));
}

TEST_F(LibraryStoredNamesTest, SetStoredNameReplacesThePair)
{
    TheLibrary().SetStoredNameForPath(QStringLiteral("/x/a.png"), QStringLiteral("entry.png"));
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(QStringLiteral("/x/a.png")), QStringLiteral("entry.png"));
    TheLibrary().SetStoredNameForPath(QStringLiteral("/x/a.png"), QStringLiteral("second.png"));
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("second.png")), QStringLiteral("/x/a.png"));
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("entry.png")), QStringLiteral("entry.png"));
    // The first pair in path order wins.
    TheLibrary().SetStoredNameForPath(QStringLiteral("/w/a.png"), QStringLiteral("second.png"));
    EXPECT_EQ(TheLibrary().GetPathForStoredName(QStringLiteral("second.png")), QStringLiteral("/w/a.png"));
}

TEST_F(LibraryStoredNamesTest, GarmentAndButtonFilesKeepTheirNamesInStep)
{
    TheLibrary().SetStoredNameForPath(QStringLiteral("/g/coat_front.btn"), QStringLiteral("coat_front.btn"));
    const QString garment = TheLibrary().GetStoredNameForPath(QStringLiteral("/g/\u00e9t\u00e9.pac"));
    EXPECT_EQ(garment, QStringLiteral("1_w943wvo23q9843jxsmkl_.pac"));
    // The button entry follows the garment's generated base name.
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(QStringLiteral("/g/coat_front.btn")),
        QStringLiteral("1_w943wvo23q9843jxsmkl__front.btn"));
    // A new button file with a wide name takes the garment's base name.
    EXPECT_EQ(TheLibrary().GetStoredNameForPath(QStringLiteral("/g/\u00e9_back.btn")),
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
