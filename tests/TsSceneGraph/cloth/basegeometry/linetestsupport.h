#pragma once

// Small builders shared by the line tests.
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <memory>
#include <vector>

namespace Tessaro::LineTestSupport {

inline std::shared_ptr<Point> MakePoint(const Vec2& position, std::int32_t kind = 0)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, false, kind);
    return point;
}

// A line from start to end with control points of one kind, updated.
inline std::shared_ptr<Line> MakeLine(const Vec2& start, const Vec2& end, const std::vector<Vec2>& controls = {},
                                      std::int32_t kind = 0)
{
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(MakePoint(start));
    line->SetEndPoint(MakePoint(end));
    for (const Vec2& control : controls) {
        line->GetControlPointList().push_back(MakePoint(control, kind));
    }
    line->Update();
    return line;
}

// The usual four-point Bezier of a quarter circle of radius r about the origin.
inline std::vector<Vec2> QuarterCircleBezier(float r)
{
    const float k = 0.5522847f * r;
    return {Vec2(r, 0.0f), Vec2(r, k), Vec2(k, r), Vec2(0.0f, r)};
}

} // namespace Tessaro::LineTestSupport
