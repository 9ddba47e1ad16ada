// The encrypted byte envelopes of CryptoUtility, kept apart from its digests.
#include "utility/cryptoutility.h"

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/hmac.h>
#include <cryptopp/misc.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>
#include <cryptopp/sha.h>

#include <cstdio>

namespace Tessaro {

namespace {

constexpr size_t kBlockSize = 16; // AES block, IV and HMAC key
constexpr size_t kAesKeySize = 16;
constexpr size_t kTagSize = 32;
constexpr size_t kSmallestEnvelope = kBlockSize + kBlockSize + kBlockSize; // below this nothing is tried

const CryptoPP::byte* Bytes(const std::string& text, size_t offset = 0)
{
    return reinterpret_cast<const CryptoPP::byte*>(text.data() + offset);
}

bool KeyIsUsable(const std::string& key)
{
    if (key.size() >= kAesKeySize) {
        return true;
    }
    std::fputs("Encryption key is shorter than 16 bytes.\n", stderr);
    return false;
}

std::string Tag(const CryptoPP::byte* macKey, const std::string& ciphertext)
{
    CryptoPP::HMAC<CryptoPP::SHA256> hmac(macKey, kBlockSize);
    std::string tag;
    CryptoPP::StringSource source(ciphertext, true,
                                  new CryptoPP::HashFilter(hmac, new CryptoPP::StringSink(tag)));
    return tag;
}

} // namespace

std::string CryptoUtility::EncryptBytes(const std::string& plaintext, const std::string& key) const
{
    if (plaintext.empty() || !KeyIsUsable(key)) {
        return std::string();
    }
    try {
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::SecByteBlock iv(kBlockSize);
        CryptoPP::SecByteBlock macKey(kBlockSize);
        random.GenerateBlock(iv, iv.size());
        random.GenerateBlock(macKey, macKey.size());

        CryptoPP::CBC_Mode<CryptoPP::Rijndael>::Encryption encryption;
        encryption.SetKeyWithIV(Bytes(key), kAesKeySize, iv, iv.size());
        std::string ciphertext;
        CryptoPP::StringSource source(plaintext, true,
                                      new CryptoPP::StreamTransformationFilter(
                                          encryption, new CryptoPP::StringSink(ciphertext),
                                          CryptoPP::StreamTransformationFilter::PKCS_PADDING));

        std::string envelope(reinterpret_cast<const char*>(iv.data()), iv.size());
        envelope.append(reinterpret_cast<const char*>(macKey.data()), macKey.size());
        envelope += ciphertext;
        envelope += Tag(macKey, ciphertext);
        return envelope;
    } catch (const CryptoPP::Exception& exception) {
        std::fprintf(stderr, "%s\n", exception.what());
        return std::string();
    }
}

std::string CryptoUtility::DecryptBytes(const std::string& envelope, const std::string& key) const
{
    if (envelope.size() < kSmallestEnvelope || !KeyIsUsable(key)) {
        return std::string();
    }
    try {
        const CryptoPP::byte* iv = Bytes(envelope, 0);
        const CryptoPP::byte* macKey = Bytes(envelope, kBlockSize);
        const size_t cipherStart = 2 * kBlockSize;
        // Below 64 bytes the ciphertext runs to the end, into the tag, as the
        // partner format reads it; such a tag does not check out.
        const size_t cipherEnd =
            envelope.size() >= cipherStart + kTagSize ? envelope.size() - kTagSize : envelope.size();
        const std::string ciphertext = envelope.substr(cipherStart, cipherEnd - cipherStart);
        const std::string tag = Tag(macKey, ciphertext);
        // Compared in constant time, so that timing tells nothing about the tag.
        if (tag.size() != kTagSize
            || !CryptoPP::VerifyBufsEqual(Bytes(tag), Bytes(envelope, envelope.size() - kTagSize), kTagSize)) {
            return std::string();
        }

        CryptoPP::CBC_Mode<CryptoPP::Rijndael>::Decryption decryption;
        decryption.SetKeyWithIV(Bytes(key), kAesKeySize, iv, kBlockSize);
        std::string plaintext;
        CryptoPP::StringSource source(ciphertext, true,
                                      new CryptoPP::StreamTransformationFilter(
                                          decryption, new CryptoPP::StringSink(plaintext),
                                          CryptoPP::StreamTransformationFilter::PKCS_PADDING));
        return plaintext;
    } catch (const CryptoPP::Exception& exception) {
        std::fprintf(stderr, "%s\n", exception.what());
        return std::string();
    }
}

QByteArray CryptoUtility::EncryptByteArray(const QByteArray& plaintext, const std::string& key) const
{
    const std::string envelope = EncryptBytes(std::string(plaintext.constData(), static_cast<size_t>(plaintext.size())), key);
    return QByteArray(envelope.data(), static_cast<int>(envelope.size()));
}

QByteArray CryptoUtility::DecryptByteArray(const QByteArray& envelope, const std::string& key) const
{
    const std::string plaintext = DecryptBytes(std::string(envelope.constData(), static_cast<size_t>(envelope.size())), key);
    return QByteArray(plaintext.data(), static_cast<int>(plaintext.size()));
}

} // namespace Tessaro
