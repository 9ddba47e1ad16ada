// Drawing and picking a parametric line in the 2D pattern view. The walk
// along the outline and the arrow geometry are worked out without GL so that
// they can be checked alone.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "renderer/realtime/glpixelsize.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/mat4.h"

#include <GL/glew.h>

namespace Tessaro {

namespace {

// The GL scale mode of the 2D pattern view's sizes.
constexpr int kParamLineDrawPixelMode = 1;
// How far back into the section an arrowhead takes its direction from.
constexpr float kParamLineArrowBack = 0.5f;

// Pushes the matrix and enters the shape's frame.
void ParamLineEnterShapeFrame(const Shape2D& owner)
{
    glPushMatrix();
    const Mat4 frame = Mat4::FromMat3(owner.GetGlobalMatrix());
    glMultMatrixf(frame.m);
}

void ParamLineDrawPoint(const Vec2& p, float size, const Vec3& colour, float alpha)
{
    SetGLPointSize(size, kParamLineDrawPixelMode);
    glColor4f(colour.x, colour.y, colour.z, alpha);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
}

} // namespace

std::vector<ParametricLine::StrokePiece> ParametricLine::PlanStroke(std::uint32_t count, std::uint32_t startIndex,
    float ratioStart, std::uint32_t endIndex, float ratioEnd, bool direction, bool loop)
{
    std::vector<StrokePiece> pieces;
    if (count == 0 || startIndex >= count || endIndex >= count) {
        return pieces;
    }
    if (loop) {
        for (std::uint32_t i = 0; i < count; ++i) {
            pieces.push_back({i, 0.0f, 1.0f});
        }
        return pieces;
    }
    std::uint32_t index = startIndex;
    float from = ratioStart;
    // Once round the outline and back onto the start line at most.
    for (std::uint32_t step = 0; step <= count; ++step) {
        const bool ahead = direction ? ratioEnd >= from : ratioEnd <= from;
        const bool reachesEnd = index == endIndex && ahead;
        const float to = reachesEnd ? ratioEnd : (direction ? 1.0f : 0.0f);
        pieces.push_back({index, from, to});
        if (reachesEnd) {
            break;
        }
        if (direction) {
            index = (index + 1) % count;
            from = 0.0f;
        } else {
            index = index == 0 ? count - 1 : index - 1;
            from = 1.0f;
        }
    }
    return pieces;
}

std::vector<ParametricLine::StrokePiece> ParametricLine::GetStrokePieces() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || !IsValid(false)) {
        return {};
    }
    const std::int32_t start = GetStartLineIndex();
    const std::int32_t end = GetEndLineIndex();
    if (start < 0 || end < 0) {
        return {};
    }
    return PlanStroke(static_cast<std::uint32_t>(owner->GetLineList().size()), static_cast<std::uint32_t>(start),
        fRatioStart, static_cast<std::uint32_t>(end), fRatioEnd, bDirection, IsLoop(false));
}

void ParametricLine::DrawStroke2D(float startPointSize, float endPointSize, const Vec3& startPointColour,
    const Vec3& endPointColour, float lineWidth, const Vec3& lineColour, float alpha, bool drawStart,
    bool drawEnd) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return;
    }
    if (!IsValid(false)) {
        if (startLine.expired()) {
            return;
        }
        glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
        ParamLineEnterShapeFrame(*owner);
        if (startPointSize != 0.0f) {
            ParamLineDrawPoint(GetStartPosition(), startPointSize, startPointColour, alpha);
        }
        glPopMatrix();
        glPopAttrib();
        return;
    }
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    ParamLineEnterShapeFrame(*owner);
    SetGLLineWidth(lineWidth, kParamLineDrawPixelMode);
    glColor4f(lineColour.x, lineColour.y, lineColour.z, alpha);
    const LineList& lines = owner->GetLineList();
    glBegin(GL_LINES);
    for (const StrokePiece& piece : GetStrokePieces()) {
        if (const std::shared_ptr<Line>& line = lines[piece.line]) {
            line->DrawBetweenParams(piece.from, piece.to);
        }
    }
    glEnd();
    if (drawStart && startPointSize != 0.0f) {
        ParamLineDrawPoint(GetStartPosition(), startPointSize, startPointColour, alpha);
    }
    if (drawEnd && endPointSize != 0.0f) {
        ParamLineDrawPoint(GetEndPosition(), endPointSize, endPointColour, alpha);
    }
    glPopMatrix();
    glPopAttrib();
}

void ParametricLine::DrawStroke2D(float startPointSize, float endPointSize, const Vec3& pointColour,
    float lineWidth, const Vec3& lineColour, float alpha, bool drawEnds) const
{
    DrawStroke2D(startPointSize, endPointSize, pointColour, pointColour, lineWidth, lineColour, alpha, drawEnds,
        drawEnds);
}

void ParametricLine::DrawEndPoint2D(float pointSize, const Vec3& colour, float alpha, bool isStart) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || pointSize == 0.0f) {
        return;
    }
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
    ParamLineEnterShapeFrame(*owner);
    ParamLineDrawPoint(isStart ? GetStartPosition() : GetEndPosition(), pointSize, colour, alpha);
    glPopMatrix();
    glPopAttrib();
}

Vec2 ParametricLine::GetArrowBase(const Mat3& matrix, bool atEnd) const
{
    std::shared_ptr<Line> line;
    float ratio = 0.0f;
    if (atEnd) {
        GetLineBeyondEnd(kParamLineArrowBack, line, ratio, true);
    } else {
        GetLineBeyondStart(kParamLineArrowBack, line, ratio, true);
    }
    if (line) {
        return matrix.TransformPoint(line->GetPosition(ratio));
    }
    return matrix.TransformPoint(atEnd ? GetStartPosition() : GetEndPosition());
}

void ParametricLine::DrawEnds2D(const Mat3& matrix, float pointSize, float lineWidth, float arrowLength,
    float arrowWidth, const float arrowColour[4], const float dotColour[4], std::int32_t mode) const
{
    const Vec3 dotRgb(dotColour[0], dotColour[1], dotColour[2]);
    DrawStroke2D(pointSize, pointSize, dotRgb, lineWidth, Vec3(arrowColour[0], arrowColour[1], arrowColour[2]),
        1.0f, false);
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glColor4fv(dotColour);
    const Vec2 dot = mode == 2 ? GetStartPosition() : (mode == 1 ? GetCoordinateAt(0.5f) : GetEndPosition());
    const Vec2 dotView = matrix.TransformPoint(dot);
    SetGLPointSize(pointSize, kParamLineDrawPixelMode);
    glBegin(GL_POINTS);
    glVertex2f(dotView.x, dotView.y);
    glEnd();

    glColor4fv(arrowColour);
    const auto drawArrow = [&](bool atEnd) {
        const Vec2 tip = matrix.TransformPoint(atEnd ? GetEndPosition() : GetStartPosition());
        Vec2 u = tip - GetArrowBase(matrix, atEnd);
        NormalizeVec2(u);
        glPushMatrix();
        glTranslatef(tip.x, tip.y, 0.0f);
        glRotatef(AngleFromCosine(u.x, u.y), 0.0f, 0.0f, 1.0f);
        glBegin(GL_TRIANGLES);
        glVertex2f(0.0f, 0.0f);
        glVertex2f(-arrowLength, arrowWidth * 0.5f);
        glVertex2f(-arrowLength, -arrowWidth * 0.5f);
        glEnd();
        glPopMatrix();
    };
    if (mode == 1 || mode == 2) {
        drawArrow(true);
    }
    if (mode == 0 || mode == 1) {
        drawArrow(false);
    }
    glPopAttrib();
}

std::int32_t ParametricLine::HitTest(const Vec2& point, float listParam, float radius, bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (owner) {
        const Mat3 m = owner->GetGlobalMatrix();
        if ((m.TransformPoint(GetStartPosition()) - point).Length() < radius) {
            return 1;
        }
        if ((m.TransformPoint(GetEndPosition()) - point).Length() < radius) {
            return 2;
        }
    }
    return ContainsParam(listParam, true, temp) ? 3 : 0;
}

bool ParametricLine::IsInsideRect(const Vec2& min, const Vec2& max) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return false;
    }
    const Mat3 m = owner->GetGlobalMatrix();
    const auto inside = [&](const Vec2& p) {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    };
    return inside(m.TransformPoint(GetStartPosition())) && inside(m.TransformPoint(GetEndPosition()));
}

} // namespace Tessaro
