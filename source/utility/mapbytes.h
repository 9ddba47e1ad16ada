#pragma once

#include <QByteArray>

namespace Tessaro {

class TsMap;

// Parses bytes as a key/value map when they look like one: at least 8
// bytes, a first little-endian 32-bit word above 999 and a second one other
// than 3. False, with the map untouched, when they do not; otherwise the
// result of the parse. Tells a map file from an older layout.
bool TryParseMapBytes(const QByteArray& bytes, TsMap& map);

} // namespace Tessaro
