#include "utility/textdigest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace Tessaro {

namespace {

// MD5 of RFC 1321.
class Md5
{
public:
    void Update(const unsigned char* data, size_t count)
    {
        m_Length += count;
        while (count > 0) {
            const size_t take = std::min(count, size_t(64) - m_BufferUsed);
            std::memcpy(m_Buffer.data() + m_BufferUsed, data, take);
            m_BufferUsed += take;
            data += take;
            count -= take;
            if (m_BufferUsed == 64) {
                Transform(m_Buffer.data());
                m_BufferUsed = 0;
            }
        }
    }

    std::array<unsigned char, 16> Final()
    {
        const uint64_t bitLength = m_Length * 8;
        static const unsigned char padding[64] = {0x80};
        const size_t padCount = (m_BufferUsed < 56) ? (56 - m_BufferUsed) : (120 - m_BufferUsed);
        Update(padding, padCount);
        unsigned char lengthBytes[8];
        for (int i = 0; i < 8; ++i) {
            lengthBytes[i] = static_cast<unsigned char>(bitLength >> (8 * i));
        }
        Update(lengthBytes, 8);
        std::array<unsigned char, 16> digest {};
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 4; ++b) {
                digest[4 * i + b] = static_cast<unsigned char>(m_State[i] >> (8 * b));
            }
        }
        return digest;
    }

private:
    static uint32_t Rotate(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

    void Transform(const unsigned char* block)
    {
        static const uint32_t k[64] = {0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a,
            0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e,
            0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942,
            0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244, 0x432aff97, 0xab9423a7,
            0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
            0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static const int shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9, 14, 20, 5, 9,
            14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 6, 10, 15,
            21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            m[i] = uint32_t(block[4 * i]) | (uint32_t(block[4 * i + 1]) << 8) | (uint32_t(block[4 * i + 2]) << 16)
                | (uint32_t(block[4 * i + 3]) << 24);
        }
        uint32_t a = m_State[0], b = m_State[1], c = m_State[2], d = m_State[3];
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            const uint32_t next = d;
            d = c;
            c = b;
            b = b + Rotate(a + f + k[i] + m[g], shifts[i]);
            a = next;
        }
        m_State[0] += a;
        m_State[1] += b;
        m_State[2] += c;
        m_State[3] += d;
    }

    uint32_t m_State[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, 64> m_Buffer {};
    size_t m_BufferUsed = 0;
    uint64_t m_Length = 0;
};

std::string ToLowerHex(const std::array<unsigned char, 16>& digest)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (unsigned char byte : digest) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0f]);
    }
    return hex;
}

} // namespace

void TextDigest::SetInputKind(uint32_t kind)
{
    m_InputKind = (kind == FileInput) ? FileInput : TextInput;
}

std::string TextDigest::GetDigest()
{
    m_Result.clear();
    Md5 md5;
    if (m_InputKind == FileInput) {
        if (m_FilePath.empty()) {
            return std::string();
        }
        FILE* file = std::fopen(m_FilePath.c_str(), "rb");
        if (!file) {
            return std::string();
        }
        unsigned char block[2048];
        size_t total = 0;
        for (;;) {
            const size_t got = std::fread(block, 1, sizeof block, file);
            md5.Update(block, got);
            total += got;
            if (got < sizeof block) {
                break;
            }
        }
        std::fclose(file);
        // An empty file has no digest rather than the digest of no data.
        if (total == 0) {
            return std::string();
        }
    } else {
        md5.Update(reinterpret_cast<const unsigned char*>(m_InputText.data()), m_InputText.size());
    }
    m_Result = ToLowerHex(md5.Final());
    return m_Result;
}

} // namespace Tessaro
