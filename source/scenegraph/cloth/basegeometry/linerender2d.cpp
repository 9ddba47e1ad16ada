// Split drawing, the outline polyline and the control-point handles of a
// line in the 2D pattern view.
#include "scenegraph/cloth/basegeometry/line.h"

#include "renderer/realtime/glpixelsize.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"

#include <GL/glew.h>

namespace Tessaro {

namespace {

// Size modes of SetGLLineWidth/SetGLPointSize: the split drawing follows
// the pixel-ratio mode, handles and direction lines the 2D view.
constexpr int kLineRenderSplitMode = 1;
constexpr int kLineRender2DMode = 0;
constexpr float kLineRenderSplitWidth = 2.0f;
constexpr float kLineRenderHandleSize = 6.0f;
// Show flags read by the handle drawing.
constexpr std::uint64_t kLineRenderShowAllControlPoints = 3;
constexpr std::uint64_t kLineRenderShowHandles = 4;
constexpr std::uint64_t kLineRenderShowSelectedControlPoints = 11;
// Curve kinds.
constexpr std::uint32_t kLineRenderInterpolating = 2;
constexpr std::uint32_t kLineRenderBezier = 3;
constexpr std::uint32_t kLineRenderFurtherCurve = 4;
constexpr std::int32_t kLineRenderHandleKind = 3;

void LineRenderVertex(const Vec2& p)
{
    glVertex2f(p.x, p.y);
}

void LineRenderPoint(const Vec2& p, const DisplayColor4& color, float size)
{
    SetGLPointSize(size, kLineRender2DMode);
    glColor3fv(color.data());
    glBegin(GL_POINTS);
    LineRenderVertex(p);
    glEnd();
}

} // namespace

void Line::GetSplitColors(const HandleTheme& theme, DisplayColor4& before, DisplayColor4& after) const
{
    before = m_bSplitColorSwapped ? theme.selected : theme.selecting;
    after = m_bSplitColorSwapped ? theme.selecting : theme.selected;
}

void Line::GetCurveSplitStrips(const Mat3& m, float x, std::vector<Vec2>& before, std::vector<Vec2>& after) const
{
    for (std::size_t i = 0; i < m_curvePoints.size(); ++i) {
        const float g = i < m_sampleParams.size() ? m_sampleParams[i] : 0.0f;
        const Vec2 mapped = m.TransformPoint(LinePointPosition(m_curvePoints[i]));
        if (x > g) {
            before.push_back(mapped);
        } else if (x < g) {
            after.push_back(mapped);
        }
    }
    before.push_back(m.TransformPoint(GetPosition(x)));
}

void Line::renderCurveSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const
{
    DisplayColor4 beforeColor;
    DisplayColor4 afterColor;
    GetSplitColors(theme, beforeColor, afterColor);
    std::vector<Vec2> before;
    std::vector<Vec2> after;
    GetCurveSplitStrips(m, x, before, after);
    renderLineStrip(before, beforeColor, kLineRenderSplitWidth);
    renderLineStrip(after, afterColor, kLineRenderSplitWidth);
}

void Line::renderStraightSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const
{
    DisplayColor4 beforeColor;
    DisplayColor4 afterColor;
    GetSplitColors(theme, beforeColor, afterColor);
    renderSegmentPair(m.TransformPoint(LinePointPosition(m_startPoint)), m.TransformPoint(GetPosition(x)),
                      m.TransformPoint(LinePointPosition(m_endPoint)), beforeColor, afterColor, kLineRenderSplitWidth);
}

void Line::renderLineStrip(const std::vector<Vec2>& points, const DisplayColor4& color, float width)
{
    SetGLLineWidth(width, kLineRenderSplitMode);
    glColor3fv(color.data());
    glBegin(GL_LINE_STRIP);
    for (const Vec2& p : points) {
        LineRenderVertex(p);
    }
    glEnd();
}

void Line::renderSegmentPair(const Vec2& a, const Vec2& b, const Vec2& c, const DisplayColor4& first,
                             const DisplayColor4& second, float width)
{
    SetGLLineWidth(width, kLineRenderSplitMode);
    glColor3fv(first.data());
    glBegin(GL_LINES);
    LineRenderVertex(a);
    LineRenderVertex(b);
    glEnd();
    glColor3fv(second.data());
    glBegin(GL_LINES);
    LineRenderVertex(b);
    LineRenderVertex(c);
    glEnd();
}

void Line::RenderSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const
{
    if (IsCurved()) {
        renderCurveSplitByParam(m, x, theme);
    } else {
        renderStraightSplitByParam(m, x, theme);
    }
}

void Line::GetPolylineVertices(std::vector<Vec2>& out) const
{
    if (IsCurved()) {
        for (const std::shared_ptr<Point>& sample : m_curvePoints) {
            out.push_back(LinePointPosition(sample));
        }
        return;
    }
    out.push_back(LinePointPosition(m_startPoint));
    out.push_back(LinePointPosition(m_endPoint));
}

void Line::GetPolylineVerticesForSize(std::size_t size, std::vector<Vec2>& out) const
{
    const auto at = [size](const std::shared_ptr<Point>& point) {
        return point ? point->GetSizeSpecificPosition(size) : Vec2();
    };
    if (IsCurved()) {
        for (const std::shared_ptr<Point>& sample : m_curvePoints) {
            out.push_back(at(sample));
        }
        return;
    }
    out.push_back(at(m_startPoint));
    out.push_back(at(m_endPoint));
}

namespace {

void LineRenderPolyline(const std::vector<Vec2>& vertices, bool strip, const Mat3* m)
{
    glBegin(strip ? GL_LINE_STRIP : GL_LINES);
    for (const Vec2& p : vertices) {
        LineRenderVertex(m ? m->TransformPoint(p) : p);
    }
    glEnd();
}

} // namespace

void Line::DrawPolyline() const
{
    std::vector<Vec2> vertices;
    GetPolylineVertices(vertices);
    LineRenderPolyline(vertices, IsCurved(), nullptr);
}

void Line::DrawPolylineTransformed(const Mat3& m) const
{
    std::vector<Vec2> vertices;
    GetPolylineVertices(vertices);
    LineRenderPolyline(vertices, IsCurved(), &m);
}

void Line::DrawPolylineForSize(std::size_t size) const
{
    std::vector<Vec2> vertices;
    GetPolylineVerticesForSize(size, vertices);
    LineRenderPolyline(vertices, IsCurved(), nullptr);
}

void Line::EmitCurveSampleVertices() const
{
    for (const std::shared_ptr<Point>& sample : m_curvePoints) {
        LineRenderVertex(LinePointPosition(sample));
    }
}

void Line::ChooseControlPointHandles(const DisplayState2D& state, const HandleTheme& theme,
                                     std::vector<HandleMark>& out) const
{
    if (m_controlPoints.empty()) {
        return;
    }
    const std::uint32_t kind = GetLineType();
    const bool showAll = state.IsShowFlagOn(kLineRenderShowAllControlPoints);
    if (showAll && (kind == kLineRenderInterpolating || kind == kLineRenderFurtherCurve)) {
        for (std::size_t i = 0; i < GetControlPointCount(); ++i) {
            const std::shared_ptr<Point> point = GetControlPoint(i);
            if (!point) {
                continue;
            }
            if (kind == kLineRenderFurtherCurve) {
                out.push_back({point, theme.curveOutline});
            } else if (point->IsSelected()) {
                out.push_back({point, theme.selected});
            } else if (point->IsLinkedSelected(true, true, false)) {
                out.push_back({point, theme.symmetricSelected});
            } else {
                out.push_back({point, theme.curveOutline});
            }
        }
    }
    if (kind == 0 || !(showAll || state.IsShowFlagOn(kLineRenderShowSelectedControlPoints))
        || !state.IsShowFlagOn(kLineRenderShowHandles)) {
        return;
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (!point) {
            continue;
        }
        const bool handle = point->GetPointType() == kLineRenderHandleKind;
        if (!handle && !showAll) {
            continue;
        }
        if (!handle) {
            if (point->IsSelected() || point->IsSelecting()) {
                out.push_back({point, theme.selected});
            } else if (point->IsSymmetryPartnerSelected()) {
                out.push_back({point, theme.symmetricSelected});
            }
        } else if (point->IsSelecting() && !point->IsSelected()) {
            out.push_back({point, theme.selecting});
        }
    }
}

void Line::DrawControlPointHandles(const DisplayState2D& state, const HandleTheme& theme) const
{
    std::vector<HandleMark> marks;
    ChooseControlPointHandles(state, theme, marks);
    if (marks.empty()) {
        return;
    }
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
    for (const HandleMark& mark : marks) {
        LineRenderPoint(LinePointPosition(mark.point), mark.color, kLineRenderHandleSize);
    }
    glPopAttrib();
}

void Line::Render2D(const DisplayState2D& state, const HandleTheme& theme)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    ApplyDrawingStyle(state, false);
    DrawPolyline();
    glPopAttrib();
    DrawControlPointHandles(state, theme);
}

void Line::Render2DForSize(const DisplayState2D& state, const HandleTheme& theme, std::size_t size)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    ApplyDrawingStyle(state, false);
    DrawPolylineForSize(size);
    glPopAttrib();
    DrawControlPointHandles(state, theme);
}

void Line::Render2DHighlighted(const DisplayState2D& state, const HandleTheme& theme)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    ApplyDrawingStyle(state, true);
    DrawPolyline();
    glDisable(GL_LINE_STIPPLE);
    glPopAttrib();
    DrawControlPointHandles(state, theme);
}

void Line::DrawDirectionLine(const Vec2& from, const Vec2& to, const DisplayColor4& markerColor, float markerSize,
                             const HandleTheme& theme)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT);
    SetGLLineWidth(1.0f, kLineRender2DMode);
    glColor3fv(theme.directionLine.data());
    glBegin(GL_LINES);
    LineRenderVertex(from);
    LineRenderVertex(to);
    glEnd();
    // The marker's outline ring (2 pixels wider) under its fill.
    LineRenderPoint(to, theme.directionLine, markerSize + 2.0f);
    LineRenderPoint(to, markerColor, markerSize);
    glPopAttrib();
}

} // namespace Tessaro
