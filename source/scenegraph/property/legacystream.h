#pragma once

#include "scenegraph/value/littleendian.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Tessaro::LegacyStream {

// Fixed-width little-endian fields of the older binary records. Each read
// answers false at the end of the stream and then leaves the value alone.

inline bool ReadU32(std::FILE* file, std::uint32_t& value)
{
    return ReadU32LE(file, value);
}

inline bool ReadI32(std::FILE* file, std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(file, raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}

inline bool ReadF32(std::FILE* file, float& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(file, raw)) {
        return false;
    }
    std::memcpy(&value, &raw, sizeof(value));
    return true;
}

inline bool ReadBool8(std::FILE* file, bool& value)
{
    unsigned char byte = 0;
    if (std::fread(&byte, 1, 1, file) != 1) {
        return false;
    }
    value = byte != 0;
    return true;
}

// The bytes between the current position and the end of the stream; 0 when
// the stream cannot be measured. The position stays.
inline std::uint64_t BytesLeft(std::FILE* file)
{
    if (!file) {
        return 0;
    }
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        return 0;
    }
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? static_cast<std::uint64_t>(end - here) : 0;
}

// A record count followed by records of at least minItemBytes bytes each;
// false when the count cannot be read or the records cannot fit the bytes
// left, so that a damaged count never drives a long loop or allocation.
inline bool ReadCount(std::FILE* file, std::uint32_t& count, std::uint64_t minItemBytes)
{
    std::uint32_t value = 0;
    if (!ReadU32(file, value)) {
        return false;
    }
    const std::uint64_t perItem = minItemBytes == 0 ? 1 : minItemBytes;
    if (value > BytesLeft(file) / perItem) {
        return false;
    }
    count = value;
    return true;
}

inline bool WriteU32(std::FILE* file, std::uint32_t value)
{
    return WriteU32LE(file, value);
}

inline bool WriteF32(std::FILE* file, float value)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof(value));
    return WriteU32(file, raw);
}

inline bool WriteBool8(std::FILE* file, bool value)
{
    const unsigned char byte = value ? 1 : 0;
    return std::fwrite(&byte, 1, 1, file) == 1;
}

} // namespace Tessaro::LegacyStream
