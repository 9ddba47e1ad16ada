#include "utility/randomtext.h"
#include "utility/servicehost.h"
#include "utility/textutility.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Tessaro {
namespace {

TEST(TextUtilityTest, SlashConversions)
{
    EXPECT_EQ(ToForwardSlashPath(QStringLiteral("C:\\a\\b/c")), QStringLiteral("C:/a/b/c"));
    EXPECT_TRUE(ToForwardSlashPath(QString()).isEmpty());
    EXPECT_EQ(ToBackslashPath(QStringLiteral("a/b/c")), QStringLiteral("a\\b\\c"));
    EXPECT_EQ(RemoveSlashes(QStringLiteral("a/b\\c//d")), QStringLiteral("abcd"));
}

TEST(TextUtilityTest, RemoveBracketedPart)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Front [2] A", "Front  A"},
        {"a[b]c[d]e", "ac"},
        {"a[b]c]d", "ac"},
        {"Front [2", "Front [2"},
        {"Front 2]", "Front 2]"},
        {"[x]", ""},
        {"a]b[c", "a]b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoveBracketedPart(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(TextUtilityTest, NaturalLessThan)
{
    const struct
    {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"Pattern9", "Pattern10", true},
        {"Pattern10", "Pattern9", false},
        {"Pattern10", "Pattern10", false},
        {"3", "12", true},
        {"12", "3", false},
        {"Front", "Pattern1", true},
        {"Pattern", "Pattern0", false},
        {"Pattern", "Pattern1", true},
        // A number too long for 32 bits counts as 0.
        {"P99999999999", "P1", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NaturalLessThan(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.less) << c.a << " < " << c.b;
    }
    QStringList names
        = {QStringLiteral("Sleeve2"), QStringLiteral("Sleeve10"), QStringLiteral("Sleeve1"), QStringLiteral("Back")};
    std::sort(names.begin(), names.end(), NaturalLessThan);
    EXPECT_EQ(names,
        (QStringList {
            QStringLiteral("Back"), QStringLiteral("Sleeve1"), QStringLiteral("Sleeve2"), QStringLiteral("Sleeve10")}));
}

TEST(TextUtilityTest, Lines)
{
    EXPECT_EQ(GetFirstLine(QStringLiteral("one\r\ntwo")), QStringLiteral("one"));
    EXPECT_EQ(GetFirstLine(QStringLiteral("one\rtwo")), QStringLiteral("one"));
    EXPECT_EQ(GetFirstLine(QStringLiteral("one\ntwo")), QStringLiteral("one"));
    EXPECT_EQ(GetFirstLine(QStringLiteral("single")), QStringLiteral("single"));
    EXPECT_TRUE(GetFirstLine(QString()).isEmpty());

    EXPECT_EQ(JoinLines(QStringLiteral("a\r\nb")), QStringLiteral("a  b"));
    EXPECT_EQ(JoinLines(QStringLiteral("a\nb\rc")), QStringLiteral("a b c"));
    EXPECT_TRUE(JoinLines(QString()).isEmpty());
}

TEST(TextUtilityTest, TextTests)
{
    const QStringList list = {QStringLiteral("obj"), QStringLiteral("fbx")};
    EXPECT_TRUE(ListContainsString(QStringLiteral("fbx"), list));
    EXPECT_FALSE(ListContainsString(QStringLiteral("FBX"), list));

    EXPECT_FALSE(HasNonAsciiCharacter(QStringLiteral("plain~\x7f")));
    EXPECT_TRUE(HasNonAsciiCharacter(QStringLiteral("caf\u00e9")));

    EXPECT_TRUE(HasFolderPart(QStringLiteral("a/b.txt")));
    EXPECT_FALSE(HasFolderPart(QStringLiteral("b.txt")));
    EXPECT_FALSE(HasFolderPart(QString()));

    EXPECT_TRUE(StartsWithDoubleSlash(QStringLiteral("//server/share")));
    EXPECT_FALSE(StartsWithDoubleSlash(QStringLiteral("/a//b")));
    EXPECT_EQ(PassThroughName(QStringLiteral("Base")), QStringLiteral("Base"));
}

TEST(TextUtilityTest, IsMarkupText)
{
    EXPECT_TRUE(IsMarkupText(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html>")));
    EXPECT_FALSE(IsMarkupText(QStringLiteral("<!doctype html public>")));
    EXPECT_TRUE(IsMarkupText(QStringLiteral("<?xml version=\"1.0\"?><error/>")));
    EXPECT_FALSE(IsMarkupText(QStringLiteral("<?xml version=\"1.0\"?>\r\n<!-- Generator -->\r\n<svg version=\"1.1\" "
                                             "xmlns=\"http://www.w3.org/2000/svg\">")));
    EXPECT_TRUE(IsMarkupText(QStringLiteral("<?xml version=\"1.0\"?>\n<svg version=\"1.1\">")));
    EXPECT_FALSE(IsMarkupText(QStringLiteral("{\"ok\":true}")));
    EXPECT_FALSE(IsMarkupText(QString()));
}

TEST(TextUtilityTest, ParseHttpErrorStatus)
{
    const struct
    {
        const char* answer;
        bool result;
        const char* code;
        const char* reason;
    } cases[] = {
        {"HTTP/1.1 404 Not Found\r\nServer: x\r\n", true, "404", "Not Found"},
        {"  HTTP/1.0 503 Service Unavailable  ", true, "503", "Service Unavailable"},
        {"HTTP/1.1 200 OK", false, "200", "OK"},
        {"HTTP/2 404 x", false, "", ""},
        {"HTTP/1.1 404", false, "", ""},
        {"garbage", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        QString code = QStringLiteral("stale");
        QString reason = QStringLiteral("stale");
        EXPECT_EQ(ParseHttpErrorStatus(QString::fromUtf8(c.answer), code, reason), c.result) << c.answer;
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.answer;
        EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.answer;
    }
}

TEST(RandomTextTest, AlphabetLengthAndVariety)
{
    EXPECT_EQ(RandomAlphanumeric(0), "");
    EXPECT_EQ(RandomAlphanumeric(-3), "");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string name = RandomAlphanumeric(12);
        ASSERT_EQ(name.size(), 12u);
        for (char c : name) {
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << name;
        }
        seen.insert(name);
    }
    // Calls in quick succession still give different names.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(RandomName12().size(), 12);
    EXPECT_NE(RandomName12(), RandomName12());
}

TEST(ServiceHostTest, CopiesTheLibraryHost)
{
    const QString previous = GetServiceHost();
    SetServiceHost(QStringLiteral("api.example.test"));
    EXPECT_EQ(GetServiceHost(), QStringLiteral("api.example.test"));
    SetServiceHost(previous);
}

} // namespace
} // namespace Tessaro
