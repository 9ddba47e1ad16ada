#pragma once

#include "scenegraph/value/tsvariant.h"

#include <cstdint>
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

} // namespace Tessaro::Test
