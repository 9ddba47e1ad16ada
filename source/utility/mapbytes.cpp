#include "utility/mapbytes.h"

#include "scenegraph/value/tsmap.h"

#include <cstdint>

namespace Tessaro {

namespace {

std::int32_t ReadInt32LittleEndian(const QByteArray& bytes, int offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(offset + i));
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

bool TryParseMapBytes(const QByteArray& bytes, TsMap& map)
{
    if (bytes.size() < 8 || ReadInt32LittleEndian(bytes, 0) <= 999 || ReadInt32LittleEndian(bytes, 4) == 3) {
        return false;
    }
    return map.FromBytes(bytes.constData(), static_cast<std::uint64_t>(bytes.size()));
}

} // namespace Tessaro
