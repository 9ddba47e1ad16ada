// The look with which the 2D view draws a line, and small services of a line
// that shapes, editors and tools call.
#include "scenegraph/cloth/basegeometry/line.h"

#include "renderer/realtime/glpixelsize.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaro {

namespace {

// Pattern editor modes in which a shape of type code 31 ignores line locks.
constexpr std::int32_t kLineStyleLockFreeModeA = 22;
constexpr std::int32_t kLineStyleLockFreeModeB = 59;
constexpr std::int32_t kLineStyleLockFreeShapeType = 31;
constexpr float kLineStyleRangeMargin = 0.001f;
constexpr float kLineStyleCornerHandleRatio = 0.33333334f;

LineDrawingStyle LineStyleFromLook(const DisplayState2D& state, std::size_t style)
{
    LineDrawingStyle result;
    result.width = state.lineLook.sizes[style];
    const std::array<float, 3>& rgb = state.lineLook.colors[style];
    result.color = {rgb[0], rgb[1], rgb[2], 1.0f};
    return result;
}

LineDrawingStyle LineStyleFromTheme(const DisplayColor4& color, float width)
{
    LineDrawingStyle result;
    result.width = width;
    result.color = color;
    return result;
}

// Rules shared by both branches: the linked-selection look, the rubber-band
// look, else the normal style.
LineDrawingStyle LineStyleLinkedOrPlain(const LineStyleState& line, const DisplayState2D& state)
{
    const float flaggedSelectedWidth = state.lineLook.sizes[DisplayStatePointLine::kFlaggedSelected];
    if (line.selectedWithLinks || line.linkedControlPointSelected) {
        return LineStyleFromTheme(state.lineTheme.symmetricSelectedColor, flaggedSelectedWidth);
    }
    if (line.rubberBand && !state.IsShowFlagOn(kLineStyleHideRubberBandFlag)) {
        return LineStyleFromTheme(state.lineTheme.rubberBandColor, flaggedSelectedWidth);
    }
    return LineStyleFromLook(state, DisplayStatePointLine::kNormal);
}

LineDrawingStyle LineStyleSeamTapingMode(const LineStyleState& line, const DisplayState2D& state)
{
    const LineDrawingTheme& theme = state.lineTheme;
    if (line.seamTaping && (line.flagC || line.selected)) {
        return LineStyleFromTheme(theme.seamTapeSelectedColor, theme.seamTapeSelectedThickness);
    }
    if (line.seamTaping) {
        return LineStyleFromTheme(theme.seamTapeLineColor, theme.seamTapeLineThickness);
    }
    if (line.flagC && line.selected) {
        return LineStyleFromLook(state, DisplayStatePointLine::kFlaggedSelected);
    }
    if (line.flagC) {
        return LineStyleFromLook(state, DisplayStatePointLine::kFlagged);
    }
    if (line.selected || line.hasSelectedControlPoint) {
        return LineStyleFromLook(state, DisplayStatePointLine::kSelected);
    }
    return LineStyleLinkedOrPlain(line, state);
}

LineDrawingStyle LineStyleOtherModes(const LineStyleState& line, const DisplayState2D& state, bool stippleWhenLocked)
{
    if (line.locked || !line.editable) {
        LineDrawingStyle result = LineStyleFromLook(state, DisplayStatePointLine::kLocked);
        result.stipple = stippleWhenLocked;
        return result;
    }
    if (line.flagC && line.selected && state.editorMode != kLineStyleFlagSelectPlainMode) {
        return LineStyleFromLook(state, DisplayStatePointLine::kFlaggedSelected);
    }
    if (line.rotationAxis) {
        return LineStyleFromTheme(state.lineTheme.rotationAxisColor, state.lineTheme.rotateSelectLineWidth);
    }
    if (line.flagC) {
        return LineStyleFromLook(state, DisplayStatePointLine::kFlagged);
    }
    if (line.selected) {
        return LineStyleFromLook(state, DisplayStatePointLine::kSelected);
    }
    if (!line.interpolating && line.hasSelectedControlPoint && !line.selectedBoundBezierHandle) {
        return LineStyleFromLook(state, DisplayStatePointLine::kSelected);
    }
    return LineStyleLinkedOrPlain(line, state);
}

} // namespace

LineStyleState Line::GetDrawingStyleState(const DisplayState2D& state)
{
    LineStyleState result;
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    const bool lockIgnored = shape && shape->GetElementType() == kLineStyleLockFreeShapeType &&
        (state.editorMode == kLineStyleLockFreeModeA || state.editorMode == kLineStyleLockFreeModeB);
    result.locked = IsLocked() && !lockIgnored;
    result.selected = IsSelected();
    result.flagC = IsStateFlag1();
    result.editable = IsEditable();
    result.selectable = IsSelectable();
    result.seamTaping = IsSeamTapingFlagSet();
    result.rubberBand = IsRubberBand();
    result.rotationAxis = IsRotationAxis();
    result.hasSelectedControlPoint = HasSelectedControlPoint();
    const std::uint32_t kind = GetLineType();
    result.interpolating = kind == kInterpolating;
    if (kind == kBezier) {
        result.selectedBoundBezierHandle = std::any_of(m_controlPoints.begin(), m_controlPoints.end(),
            [](const std::shared_ptr<Point>& p) { return p && p->IsHandleBinded() && p->IsSelected(); });
    }

    // The linked looks need the line's own shared pointer; a line that no
    // shared pointer owns has no links.
    if (const std::shared_ptr<Line> self = GetSharedLine()) {
        std::vector<std::shared_ptr<Line>> linked;
        UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
        for (const std::shared_ptr<Line>& other : linked) {
            if (!other) {
                continue;
            }
            result.selectedWithLinks = result.selectedWithLinks || other->IsSelected();
            if (other != self) {
                result.linkedControlPointSelected = result.linkedControlPointSelected ||
                    other->HasSelectedControlPoint();
            }
        }
    }
    return result;
}

LineDrawingStyle Line::ChooseDrawingStyle(const LineStyleState& line, const DisplayState2D& state,
                                          bool stippleWhenLocked)
{
    LineDrawingStyle result = state.editorMode == kLineStyleSeamTapingMode
        ? LineStyleSeamTapingMode(line, state)
        : LineStyleOtherModes(line, state, stippleWhenLocked);
    if (state.IsEditorShowFlagOn(kLineStylePaleUnselectableFlag) && !line.selectable) {
        for (float& component : result.color) {
            component = 0.5f * component + 0.5f;
        }
    }
    return result;
}

void Line::ApplyDrawingStyle(const DisplayState2D& state, bool stippleWhenLocked)
{
    const LineDrawingStyle style = ChooseDrawingStyle(GetDrawingStyleState(state), state, stippleWhenLocked);
    if (style.stipple) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(kLineStyleStippleFactor, kLineStyleStipplePattern);
    }
    SetGLLineWidth(style.width, 1);
    glColor4fv(style.color.data());
}

void Line::CollectMeshEdges(LineMeshEdgeSet& edges) const
{
    const std::size_t count = m_meshPointIndices.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (i + 1 < m_meshEdgeFlags.size() && m_meshEdgeFlags[i + 1]) {
            const std::uint32_t a = m_meshPointIndices[i];
            const std::uint32_t b = m_meshPointIndices[i + 1];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
}

void Line::CollectRangeValues(float a, float b, std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    for (const LineRangeRecord& record : m_rangeRecords) {
        if (b > static_cast<float>(record.from) + kLineStyleRangeMargin &&
            a < static_cast<float>(record.to) - kLineStyleRangeMargin) {
            out.emplace_back(record.key, record.value);
        }
    }
}

void Line::ComputeRoundCornerHandles(const Vec2& a, const Vec2& b, const Vec2& p, Vec2& h1, Vec2& h2)
{
    h1 = p + (a - p) * kLineStyleCornerHandleRatio;
    h2 = p + (b - p) * kLineStyleCornerHandleRatio;
}

void Line::ClearLinkedControlPoints()
{
    std::vector<std::shared_ptr<Line>> linked;
    if (const std::shared_ptr<Line> self = GetSharedLine()) {
        UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    }
    // A line that no shared pointer owns still clears its own points.
    if (linked.empty()) {
        ClearControlPoints();
        return;
    }
    for (const std::shared_ptr<Line>& line : linked) {
        if (line) {
            line->ClearControlPoints();
        }
    }
}

void Line::ReplaceEndPointsWithPartners()
{
    if (std::shared_ptr<Point> partner = UtilityForLinkedPrimitive::GetLinkedSource(m_startPoint, false)) {
        m_startPoint = std::move(partner);
    }
    if (std::shared_ptr<Point> partner = UtilityForLinkedPrimitive::GetLinkedSource(m_endPoint, false)) {
        m_endPoint = std::move(partner);
    }
}

} // namespace Tessaro
