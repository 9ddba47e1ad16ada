#include "utility/mapbytes.h"

#include "scenegraph/value/littleendian.h"
#include "scenegraph/value/tsmap.h"

#include <cstdint>

namespace Tessaro {

bool TryParseMapBytes(const QByteArray& bytes, TsMap& map)
{
    if (bytes.size() < 8) {
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto first = static_cast<std::int32_t>(ReadU32LE(data));
    const auto second = static_cast<std::int32_t>(ReadU32LE(data + 4));
    if (first <= 999 || second == 3) {
        return false;
    }
    return map.FromBytes(bytes.constData(), static_cast<std::uint64_t>(bytes.size()));
}

} // namespace Tessaro
