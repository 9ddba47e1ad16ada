#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"
#include "utility/tsassert.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Local parameters this close to 0 or 1 land exactly on the end parameters.
constexpr float kParametricLineEndSnap = 0.001f;

// Start and end coincide, or run between the two ends of the list range.
bool ParametricLineEndsMeet(float s, float e)
{
    return s == e || (s == 0.0f && e == 1.0f) || (s == 1.0f && e == 0.0f);
}

bool ParametricLineShapeClosed(const std::shared_ptr<Shape2D>& shape)
{
    return shape && shape->GetLineList().IsClosed();
}

// The directed range test of ContainsParam.
bool ParametricLineRangeHolds(float x, float s, float e, bool forward, bool inclusive)
{
    const float from = forward ? s : e;
    const float to = forward ? e : s;
    if (from > to) {
        return inclusive ? (x >= from || x <= to) : (x > from || x < to);
    }
    return inclusive ? (x >= from && x <= to) : (x > from && x < to);
}

} // namespace

ParametricLine::ParametricLine()
{
    ResetDefaults();
}

ParametricLine::~ParametricLine()
{
    shape.reset();
    startLine.reset();
    endLine.reset();
    seamLinePairGroup.reset();
}

void ParametricLine::ResetDefaults()
{
    SetName(QStringLiteral("ParamLine_%1").arg(GetID()));
    iSelectState = 0;
    bLoopAllowed = true;
    fTempStartParam = 0.0f;
    fTempEndParam = 0.0f;
    bSewingMark = false;
}

std::shared_ptr<ParametricLine> ParametricLine::shared_from_this()
{
    return LockSharedFromThis(this);
}

std::shared_ptr<const ParametricLine> ParametricLine::shared_from_this() const
{
    return LockSharedFromThis(this);
}

// --- Selection

void ParametricLine::UpdateSelectState(std::int32_t state)
{
    if (iSelectState == state) {
        return;
    }
    iSelectState = state;
    Library::GetInstance()->RequestUpdate();
}

void ParametricLine::Select()
{
    Element::Select();
    // The base flag, or a picked end, counts as selected here: the override
    // of IsSelected would not see the base flag the base call just set.
    if (Element::IsSelected() || IsSelected()) {
        UpdateSelectState(3);
    }
}

void ParametricLine::SelectIfSelectable()
{
    Element::SelectIfSelectable();
    UpdateSelectState(3);
}

void ParametricLine::Deselect()
{
    Element::Deselect();
    UpdateSelectState(0);
}

void ParametricLine::DeselectAndNotify()
{
    Element::DeselectAndNotify();
    UpdateSelectState(0);
}

bool ParametricLine::IsSelected() const
{
    return iSelectState != 0;
}

void ParametricLine::CollectSelectedElements(std::vector<SelectedElement>& /*selected*/)
{
}

// --- Fields

std::shared_ptr<Pattern> ParametricLine::GetPattern() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return {};
    }
    if (std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(owner)) {
        return pattern;
    }
    return owner->GetParentPattern();
}

std::int32_t ParametricLine::GetStartLineIndex() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    return owner ? owner->GetLineList().FindLineIndex(startLine.lock()) : -1;
}

std::int32_t ParametricLine::GetEndLineIndex() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    return owner ? owner->GetLineList().FindLineIndex(endLine.lock()) : -1;
}

Vec2 ParametricLine::GetStartPosition() const
{
    const std::shared_ptr<Line> line = startLine.lock();
    return line ? line->GetPosition(fRatioStart) : Vec2();
}

Vec2 ParametricLine::GetEndPosition() const
{
    const std::shared_ptr<Line> line = endLine.lock();
    return line ? line->GetPosition(fRatioEnd) : Vec2();
}

// --- Basic tests

bool ParametricLine::IsLoop(bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!ParametricLineShapeClosed(owner) || !bLoopAllowed) {
        return false;
    }
    return ParametricLineEndsMeet(GetStartParam(temp), GetEndParam(temp));
}

bool ParametricLine::IsValid(bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || startLine.expired() || endLine.expired() || !GetPattern()) {
        return false;
    }
    const float s = GetStartParam(temp);
    const float e = GetEndParam(temp);
    if (owner->GetLineList().IsClosed()) {
        return bLoopAllowed || !ParametricLineEndsMeet(s, e);
    }
    // An open outline has no loop, whatever bLoopAllowed says.
    return s != e;
}

bool ParametricLine::ContainsParam(float x, bool inclusive, bool temp) const
{
    if (IsLoop(temp)) {
        return true;
    }
    const float s = GetStartParam(temp);
    const float e = GetEndParam(temp);
    if (ParametricLineRangeHolds(x, s, e, bDirection, inclusive)) {
        return true;
    }
    // On a closed outline 0 and 1 are the same point: a failed inclusive
    // test is tried once more with the other name of that point.
    if (inclusive && (x == 0.0f || x == 1.0f) && ParametricLineShapeClosed(shape.lock())) {
        return ParametricLineRangeHolds(x == 0.0f ? 1.0f : 0.0f, s, e, bDirection, true);
    }
    return false;
}

// --- Parameters

float ParametricLine::GetStartParam(bool temp) const
{
    if (temp) {
        return fTempStartParam;
    }
    const std::shared_ptr<Line> line = startLine.lock();
    return line ? line->GetLineListParam(fRatioStart) : 0.0f;
}

float ParametricLine::GetEndParam(bool temp) const
{
    if (temp) {
        return fTempEndParam;
    }
    const std::shared_ptr<Line> line = endLine.lock();
    return line ? line->GetLineListParam(fRatioEnd) : 0.0f;
}

float ParametricLine::ComputeParamSpan(float s, float e, bool direction)
{
    float span = direction ? e - s : s - e;
    if (span < 0.0f) {
        span += 1.0f;
    }
    return span;
}

float ParametricLine::GetParamSpan(bool temp) const
{
    if (!IsValid(temp)) {
        return 0.0f;
    }
    if (IsLoop(temp)) {
        return 1.0f;
    }
    float span = ComputeParamSpan(GetStartParam(temp), GetEndParam(temp), bDirection);
    TS_ASSERT_RECOVER(span >= 0.0f && span <= 1.0f, span = std::clamp(span, 0.0f, 1.0f));
    return span;
}

float ParametricLine::GetLineListParam(float t, bool temp) const
{
    if (std::fabs(t) < kParametricLineEndSnap) {
        return GetStartParam(temp);
    }
    if (std::fabs(t - 1.0f) < kParametricLineEndSnap) {
        return GetEndParam(temp);
    }
    const float span = GetParamSpan(temp);
    const float s = GetStartParam(temp);
    float p = bDirection ? s + span * t : s - span * t;
    if (p < 0.0f) {
        p += 1.0f;
    }
    if (p > 1.0f) {
        p -= 1.0f;
    }
    return p;
}

float ParametricLine::GetLocalParam(float p) const
{
    const float s = GetStartParam(false);
    const float e = GetEndParam(false);
    float span = bDirection ? e - s : s - e;
    float d = bDirection ? p - s : s - p;
    if (span < 0.0f) {
        span += 1.0f;
    }
    if (d < 0.0f) {
        d += 1.0f;
    }
    if (span == 0.0f) {
        span = 1.0f;
    }
    return std::clamp(d / span, 0.0f, 1.0f);
}

std::shared_ptr<Line> ParametricLine::GetLineAt(float t, float& outRatio) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return {};
    }
    TS_ASSERT_RECOVER(t >= 0.0f && t <= 1.0f, t = std::clamp(t, 0.0f, 1.0f));
    const float s = GetStartParam(false);
    float span = ComputeParamSpan(s, GetEndParam(false), bDirection);
    if (span == 0.0f) {
        span = 1.0f;
    }
    float p = bDirection ? s + span * t : s - span * t;
    if (p > 1.0f) {
        p -= 1.0f;
    } else if (p < 0.0f) {
        p += 1.0f;
    }
    return owner->GetLineList().FindLineAtParam(p, outRatio);
}

// --- Lengths and positions

float ParametricLine::GetLength(bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return 0.0f;
    }
    const LineList& lines = owner->GetLineList();
    return (temp ? lines.GetMeshBoundaryLength() : lines.GetOutlineLength()) * GetParamSpan(temp);
}

float ParametricLine::GetGlobalLength() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return 0.0f;
    }
    return owner->GetLineList().GetArcLength(owner->GetGlobalMatrix()) * GetParamSpan(false);
}

Vec2 ParametricLine::GetCoordinateAt(float t) const
{
    return GetCoordinateAtListParam(GetLineListParam(t, false));
}

Vec2 ParametricLine::GetCoordinateAtListParam(float p) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    return owner ? owner->GetLineList().GetPosition(p) : Vec2();
}

// --- Lines covered

LineList ParametricLine::GetLineList(bool outlineOrder) const
{
    LineList covered;
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (!owner || !first || !last) {
        return covered;
    }
    const LineList& outline = owner->GetLineList();
    const auto step = [&](const std::shared_ptr<Line>& line) {
        return bDirection ? outline.GetNextLine(line) : outline.GetPrevLine(line);
    };
    covered.push_back(first);
    std::shared_ptr<Line> current = first;
    if (first == last) {
        const bool inside = bDirection ? fRatioEnd > fRatioStart : fRatioStart > fRatioEnd;
        if (inside) {
            return covered;
        }
        // The section runs once around, over the closing point.
        current = step(current);
        if (!current) {
            return covered;
        }
        covered.push_back(current);
    }
    // At most one pass round the outline, should the end line be missing.
    for (std::size_t guard = 0; guard <= outline.size(); ++guard) {
        if (current == last) {
            break;
        }
        current = step(current);
        if (!current || current == first) {
            break;
        }
        covered.push_back(current);
    }
    if (outlineOrder && !bDirection && covered.size() >= 2) {
        std::reverse(covered.begin(), covered.end());
    }
    return covered;
}

void ParametricLine::StorePlacement(ParametricLinePlacementMap& map)
{
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    if (!self) {
        return;
    }
    ParametricLinePlacement& placement = map[self];
    placement.shape = shape.lock();
    placement.startLine = startLine.lock();
    placement.endLine = endLine.lock();
    placement.ratioStart = fRatioStart;
    placement.ratioEnd = fRatioEnd;
    placement.direction = bDirection;
}

} // namespace Tessaro
