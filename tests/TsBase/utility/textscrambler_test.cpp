#include "utility/textscrambler.h"

#include <QString>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

bool IsLowerHex(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f'))) {
            return false;
        }
    }
    return true;
}

TEST(TextScramblerTest, WideFormRoundTripsAnyText)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("p"),
        QStringLiteral("proxy-user@example"),
        QStringLiteral("S\u00e9cr\u00eat \u4e2d\u6587 \U0001F600\U0001F9F5"),
        QString(QChar(0)) + QStringLiteral("72bb9bb8bc22b5bb2bbb") + QChar(0xffff),
        QString(97, QLatin1Char('z')),
    };
    for (const QString& text : texts) {
        QString scrambled;
        ScrambleText(text, scrambled);
        EXPECT_EQ(scrambled.size(), 4 * text.size());
        EXPECT_TRUE(IsLowerHex(scrambled)) << scrambled.toStdString();
        QString back = QStringLiteral("stale");
        UnscrambleText(scrambled, back);
        EXPECT_EQ(back, text);
    }
}

TEST(TextScramblerTest, ScrambledFormIsStable)
{
    // Values written by earlier runs must stay readable: the tables are part
    // of the stored form.
    QString scrambled;
    ScrambleText(QStringLiteral("proxy"), scrambled);
    EXPECT_EQ(scrambled, QStringLiteral("72bb9bb8bc22b5bb2bbb"));
    ScrambleLatin1(QStringLiteral("proxy"), scrambled);
    EXPECT_EQ(scrambled, QStringLiteral("9b22c25827"));
}

TEST(TextScramblerTest, DoesNotShowThePlainHexDigits)
{
    QString scrambled;
    ScrambleText(QStringLiteral("AAAA"), scrambled);
    EXPECT_NE(scrambled, QStringLiteral("0041004100410041"));
}

TEST(TextScramblerTest, NarrowFormKeepsLowByte)
{
    QString scrambled;
    ScrambleLatin1(QStringLiteral("L\u0141\u00ff\u0001"), scrambled);
    EXPECT_EQ(scrambled.size(), 8);
    EXPECT_TRUE(IsLowerHex(scrambled));
    QString back;
    UnscrambleLatin1(scrambled, back);
    EXPECT_EQ(back, QStringLiteral("LA\u00ff\u0001"));
}

TEST(TextScramblerTest, IncompleteOrForeignInputGivesNoError)
{
    QString scrambled;
    ScrambleText(QStringLiteral("ab"), scrambled);
    QString back;
    UnscrambleText(scrambled + QStringLiteral("0"), back);
    EXPECT_EQ(back.size(), 2);
    UnscrambleText(QStringLiteral("XYZ!?\u00e9\u4e2dQ"), back);
    EXPECT_EQ(back.size(), 2);
    UnscrambleText(QString(), back);
    EXPECT_TRUE(back.isEmpty());
    UnscrambleLatin1(QStringLiteral("abc"), back);
    EXPECT_EQ(back.size(), 1);
}

TEST(TextScramblerTest, InputAndOutputMayBeOneObject)
{
    QString text = QStringLiteral("same object");
    ScrambleText(text, text);
    UnscrambleText(text, text);
    EXPECT_EQ(text, QStringLiteral("same object"));
}

} // namespace
} // namespace Tessaro
