#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// A position counts as an end point closer than this.
constexpr float kLineProximityEndSnap = 0.1f;
// Points are picked closer than this.
constexpr float kLineProximityPick = 0.55f;
// The recurring nearness of the line queries.
constexpr float kLineProximityNear = 0.1f;

float LineProximityDistance(const std::shared_ptr<Point>& point, const Vec2& p)
{
    return (LinePointPosition(point) - p).Length();
}

} // namespace

// --- Proximity and selection --------------------------------------------------

bool Line::IsNearStartOrEndPoint(const Vec2& p) const
{
    return LineProximityDistance(m_startPoint, p) < kLineProximityEndSnap || IsNearEndPoint(p);
}

bool Line::IsNearEndPoint(const Vec2& p) const
{
    return LineProximityDistance(m_endPoint, p) < kLineProximityEndSnap;
}

bool Line::IsStartOrEndPoint(std::shared_ptr<Point> point) const
{
    return point && (point == m_startPoint || point == m_endPoint);
}

bool Line::IsEndPointOfSide(std::shared_ptr<Point> point, bool atStart) const
{
    return point && point == (atStart ? m_startPoint : m_endPoint);
}

bool Line::SharesEndPointWith(std::shared_ptr<Line> other) const
{
    if (!other || other.get() == this) {
        return false;
    }
    auto same = [](const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b) { return a && a == b; };
    return same(m_startPoint, other->m_startPoint) || same(m_startPoint, other->m_endPoint)
        || same(m_endPoint, other->m_startPoint) || same(m_endPoint, other->m_endPoint);
}

bool Line::IsParamNearAnyPoint(const Mat3& matrix, float t) const
{
    const Vec2 q = matrix.TransformPoint(GetPosition(t));
    const std::int32_t count = GetPointCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point> point = GetPoint(static_cast<std::uint64_t>(i));
        if (point && (matrix.TransformPoint(point->GetLocalPosition()) - q).Length() < kLineProximityPick) {
            return true;
        }
    }
    return false;
}

bool Line::IsParamNearEndPoint(const Mat3& matrix, float t) const
{
    const Vec2 q = matrix.TransformPoint(GetPosition(t));
    for (const std::shared_ptr<Point>& point : {m_startPoint, m_endPoint}) {
        if (point && (matrix.TransformPoint(point->GetLocalPosition()) - q).Length() < kLineProximityPick) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Point> Line::GetControlPointNear(const Vec2& p) const
{
    float best = kLineProximityPick;
    std::shared_ptr<Point> found;
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (!point) {
            continue;
        }
        const float distance = LineProximityDistance(point, p);
        if (distance < best) {
            best = distance;
            found = point;
        }
    }
    return found;
}

std::shared_ptr<Point> Line::GetPointNear(const Vec2& p, float radius) const
{
    if (m_startPoint && LineProximityDistance(m_startPoint, p) < radius) {
        return m_startPoint;
    }
    if (m_endPoint && LineProximityDistance(m_endPoint, p) < radius) {
        return m_endPoint;
    }
    return GetControlPointNear(p);
}

std::shared_ptr<Point> Line::GetControlPointBeforeParam(float t) const
{
    std::shared_ptr<Point> found;
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (!point) {
            continue;
        }
        Vec2 closest;
        float u = 0.0f;
        GetClosestPoint(point->GetLocalPosition(), closest, u);
        if (u < t) {
            found = point;
        }
    }
    return found;
}

std::shared_ptr<Point> Line::GetSamplePointBeforeParam(float t) const
{
    if (!IsCurved() || m_sampleParams.size() != m_curvePoints.size()) {
        return {};
    }
    std::shared_ptr<Point> found;
    for (std::size_t i = 0; i < m_curvePoints.size(); ++i) {
        if (m_sampleParams[i] < t) {
            found = m_curvePoints[i];
        }
    }
    return found;
}

std::shared_ptr<Point> Line::GetNextGradedPoint(std::shared_ptr<Point> point) const
{
    const std::int32_t k = point ? GetPointIndex(point) : -1;
    if (k < 0) {
        return {};
    }
    const std::int32_t count = GetPointCount();
    for (std::int32_t i = k + 1; i < count; ++i) {
        std::shared_ptr<Point> candidate = GetPoint(static_cast<std::uint64_t>(i));
        if (candidate && candidate->HasSizePositions()) {
            return candidate;
        }
    }
    return {};
}

std::shared_ptr<Point> Line::GetPrevGradedPoint(std::shared_ptr<Point> point) const
{
    const std::int32_t k = point ? GetPointIndex(point) : -1;
    for (std::int32_t i = k - 1; i >= 0; --i) {
        std::shared_ptr<Point> candidate = GetPoint(static_cast<std::uint64_t>(i));
        if (candidate && candidate->HasSizePositions()) {
            return candidate;
        }
    }
    return {};
}

bool Line::AreAllPointsSelected() const
{
    const std::int32_t count = GetPointCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point> point = GetPoint(static_cast<std::uint64_t>(i));
        if (!point || !point->IsSelected()) {
            return false;
        }
    }
    return true;
}

bool Line::IsOtherHandleSelected(std::shared_ptr<Point> point) const
{
    if (!point || GetLineType() != kBezier || m_controlPoints.size() != 2
        || point->GetPointType() != static_cast<std::int32_t>(kBezier)) {
        return false;
    }
    std::shared_ptr<Point> other;
    if (point == m_controlPoints[0]) {
        other = m_controlPoints[1];
    } else if (point == m_controlPoints[1]) {
        other = m_controlPoints[0];
    }
    if (!other) {
        return false;
    }
    if (other->IsSelected()) {
        return true;
    }
    std::vector<std::shared_ptr<Point>> linked;
    UtilityForLinkedPrimitive::CollectLinkedPrimitives(other, linked);
    for (const std::shared_ptr<Point>& candidate : linked) {
        if (candidate && candidate->IsSelected()) {
            return true;
        }
    }
    return false;
}

void Line::CollectControlPointsForEndMove(std::vector<std::shared_ptr<Point>>& points, std::vector<float>& weights,
    bool rigid) const
{
    const bool startSelected = m_startPoint && m_startPoint->IsSelected();
    const bool endSelected = m_endPoint && m_endPoint->IsSelected();
    if (!startSelected && !endSelected) {
        return;
    }
    const std::size_t n = std::min(GetControlPointCount(), m_controlPoints.size());
    for (std::size_t i = 0; i < n; ++i) {
        float weight = 1.0f;
        if (!(startSelected && endSelected) && !rigid) {
            const float u = GetControlPointParam(i);
            weight = startSelected ? 1.0f - u : u;
        }
        points.push_back(m_controlPoints[i]);
        weights.push_back(weight);
    }
}

// --- Yes/no queries ------------------------------------------------------------

bool Line::IsSeamTaping() const
{
    // A taped line without its tape fabric is reported; the flag still answers.
    TS_ASSERT_RECOVER(!m_bSeamTaping || m_seamTapingFabric, (void)0);
    return m_bSeamTaping;
}

bool Line::IsOwnerHalfSymmetric() const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    return shape && shape->IsHalfSymmetry();
}

bool Line::IsNearlyStraight() const
{
    if (!IsCurved()) {
        return true;
    }
    const Vec2 start = LinePointPosition(m_startPoint);
    const Vec2 end = LinePointPosition(m_endPoint);
    for (const std::shared_ptr<Point>& sample : m_curvePoints) {
        if (!(DistancePointToSegment2D(start, end, LinePointPosition(sample)) < kLineProximityNear)) {
            return false;
        }
    }
    return true;
}

bool Line::IsStartPointAt(const Vec2& p) const
{
    return LineProximityDistance(m_startPoint, p) < kLineProximityNear;
}

bool Line::IsPointOnLine(const Vec2& p) const
{
    Vec2 closest;
    float t = 0.0f;
    return GetClosestPoint(p, closest, t) < kLineProximityNear;
}

bool Line::IsPointWithinDistance(const Vec2& p, const Mat3& matrix, float distance) const
{
    Vec2 closest;
    float t = 0.0f;
    GetClosestPoint(p, closest, t);
    return (matrix.TransformPoint(p) - matrix.TransformPoint(closest)).Length() < distance;
}

bool Line::IsChordTouchingSegment(const Vec2& a, const Vec2& b, const Mat3& matrix) const
{
    const Vec2 s = matrix.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 e = matrix.TransformPoint(LinePointPosition(m_endPoint));
    return DistancePointToSegment2D(s, e, a) < kLineProximityNear
        || DistancePointToSegment2D(s, e, b) < kLineProximityNear
        || DistancePointToSegment2D(a, b, s) < kLineProximityNear
        || DistancePointToSegment2D(a, b, e) < kLineProximityNear;
}

bool Line::IsChordCoveringLine(std::shared_ptr<Line> other) const
{
    if (!other) {
        return false;
    }
    const Vec2 s = LinePointPosition(m_startPoint);
    const Vec2 e = LinePointPosition(m_endPoint);
    return DistancePointToSegment2D(s, e, LinePointPosition(other->m_startPoint)) < kLineProximityNear
        && DistancePointToSegment2D(s, e, LinePointPosition(other->m_endPoint)) < kLineProximityNear;
}

bool Line::IsRunningAlong(std::shared_ptr<Line> other, const Mat3& matrix) const
{
    if (!other) {
        return false;
    }
    int run = 0;
    for (const std::shared_ptr<Point>& sample : other->m_curvePoints) {
        Vec2 closest;
        float t = 0.0f;
        if (GetClosestPoint(matrix.TransformPoint(LinePointPosition(sample)), closest, t) < kLineProximityNear) {
            if (++run >= 3) {
                return true;
            }
        } else {
            run = 0;
        }
    }
    return false;
}

bool Line::IsValidNotchPosition(const Vec2& p, float distance) const
{
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        if (notch && (notch->GetPosition() - p).Length() < distance) {
            return false;
        }
    }
    return true;
}

bool Line::FindBisectorCrossing(const Vec2& a, const Vec2& b, Vec2& out) const
{
    const Vec2 m = (a + b) * 0.5f;
    const std::vector<Vec2> polyline = GetLinePositions();
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        float t = 0.0f;
        float u = 0.0f;
        if (!IntersectLines2D(polyline[k], polyline[k + 1], m, b, t, u)) {
            continue;
        }
        if (t >= -0.1f && t <= 1.1f && u > -0.1f) {
            out = polyline[k] + (polyline[k + 1] - polyline[k]) * t;
            return true;
        }
    }
    return false;
}

bool Line::IsSelectedWithEndPoints() const
{
    return IsSelected() || (m_startPoint && m_startPoint->IsSelected()) || (m_endPoint && m_endPoint->IsSelected());
}

bool Line::IsSelectedWithAnyPoint() const
{
    if (IsSelected()) {
        return true;
    }
    const std::int32_t count = GetPointCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point> point = GetPoint(static_cast<std::uint64_t>(i));
        if (point && point->IsSelected()) {
            return true;
        }
    }
    return false;
}

bool Line::HasSelectedBoundHandle() const
{
    if (GetLineType() != kBezier) {
        return false;
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point && point->IsHandleBinded() && point->IsSelected()) {
            return true;
        }
    }
    return false;
}

bool Line::IsLinkedSourceControlPointSelected() const
{
    const std::shared_ptr<const Line> self = LockSharedFromThis(this);
    if (!self) {
        return false;
    }
    const std::shared_ptr<Line> source = UtilityForLinkedPrimitive::GetLinkedSource(std::const_pointer_cast<Line>(self), true);
    return source && source->HasSelectedControlPoint();
}

bool Line::MatchesLinkedSource() const
{
    const std::shared_ptr<const Line> self = LockSharedFromThis(this);
    if (!self) {
        return false;
    }
    const std::shared_ptr<Line> source = UtilityForLinkedPrimitive::GetLinkedSource(std::const_pointer_cast<Line>(self), true);
    return source && isGeometricallySame(source, kDomainDocument, Mat3::Identity()) != kMatchNone;
}

} // namespace Tessaro
