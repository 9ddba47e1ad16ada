#include "utility/cryptoutility.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace Tessaro {
namespace {

const std::string kKey = "0123456789abcdef-ignored-after-16";

std::string PatternText(size_t count)
{
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xff);
    }
    return bytes;
}

TEST(CryptoEnvelopeTest, SizesFollowTheBlockLayoutAndRoundTrip)
{
    CryptoUtility crypto;
    EXPECT_EQ(crypto.EncryptBytes(std::string(), kKey), "");
    EXPECT_EQ(crypto.DecryptBytes(std::string(), kKey), "");

    const struct
    {
        size_t plaintext;
        size_t envelope;
    } cases[] = {{1, 80}, {15, 80}, {16, 96}, {17, 96}, {100, 176}, {100000, 100080}};
    for (const auto& c : cases) {
        const std::string plaintext = PatternText(c.plaintext);
        const std::string envelope = crypto.EncryptBytes(plaintext, kKey);
        EXPECT_EQ(envelope.size(), c.envelope) << c.plaintext;
        EXPECT_EQ(crypto.DecryptBytes(envelope, kKey), plaintext) << c.plaintext;
        // Only the first 16 bytes of the key count.
        EXPECT_EQ(crypto.DecryptBytes(envelope, kKey.substr(0, 16) + "other"), plaintext) << c.plaintext;
    }

    // Fresh IV and HMAC key each time; zero bytes pass through.
    const std::string withZeros("a\0b\0c", 5);
    const std::string first = crypto.EncryptBytes(withZeros, kKey);
    const std::string second = crypto.EncryptBytes(withZeros, kKey);
    EXPECT_NE(first, second);
    EXPECT_NE(first.substr(0, 32), second.substr(0, 32));
    EXPECT_EQ(crypto.DecryptBytes(first, kKey), withZeros);
    EXPECT_EQ(crypto.DecryptBytes(second, kKey), withZeros);

    const QByteArray array("payload \x01\x02", 10);
    const QByteArray sealed = crypto.EncryptByteArray(array, kKey);
    EXPECT_EQ(sealed.size(), 80);
    EXPECT_EQ(crypto.DecryptByteArray(sealed, kKey), array);
}

TEST(CryptoEnvelopeTest, AnyChangedByteAfterTheIvGivesEmptyWithoutMessage)
{
    CryptoUtility crypto;
    for (size_t length : {size_t(1), size_t(40)}) {
        const std::string plaintext = PatternText(length);
        const std::string envelope = crypto.EncryptBytes(plaintext, kKey);
        for (size_t i = 16; i < envelope.size(); ++i) {
            for (char flip : {char(0x01), char(0x80)}) {
                std::string damaged = envelope;
                damaged[i] = static_cast<char>(damaged[i] ^ flip);
                testing::internal::CaptureStderr();
                EXPECT_EQ(crypto.DecryptBytes(damaged, kKey), "") << "byte " << i;
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "byte " << i;
            }
        }
        // Cut short or lengthened: the tag no longer sits where it did.
        EXPECT_EQ(crypto.DecryptBytes(envelope.substr(0, envelope.size() - 1), kKey), "");
        EXPECT_EQ(crypto.DecryptBytes(envelope + '\0', kKey), "");
    }
}

// The partner format authenticates the ciphertext alone: a changed IV changes
// the first block. It never yields the original plaintext, and where the
// change hits the padding the decryption fails.
TEST(CryptoEnvelopeTest, AChangedIvNeverGivesTheOriginalPlaintext)
{
    CryptoUtility crypto;
    const std::string plaintext = "x";
    const std::string envelope = crypto.EncryptBytes(plaintext, kKey);
    for (size_t i = 0; i < 16; ++i) {
        std::string damaged = envelope;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        testing::internal::CaptureStderr();
        const std::string result = crypto.DecryptBytes(damaged, kKey);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(result, plaintext) << i;
        if (i > 0) {
            EXPECT_EQ(result, "") << i;
            EXPECT_FALSE(messages.empty()) << i;
        }
    }
}

TEST(CryptoEnvelopeTest, ShortInputsAndWrongKeysFail)
{
    CryptoUtility crypto;
    testing::internal::CaptureStderr();
    EXPECT_EQ(crypto.DecryptBytes(PatternText(47), kKey), "");
    EXPECT_EQ(crypto.DecryptBytes(PatternText(48), kKey), "");
    EXPECT_EQ(crypto.DecryptBytes(PatternText(64), kKey), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // A wrong key normally fails the padding check with a message; with a
    // chance of 1 in 256 the padding checks out and garbage comes back.
    const std::string plaintext = "secret payload";
    const std::string envelope = crypto.EncryptBytes(plaintext, kKey);
    testing::internal::CaptureStderr();
    const std::string result = crypto.DecryptBytes(envelope, "fedcba9876543210");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(result, plaintext);
    if (result.empty()) {
        EXPECT_FALSE(messages.empty());
    }

    // Keys shorter than the AES key are refused instead of read past their end.
    testing::internal::CaptureStderr();
    EXPECT_EQ(crypto.EncryptBytes(plaintext, "short"), "");
    EXPECT_EQ(crypto.DecryptBytes(envelope, "short"), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("shorter than 16 bytes"), std::string::npos);
}

} // namespace
} // namespace Tessaro
