#include "utility/stringfileio.h"

#include "utility/archivenametable.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadAllBytes(std::FILE* file)
{
    std::rewind(file);
    Bytes bytes;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    return bytes;
}

std::FILE* StreamWith(const std::string& bytes)
{
    std::FILE* file = std::tmpfile();
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    return file;
}

TEST(StringFileIoTest, LengthPrefixedTextBytes)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteQStringToFile(file, QStringLiteral("abc")));
    ASSERT_TRUE(WriteQStringToFile(file, QString()));
    EXPECT_EQ(ReadAllBytes(file), (Bytes {3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0}));

    std::rewind(file);
    QString first;
    QString second = QStringLiteral("old");
    EXPECT_TRUE(ReadQStringFromFile(file, first));
    EXPECT_TRUE(ReadQStringFromFile(file, second));
    EXPECT_EQ(first, QStringLiteral("abc"));
    EXPECT_TRUE(second.isEmpty());
    std::fclose(file);
}

TEST(StringFileIoTest, Utf8TextRoundTrips)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const QString text = QStringLiteral("\u00e9\u6f22");
    ASSERT_TRUE(WriteUtf8StringToFile(file, text));
    EXPECT_EQ(ReadAllBytes(file), (Bytes {5, 0, 0, 0, 0xC3, 0xA9, 0xE6, 0xBC, 0xA2}));
    std::rewind(file);
    QString back;
    EXPECT_TRUE(ReadUtf8StringFromFile(file, back));
    EXPECT_EQ(back, text);
    std::fclose(file);
}

// A count beyond the rest of the stream, or a stream ending inside the
// count, gives an empty text and leaves the stream at its end; nothing of
// the claimed size is allocated.
TEST(StringFileIoTest, DamagedCountsAreBoundedByTheStream)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"count beyond the data",
            std::string("\x05\x00\x00\x00"
                        "abc",
                7)},
        {"largest count",
            std::string("\xFF\xFF\xFF\xFF"
                        "abc",
                7)},
        {"count cut short", std::string("\x03\x00", 2)},
        {"nothing at all", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* file = StreamWith(c.bytes);
        ASSERT_NE(file, nullptr);
        QString text = QStringLiteral("old");
        EXPECT_FALSE(ReadQStringFromFile(file, text));
        EXPECT_TRUE(text.isEmpty());
        // The reads that follow fail as well.
        EXPECT_FALSE(ReadUtf8StringFromFile(file, text));
        std::fclose(file);
    }
}

TEST(StringFileIoTest, QuotedStringIsTheTextBetweenQuotes)
{
    std::FILE* file = StreamWith("name = \"red\" rest");
    ASSERT_NE(file, nullptr);
    QString text;
    ReadQuotedStringFromFile(file, text);
    EXPECT_EQ(text, QStringLiteral("red"));
    EXPECT_EQ(std::fgetc(file), ' ');
    std::fclose(file);
}

TEST(StringFileIoTest, QuotedStringReadsAtMost2048Bytes)
{
    std::FILE* file = StreamWith(std::string(3000, 'x'));
    ASSERT_NE(file, nullptr);
    QString text = QStringLiteral("old");
    ReadQuotedStringFromFile(file, text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(std::ftell(file), 2048);
    std::fclose(file);

    // The file ends before the closing quote: the bytes collected so far.
    file = StreamWith("\"unfinished");
    ASSERT_NE(file, nullptr);
    ReadQuotedStringFromFile(file, text);
    EXPECT_EQ(text, QStringLiteral("unfinished"));
    std::fclose(file);
}

TEST(StringFileIoTest, FilePathsTravelAsStoredNames)
{
    ArchiveNameTable::Clear();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const QString path = QStringLiteral("/work/fabrics/denim.png");
    ASSERT_TRUE(WriteFilePathToFile(file, path));
    EXPECT_EQ(ReadAllBytes(file), (Bytes {9, 0, 0, 0, 'd', 'e', 'n', 'i', 'm', '.', 'p', 'n', 'g'}));
    std::rewind(file);
    QString back;
    EXPECT_TRUE(ReadFilePathFromFile(file, back));
    EXPECT_EQ(back, path);

    // A later run knows no pair: the stored name comes back.
    ArchiveNameTable::Clear();
    std::rewind(file);
    EXPECT_TRUE(ReadFilePathFromFile(file, back));
    EXPECT_EQ(back, QStringLiteral("denim.png"));
    std::fclose(file);
    ArchiveNameTable::Clear();
}

} // namespace
} // namespace Tessaro
