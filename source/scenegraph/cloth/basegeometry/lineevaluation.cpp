// Point access and evaluation of a line: the point sequence, positions and
// directions at a parameter, and the ray-crossing counts of the inside test.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kLineListParamEps = 1e-5f;

bool LineParamNear(float a, float b)
{
    return std::fabs(a - b) <= kLineListParamEps;
}

} // namespace

std::int32_t Line::GetPointCount() const
{
    return static_cast<std::int32_t>(GetControlPointCount() + 2);
}

std::shared_ptr<Point> Line::GetPoint(std::uint64_t index) const
{
    const std::uint64_t n = GetControlPointCount();
    if (index == 0) {
        return m_startPoint;
    }
    if (index <= n) {
        return m_controlPoints[static_cast<std::size_t>(index - 1)];
    }
    if (index == n + 1) {
        return m_endPoint;
    }
    return nullptr;
}

std::shared_ptr<Point> Line::GetPointRaw(std::uint64_t index) const
{
    const std::uint64_t n = m_controlPoints.size();
    if (index == 0) {
        return m_startPoint;
    }
    if (index <= n) {
        return m_controlPoints[static_cast<std::size_t>(index - 1)];
    }
    if (index == n + 1) {
        return m_endPoint;
    }
    return nullptr;
}

Vec2 Line::GetPointRawPosition(std::size_t index) const
{
    return LinePointPosition(GetPointRaw(index));
}

std::int32_t Line::GetPointIndex(std::shared_ptr<Point> point) const
{
    if (!point) {
        return -1;
    }
    if (point == m_startPoint) {
        return 0;
    }
    if (point == m_endPoint) {
        return static_cast<std::int32_t>(GetControlPointCount() + 1);
    }
    const std::int32_t index = GetControlPointIndex(point);
    return index < 0 ? -1 : index + 1;
}

std::int32_t Line::GetControlPointIndex(const std::shared_ptr<Point>& point) const
{
    for (std::size_t i = 0; i < m_controlPoints.size(); ++i) {
        if (m_controlPoints[i] == point) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::size_t Line::GetSampleSegmentIndex(float t) const
{
    if (!IsCurved()) {
        return 0;
    }
    const std::size_t n = m_curvePoints.size();
    if (t >= 1.0f) {
        return n - 1;
    }
    if (t <= 0.0f) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < n && i + 1 < m_sampleParams.size(); ++i) {
        if (t < m_sampleParams[i + 1]) {
            return i;
        }
    }
    return n - 1;
}

Vec2 Line::GetPosition(float t) const
{
    if (IsCurved() && m_sampleParams.size() == m_curvePoints.size()) {
        const std::size_t k = std::min(GetSampleSegmentIndex(t), m_curvePoints.size() - 2);
        const float p0 = m_sampleParams[k];
        const float p1 = m_sampleParams[k + 1];
        const float u = (t - p0) / (p1 - p0);
        return LinePointPosition(m_curvePoints[k]) * (1.0f - u) + LinePointPosition(m_curvePoints[k + 1]) * u;
    }
    return LinePointPosition(m_startPoint) * (1.0f - t) + LinePointPosition(m_endPoint) * t;
}

Vec2 Line::GetPositionAtListParam(float s, bool alternate) const
{
    const LineParamRange& range = alternate ? m_alternateRange : m_listRange;
    TS_ASSERT(s >= range.start && s <= range.end);
    return GetPosition((s - range.start) / (range.end - range.start));
}

Vec2 Line::GetMidPosition(std::shared_ptr<Line> line, float a, float b)
{
    if (!line) {
        return Vec2();
    }
    const float c = a < b ? a + (b - a) / 2.0f : b + (a - b) / 2.0f;
    const LineParamRange& range = line->GetListRange();
    TS_ASSERT(c >= range.start && c <= range.end);
    return line->GetPosition((c - range.start) / (range.end - range.start));
}

bool Line::IsListParamOnLine(float s) const
{
    const float lo = m_listRange.start;
    const float hi = std::max(m_listRange.start, m_listRange.end);
    if ((LineParamNear(s, 0.0f) || LineParamNear(s, 1.0f)) && LineParamNear(lo, 0.0f)) {
        return true;
    }
    if (LineParamNear(hi, 1.0f)) {
        return true;
    }
    return s >= lo - kLineListParamEps && s <= hi + kLineListParamEps;
}

bool Line::ContainsListParamRange(float a, float b, bool alternate) const
{
    TS_ASSERT(a < b);
    const LineParamRange& range = alternate ? m_alternateRange : m_listRange;
    return a >= range.start && b <= range.end;
}

Vec2 Line::GetTangent(float t) const
{
    Vec2 direction;
    if (IsCurved() && m_sampleParams.size() == m_curvePoints.size()) {
        const std::size_t k = std::min(GetSampleSegmentIndex(t), m_curvePoints.size() - 2);
        direction = LinePointPosition(m_curvePoints[k + 1]) - LinePointPosition(m_curvePoints[k]);
    } else {
        direction = LinePointPosition(m_endPoint) - LinePointPosition(m_startPoint);
    }
    NormalizeVec2(direction);
    return direction;
}

Vec2 Line::GetNormal(float t) const
{
    const Vec2 tangent = GetTangent(t);
    Vec2 normal(-tangent.y, tangent.x);
    NormalizeVec2(normal);
    return normal;
}

namespace {
// How many edges of the polyline cross the ray from p that crosses tests.
template <typename Crosses>
std::int32_t CountLineRayCrossings(const std::vector<Vec2>& polyline, const Vec2& p, bool& flag, Crosses crosses)
{
    std::int32_t count = 0;
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        if (crosses(polyline[i], polyline[i + 1], p, flag)) {
            ++count;
        }
    }
    return count;
}
} // namespace

std::int32_t Line::GetNumberOfRayIntersections(const Vec2& p, bool& flag) const
{
    return CountLineRayCrossings(GetLinePositions(), p, flag, EdgeCrossesHorizontalRay2D);
}

std::int32_t Line::GetNumberOfRayIntersectionsAlternate(const Vec2& p, bool& flag) const
{
    return CountLineRayCrossings(GetLinePositions(), p, flag, EdgeCrossesVerticalRay2D);
}

} // namespace Tessaro
