#pragma once

#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// One vertex of a line in an outline record of an older package file: its
// position and its positions in the graded sizes.
struct LineOutlineVertexRecord
{
    Vec2 position;
    std::vector<Vec2> sizePositions;
};

// One line of an outline record: identity, curve kind (1 is the old
// quadratic curve), lock and its vertices in order, the first being the
// line's start point.
struct LineOutlineRecord
{
    GIDInfo gid;
    std::uint32_t kind = 0;
    bool locked = false;
    std::vector<LineOutlineVertexRecord> vertices;
};

} // namespace Tessaro
