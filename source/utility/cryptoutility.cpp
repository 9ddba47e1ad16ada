#include "utility/cryptoutility.h"

// MD5 lives in Crypto++'s "weak" namespace; it serves only as a fingerprint here.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

QString CryptoUtility::Base64UrlEncode(const std::string& bytes) const
{
    std::string encoded;
    try {
        CryptoPP::StringSource source(
            bytes, true, new CryptoPP::Base64URLEncoder(new CryptoPP::StringSink(encoded), false /* no line breaks */));
    } catch (const CryptoPP::Exception&) {
        return QString();
    }
    // The URL encoder of Crypto++ never pads; strip defensively all the same.
    while (!encoded.empty() && encoded.back() == '=') {
        encoded.pop_back();
    }
    return QString::fromLatin1(encoded.data(), static_cast<int>(encoded.size()));
}

std::string CryptoUtility::Base64UrlDecode(const std::string& text) const
{
    std::string decoded;
    try {
        CryptoPP::StringSource source(text, true, new CryptoPP::Base64URLDecoder(new CryptoPP::StringSink(decoded)));
    } catch (const CryptoPP::Exception&) {
        return std::string();
    }
    return decoded;
}

std::string CryptoUtility::Md5HexUpper(const std::string& bytes) const
{
    std::string hex;
    try {
        CryptoPP::Weak1::MD5 md5;
        CryptoPP::StringSource source(
            bytes, true, new CryptoPP::HashFilter(md5, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex))));
    } catch (const CryptoPP::Exception&) {
        return std::string();
    }
    return hex;
}

std::string CryptoUtility::Md5HexUpperOfFile(const std::string& localPath, std::uint64_t& byteCount) const
{
    byteCount = 0;
    std::FILE* file = std::fopen(localPath.c_str(), "rb");
    if (!file) {
        return std::string();
    }
    CryptoPP::Weak1::MD5 md5;
    unsigned char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        md5.Update(block, got);
        byteCount += got;
    }
    std::fclose(file);
    std::string digest(CryptoPP::Weak1::MD5::DIGESTSIZE, '\0');
    md5.Final(reinterpret_cast<CryptoPP::byte*>(digest.data()));
    std::string hex;
    CryptoPP::StringSource source(digest, true, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex)));
    return hex;
}

std::string CryptoUtility::Sha256Digest(const std::string& bytes) const
{
    std::string digest(CryptoPP::SHA256::DIGESTSIZE, '\0');
    CryptoPP::SHA256 sha;
    // Fed in pieces so that inputs of 4 GiB and more are digested whole.
    constexpr size_t kPiece = size_t(1) << 30;
    for (size_t offset = 0; offset < bytes.size(); offset += kPiece) {
        const size_t count = std::min(kPiece, bytes.size() - offset);
        sha.Update(reinterpret_cast<const CryptoPP::byte*>(bytes.data() + offset), count);
    }
    sha.Final(reinterpret_cast<CryptoPP::byte*>(digest.data()));
    return digest;
}

} // namespace Tessaro
