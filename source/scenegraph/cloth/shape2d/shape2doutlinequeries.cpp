// Small geometric queries on a shape's outline: positions at outline
// parameters, the outline as a polyline, the edge directions at a point,
// frame mapping between shapes, and the box-handle helpers of dragging.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tessaro {

namespace {
constexpr std::uint32_t kShape2DQueryBezier = 3;
constexpr float kShape2DQueryDegenerate = 1e-5f;
constexpr float kShape2DQueryDegreesToRadians = 0.01745329251994f;
} // namespace

Vec2 Shape2D::GetPositionAtParam(float t, bool global, bool segmentRange) const
{
    if (t < 0.0f || t > 1.0f) {
        return Vec2(0, 0);
    }
    std::shared_ptr<Line> line;
    float local = 0.0f;
    FindLineAtParam(t, line, local, segmentRange);
    return GetPositionOnLine(line, local, global);
}

Vec2 Shape2D::GetPositionOnLine(const std::shared_ptr<Line>& line, float t, bool global) const
{
    if (!line) {
        return Vec2(0, 0);
    }
    const Vec2 position = line->GetPosition(t);
    return global ? GetGlobalMatrix().TransformPoint(position) : position;
}

void Shape2D::GetPolylineOfLines(const LineList& lines, std::vector<Vec2>& out) const
{
    const Mat3 global = GetGlobalMatrix();
    for (const std::shared_ptr<Line>& line : lines) {
        if (!line) {
            continue;
        }
        if (line->IsStraight()) {
            if (out.empty() && line->GetStartPoint()) {
                out.push_back(global.TransformPoint(line->GetStartPoint()->GetLocalPosition()));
            }
            if (line->GetEndPoint()) {
                out.push_back(global.TransformPoint(line->GetEndPoint()->GetLocalPosition()));
            }
            continue;
        }
        const std::vector<std::shared_ptr<Point>>& samples = line->GetCurvePoints();
        for (std::size_t i = out.empty() ? 0 : 1; i < samples.size(); ++i) {
            if (samples[i]) {
                out.push_back(global.TransformPoint(samples[i]->GetLocalPosition()));
            }
        }
    }
}

void Shape2D::GetEdgeDirectionsAtPoint(const std::shared_ptr<Point>& point, std::vector<Vec2>& out) const
{
    TS_ASSERT_RECOVER(point, return );
    const Mat3 global = GetGlobalMatrix();
    const Vec2 at = global.TransformPoint(point->GetLocalPosition());
    const auto globalOf = [&global](const std::shared_ptr<Point>& p) { return global.TransformPoint(p->GetLocalPosition()); };
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line || !line->GetStartPoint() || !line->GetEndPoint()) {
            continue;
        }
        const bool atStart = line->GetStartPoint() == point;
        const bool atEnd = line->GetEndPoint() == point;
        if (!atStart && !atEnd) {
            continue;
        }
        const std::vector<std::shared_ptr<Point>>& samples = line->GetCurvePoints();
        if (line->IsStraight() || samples.size() < 2) {
            out.push_back(globalOf(line->GetEndPoint()) - globalOf(line->GetStartPoint()));
            continue;
        }
        const std::shared_ptr<Point>& sample = atStart ? samples[1] : samples[samples.size() - 2];
        if (sample) {
            out.push_back(at - globalOf(sample));
        }
    }
    if (point->GetPointType() != static_cast<std::int32_t>(kShape2DQueryBezier)) {
        return;
    }
    // A Bezier handle belongs to the line end next to it: the first handle
    // to the start point, the last to the end point.
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        const PointList& controls = line->GetControlPointList();
        const std::int32_t index = controls.IndexOf(point);
        if (index < 0) {
            continue;
        }
        const std::shared_ptr<Point> anchor =
            index == 0 ? line->GetStartPoint()
                       : (static_cast<std::size_t>(index) + 1 == controls.size() ? line->GetEndPoint() : nullptr);
        if (anchor) {
            out.push_back(globalOf(anchor) - at);
        }
        return;
    }
}

BoundingRectangle Shape2D::GetSelectedPartBoundingBox()
{
    const BoundingRectangle keptBox = rectBoundingBox;
    const BoundingRectangle keptPointBox = rectTransformedBoundingBox;
    ComputeGeometryBoxes(true);
    const BoundingRectangle selected = rectBoundingBox;
    rectBoundingBox = keptBox;
    rectTransformedBoundingBox = keptPointBox;
    return selected;
}

std::vector<Vec2> Shape2D::GetPointPositions() const
{
    std::vector<Vec2> positions;
    positions.reserve(listPoint.size());
    for (const std::shared_ptr<Point>& point : listPoint) {
        positions.push_back(point ? point->GetLocalPosition() : Vec2(0, 0));
    }
    return positions;
}

std::int32_t Shape2D::GetPointIndex(std::shared_ptr<Point> point) const
{
    return point ? listPoint.IndexOf(point) : -1;
}

Vec2 Shape2D::GetPositionFromShape(const std::shared_ptr<Shape2D>& other, const Vec2& position) const
{
    const Vec2 inOther = other ? other->GetGlobalInverseMatrix().TransformPoint(position) : position;
    return GetGlobalMatrix().TransformPoint(inOther);
}

void Shape2D::GetSequentialPoints(std::vector<std::shared_ptr<Point>>& points, std::vector<std::int32_t>& kinds) const
{
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        points.push_back(line->GetStartPoint());
        kinds.push_back(0);
        const std::int32_t kind = static_cast<std::int32_t>(line->GetLineType());
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            points.push_back(control);
            kinds.push_back(kind);
        }
    }
    if (!listLine.empty() && listLine.back() && !listLine.IsClosed()) {
        points.push_back(listLine.back()->GetEndPoint());
        kinds.push_back(0);
    }
}

Vec2 Shape2D::GetReferencePoint(std::int32_t handle, const Vec2& a, const Vec2& b)
{
    switch (handle) {
    case 1:
    case 11:
        return Vec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    case 3:
    case 7:
        return b;
    case 4:
    case 8:
    case 9:
        return Vec2(a.x, b.y);
    case 5:
        return Vec2(b.x, a.y);
    case 6:
    case 10:
        return a;
    default:
        return Vec2(0, 0);
    }
}

Vec2 Shape2D::GetHandleScale(const BoundingRectangle& box, std::int32_t handle, float dx, float dy)
{
    const float w = box.GetMax().x - box.GetMin().x;
    const float h = box.GetMax().y - box.GetMin().y;
    const bool flatW = w <= kShape2DQueryDegenerate;
    const bool flatH = h <= kShape2DQueryDegenerate;
    const auto corner = [&](float sx, float sy) {
        if (flatW || flatH) {
            return Vec2(1, 1);
        }
        const float s = std::min(sx, sy);
        return Vec2(s, s);
    };
    switch (handle) {
    case 3:
        return corner((w - dx) / w, (h - dy) / h);
    case 4:
        return corner((w + dx) / w, (h - dy) / h);
    case 5:
        return corner((w - dx) / w, (h + dy) / h);
    case 6:
        return corner((w + dx) / w, (h + dy) / h);
    case 9:
        return flatH ? Vec2(1, 1) : Vec2(1, (h - dy) / h);
    case 10:
        return flatH ? Vec2(1, 1) : Vec2(1, (h + dy) / h);
    case 8:
        return flatW ? Vec2(1, 1) : Vec2((w + dx) / w, 1);
    default:
        return flatW ? Vec2(1, 1) : Vec2((w - dx) / w, 1);
    }
}

Vec2 Shape2D::GetBisectorDirection(const Vec2& a, const Vec2& b)
{
    const int first = static_cast<int>(AngleFromCosine(a.x, a.y));
    const int second = static_cast<int>(AngleFromCosine(b.x, b.y));
    int d = second - first;
    if (std::abs(d) == 180) {
        return Vec2(0, 0);
    }
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    const float theta = (static_cast<float>(first) + 90.0f + static_cast<float>(d) * 0.5f) * kShape2DQueryDegreesToRadians;
    return Vec2(std::cos(theta), std::sin(theta));
}

} // namespace Tessaro
