// The mesh-edge chain of a line drawn in the 3D view: plain, highlighted,
// for picking, with end points, markers and the length label.
#include "scenegraph/cloth/basegeometry/line.h"

#include "renderer/realtime/glpixelsize.h"
#include "renderer/realtime/glshapes.h"
#include "renderer/realtime/picking.h"
#include "scenegraph/camera/camera.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/sceneobject/text.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// The 3D view's size mode of SetGLPointSize/SetGLLineWidth.
constexpr int kLineMeshDraw3DMode = 1;
constexpr float kLineMeshDrawEndPointSize = 2.0f;
constexpr int kLineMeshDrawSphereDivisions = 10;
constexpr std::int32_t kLineMeshDrawSmallMarkerPixels = 2;

void LineMeshDrawVertex(const Vec3& p)
{
    glVertex3f(p.x, p.y, p.z);
}

bool LineMeshDrawAllInside(const std::vector<std::uint32_t>& indices, std::size_t count)
{
    for (const std::uint32_t k : indices) {
        if (k >= count) {
            return false;
        }
    }
    return true;
}

} // namespace

void Line::GetDrawnMeshEdges(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const
{
    const std::size_t n = std::min(m_meshPointIndices.size(), m_meshEdgeFlags.size());
    for (std::size_t i = 1; i < n; ++i) {
        if (m_meshEdgeFlags[i]) {
            out.emplace_back(m_meshPointIndices[i - 1], m_meshPointIndices[i]);
        }
    }
}

void Line::GetMeshEdgePickNames(std::int32_t base, std::vector<std::int32_t>& out) const
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    GetDrawnMeshEdges(edges);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        out.push_back(base + static_cast<std::int32_t>(i) + 1);
    }
}

bool Line::GetLengthLabelAnchor(const std::vector<Vec3>& positions, Vec3& anchor) const
{
    const std::size_t n = m_meshPointIndices.size();
    if (n < 2) {
        return false;
    }
    if (n % 2 == 1) {
        const std::uint32_t k = m_meshPointIndices[(n - 1) / 2];
        if (k >= positions.size()) {
            return false;
        }
        anchor = positions[k];
        return true;
    }
    const std::uint32_t a = m_meshPointIndices[n / 2 - 1];
    const std::uint32_t b = m_meshPointIndices[n / 2];
    if (a >= positions.size() || b >= positions.size()) {
        return false;
    }
    anchor = (positions[a] + positions[b]) * 0.5f;
    return true;
}

QString Line::FormatLengthLabel(const Mat3& transform, const MeshDrawContext& context) const
{
    const double length = static_cast<double>(GetArcLength(transform)) * static_cast<double>(context.unitScale);
    return QStringLiteral("%1").arg(length, 0, 'f', std::max(0, context.unitDecimals), QLatin1Char(' '));
}

Vec3 Line::MoveTowardEye(const Vec3& vertex, const Vec3& eye)
{
    const Vec3 d = eye - vertex;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length < 1e-5f) {
        return vertex + Vec3(1.0f, 0.0f, 0.0f);
    }
    return vertex + d * (1.0f / length);
}

bool Line::GetClothEdgeVertex(std::uint32_t k, const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                              const Mat4& view, bool twoSided, std::uint32_t backOffset, Vec3& out)
{
    std::uint64_t index = k;
    if (twoSided) {
        if (k >= normals.size()) {
            return false;
        }
        if (view.TransformVector(normals[k]).z <= 0.0f) {
            index += backOffset;
        }
    }
    if (index >= positions.size()) {
        return false;
    }
    out = MoveTowardEye(positions[index], view.InverseRigid().GetTranslation());
    return true;
}

void Line::DrawMeshEdges(const std::vector<Vec3>& positions, bool drawEndPoints, bool towardViewer,
                         const MeshDrawContext& context) const
{
    if (m_meshPointIndices.empty()) {
        return;
    }
    // Without a camera there is no viewer to move toward.
    const bool move = towardViewer && context.camera;
    const Vec3 shift = move ? context.camera->GetViewDirection() : Vec3();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    GetDrawnMeshEdges(edges);
    glBegin(GL_LINES);
    for (const auto& [a, b] : edges) {
        if (a < positions.size() && b < positions.size()) {
            LineMeshDrawVertex(positions[a] - shift);
            LineMeshDrawVertex(positions[b] - shift);
        }
    }
    glEnd();
    if (!drawEndPoints) {
        return;
    }
    const std::uint32_t first = m_meshPointIndices.front();
    const std::uint32_t last = m_meshPointIndices.back();
    SetGLPointSize(kLineMeshDrawEndPointSize, kLineMeshDraw3DMode);
    glBegin(GL_POINTS);
    for (const std::uint32_t k : {first, last}) {
        if (k < positions.size()) {
            LineMeshDrawVertex(positions[k]);
        }
    }
    glEnd();
}

void Line::DrawMeshEdgesOnCloth(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                                const Mat4& view, bool twoSided, std::uint32_t backOffset) const
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    GetDrawnMeshEdges(edges);
    glBegin(GL_LINES);
    for (const auto& [a, b] : edges) {
        Vec3 va;
        Vec3 vb;
        if (GetClothEdgeVertex(a, positions, normals, view, twoSided, backOffset, va)
            && GetClothEdgeVertex(b, positions, normals, view, twoSided, backOffset, vb)) {
            LineMeshDrawVertex(va);
            LineMeshDrawVertex(vb);
        }
    }
    glEnd();
}

void Line::DrawMeshEdgesForPicking(const std::vector<Vec3>& positions, std::int32_t base) const
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    GetDrawnMeshEdges(edges);
    std::vector<std::int32_t> names;
    GetMeshEdgePickNames(base, names);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& [a, b] = edges[i];
        PickingLoadName(static_cast<unsigned int>(names[i]));
        if (a < positions.size() && b < positions.size()) {
            glBegin(GL_LINES);
            LineMeshDrawVertex(positions[a]);
            LineMeshDrawVertex(positions[b]);
            glEnd();
        }
    }
}

void Line::DrawMeshStrip(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, bool twoSided) const
{
    if (m_meshPointIndices.empty() || !LineMeshDrawAllInside(m_meshPointIndices, positions.size())
        || !LineMeshDrawAllInside(m_meshPointIndices, normals.size())) {
        return;
    }
    if (twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vec3), positions.data());
    glNormalPointer(GL_FLOAT, sizeof(Vec3), normals.data());
    glDrawElements(GL_LINE_STRIP, static_cast<GLsizei>(m_meshPointIndices.size()), GL_UNSIGNED_INT,
                   m_meshPointIndices.data());
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glPopClientAttrib();
    glPopAttrib();
}

void Line::DrawMeshEdgesWithStyle(const std::vector<Vec3>& positions, const DisplayColor4& color, float width) const
{
    if (m_meshPointIndices.empty()) {
        return;
    }
    SetGLLineWidth(width, kLineMeshDraw3DMode);
    glColor4fv(color.data());
    DrawMeshEdges(positions, false, false, MeshDrawContext());
}

void Line::DrawHighlightedMeshEdges(const std::vector<Vec3>& positions, bool drawEndPoints, bool towardViewer,
                                    bool paletteHighlight, const MeshDrawContext& context) const
{
    if (paletteHighlight && context.paletteDialogRunning) {
        return;
    }
    if (paletteHighlight) {
        glColor4f(context.fabricHighlight[0], context.fabricHighlight[1], context.fabricHighlight[2], 1.0f);
    } else {
        glColor4fv(context.selected.data());
    }
    DrawMeshEdges(positions, drawEndPoints, towardViewer, context);
}

void Line::DrawMeshEndPoint(const std::vector<Vec3>& positions, const DisplayColor4& color, bool atStart,
                            const MeshDrawContext& context) const
{
    if (m_meshPointIndices.empty()) {
        return;
    }
    const std::uint32_t k = atStart ? m_meshPointIndices.front() : m_meshPointIndices.back();
    const std::shared_ptr<Point>& point = atStart ? m_startPoint : m_endPoint;
    if (k >= positions.size()) {
        return;
    }
    glColor4fv(color.data());
    if (point) {
        PickingLoadName(point->GetID());
        if (point->IsSelecting()) {
            glColor4fv(context.selecting.data());
        }
    }
    glBegin(GL_POINTS);
    LineMeshDrawVertex(positions[k]);
    glEnd();
}

void Line::DrawMeshEndPoints(const std::vector<Vec3>& positions, const DisplayColor4& color,
                             const MeshDrawContext& context) const
{
    DrawMeshEndPoint(positions, color, true, context);
    DrawMeshEndPoint(positions, color, false, context);
}

void Line::DrawMeshMarker(const std::vector<Vec3>& positions, const DisplayColor4& color, std::int32_t pixels, float t,
                          const MeshDrawContext& context) const
{
    if (m_meshPointIndices.empty() || !context.camera
        || !LineMeshDrawAllInside(m_meshPointIndices, positions.size())) {
        return;
    }
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    float ratio = 0.0f;
    const Vec3 position = GetMeshPolylinePosition3D(t, positions.data(), first, second, ratio, false);
    glColor4fv(color.data());
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    const float radius = context.camera->GetLengthOfPixelsAt(position, static_cast<float>(pixels));
    DrawGLSphere(radius, kLineMeshDrawSphereDivisions, kLineMeshDrawSphereDivisions, false);
    glPopMatrix();
}

void Line::DrawSmallMeshMarker(const std::vector<Vec3>& positions, const DisplayColor4& color, float t,
                               const MeshDrawContext& context) const
{
    DrawMeshMarker(positions, color, kLineMeshDrawSmallMarkerPixels, t, context);
}

void Line::DrawLengthLabel(const std::vector<Vec3>& positions, const Mat3& transform, Text& font,
                           const MeshDrawContext& context) const
{
    Vec3 anchor;
    if (!GetLengthLabelAnchor(positions, anchor)) {
        return;
    }
    font.DrawBitmapText(anchor.x, anchor.y, anchor.z, FormatLengthLabel(transform, context).toUtf8().toStdString());
}

} // namespace Tessaro
