// Drawing a line in the 2D view with the fixed-function pipeline. The
// vertices are worked out without GL so that they can be checked alone.
#include "scenegraph/cloth/basegeometry/line.h"

#include "renderer/realtime/glpixelsize.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/geometry/geometry2d.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaro {

namespace {

// Direction modes of DrawWithDirection.
constexpr std::int32_t kLineDrawBackward = 0;
constexpr std::int32_t kLineDrawBothWays = 1;
constexpr std::int32_t kLineDrawForward = 2;
// The GL scale mode of the 2D pattern view's sizes.
constexpr int kLineDrawPixelMode = 1;

Vec2 LineDrawLerp(const Vec2& p, const Vec2& q, float u)
{
    return p + (q - p) * u;
}

void LineDrawVertex(const Vec2& p)
{
    glVertex2f(p.x, p.y);
}

} // namespace

void Line::Draw2D(const Mat3& m, float width, const DisplayColor4& color) const
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    SetGLLineWidth(width, kLineDrawPixelMode);
    glColor4fv(color.data());
    if (IsCurved()) {
        glBegin(GL_LINE_STRIP);
        for (const std::shared_ptr<Point>& sample : m_curvePoints) {
            LineDrawVertex(m.TransformPoint(LinePointPosition(sample)));
        }
        glEnd();
    } else {
        glBegin(GL_LINES);
        LineDrawVertex(m.TransformPoint(LinePointPosition(m_startPoint)));
        LineDrawVertex(m.TransformPoint(LinePointPosition(m_endPoint)));
        glEnd();
    }
    glPopAttrib();
}

void Line::GetBetweenParamsVertices(float a, float c, std::vector<Vec2>& out) const
{
    if (!IsCurved()) {
        const Vec2 start = LinePointPosition(m_startPoint);
        const Vec2 end = LinePointPosition(m_endPoint);
        out.push_back(LineDrawLerp(start, end, a));
        out.push_back(LineDrawLerp(start, end, c));
        return;
    }
    const std::size_t n = m_curvePoints.size();
    // A parameter table that does not match the samples has nothing to walk.
    if (m_sampleParams.size() != n) {
        return;
    }
    const std::size_t i = std::min(GetSampleSegmentIndex(a), n - 2);
    const std::size_t j = std::min(GetSampleSegmentIndex(c), n - 2);
    const float spanI = m_sampleParams[i + 1] - m_sampleParams[i];
    const float spanJ = m_sampleParams[j + 1] - m_sampleParams[j];
    if (spanI == 0.0f || spanJ == 0.0f) {
        return;
    }
    const bool forward = c > a;
    // Parameters that compare neither way (NaN) could send the walk away
    // from segment j; draw nothing then.
    if ((forward && j < i) || (!forward && j > i)) {
        return;
    }
    float u = (a - m_sampleParams[i]) / spanI;
    const float uc = (c - m_sampleParams[j]) / spanJ;
    for (std::size_t k = i;; k = forward ? k + 1 : k - 1) {
        const bool reached = k == j && (forward ? uc >= u : u >= uc);
        const float m = reached ? uc : (forward ? 1.0f : 0.0f);
        const Vec2 p = LinePointPosition(m_curvePoints[k]);
        const Vec2 q = LinePointPosition(m_curvePoints[k + 1]);
        out.push_back(LineDrawLerp(p, q, u));
        out.push_back(LineDrawLerp(p, q, m));
        if (k == j) {
            break;
        }
        u = forward ? 0.0f : 1.0f;
    }
}

void Line::DrawBetweenParams(float a, float c) const
{
    std::vector<Vec2> vertices;
    GetBetweenParamsVertices(a, c, vertices);
    for (const Vec2& p : vertices) {
        LineDrawVertex(p);
    }
}

Vec2 Line::GetDirectionDotPosition(const Mat3& m, std::int32_t mode) const
{
    if (mode == kLineDrawForward) {
        return m.TransformPoint(LinePointPosition(m_startPoint));
    }
    if (mode == kLineDrawBothWays) {
        return m.TransformPoint(GetPosition(0.5f));
    }
    return m.TransformPoint(LinePointPosition(m_endPoint));
}

void Line::GetArrowHead(const Mat3& m, bool atEnd, Vec2& tip, Vec2& direction) const
{
    const Vec2 start = m.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 end = m.TransformPoint(LinePointPosition(m_endPoint));
    tip = atEnd ? end : start;
    if (IsCurved()) {
        const std::size_t n = m_curvePoints.size();
        const Vec2 first = m.TransformPoint(LinePointPosition(m_curvePoints[0]));
        const Vec2 second = m.TransformPoint(LinePointPosition(m_curvePoints[1]));
        const Vec2 last = m.TransformPoint(LinePointPosition(m_curvePoints[n - 1]));
        const Vec2 beforeLast = m.TransformPoint(LinePointPosition(m_curvePoints[n - 2]));
        direction = atEnd ? last - beforeLast : first - second;
    } else {
        direction = atEnd ? end - start : start - end;
    }
    NormalizeVec2(direction);
}

void Line::DrawWithDirection(const Mat3& m, float dotSize, float width, float arrowLength, float arrowWidth,
                             const DisplayColor4& lineColor, const DisplayColor4& dotColor, std::int32_t mode) const
{
    Draw2D(m, width, lineColor);
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glColor4fv(dotColor.data());
    const Vec2 dot = GetDirectionDotPosition(m, mode);
    SetGLPointSize(dotSize, kLineDrawPixelMode);
    glBegin(GL_POINTS);
    LineDrawVertex(dot);
    glEnd();

    glColor4fv(lineColor.data());
    const auto drawArrow = [&](bool atEnd) {
        Vec2 tip;
        Vec2 direction;
        GetArrowHead(m, atEnd, tip, direction);
        glPushMatrix();
        glTranslatef(tip.x, tip.y, 0.0f);
        glRotatef(AngleFromCosine(direction.x, direction.y), 0.0f, 0.0f, 1.0f);
        glBegin(GL_TRIANGLES);
        glVertex2f(0.0f, 0.0f);
        glVertex2f(-arrowLength, arrowWidth * 0.5f);
        glVertex2f(-arrowLength, -arrowWidth * 0.5f);
        glEnd();
        glPopMatrix();
    };
    if (mode == kLineDrawBothWays || mode == kLineDrawForward) {
        drawArrow(true);
    }
    if (mode == kLineDrawBackward || mode == kLineDrawBothWays) {
        drawArrow(false);
    }
    glPopAttrib();
}

} // namespace Tessaro
