// What a parametric line covers of its outline, and how two lines compare.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// The outline's length as its list parameters measure it.
float ParametricLineCoveragePerimeter(const Shape2D& shape)
{
    return shape.GetLineList().GetArcLength(shape.GetGlobalMatrix());
}

// p wrapped into [0, 1).
float ParametricLineCoverageWrap(float p)
{
    p -= std::floor(p);
    if (p < 0.0f) {
        p += 1.0f;
    }
    return p;
}

// The line and ratio at a list-parameter distance x from base, away from
// the section (outward) or into it.
void ParametricLineCoverageFindBeyond(const Shape2D& shape, float base, float x, bool ahead,
    std::shared_ptr<Line>& outLine, float& outRatio)
{
    const float p = ParametricLineCoverageWrap(ahead ? base + x : base - x);
    outLine = shape.GetLineList().FindLineAtParam(p, outRatio);
}

} // namespace

bool ParametricLine::ContainsLine(const std::shared_ptr<Line>& line) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    TS_ASSERT_RECOVER(owner, return false);
    LineList& lines = owner->GetLineList();
    if (!line || !lines.Contains(line)) {
        return false;
    }
    lines.UpdateLineIndices();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (!first || !last || !lines.Contains(first) || !lines.Contains(last)) {
        return false;
    }
    const std::int32_t count = static_cast<std::int32_t>(lines.size());
    const std::int32_t target = line->GetLineIndex();
    const std::int32_t endIndex = last->GetLineIndex();
    std::int32_t index = first->GetLineIndex();
    for (std::int32_t steps = 0; steps <= count; ++steps) {
        if (index == endIndex) {
            return index == target;
        }
        if (index == target) {
            return true;
        }
        index = ((bDirection ? index + 1 : index - 1) % count + count) % count;
    }
    return false;
}

void ParametricLine::GetLineBeyondEnd(
    float distance, std::shared_ptr<Line>& outLine, float& outRatio, bool inward) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return;
    }
    const float perimeter = ParametricLineCoveragePerimeter(*owner);
    const float x = perimeter > 0.0f ? distance / perimeter : 0.0f;
    // Forward and outward goes past the end; inward goes back into the section.
    ParametricLineCoverageFindBeyond(*owner, GetEndParam(false), x, bDirection != inward, outLine, outRatio);
}

void ParametricLine::GetLineBeyondStart(
    float distance, std::shared_ptr<Line>& outLine, float& outRatio, bool inward) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return;
    }
    const float perimeter = ParametricLineCoveragePerimeter(*owner);
    const float x = perimeter > 0.0f ? distance / perimeter : 0.0f;
    // Forward and outward goes before the start.
    ParametricLineCoverageFindBeyond(*owner, GetStartParam(false), x, bDirection == inward, outLine, outRatio);
}

void ParametricLine::GetTempLengthParam(
    const std::shared_ptr<Line>& line, std::vector<float>& outStarts, std::vector<float>& outEnds) const
{
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(line, true, true, linked);
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    float startParam = -1.0f;
    float endParam = -1.0f;
    for (const std::shared_ptr<Line>& each : linked) {
        if (!each) {
            continue;
        }
        if (each == first) {
            const float value = GetStartParam(false);
            TS_ASSERT_RECOVER(startParam == -1.0f || startParam == value, (void)0);
            startParam = value;
        }
        if (each == last) {
            const float value = GetEndParam(false);
            TS_ASSERT_RECOVER(endParam == -1.0f || endParam == value, (void)0);
            endParam = value;
        }
    }
    TS_ASSERT_RECOVER(startParam >= 0.0f || endParam >= 0.0f, (void)0);
    outStarts.push_back(startParam);
    outEnds.push_back(endParam);
}

bool ParametricLine::IsOnShape(const std::shared_ptr<Shape2D>& other, bool samePattern) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (owner == other) {
        return true;
    }
    if (!samePattern || !owner || !other) {
        return false;
    }
    // A pattern is the pattern of its own outline.
    const auto patternOf = [](const std::shared_ptr<Shape2D>& each) -> std::shared_ptr<Pattern> {
        if (std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(each)) {
            return pattern;
        }
        return each->GetParentPattern();
    };
    return patternOf(owner) == patternOf(other);
}

bool ParametricLine::HasSamePlacement(
    const std::shared_ptr<ParametricLine>& a, const std::shared_ptr<ParametricLine>& b)
{
    if (!a || !b) {
        return false;
    }
    const std::shared_ptr<Line> startA = a->GetStartLine();
    const std::shared_ptr<Line> startB = b->GetStartLine();
    if (!startA || !startB || !startA->MatchesLine(startB, nullptr)) {
        return false;
    }
    return a->fRatioStart == b->fRatioStart && a->fRatioEnd == b->fRatioEnd;
}

bool ParametricLine::IsNearParam(bool fromStart, float p, float limit) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return false;
    }
    const float from = fromStart ? GetStartParam(false) : GetEndParam(false);
    // The distance either way: a parameter far behind the end is not near it.
    return limit >= std::fabs(owner->GetLineList().GetParamDelta(from, p));
}

} // namespace Tessaro
