#include "utility/cstreamscanner.h"

#include "support/commadecimallocale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace Tessaro {
namespace {

class CStreamScannerTest : public testing::Test
{
protected:
    void Open(const std::string& text)
    {
        m_file = std::tmpfile();
        ASSERT_NE(m_file, nullptr);
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::rewind(m_file);
    }
    void TearDown() override
    {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }
    std::FILE* m_file = nullptr;
};

TEST_F(CStreamScannerTest, ReadsNumbersAndPatterns)
{
    Open("Version: 5|^^| 0.02 3 -7|^^|\n  1e-3 +4 x");
    CStreamScanner scanner(m_file);
    std::int32_t version = 0;
    float step = 0.0f;
    std::int32_t count = 0;
    std::int32_t negative = 0;
    float small = 0.0f;
    std::int32_t plus = 0;
    ASSERT_TRUE(scanner.Expect("Version:"));
    ASSERT_TRUE(scanner.ReadInt(version));
    ASSERT_TRUE(scanner.Expect("|^^|"));
    ASSERT_TRUE(scanner.ReadFloat(step));
    ASSERT_TRUE(scanner.ReadInt(count));
    ASSERT_TRUE(scanner.ReadInt(negative));
    ASSERT_TRUE(scanner.Expect("|^^|"));
    ASSERT_TRUE(scanner.ReadFloat(small));
    ASSERT_TRUE(scanner.ReadInt(plus));
    EXPECT_EQ(version, 5);
    EXPECT_FLOAT_EQ(step, 0.02f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(negative, -7);
    EXPECT_FLOAT_EQ(small, 0.001f);
    EXPECT_EQ(plus, 4);

    // A failed read keeps the output and the text that did not match.
    std::int32_t untouched = 11;
    EXPECT_FALSE(scanner.ReadInt(untouched));
    EXPECT_EQ(untouched, 11);
    EXPECT_TRUE(scanner.Expect("x"));
    EXPECT_FALSE(scanner.ReadFloat(small));
}

TEST_F(CStreamScannerTest, RefusesNumbersOutOfRange)
{
    Open("99999999999 1e999");
    CStreamScanner scanner(m_file);
    std::int32_t value = 1;
    float f = 2.0f;
    EXPECT_FALSE(scanner.ReadInt(value));
    EXPECT_FALSE(scanner.ReadFloat(f));
    EXPECT_EQ(value, 1);
    EXPECT_FLOAT_EQ(f, 2.0f);
}

TEST_F(CStreamScannerTest, DecimalPointDoesNotDependOnTheLocale)
{
    Open("0.25 1.5e2");
    Tessaro::Test::ScopedCommaDecimalLocale locale;
    ASSERT_TRUE(locale.IsActive()) << locale.Error().toStdString();
    CStreamScanner scanner(m_file);
    float value = 0.0f;
    float exponent = 0.0f;
    ASSERT_TRUE(scanner.ReadFloat(value));
    ASSERT_TRUE(scanner.ReadFloat(exponent));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(exponent, 150.0f);
}

TEST_F(CStreamScannerTest, LinesLoseTheirEndAndLongOnesAreCut)
{
    const std::string longLine(CStreamScanner::kMaxLineLength + 10, 'x');
    Open("first\r\nsecond\n" + longLine + "\nafter");
    CStreamScanner scanner(m_file);
    std::string line;
    ASSERT_TRUE(scanner.ReadLine(line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(scanner.ReadLine(line));
    EXPECT_EQ(line, "second");
    ASSERT_TRUE(scanner.ReadLine(line));
    EXPECT_EQ(line.size(), CStreamScanner::kMaxLineLength);
    ASSERT_TRUE(scanner.ReadLine(line));
    EXPECT_EQ(line, "after");
    EXPECT_FALSE(scanner.ReadLine(line));
    EXPECT_TRUE(line.empty());
}

TEST_F(CStreamScannerTest, TokensAreBoundedAndAnOverlongOneIsReadPast)
{
    Open("  LINE 3\nABCDEFGHIJKLMNOPQRST 7 END");
    CStreamScanner scanner(m_file);
    std::string token;
    bool fits = false;
    ASSERT_TRUE(scanner.ReadToken(token, 15, fits));
    EXPECT_EQ(token, "LINE");
    EXPECT_TRUE(fits);
    std::int32_t value = 0;
    ASSERT_TRUE(scanner.ReadInt(value));
    EXPECT_EQ(value, 3);

    ASSERT_TRUE(scanner.ReadToken(token, 15, fits));
    EXPECT_EQ(token, "ABCDEFGHIJKLMNO") << "only the first 15 characters are kept";
    EXPECT_FALSE(fits);
    ASSERT_TRUE(scanner.ReadInt(value)) << "the rest of the long token is read past";
    EXPECT_EQ(value, 7);

    ASSERT_TRUE(scanner.ReadToken(token, 15, fits));
    EXPECT_EQ(token, "END");
    EXPECT_FALSE(scanner.ReadToken(token, 15, fits)) << "the stream ends before another token";
    EXPECT_TRUE(token.empty());
}

} // namespace
} // namespace Tessaro
