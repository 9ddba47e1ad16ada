#include "utility/pathutility.h"

#include "scenegraph/geometry/vec2.h"
#include "utility/tsfileinfo.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace Tessaro {
namespace {

struct PathCase
{
    const char* operation;
    QString input;
    std::function<QString(const QString&)> apply;
    QString expected;
};

QString Str(const char* text)
{
    return QString::fromUtf8(text);
}

// One row per case: the operation, its input and the expected text.
TEST(PathUtilityTest, TakesPathsApartAndBuildsNames)
{
    const auto ext = [](const QString& p) { return GetFileExtension(p); };
    const auto base = [](const QString& p) { return GetFileBaseName(p); };
    const auto name = [](const QString& p) { return GetFileNameFromPath(p); };
    const auto removeExt = [](const QString& p) { return RemoveFileExtension(p); };
    const auto suffix = [](const QString& p) { return GetSuffixAfterLastDot(p); };
    const auto folder = [](const QString& p) { return GetFolderFromPath(p); };
    const auto parent = [](const QString& p) { return GetParentFolder(p); };
    const auto ancestor2 = [](const QString& p) { return GetAncestorFolder(p, 2); };
    const auto ancestor0 = [](const QString& p) { return GetAncestorFolder(p, 0); };
    const auto slash = [](const QString& p) { return AppendSlash(p); };
    const auto valid = [](const QString& p) { return MakeValidFileName(p); };
    const auto extract = [](const QString& p) { return MakeValidExtractPath(p, false); };
    const auto replacePng = [](const QString& p) { return ReplaceFileExtension(p, Str("png")); };
    const auto quotes = [](const QString& p) { return GetTextBetweenQuotes(p); };
    const auto brackets = [](const QString& p) { return GetTextInBrackets(p); };

    const PathCase cases[] = {
        {"GetFileExtension", Str("C:/my.folder/readme"), ext, QString()},
        {"GetFileExtension", Str("archive.tar.GZ"), ext, Str("GZ")},
        {"GetFileExtension", Str(".profile"), ext, Str("profile")},
        {"GetFileExtension", QString(), ext, QString()},
        {"GetFileBaseName", Str("archive.tar.GZ"), base, Str("archive.tar")},
        {"GetFileBaseName", Str("a/.profile"), base, QString()},
        {"GetFileBaseName", Str("a/README"), base, Str("README")},
        {"GetFileNameFromPath", Str("a/b/"), name, QString()},
        {"GetFileNameFromPath", Str("a/b/c.txt"), name, Str("c.txt")},
        {"GetFileNameFromPath", Str("c.txt"), name, Str("c.txt")},
        {"GetFileNameFromPath", Str("a\\b.txt"), name, Str("a\\b.txt")},
        {"RemoveFileExtension", Str("C:/my.folder/readme"), removeExt, Str("C:/my")},
        {"RemoveFileExtension", Str("noext"), removeExt, Str("noext")},
        {"GetSuffixAfterLastDot", Str("a.b/c"), suffix, Str("b/c")},
        {"GetSuffixAfterLastDot", Str("abc"), suffix, QString()},
        {"GetFolderFromPath", Str("a/b/c.txt"), folder, Str("a/b/")},
        {"GetFolderFromPath", Str("c.txt"), folder, QString()},
        {"GetParentFolder", Str("a/b/c.txt"), parent, Str("a/b")},
        {"GetParentFolder", Str("a/b/"), parent, Str("a")},
        {"GetParentFolder", Str("c"), parent, Str("c")},
        {"GetParentFolder", Str("/a"), parent, QString()},
        {"GetParentFolder", QString(), parent, QString()},
        {"GetAncestorFolder 2", Str("a/b/c/d"), ancestor2, Str("a/b")},
        {"GetAncestorFolder 0", Str("a/b/c/d"), ancestor0, Str("a/b/c/d")},
        {"AppendSlash", QString(), slash, Str("/")},
        {"AppendSlash", Str("x/"), slash, Str("x/")},
        {"AppendSlash", Str("x"), slash, Str("x/")},
        {"MakeValidFileName", Str("a:b?c"), valid, Str("a_b_c")},
        {"MakeValidFileName", Str("a/b\\c*d\"e<f>g|h"), valid, Str("a_b_c_d_e_f_g_h")},
        {"MakeValidFileName", Str("Aux"), valid, Str("Aux_")},
        {"MakeValidFileName", Str("LPT3"), valid, Str("LPT3_")},
        {"MakeValidFileName", Str("COM1.txt"), valid, Str("COM1_.txt")},
        {"MakeValidFileName", Str("ICON.png"), valid, Str("ICON_.png")},
        {"MakeValidFileName", Str("con.txt"), valid, Str("con.txt")},
        {"MakeValidFileName", Str("COM10.txt"), valid, Str("COM10.txt")},
        {"MakeValidFileName", Str("PRN.CON.x"), valid, Str("PRN.CON_.x")},
        {"MakeValidExtractPath", Str("d/ab*c.txt"), extract, Str("d/ab_c.txt")},
        {"MakeValidExtractPath", Str("d/README"), extract, Str("d/README.")},
        {"ReplaceFileExtension", Str("C:/a/model.obj"), replacePng, Str("C:/a/model.png")},
        {"ReplaceFileExtension", Str("C:/a.b/model"), replacePng, Str("C:/a.png")},
        {"ReplaceFileExtension", Str("model"), replacePng, Str("model.png")},
        {"ReplaceFileExtension", QString(), replacePng, QString()},
        {"GetTextBetweenQuotes", Str("\"C:/a b/c.png\""), quotes, Str("C:/a b/c.png")},
        {"GetTextBetweenQuotes", Str("x\"rest"), quotes, Str("rest")},
        {"GetTextBetweenQuotes", Str("plain"), quotes, Str("plain")},
        {"GetTextInBrackets", Str("Front [A12] x"), brackets, Str("A12")},
        {"GetTextInBrackets", Str("a[b[c]"), brackets, Str("b")},
        {"GetTextInBrackets", Str("Front [2"), brackets, QString()},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(c.apply(c.input), c.expected) << c.operation << " of \"" << c.input.toStdString() << "\"";
    }
}

TEST(PathUtilityTest, DigestNamesAreStableLowerCaseAndKeepFolderAndExtension)
{
    const QString name = MakeDigestFileName(QStringLiteral("C:/t/img.PNG"));
    const QRegularExpression shape(QStringLiteral("^C:/t/[0-9a-f]{32}\\.PNG$"));
    EXPECT_TRUE(shape.match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(name, MakeDigestFileName(QStringLiteral("C:/t/img.PNG")));
    EXPECT_NE(name, MakeDigestFileName(QStringLiteral("C:/u/img.PNG")));

    const QString extract = MakeValidExtractPath(QStringLiteral("d/ab*c.txt"), true);
    const QRegularExpression extractShape(QStringLiteral("^d/ab_c_[0-9a-f]{32}\\.txt$"));
    EXPECT_TRUE(extractShape.match(extract).hasMatch()) << extract.toStdString();
}

TEST(PathUtilityTest, PlatformFileInformationOperations)
{
    EXPECT_EQ(
        MakeSiblingPathWithSuffix(QStringLiteral("/a/readme"), QStringLiteral("_1")), QStringLiteral("/a/readme_1."));
    EXPECT_EQ(MakeSiblingPathWithSuffix(QStringLiteral("/a/b.tar.gz"), QStringLiteral("_x")),
        QStringLiteral("/a/b.tar_x.gz"));
    EXPECT_EQ(MakeSiblingPathWithSuffix(QStringLiteral("rel.txt"), QStringLiteral("_2")),
        QDir::currentPath() + QStringLiteral("/rel_2.txt"));

    QString folder;
    GetFolderPathOfFile(QStringLiteral("bare.txt"), folder);
    EXPECT_EQ(folder, QStringLiteral("./"));
    GetFolderPathOfFile(QStringLiteral("/x/y/z.txt"), folder);
    EXPECT_EQ(folder, QStringLiteral("/x/y/"));
    EXPECT_EQ(GetFileNameOnly(QStringLiteral("/x/y/z.txt")), QStringLiteral("z.txt"));
}

TEST(PathUtilityTest, IndexOfFileNameComparesFileNamesExactly)
{
    TsFileInfo record;
    record.SetFile(QStringLiteral("/somewhere/Shirt.png"));
    EXPECT_EQ(IndexOfFileName(record, {}), 0);
    const QStringList paths {
        QStringLiteral("/a/shirt.png"), QStringLiteral("/b/Shirt.png"), QStringLiteral("/c/Shirt.png")};
    EXPECT_EQ(IndexOfFileName(record, paths), 1);
    EXPECT_EQ(IndexOfFileName(record, {QStringLiteral("/a/shirt.png")}), 1);
}

TEST(PathUtilityTest, SmallTextTests)
{
    EXPECT_FALSE(IsValidFileNameText(QStringLiteral("a\\b")));
    EXPECT_FALSE(IsValidFileNameText(QStringLiteral("a|b")));
    EXPECT_TRUE(IsValidFileNameText(QStringLiteral("a-b")));

    EXPECT_TRUE(IsBracedText(QStringLiteral("{}")));
    EXPECT_FALSE(IsBracedText(QString()));
    EXPECT_FALSE(IsBracedText(QStringLiteral("{")));
    EXPECT_FALSE(IsBracedText(QLatin1Char('{') + QString(4194302, QLatin1Char('x')) + QLatin1Char('}')));
    EXPECT_TRUE(IsBracedText(QLatin1Char('{') + QString(4194301, QLatin1Char('x')) + QLatin1Char('}')));

    const QString uuid = CreateUuidString();
    EXPECT_EQ(uuid.size(), 38);
    EXPECT_TRUE(uuid.startsWith(QLatin1Char('{')) && uuid.endsWith(QLatin1Char('}')));
    EXPECT_NE(uuid, CreateUuidString());

    EXPECT_TRUE(IsCode4Or12Or23(12));
    EXPECT_FALSE(IsCode4Or12Or23(5));
}

TEST(PathUtilityTest, StripLineEndRemovesOneTrailingBreakInsideTheBuffer)
{
    char line[8] = {'a', 'b', '\r', '\0', 'x', 'y', 'z', 'w'};
    EXPECT_TRUE(StripLineEnd(line, sizeof(line)));
    EXPECT_STREQ(line, "ab");
    for (std::size_t i = 2; i < sizeof(line); ++i) {
        EXPECT_EQ(line[i], '\0') << i;
    }

    char twoBreaks[6] = "a\r\n";
    StripLineEnd(twoBreaks, sizeof(twoBreaks));
    EXPECT_STREQ(twoBreaks, "a\r");

    // Without a terminator inside the buffer nothing is touched.
    char unterminated[3] = {'a', 'b', '\n'};
    StripLineEnd(unterminated, sizeof(unterminated));
    EXPECT_EQ(std::memcmp(unterminated, "ab\n", 3), 0);
}

TEST(PathUtilityTest, CollinearityWithinTolerance)
{
    EXPECT_TRUE(IsCollinear2D(Vec2(0, 0), Vec2(1, 0), Vec2(2, 0.001f), 0.01f));
    EXPECT_TRUE(IsCollinear2D(Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), 0.01f)); // folded back
    EXPECT_FALSE(IsCollinear2D(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), 0.01f));
}

} // namespace
} // namespace Tessaro
