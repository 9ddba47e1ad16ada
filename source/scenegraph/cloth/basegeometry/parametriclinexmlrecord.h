#pragma once

#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

// A "ParametricLine" element of the pattern-exchange XML as the reader
// parsed it: the shape and the two lines by their GID records, then the
// placement.
struct ParametricLineXMLRecord
{
    GIDInfo refShapeGID;
    GIDInfo startLineGID;
    GIDInfo endLineGID;
    Vec3 color;
    float startRatio = 0.0f;
    float endRatio = 0.0f;
    bool direction = false;
};

} // namespace Tessaro
