#include "scenegraph/rendershape/matshape.h"

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <GL/glew.h>

#include <cmath>
#include <utility>

namespace Tessaro {

namespace {
// Filled drawing; the render mode is the polygon mode.
constexpr std::int32_t kRenderModeFill = GL_FILL;
constexpr std::int32_t kDefaultShapeType = 4;
// The highlight overlay's colour (the theme's selection yellow, half opaque).
constexpr float kHighlightColour[4] = {1.0f, 1.0f, 0.0f, 0.5f};

GLenum PolygonModeOf(std::int32_t mode)
{
    return (mode == GL_POINT || mode == GL_LINE) ? static_cast<GLenum>(mode) : GLenum(GL_FILL);
}
} // namespace

std::shared_ptr<MatShape> MakeMatShape()
{
    return MakeSharedObject<MatShape>();
}

MatShape::MatShape()
    : enShapeType(kDefaultShapeType)
    , enRenderMode(kRenderModeFill)
    , iRenderFlag(0)
    , bMeshSmoothing(false)
    , uiVertexCountBeforeSmoothing(0)
{
    enElementType = ToCode(ElementTypeCode::MatShape);
}

MatShape::~MatShape() = default;

std::shared_ptr<MatShape> MatShape::GetSharedMatShape()
{
    return LockSharedFromThis<MatShape>(this);
}

void MatShape::SetShape(std::shared_ptr<Shape> shape)
{
    m_pShape = std::move(shape);
    if (m_pShape) {
        m_pShape->SetMatShape(GetSharedMatShape());
    }
}

void MatShape::AddMatMesh(const std::shared_ptr<MatMesh>& mesh)
{
    if (!mesh) {
        return;
    }
    listMatMesh.push_back(mesh);
    mesh->SetMatShape(GetSharedMatShape());
}

std::shared_ptr<MatMesh> MatShape::GetMatMeshAt(std::size_t index) const
{
    return index < listMatMesh.size() ? listMatMesh[index] : nullptr;
}

std::uint32_t MatShape::GetVertexCount() const
{
    return m_pShape ? m_pShape->GetVertexCount() : 0;
}

float MatShape::GetExtent(int axis) const
{
    Vec3 minimum;
    Vec3 maximum;
    if (!m_pShape || axis < 0 || axis > 2 || !m_pShape->GetBounds(minimum, maximum)) {
        return 1.0f;
    }
    const float extent = Library::GetInstance()->ConvertFromMillimetres(maximum[axis] - minimum[axis]);
    return std::trunc(extent * 1000.0f) / 1000.0f;
}

Vec3 MatShape::GetPosition()
{
    Vec3 minimum;
    Vec3 maximum;
    if (!m_pShape || !m_pShape->GetBounds(minimum, maximum)) {
        return {};
    }
    const Vec3 centre = (minimum + maximum) * 0.5f;
    const auto node = std::dynamic_pointer_cast<Transformer3D>(GetParent());
    return node ? node->GetWorldMatrix().TransformPoint(centre) : centre;
}

void MatShape::CopyFrom(const MatShape& other)
{
    enShapeType = other.enShapeType;
    enRenderMode = other.enRenderMode;
    iRenderFlag = other.iRenderFlag;
    SetName(other.GetQStringName());
    bVisible = other.bVisible;
    if (other.m_pShape) {
        auto shape = MakeSharedObject<Shape>();
        shape->CopyFrom(*other.m_pShape);
        SetShape(shape);
    } else {
        SetShape(nullptr);
    }
    listMatMesh.clear();
    for (const std::shared_ptr<MatMesh>& source : other.listMatMesh) {
        if (!source) {
            continue;
        }
        auto mesh = MakeSharedObject<MatMesh>();
        mesh->SetName(source->GetQStringName());
        mesh->SetMaterial(source->GetMaterial());
        AddMatMesh(mesh);
    }
}

void MatShape::Save(TsMap& map)
{
    if (!m_pShape) {
        return;
    }
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.Set("enShapeType", TsVariant(enShapeType));
    TsMap shapeMap;
    m_pShape->Save(shapeMap);
    shapeMap.Set("uiID", TsVariant(m_pShape->GetID()));
    map.Set("mapShape", TsVariant(shapeMap));
    map.Set("bMatShapeVisible", TsVariant(IsVisible()));
    map.Set("enRenderMode", TsVariant(enRenderMode));
    TsVariantArray types;
    TsVariantList meshes;
    for (const std::shared_ptr<MatMesh>& mesh : listMatMesh) {
        if (!mesh) {
            continue;
        }
        types.Append(TsVariant(std::uint32_t(0)));
        TsMap meshMap;
        mesh->Save(meshMap);
        meshes.Append(TsVariant(meshMap));
    }
    map.Set("arrayMatMeshType", TsVariant(types));
    map.Set("listMatMesh", TsVariant(meshes));
}

void MatShape::Load(const TsMap& map, ShapeTable& shapes, const QString& folder, const PatternList& patterns,
    int /*patternIndexOffset*/)
{
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    map.GetInt("enShapeType", enShapeType);
    TsMap shapeMap;
    if (map.GetMap("mapShape", shapeMap)) {
        auto shape = MakeSharedObject<Shape>();
        shape->LoadGeometry(shapeMap, patterns);
        std::uint32_t savedId = 0;
        shapeMap.GetUInt("uiID", savedId);
        shapes[savedId] = shape;
        SetShape(shape);
    }
    map.GetInt("enRenderMode", enRenderMode);
    TsVariantList meshes;
    if (map.GetList("listMatMesh", meshes)) {
        const std::shared_ptr<MatShape> self = GetSharedMatShape();
        for (const TsVariant& entry : meshes) {
            TsMap meshMap;
            if (!entry.toMap(meshMap)) {
                continue;
            }
            auto mesh = MakeSharedObject<MatMesh>();
            mesh->Load(meshMap, self, folder);
            listMatMesh.push_back(mesh);
        }
    }
}

void MatShape::DrawGeometry(bool withColour) const
{
    if (!m_pShape) {
        return;
    }
    const std::vector<Vec3>& positions = m_pShape->GetPositions();
    const std::vector<std::uint32_t>& indices = m_pShape->GetTriangleIndices();
    if (withColour) {
        const std::shared_ptr<MatMesh> first = GetMatMeshAt(0);
        if (const std::shared_ptr<Material> material = first ? first->GetMaterial() : nullptr) {
            const Vec4& colour = material->GetBaseColor();
            glColor4f(colour.x, colour.y, colour.z, colour.w);
        }
    }
    glBegin(GL_TRIANGLES);
    for (std::uint32_t index : indices) {
        const Vec3& p = positions[index];
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

void MatShape::Render(int /*renderPass*/, glShader* /*shader*/)
{
    if (!m_pShape || !IsVisible() || enRenderMode == 0) {
        return;
    }
    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, PolygonModeOf(enRenderMode));
    DrawGeometry(true);
    glPopAttrib();
}

void MatShape::RenderPicking(int /*renderPass*/, glShader* /*shader*/, int /*pickValue*/)
{
    if (!m_pShape || !IsVisible() || enRenderMode == 0) {
        return;
    }
    glPushAttrib(GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, PolygonModeOf(enRenderMode));
    DrawGeometry(false);
    glPopAttrib();
}

void MatShape::RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool /*flag*/, int /*value*/)
{
    node.reset();
    if (m_pShape && IsVisible()) {
        DrawGeometry(false);
    }
}

void MatShape::RenderShadow(std::shared_ptr<Transformer3D> camera, bool /*flag*/)
{
    camera.reset();
    if (m_pShape && IsVisible()) {
        DrawGeometry(false);
    }
}

void MatShape::RenderGeometryOnly()
{
    if (m_pShape && IsVisible()) {
        DrawGeometry(false);
    }
}

void MatShape::RenderHighlight()
{
    if (!m_pShape) {
        return;
    }
    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor4fv(kHighlightColour);
    for (std::size_t i = 0; i < std::max<std::size_t>(1, listMatMesh.size()); ++i) {
        DrawGeometry(false);
    }
    glPopAttrib();
}

bool MatShape::SetMeshSmoothing(bool smoothing)
{
    if (smoothing == bMeshSmoothing || !m_pShape) {
        return false;
    }
    Library::GetInstance()->SetProgress(QStringLiteral("Mesh Smoothing"), 0);
    if (!smoothing) {
        m_pShape->SetGeometry(m_smoothingBackupPositions, m_smoothingBackupIndices);
        m_smoothingBackupPositions.clear();
        m_smoothingBackupIndices.clear();
        mapSubdivision.clear();
        bMeshSmoothing = false;
        m_pShape->UpdateGeometry(true);
        return true;
    }
    m_smoothingBackupPositions = m_pShape->GetPositions();
    m_smoothingBackupIndices = m_pShape->GetTriangleIndices();
    uiVertexCountBeforeSmoothing = static_cast<std::uint32_t>(m_smoothingBackupPositions.size());
    std::vector<Vec3> positions = m_smoothingBackupPositions;
    std::vector<std::uint32_t> indices;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    std::map<std::uint32_t, std::vector<std::uint32_t>>& edgeOfVertex = mapSubdivision[0];
    edgeOfVertex.clear();
    auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        const auto found = midpoints.find(key);
        if (found != midpoints.end()) {
            return found->second;
        }
        const auto index = static_cast<std::uint32_t>(positions.size());
        positions.push_back((positions[a] + positions[b]) * 0.5f);
        midpoints.emplace(key, index);
        edgeOfVertex[index] = {key.first, key.second};
        return index;
    };
    for (std::size_t t = 0; t + 2 < m_smoothingBackupIndices.size(); t += 3) {
        const std::uint32_t a = m_smoothingBackupIndices[t];
        const std::uint32_t b = m_smoothingBackupIndices[t + 1];
        const std::uint32_t c = m_smoothingBackupIndices[t + 2];
        const std::uint32_t ab = midpoint(a, b);
        const std::uint32_t bc = midpoint(b, c);
        const std::uint32_t ca = midpoint(c, a);
        indices.insert(indices.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    m_pShape->SetGeometry(positions, indices);
    bMeshSmoothing = true;
    m_pShape->UpdateGeometry(true);
    return true;
}

} // namespace Tessaro
