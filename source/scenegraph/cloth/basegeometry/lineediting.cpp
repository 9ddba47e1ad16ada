// Control-point editing of a line: the single-line primitives and their
// mirrored "Reversely" forms, the guard and factory of new control points,
// and the edits that reach every linked line.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {
// A new curve point must lie farther than this from its neighbours.
constexpr float kLineEditingMinCurveSpacing = 0.55f;

// The parent shape of a line about to be edited; a missing one is a bug of
// the caller, reported once per edit.
std::shared_ptr<Shape2D> LineEditingParent(const Line& line)
{
    std::shared_ptr<Shape2D> shape = line.GetParentShape();
    TS_ASSERT_RECOVER(shape, (void)0);
    return shape;
}

// Mirrors a point into the other half of the shape's symmetric frame; the
// mirrored half is not picked directly.
void LineEditingMirror(const std::shared_ptr<Point>& point)
{
    point->SetPosition(Symmetry::GetSymmetricPosition(point->GetLocalPosition()), true);
    point->SetSelectable(false);
}

// A fresh copy of a point for another line: no parent, not selected.
std::shared_ptr<Point> LineEditingCopy(const std::shared_ptr<Point>& point)
{
    std::shared_ptr<Point> copy = MakeSharedObject<Point>();
    copy->CopyFrom(point, false);
    copy->DeselectAndNotify();
    return copy;
}
} // namespace

void Line::insertControlPoint(std::size_t index, const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!point) {
        return;
    }
    point->SetParent(shape);
    index = std::min(index, m_controlPoints.size());
    m_controlPoints.insert(m_controlPoints.begin() + static_cast<std::ptrdiff_t>(index), point);
}

void Line::insertControlPointReversely(std::size_t index, const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!shape || !point) {
        return;
    }
    point->SetParent(shape);
    LineEditingMirror(point);
    const std::size_t count = m_controlPoints.size();
    const std::size_t position = index <= count ? count - index : 0;
    m_controlPoints.insert(m_controlPoints.begin() + static_cast<std::ptrdiff_t>(position), point);
}

void Line::pushBackControlPoint(const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!point) {
        return;
    }
    point->SetParent(shape);
    m_controlPoints.push_back(point);
}

void Line::pushBackControlPointReversely(const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!shape || !point) {
        return;
    }
    point->SetParent(shape);
    LineEditingMirror(point);
    m_controlPoints.insert(m_controlPoints.begin(), point);
}

void Line::setControlPoint(std::size_t index, const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!point) {
        return;
    }
    TS_ASSERT_RECOVER(index < m_controlPoints.size(), return );
    point->SetParent(shape);
    m_controlPoints[index] = point;
}

void Line::setControlPointReversely(std::size_t index, const std::shared_ptr<Point>& point)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!shape || !point) {
        return;
    }
    TS_ASSERT_RECOVER(index < m_controlPoints.size(), return );
    point->SetParent(shape);
    LineEditingMirror(point);
    m_controlPoints[m_controlPoints.size() - 1 - index] = point;
}

void Line::setControlPointList(const PointList& points)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    for (const std::shared_ptr<Point>& point : points) {
        if (point) {
            point->SetParent(shape);
        }
    }
    m_controlPoints.assign(points.begin(), points.end());
    InterpolateMissingSizePositions();
}

void Line::setControlPointListReversely(const PointList& points)
{
    const std::shared_ptr<Shape2D> shape = LineEditingParent(*this);
    if (!shape) {
        return;
    }
    for (const std::shared_ptr<Point>& point : points) {
        if (point) {
            point->SetParent(shape);
        }
    }
    PointList reversed;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (*it) {
            LineEditingMirror(*it);
        }
        reversed.push_back(*it);
    }
    m_controlPoints.assign(reversed.begin(), reversed.end());
    InterpolateMissingSizePositions();
}

void Line::eraseControlPoint(std::size_t index)
{
    LineEditingParent(*this);
    if (index < m_controlPoints.size()) {
        m_controlPoints.erase(m_controlPoints.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Line::eraseControlPointReversely(std::size_t index)
{
    LineEditingParent(*this);
    const std::size_t count = m_controlPoints.size();
    if (index < count) {
        m_controlPoints.erase(m_controlPoints.begin() + static_cast<std::ptrdiff_t>(count - 1 - index));
    }
}

void Line::ClearControlPoints()
{
    PointList().swap(m_controlPoints);
}

void Line::InterpolateMissingSizePositions()
{
    // The points of the line in order: start, control points, end.
    std::vector<std::shared_ptr<Point>> chain;
    chain.push_back(m_startPoint);
    chain.insert(chain.end(), m_controlPoints.begin(), m_controlPoints.end());
    chain.push_back(m_endPoint);
    const std::size_t count = chain.size();
    auto hasSizes = [&](std::size_t i) { return chain[i] && !chain[i]->GetSizeSpecificPositions().empty(); };
    // Cumulative chord length along the chain, the interpolation weight.
    std::vector<float> along(count, 0.0f);
    for (std::size_t i = 1; i < count; ++i) {
        const bool known = chain[i] && chain[i - 1];
        along[i] = along[i - 1]
            + (known ? (chain[i]->GetLocalPosition() - chain[i - 1]->GetLocalPosition()).Length() : 0.0f);
    }
    for (std::size_t k = 1; k + 1 < count; ++k) {
        if (!chain[k] || hasSizes(k)) {
            continue;
        }
        std::size_t before = k;
        while (before > 0 && !hasSizes(before - 1)) {
            --before;
        }
        std::size_t after = k + 1;
        while (after < count && !hasSizes(after)) {
            ++after;
        }
        const bool haveBefore = before > 0;
        const bool haveAfter = after < count;
        if (!haveBefore && !haveAfter) {
            continue;
        }
        const std::shared_ptr<Point>& a = haveBefore ? chain[before - 1] : chain[after];
        const std::shared_ptr<Point>& b = haveAfter ? chain[after] : chain[before - 1];
        const float span = along[haveAfter ? after : before - 1] - along[haveBefore ? before - 1 : after];
        float w = 0.0f;
        if (haveBefore && haveAfter && span > 0.0f) {
            w = (along[k] - along[before - 1]) / span;
        }
        // The offsets of the size positions from the base positions are
        // interpolated, so a point without grading stays where it is.
        const std::size_t sizes = std::min(a->GetSizeSpecificPositions().size(), b->GetSizeSpecificPositions().size());
        std::vector<Vec2> result;
        result.reserve(sizes);
        const Vec2 base = chain[k]->GetLocalPosition();
        for (std::size_t s = 0; s < sizes; ++s) {
            const Vec2 offsetA = a->GetSizeSpecificPositions()[s] - a->GetLocalPosition();
            const Vec2 offsetB = b->GetSizeSpecificPositions()[s] - b->GetLocalPosition();
            result.push_back(base + offsetA * (1.0f - w) + offsetB * w);
        }
        chain[k]->SetSizePositions(result);
    }
}

void Line::PadControlPointSizePositions(std::size_t count)
{
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (!point) {
            continue;
        }
        std::vector<Vec2> sizes = point->GetSizeSpecificPositions();
        if (sizes.size() < count) {
            sizes.resize(count, point->GetLocalPosition());
            point->SetSizePositions(sizes);
        }
    }
}

bool Line::isValidNewControlPoint(const Vec2& position, std::int32_t kind) const
{
    if (kind != static_cast<std::int32_t>(kInterpolating)) {
        return true;
    }
    if (!m_startPoint || !m_endPoint) {
        return false;
    }
    auto farFrom = [&](const std::shared_ptr<Point>& point) {
        return (point->GetLocalPosition() - position).Length() > kLineEditingMinCurveSpacing;
    };
    if (!farFrom(m_startPoint) || !farFrom(m_endPoint)) {
        return false;
    }
    return m_controlPoints.empty() || !m_controlPoints.back() || farFrom(m_controlPoints.back());
}

std::shared_ptr<Point> Line::AddControlPoint(
    const Vec2& position, std::int32_t kind, const std::vector<Vec2>& sizePositions)
{
    if (!isValidNewControlPoint(position, kind)) {
        return {};
    }
    std::shared_ptr<Point> point = MakeSharedObject<Point>();
    point->SetPosition(position, false);
    point->SetPointType(kind);
    point->SetSizePositions(sizePositions);
    m_controlPoints.push_back(point);
    return point;
}

std::shared_ptr<Point> Line::AddControlPoint(const Vec2& position, std::int32_t kind)
{
    return AddControlPoint(position, kind, {});
}

void Line::InsertControlPoint(std::size_t index, const std::shared_ptr<Point>& point)
{
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    insertControlPoint(index, point);
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line.get() != this) {
            line->insertControlPoint(index, LineEditingCopy(point));
        }
    }
    for (const std::shared_ptr<Line>& line : opposite) {
        line->insertControlPointReversely(index, LineEditingCopy(point));
    }
    RefreshLinkedLines();
}

void Line::PushBackControlPoint(const std::shared_ptr<Point>& point)
{
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    pushBackControlPoint(point);
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line.get() != this) {
            line->pushBackControlPoint(LineEditingCopy(point));
        }
    }
    for (const std::shared_ptr<Line>& line : opposite) {
        line->pushBackControlPointReversely(LineEditingCopy(point));
    }
    RefreshLinkedLines();
}

void Line::SetControlPoint(std::size_t index, const std::shared_ptr<Point>& point)
{
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    setControlPoint(index, point);
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line.get() != this) {
            line->setControlPoint(index, LineEditingCopy(point));
        }
    }
    for (const std::shared_ptr<Line>& line : opposite) {
        line->setControlPointReversely(index, LineEditingCopy(point));
    }
    RefreshLinkedLines();
}

void Line::SetControlPointList(const PointList& points)
{
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    setControlPointList(points);
    auto copies = [&points]() {
        PointList list;
        for (const std::shared_ptr<Point>& point : points) {
            list.push_back(point ? LineEditingCopy(point) : nullptr);
        }
        return list;
    };
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line.get() != this) {
            line->setControlPointList(copies());
        }
    }
    for (const std::shared_ptr<Line>& line : opposite) {
        line->setControlPointListReversely(copies());
    }
    RefreshLinkedLines();
}

std::shared_ptr<Point> Line::GetBezierHandle(std::size_t index, bool select, bool handleBinded)
{
    if (GetLineType() != kBezier || m_controlPoints.size() != 2 || index >= 2) {
        return {};
    }
    const std::shared_ptr<Point>& handle = m_controlPoints[index];
    if (!handle || handle->IsHandleBinded() != handleBinded) {
        return {};
    }
    if (select) {
        handle->TsData::Select();
    }
    return handle;
}

void Line::ApplySizeToControlPoints(int size)
{
    TS_ASSERT_RECOVER(size >= 0, return );
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            point->ApplySizePosition(static_cast<std::size_t>(size));
        }
    }
}

void Line::ApplySizeToLinkedControlPoints(int size, bool withSymmetry)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        ApplySizeToControlPoints(size);
        return;
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, withSymmetry, true, linked);
    for (const std::shared_ptr<Line>& line : linked) {
        line->ApplySizeToControlPoints(size);
    }
}

void Line::RedistributeControlPoints()
{
    const std::size_t count = GetControlPointCount();
    // Every target is taken from the curve as it was before the first move.
    std::vector<Vec2> targets;
    targets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        targets.push_back(GetPosition(static_cast<float>(i + 1) / static_cast<float>(count + 1)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (m_controlPoints[i]) {
            m_controlPoints[i]->SetPosition(targets[i], true);
        }
    }
}

void Line::CopyControlPointsFromSymmetricPartners()
{
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (!point) {
            continue;
        }
        if (const auto partner = std::dynamic_pointer_cast<Point>(point->GetSymmetricPartner())) {
            point->CopyMirroredFrom(partner);
        }
    }
}

} // namespace Tessaro
