#pragma once

#include <QByteArray>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace Tessaro {

// Stored numbers are little-endian. Fixed-size values (floats, vectors,
// matrices) are copied as their memory image, which is the stored form only
// on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "stored values are little-endian");

// The largest count or size a 32-bit stored field holds.
inline constexpr std::uint64_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();

inline std::uint32_t ReadU32LE(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void WriteU32LE(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

// The same four bytes at the current position of a C stream; false on a
// short read (the value stays) or a short write.
inline bool ReadU32LE(std::FILE* file, std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4) {
        return false;
    }
    value = ReadU32LE(bytes);
    return true;
}

inline bool WriteU32LE(std::FILE* file, std::uint32_t value)
{
    std::uint8_t bytes[4];
    WriteU32LE(bytes, value);
    return std::fwrite(bytes, 1, 4, file) == 4;
}

// Appends a 32-bit field to a byte block.
inline void AppendU32LE(QByteArray& out, std::uint32_t value)
{
    std::uint8_t bytes[4];
    WriteU32LE(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Appends a block as its 32-bit length followed by its bytes.
inline void AppendCountedLE(QByteArray& out, const QByteArray& bytes)
{
    AppendU32LE(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

} // namespace Tessaro
