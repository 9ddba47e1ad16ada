#pragma once

#include "scenegraph/value/tsvariant.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace Tessaro::Test {

using Bytes = std::vector<std::uint8_t>;

// The stored bytes of a value; empty when it holds none.
inline Bytes BytesOf(const TsVariant& value)
{
    if (!value.Data()) {
        return {};
    }
    return Bytes(value.Data(), value.Data() + value.Size());
}

// value as four little-endian bytes at bytes[at].
inline void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The byte form of depth maps nested one in the other under "mapChild",
// each also holding "iLevel"; written straight into one buffer (building it
// map by map would copy it at every level).
inline Bytes NestedMapForm(int depth)
{
    // A level: 1 count + 2 key lengths + 2 kinds + 8 sizes, "iLevel" and its
    // int, "mapChild" and the inner map.
    constexpr std::size_t kLevelBytes = 13 + 6 + 4 + 8;
    constexpr std::size_t kLeafBytes = 1 + 1 + 1 + 4 + 6 + 4;
    Bytes bytes(depth * kLevelBytes + kLeafBytes);
    std::size_t at = 0;
    for (int level = 0; level < depth; ++level) {
        const std::size_t inner = (depth - level - 1) * kLevelBytes + kLeafBytes;
        const std::uint8_t header[] = {2, 6, 8, TsVariant::TypeInt, TsVariant::TypeMap};
        std::memcpy(&bytes[at], header, sizeof header);
        PutU32(bytes, at + 5, 4);
        PutU32(bytes, at + 9, static_cast<std::uint32_t>(inner));
        std::memcpy(&bytes[at + 13], "iLevel", 6);
        PutU32(bytes, at + 19, static_cast<std::uint32_t>(level));
        std::memcpy(&bytes[at + 23], "mapChild", 8);
        at += kLevelBytes;
    }
    const std::uint8_t leaf[] = {1, 6, TsVariant::TypeInt};
    std::memcpy(&bytes[at], leaf, sizeof leaf);
    PutU32(bytes, at + 3, 4);
    std::memcpy(&bytes[at + 7], "iLevel", 6);
    PutU32(bytes, at + 13, static_cast<std::uint32_t>(depth));
    return bytes;
}

} // namespace Tessaro::Test
