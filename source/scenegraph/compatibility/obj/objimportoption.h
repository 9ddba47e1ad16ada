#pragma once

#include <cstdint>

namespace Tessaro {

// How the OBJ reader maps a file's vertex positions: the source axis that
// becomes x, y and z (0, 1, 2 keep them), a negation per result axis, and a
// scale factor that multiplies every position unless scaling is switched off.
struct ObjImportOption
{
    std::int32_t sourceAxisX = 0;
    std::int32_t sourceAxisY = 1;
    std::int32_t sourceAxisZ = 2;
    bool bInvertX = false;
    bool bInvertY = false;
    bool bInvertZ = false;
    // Set: positions are read unscaled.
    bool bNoScaling = false;
    float fScale = 1.0f;
};

} // namespace Tessaro
