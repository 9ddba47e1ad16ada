// Questions about parametric lines: overlap, lines under a section, ends on
// outline points and segments, partnership.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/meshing/segment.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaro {

namespace {

constexpr float kParametricLineEndOnPoint = 1e-5f;
constexpr float kParametricLineParallelTolerance = 1e-5f;
constexpr float kParametricLineMaxRatioTolerance = 0.001f;
constexpr float kParametricLineMaxParamTolerance = 0.1f;

bool ParametricLineTestsNearEnd(float ratio)
{
    return std::fabs(ratio) <= kParametricLineEndOnPoint || std::fabs(ratio - 1.0f) <= kParametricLineEndOnPoint;
}

bool ParametricLineTestsLinkedTo(
    const std::shared_ptr<Line>& line, const std::shared_ptr<Line>& candidate, bool symmetric, bool instance)
{
    if (!line) {
        return false;
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(line, symmetric, instance, linked);
    return std::find(linked.begin(), linked.end(), candidate) != linked.end();
}

} // namespace

bool ParametricLine::Overlaps(const std::shared_ptr<ParametricLine>& other, bool temp) const
{
    if (!other || !IsValid(temp) || !other->IsValid(temp)) {
        return false;
    }
    if (shape.lock() != other->shape.lock()) {
        return false;
    }
    // Ends and midpoints of each inside the other; touching ends do not count.
    for (const float value :
        {other->GetStartParam(temp), other->GetEndParam(temp), other->GetLineListParam(0.5f, temp)}) {
        if (ContainsParam(value, false, temp)) {
            return true;
        }
    }
    for (const float value : {GetStartParam(temp), GetEndParam(temp), GetLineListParam(0.5f, temp)}) {
        if (other->ContainsParam(value, false, temp)) {
            return true;
        }
    }
    return false;
}

bool ParametricLine::OverlapsLine(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& line) const
{
    if (!line || !IsValid(false) || !owner || owner != shape.lock()) {
        return false;
    }
    const float a = line->GetListRange().start;
    const float b = line->GetListRange().end;
    for (const float value : {a, b, (a + b) * 0.5f}) {
        if (ContainsParam(value, false, false)) {
            return true;
        }
    }
    for (const float value : {GetStartParam(false), GetEndParam(false), GetLineListParam(0.5f, false)}) {
        if (a < value && value < b) {
            return true;
        }
    }
    return false;
}

bool ParametricLine::IsCrossedByShape(const std::shared_ptr<Shape2D>& other, bool selectedOnly) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || !other) {
        return false;
    }
    std::set<float> crossings;
    owner->CollectCrossingParams(other, selectedOnly, crossings);
    return std::any_of(
        crossings.begin(), crossings.end(), [this](float p) { return ContainsParam(p, true, false); });
}

bool ParametricLine::EndsAtLinePoints() const
{
    return ParametricLineTestsNearEnd(fRatioStart) && ParametricLineTestsNearEnd(fRatioEnd);
}

bool ParametricLine::StartsAtSegment(bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return false;
    }
    const SegmentList& segments = owner->GetSegmentList();
    if (segments.empty()) {
        return true;
    }
    // The first end in outline order.
    const float first = bDirection ? GetStartParam(temp) : GetEndParam(temp);
    return std::any_of(segments.begin(), segments.end(),
        [&](const Segment* segment) { return segment && segment->GetStartAlpha(temp) == first; });
}

bool ParametricLine::IsStraightSection() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return false;
    }
    std::vector<Vec2> directions;
    for (const std::shared_ptr<Line>& line : owner->GetLineList()) {
        if (!line) {
            continue;
        }
        if (!line->IsStraight()) {
            return false;
        }
        if (!OverlapsLine(owner, line) || !line->GetStartPoint() || !line->GetEndPoint()) {
            continue;
        }
        const Vec2 from = line->GetStartPoint()->GetLocalPosition();
        const Vec2 to = line->GetEndPoint()->GetLocalPosition();
        Vec2 direction(to.x - from.x, to.y - from.y);
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        if (length > 0.0f) {
            direction = Vec2(direction.x / length, direction.y / length);
        }
        directions.push_back(direction);
    }
    if (directions.empty()) {
        return false;
    }
    const Vec2& reference = directions.front();
    return std::all_of(directions.begin() + 1, directions.end(), [&](const Vec2& direction) {
        const float dot = reference.x * direction.x + reference.y * direction.y;
        return std::fabs(std::fabs(dot) - 1.0f) <= kParametricLineParallelTolerance;
    });
}

bool ParametricLine::isLinked(
    const std::shared_ptr<ParametricLine>& other, bool symmetric, bool instance, bool sameAlso) const
{
    // One sense at a time: the symmetric test goes on.
    TS_ASSERT_RECOVER(!(symmetric && instance), instance = false);
    if (!other) {
        return false;
    }
    const std::shared_ptr<Line> start = startLine.lock();
    const std::shared_ptr<Line> end = endLine.lock();
    const std::shared_ptr<Line> otherStart = other->GetStartLine();
    const std::shared_ptr<Line> otherEnd = other->GetEndLine();
    // A line is not its own partner.
    if (otherStart == start && otherEnd == end) {
        return false;
    }
    if (symmetric && start && otherStart && start->GetSymmetryStatus() != otherStart->GetSymmetryStatus()) {
        // Mirrored inversely: compare ratios, within a tolerance that
        // shrinks for long sections.
        const float length = GetLength(false);
        const float tolerance =
            length > 0.0f ? std::min(1.0f / length, kParametricLineMaxRatioTolerance) : kParametricLineMaxRatioTolerance;
        if (!ParametricLineTestsLinkedTo(start, otherStart, symmetric, instance)
            || !ParametricLineTestsLinkedTo(end, otherEnd, symmetric, instance)) {
            return false;
        }
        if (std::fabs(fRatioStart + other->fRatioStart - 1.0f) <= tolerance
            && std::fabs(fRatioEnd + other->fRatioEnd - 1.0f) <= tolerance && bDirection != other->bDirection) {
            return true;
        }
        return sameAlso && std::fabs(fRatioStart - other->fRatioStart) <= tolerance
            && std::fabs(fRatioEnd - other->fRatioEnd) <= tolerance && bDirection == other->bDirection;
    }
    // Instances, or symmetric partners of equal status: compare list
    // parameters within about one length unit.
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const float perimeter = owner ? owner->GetLineList().GetArcLength(owner->GetGlobalMatrix()) : 0.0f;
    const float tolerance =
        perimeter > 0.0f ? std::min(1.0f / perimeter, kParametricLineMaxParamTolerance) : kParametricLineMaxParamTolerance;
    const float s = GetStartParam(false);
    const float e = GetEndParam(false);
    const float otherS = other->GetStartParam(false);
    const float otherE = other->GetEndParam(false);
    if (bDirection != other->bDirection) {
        return std::fabs(s - otherE) <= tolerance && std::fabs(e - otherS) <= tolerance;
    }
    return std::fabs(s - otherS) <= tolerance && std::fabs(e - otherE) <= tolerance;
}

} // namespace Tessaro
