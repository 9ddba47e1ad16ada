// Drawing a parametric line on the simulated garment in the 3D view, and the
// camera-sized tick of a seam line in the 2D view. The geometry is worked
// out without GL so that it can be checked alone.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "renderer/realtime/glpixelsize.h"
#include "scenegraph/camera/camera.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/mat3.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaro {

namespace {

// The GL scale mode of the 3D view's sizes.
constexpr int kParamLine3DPixelMode = 1;

// Vertex k of the line's mesh chain; false when the chain or the mesh is
// shorter.
bool ParamLine3DVertex(const Line& line, std::size_t k, const std::vector<Vec3>& mesh, Vec3& out)
{
    const std::vector<std::uint32_t>& chain = line.GetMeshPointIndices();
    if (k >= chain.size() || chain[k] >= mesh.size()) {
        return false;
    }
    out = mesh[chain[k]];
    return true;
}

} // namespace

std::vector<Vec3> ParametricLine::Get3DStrokeSegments(const Vec3& lift) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Pattern> pattern = GetPattern();
    if (!owner || !pattern) {
        return {};
    }
    const std::vector<StrokePiece> pieces = GetStrokePieces();
    const LineList& lines = owner->GetLineList();
    // Parameters not yet worked out would place the stroke anywhere.
    for (const StrokePiece& piece : pieces) {
        if (piece.line >= lines.size() || !lines[piece.line] || !lines[piece.line]->HasMeshPointParams()) {
            return {};
        }
    }
    const std::vector<Vec3>& mesh = pattern->GetPositions3D();
    std::vector<Vec3> out;
    for (const StrokePiece& piece : pieces) {
        const std::shared_ptr<Line>& line = lines[piece.line];
        const std::size_t count = line->GetMeshPointIndices().size();
        if (count < 2) {
            continue;
        }
        const std::uint32_t a = FindSampleSegment(piece.from, line, false);
        const float fa = GetSegmentFraction(a, line, piece.from, false);
        const std::uint32_t b = FindSampleSegment(piece.to, line, false);
        const float fb = GetSegmentFraction(b, line, piece.to, false);
        Vec3 a0;
        Vec3 a1;
        Vec3 b0;
        Vec3 b1;
        if (!ParamLine3DVertex(*line, a, mesh, a0) || !ParamLine3DVertex(*line, a + 1u, mesh, a1)
            || !ParamLine3DVertex(*line, b, mesh, b0) || !ParamLine3DVertex(*line, b + 1u, mesh, b1)) {
            continue;
        }
        std::vector<Vec3> chain{a0 * (1.0f - fa) + a1 * fa};
        Vec3 v;
        if (piece.from <= piece.to) {
            for (std::uint32_t k = a + 1u; k <= b; ++k) {
                if (ParamLine3DVertex(*line, k, mesh, v)) {
                    chain.push_back(v);
                }
            }
        } else {
            for (std::uint32_t k = a; k > b; --k) {
                if (ParamLine3DVertex(*line, k, mesh, v)) {
                    chain.push_back(v);
                }
            }
        }
        chain.push_back(b0 * (1.0f - fb) + b1 * fb);
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            out.push_back(chain[i] - lift);
            out.push_back(chain[i + 1] - lift);
        }
    }
    return out;
}

Vec2 ParametricLine::Get3DEndPointSizes(std::int32_t selectState)
{
    return {selectState == 1 || selectState == 3 ? 8.0f : 6.0f, selectState == 2 || selectState == 3 ? 8.0f : 6.0f};
}

void ParametricLine::DrawStroke3D(const Camera& camera, bool drawEndPoints, bool temp) const
{
    const std::vector<Vec3> segments = Get3DStrokeSegments(camera.GetViewDirection());
    if (!segments.empty()) {
        glBegin(GL_LINES);
        for (const Vec3& p : segments) {
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    }
    if (drawEndPoints) {
        DrawEndPoints3D(camera, temp);
    }
}

void ParametricLine::DrawEndPoints3D(const Camera& camera, bool /*temp*/) const
{
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (shape.expired() || !GetPattern() || !first || !last || first->GetMeshPointIndices().empty()
        || last->GetMeshPointIndices().empty()) {
        return;
    }
    Vec3 start;
    Vec3 end;
    Get3DEndPositions(start, end, false);
    const Vec3 lift = camera.GetViewDirection();
    const Vec2 sizes = Get3DEndPointSizes(iSelectState);
    glPushAttrib(GL_POINT_BIT);
    SetGLPointSize(sizes.x, kParamLine3DPixelMode);
    glBegin(GL_POINTS);
    glVertex3f(start.x - lift.x, start.y - lift.y, start.z - lift.z);
    glEnd();
    SetGLPointSize(sizes.y, kParamLine3DPixelMode);
    glBegin(GL_POINTS);
    glVertex3f(end.x - lift.x, end.y - lift.y, end.z - lift.z);
    glEnd();
    glPopAttrib();
}

bool ParametricLine::GetSeamLineTick(float viewScale, Vec2& outFrom, Vec2& outTo) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || !IsValid(false)) {
        return false;
    }
    float ratio = 0.0f;
    const std::shared_ptr<Line> line = owner->GetLineList().FindLineAtParam(GetLineListParam(0.2f, false), ratio);
    if (!line) {
        return false;
    }
    const Mat3 frame = owner->GetGlobalMatrix();
    const Vec2 n = frame.TransformVector(line->GetNormal(ratio));
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    if (!(length > 0.0f)) {
        return false;
    }
    const Vec2 c = frame.TransformPoint(line->GetPosition(ratio));
    const float h = viewScale / 50.0f / length;
    outFrom = Vec2(c.x + h * n.x, c.y + h * n.y);
    outTo = Vec2(c.x - h * n.x, c.y - h * n.y);
    return true;
}

void ParametricLine::DrawSeamLine2D(std::uint32_t kind, bool useOwnColour, const Camera& camera, bool showTick,
    bool plain, bool warning, bool drawBlockEnds, const SeamLineTheme& theme) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    DrawSeamLine2D(kind, useOwnColour, plain, warning, drawBlockEnds, theme);
    if (plain || !showTick || kind == 16 || !owner || owner->IsAllLocked()) {
        return;
    }
    Vec2 from;
    Vec2 to;
    if (!GetSeamLineTick(camera.GetViewScale(), from, to)) {
        return;
    }
    SeamLineState state;
    state.selectState = iSelectState;
    auto* self = const_cast<ParametricLine*>(this);
    state.linkedGroupSelected = self->IsSymmetryPartnerSelected() || self->IsInstanceSelected();
    state.useOwnColour = useOwnColour;
    state.warning = warning;
    state.ownColour = v3Color;
    const SeamLineStyle style = GetSeamLineStyle(kind, state, theme);
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    SetGLLineWidth(style.lineWidth + 1.0f, kParamLine3DPixelMode);
    glColor4f(style.lineColour.x, style.lineColour.y, style.lineColour.z, style.alpha);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

} // namespace Tessaro
