#include "utility/cryptoutility.h"
#include "utility/textdigest.h"
#include "utility/textencoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Tessaro {
namespace {

std::string RawBytes(const char* data, size_t count)
{
    return std::string(data, count);
}

struct Base64Case
{
    std::string bytes;
    const char* encoded;
};

TEST(Base64UrlTest, EncodesWithUrlAlphabetAndNoPadding)
{
    const Base64Case cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {RawBytes("\xfb\xff", 2), "-_8"},
        {RawBytes("\x00\x00\x00", 3), "AAAA"},
    };
    for (const Base64Case& c : cases) {
        EXPECT_EQ(Base64UrlEncode(c.bytes), QString::fromLatin1(c.encoded)) << c.encoded;
        EXPECT_EQ(CryptoUtility().Base64UrlEncode(c.bytes), QString::fromLatin1(c.encoded)) << c.encoded;
        EXPECT_EQ(Base64UrlDecode(c.encoded), c.bytes) << c.encoded;
    }
}

TEST(Base64UrlTest, DecodeSkipsPaddingAndLineBreaks)
{
    EXPECT_EQ(Base64UrlDecode("Zm9vYg=="), "foob");
    EXPECT_EQ(Base64UrlDecode("Zm9v\r\nYg"), "foob");
    EXPECT_EQ(CryptoUtility().Base64UrlDecode("Zm9v\nYg=="), "foob");
}

TEST(Base64UrlTest, LongInputHasNoLineBreaks)
{
    const std::string bytes(300, '\x7f');
    const QString encoded = Base64UrlEncode(bytes);
    EXPECT_EQ(encoded.size(), 400);
    EXPECT_FALSE(encoded.contains(QLatin1Char('\n')));
    EXPECT_EQ(Base64UrlDecode(encoded.toStdString()), bytes);
}

TEST(Rot13TextTest, ShiftsAsciiLettersOnly)
{
    const QString text = QStringLiteral("Hello, W\u00f6rld 123 \U0001F600 Zz");
    const QString once = Rot13Text(text);
    EXPECT_EQ(once, QStringLiteral("Uryyb, J\u00f6eyq 123 \U0001F600 Mm"));
    EXPECT_EQ(Rot13Text(once), text);
    EXPECT_EQ(Rot13Text(QString()), QString());
}

TEST(Md5HexOfTextTest, KnownDigests)
{
    EXPECT_EQ(Md5HexOfText(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(Md5HexOfText(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Md5HexOfText(QStringLiteral("The quick brown fox jumps over the lazy dog")),
        QStringLiteral("9e107d9d372bb6826bd81d3542a419d6"));
}

TEST(Md5HexOfTextTest, UsesUtf8BytesUpToFirstZero)
{
    // U+00E9 is its two UTF-8 bytes.
    const std::string utf8 = CryptoUtility().Md5HexUpper("caf\xc3\xa9");
    EXPECT_EQ(Md5HexOfText(QStringLiteral("caf\u00e9")), QString::fromStdString(utf8).toLower());
    // Names beyond Latin-1 no longer collide.
    EXPECT_NE(Md5HexOfText(QStringLiteral("/d/\u886c\u886b.zip")), Md5HexOfText(QStringLiteral("/d/\u88e4\u5b50.zip")));
    EXPECT_NE(Md5HexOfText(QStringLiteral("a\u0141b")), Md5HexOfText(QStringLiteral("a?b")));
    const QString withZero = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    EXPECT_EQ(Md5HexOfText(withZero), Md5HexOfText(QStringLiteral("ab")));

    // The older form, kept for finding what older versions stored.
    const std::string latin1 = CryptoUtility().Md5HexUpper("caf\xe9");
    EXPECT_EQ(Md5HexOfLatin1Text(QStringLiteral("caf\u00e9")), QString::fromStdString(latin1).toLower());
    EXPECT_EQ(Md5HexOfLatin1Text(QStringLiteral("a\u0141b")), Md5HexOfLatin1Text(QStringLiteral("a?b")));
}

TEST(MakeAsciiNameTest, JoinsWordsOrDigestsNonAscii)
{
    EXPECT_EQ(MakeAsciiName(QStringLiteral("  red   wool\tcoat ")), QStringLiteral("red_wool_coat"));
    EXPECT_EQ(MakeAsciiName(QString()), QString());
    const QString digest = MakeAsciiName(QStringLiteral(" caf\u00e9  noir "));
    EXPECT_EQ(digest, Md5HexOfText(QStringLiteral("caf\u00e9_noir")));
    EXPECT_EQ(digest.size(), 32);
}

TEST(CryptoUtilityTest, Md5HexUpperAndSha256)
{
    CryptoUtility crypto;
    EXPECT_EQ(crypto.Md5HexUpper("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(crypto.Md5HexUpper(""), "D41D8CD98F00B204E9800998ECF8427E");

    const std::string sha = crypto.Sha256Digest("abc");
    ASSERT_EQ(sha.size(), 32u);
    EXPECT_EQ(QByteArray(sha.data(), 32).toHex(),
        QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // The digest is raw bytes and may hold zeros; it stays 32 bytes long.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(crypto.Sha256Digest(std::string(size_t(i), '\0')).size(), 32u);
    }
}

TEST(TextDigestTest, TextModeAndKindSetting)
{
    TextDigest digest;
    digest.SetText("abc");
    EXPECT_EQ(digest.GetDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // Unknown kinds fall back to text mode.
    digest.SetInputKind(7);
    digest.SetFilePath("/nonexistent");
    EXPECT_EQ(digest.GetDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // Binary input with zero bytes is digested whole.
    digest.SetText(RawBytes("a\0b", 3));
    EXPECT_EQ(digest.GetDigest(),
        QString::fromStdString(CryptoUtility().Md5HexUpper(RawBytes("a\0b", 3))).toLower().toStdString());
}

TEST(TextDigestTest, FileModeDigestsContentsAcrossBlocks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CryptoUtility crypto;
    // Sizes around the 2048-byte read block.
    for (int size : {1, 2047, 2048, 2049, 4096, 10000}) {
        std::string contents;
        for (int i = 0; i < size; ++i) {
            contents.push_back(static_cast<char>((i * 31) & 0xff));
        }
        const QString path = dir.filePath(QStringLiteral("data_%1.bin").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents.data(), qint64(contents.size()));
        file.close();

        TextDigest digest;
        digest.SetInputKind(TextDigest::FileInput);
        digest.SetFilePath(QFile::encodeName(path).toStdString());
        EXPECT_EQ(digest.GetDigest(), QString::fromStdString(crypto.Md5HexUpper(contents)).toLower().toStdString())
            << size;
    }
}

TEST(TextDigestTest, FileModeWithoutDataGivesEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    TextDigest digest;
    digest.SetInputKind(TextDigest::FileInput);
    digest.SetText("abc");
    for (const QString& path : {QString(), empty, dir.filePath(QStringLiteral("missing.bin"))}) {
        digest.SetFilePath(QFile::encodeName(path).toStdString());
        EXPECT_EQ(digest.GetDigest(), "") << path.toStdString();
    }
}

} // namespace
} // namespace Tessaro
