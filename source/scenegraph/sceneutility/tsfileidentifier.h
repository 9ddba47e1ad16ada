#pragma once

#include <array>
#include <cstdint>

namespace Tessaro {

// First part of an asset container record: the 16-byte type signature,
// followed by a zero byte.
class TsFileIdentifier
{
protected:
    std::array<std::uint8_t, 17> m_signature {};
};

} // namespace Tessaro
