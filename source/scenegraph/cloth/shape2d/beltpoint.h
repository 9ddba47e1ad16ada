#pragma once

#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Tessaro {

class Line;
class Point;

// One mesh vertex of a shape's outline ring as the style-line tool edits it:
// the vertex's position when the belt was built plus the displacement the
// tool applied.
class BeltPoint
{
public:
    virtual ~BeltPoint() = default;

    Vec2 GetDisplacedPosition() const { return v2BasePosition + v2Offset; }

    Vec2 v2Offset;
    std::uint32_t uiMeshVertexIndex = 0;
    std::vector<std::int32_t> arrBeltItem;
    // The outline point at this vertex (first vertex of a line, last vertex
    // of an open outline), or the line an inner vertex lies on.
    std::shared_ptr<Point> spCornerPoint;
    std::shared_ptr<Line> spLine;
    Vec2 v2BasePosition;
    std::uint8_t bBeltFlag = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> arrBeltPair;
};

// The stretch of the belt between two consecutive vertices; only the line
// it lies on is set when the belt is built, the rest belongs to the tool.
class BeltEdge
{
public:
    virtual ~BeltEdge() = default;

    std::vector<std::int32_t> arrBeltItem;
    std::vector<std::uint32_t> arrValue;
    std::uint64_t uiValue = 0;
    std::shared_ptr<Line> spLine;
    std::int32_t iValueA = 0;
    std::int32_t iValueB = 0;
    std::uint8_t bBeltFlag = 0;
};

} // namespace Tessaro
