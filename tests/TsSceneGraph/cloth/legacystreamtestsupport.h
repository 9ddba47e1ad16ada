#pragma once

// Older garment streams for the tests of their readers.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Tessaro::Test {

// The bytes of an older garment stream, written field by field.
struct LegacyTestBytes
{
    QByteArray bytes;

    LegacyTestBytes& U32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
        return *this;
    }
    LegacyTestBytes& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    LegacyTestBytes& F32(float value)
    {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, 4);
        return U32(raw);
    }
    LegacyTestBytes& U8(std::uint8_t value)
    {
        bytes.append(static_cast<char>(value));
        return *this;
    }
    LegacyTestBytes& Text(const char* text)
    {
        bytes.append(text);
        return *this;
    }
    LegacyTestBytes& String(const char* text)
    {
        U32(static_cast<std::uint32_t>(std::strlen(text)));
        return Text(text);
    }
};

// An open C stream over a copy of the bytes.
struct LegacyTestStream
{
    explicit LegacyTestStream(const QByteArray& bytes)
        : file(std::tmpfile())
    {
        if (file) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
            std::rewind(file);
        }
    }
    ~LegacyTestStream()
    {
        if (file) {
            std::fclose(file);
        }
    }
    LegacyTestStream(const LegacyTestStream&) = delete;
    LegacyTestStream& operator=(const LegacyTestStream&) = delete;
    long Position() const { return std::ftell(file); }
    std::FILE* file;
};

} // namespace Tessaro::Test
