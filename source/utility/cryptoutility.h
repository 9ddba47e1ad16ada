#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace Tessaro {

// Digests and encodings built on Crypto++. The object has no state: create
// one on the stack where it is needed; all instances are interchangeable.
class CryptoUtility
{
public:
    // URL-safe Base64 (RFC 4648 section 5) without padding or line breaks.
    QString Base64UrlEncode(const std::string& bytes) const;
    // Decodes URL-safe Base64; characters outside the alphabet ("=", line
    // breaks) are skipped and trailing bits that do not fill a byte dropped.
    std::string Base64UrlDecode(const std::string& text) const;

    // MD5 of the bytes as 32 upper-case hexadecimal digits.
    std::string Md5HexUpper(const std::string& bytes) const;
    // MD5 of a file's bytes, read in pieces, as 32 upper-case hexadecimal
    // digits; byteCount receives the number of bytes read. Empty when the
    // file cannot be opened.
    std::string Md5HexUpperOfFile(const std::string& localPath, std::uint64_t& byteCount) const;
    // The 32 raw bytes of the SHA-256 digest.
    std::string Sha256Digest(const std::string& bytes) const;

    // Encrypted byte envelopes (cryptoutilityenvelope.cpp): IV (16 bytes), HMAC
    // key (16), AES-128-CBC ciphertext with PKCS #7 padding, HMAC-SHA256 of the
    // ciphertext (32). The first 16 bytes of the key are the AES key. Empty
    // for an empty plaintext or a key shorter than 16 bytes.
    std::string EncryptBytes(const std::string& plaintext, const std::string& key) const;
    // The plaintext, or empty on every failure (short input, tag mismatch,
    // bad padding, short key).
    std::string DecryptBytes(const std::string& envelope, const std::string& key) const;
    QByteArray EncryptByteArray(const QByteArray& plaintext, const std::string& key) const;
    QByteArray DecryptByteArray(const QByteArray& envelope, const std::string& key) const;
};

} // namespace Tessaro
