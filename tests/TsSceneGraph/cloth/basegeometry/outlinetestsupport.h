#pragma once

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Tessaro::Test {

// A point of the shape at the position.
inline std::shared_ptr<Point> MakeOutlineTestPoint(const std::shared_ptr<Shape2D>& shape, const Vec2& position)
{
    auto point = MakeSharedObject<Point>();
    point->SetPosition(position, false);
    point->SetParent(shape);
    shape->GetPointList().push_back(point);
    return point;
}

// A straight line of the shape from start to end, appended to its outline.
inline std::shared_ptr<Line> MakeOutlineTestLine(
    const std::shared_ptr<Shape2D>& shape, const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end)
{
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(start);
    line->SetEndPoint(end);
    line->SetParent(shape);
    shape->GetLineList().push_back(line);
    return line;
}

// A point list of the given points, in order.
inline PointList MakeOutlineTestPointList(std::initializer_list<std::shared_ptr<Point>> points)
{
    PointList list;
    list.assign(points.begin(), points.end());
    return list;
}

// Renumbers the outline and rebuilds its list parameters, as the shape does
// after an edit.
inline void RefreshOutlineTestShape(const std::shared_ptr<Shape2D>& shape)
{
    shape->GetPointList().UpdatePointIndices();
    shape->GetLineList().UpdateLineIndices();
    shape->GetLineList().UpdateLineListParams(Mat3());
}

// A shape whose outline runs through the corners in order; closed joins the
// last corner back to the first Point.
template <class ShapeType = Shape2D>
std::shared_ptr<ShapeType> MakeOutlineTestShape(const std::vector<Vec2>& corners, bool closed)
{
    auto shape = MakeSharedObject<ShapeType>();
    std::vector<std::shared_ptr<Point>> points;
    for (const Vec2& corner : corners) {
        points.push_back(MakeOutlineTestPoint(shape, corner));
    }
    const std::size_t lineCount = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < lineCount; ++i) {
        MakeOutlineTestLine(shape, points[i], points[(i + 1) % points.size()]);
    }
    RefreshOutlineTestShape(shape);
    return shape;
}

// The closed square of side 10, counter-clockwise from the origin: each line
// covers a quarter of the list parameter.
inline std::shared_ptr<Shape2D> MakeOutlineTestSquare()
{
    return MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
}

} // namespace Tessaro::Test
