#pragma once

// What the line code reads and writes of its points, in one place.
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/vec2.h"

#include <memory>
#include <vector>

namespace Tessaro {

// The local position of a point; (0, 0) for an absent one.
inline Vec2 LinePointPosition(const std::shared_ptr<Point>& point)
{
    return point ? point->GetLocalPosition() : Vec2();
}

// The per-size positions a point stores (empty for an absent one).
inline const std::vector<Vec2>& LinePointSizePositions(const std::shared_ptr<Point>& point)
{
    static const std::vector<Vec2> none;
    return point ? point->GetSizeSpecificPositions() : none;
}

inline void LineSetPointSizePositions(Point& point, const std::vector<Vec2>& positions)
{
    point.SetSizePositions(positions);
}

} // namespace Tessaro
