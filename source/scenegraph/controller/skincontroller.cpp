#include "scenegraph/controller/skincontroller.h"

#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <GL/glew.h>

#include <cstdio>

namespace Tessaro {

namespace {
constexpr std::int32_t kSkinControllerType = ToCode(ElementTypeCode::SkinController);
constexpr float kDefaultSkinOffset = 3.0f;

void ReadIdArray(const TsMap& map, const char* key, std::vector<std::uint32_t>& ids)
{
    TsVariantArray values;
    if (!map.GetArray(key, values)) {
        return;
    }
    for (const TsVariant& value : values) {
        std::uint32_t id = 0;
        if (value.toUInt(id)) {
            ids.push_back(id);
        }
    }
}
} // namespace

SkinController::SkinController()
    : uiJointCount(0)
    , bBound(false)
    , fSkinOffset(kDefaultSkinOffset)
{
    enElementType = kSkinControllerType;
}

SkinController::~SkinController() = default;

std::shared_ptr<SkinController> SkinController::GetSharedSkinController()
{
    return LockSharedFromThis<SkinController>(this);
}

void SkinController::RenderShadow(std::shared_ptr<Transformer3D> camera, bool /*flag*/)
{
    camera.reset();
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT);
    glPopAttrib();
}

std::uint32_t SkinController::GetVertexCount() const
{
    return m_pShape ? m_pShape->GetVertexCount() : static_cast<std::uint32_t>(arrJointWeight.size());
}

void SkinController::SetJointCount(std::uint32_t count)
{
    uiJointCount = count;
    vecJoint.assign(count, {});
}

std::shared_ptr<Transformer3D> SkinController::GetJoint(std::uint32_t index) const
{
    return index < vecJoint.size() ? vecJoint[index].lock() : nullptr;
}

void SkinController::SetJoint(std::uint32_t index, const std::shared_ptr<Transformer3D>& joint)
{
    if (index < vecJoint.size()) {
        vecJoint[index] = joint;
    }
}

void SkinController::InitializeFrom(
    const std::shared_ptr<SkinController>& other, const std::shared_ptr<Transformer3D>& owner)
{
    if (!other) {
        return;
    }
    SetParent(owner);
    SetName(other->GetQStringName());
    vecRootJoint = other->vecRootJoint;
    uiJointCount = other->uiJointCount;
    vecJoint = other->vecJoint;
    arrJointWeight = other->arrJointWeight;
    m_pShape = other->m_pShape;
    m_wpSkinnedMesh = other->m_wpSkinnedMesh;
    bBound = other->bBound;
    fSkinOffset = other->fSkinOffset;
    bSimulating = other->bSimulating;
}

bool SkinController::BindMatMesh(const std::shared_ptr<MatMesh>& mesh)
{
    const std::shared_ptr<MatShape> owner = mesh ? mesh->GetMatShape() : nullptr;
    const std::shared_ptr<Shape> shape = owner ? owner->GetShape() : nullptr;
    if (!shape) {
        return false;
    }
    m_wpSkinnedMesh = mesh;
    m_pShape = shape;
    if (arrJointWeight.size() != shape->GetVertexCount()) {
        arrJointWeight.assign(shape->GetVertexCount(), JointWeight());
    }
    bBound = true;
    return true;
}

void SkinController::LoadLinkedUnderParent(
    const TsMap& map, ControllerTable* controllers, const NodeTable& nodes, const ShapeTable& shapes)
{
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    std::uint32_t savedId = 0;
    if (map.GetUInt("uiID", savedId) && controllers) {
        controllers->emplace(savedId, GetSharedController());
    }
    std::uint32_t shapeId = 0;
    map.GetUInt("uiShapeID", shapeId);
    const auto shape = shapes.find(shapeId);
    if (shape == shapes.end() || !shape->second) {
        std::fputs("Fail to make the Skin Controller\n", stdout);
        std::fflush(stdout);
        bBound = false;
        return;
    }
    m_pShape = shape->second;
    std::vector<std::uint32_t> rootIds;
    ReadIdArray(map, "arrRootJointIndexList", rootIds);
    for (std::uint32_t id : rootIds) {
        const auto found = nodes.find(id);
        if (found != nodes.end()) {
            vecRootJoint.push_back(found->second);
        }
    }
    std::uint32_t jointCount = 0;
    map.GetUInt("uiJointCount", jointCount);
    std::vector<std::uint32_t> jointIds;
    ReadIdArray(map, "arrJointIndexList", jointIds);
    // A count beyond the ids that are present would only make empty slots.
    if (jointCount > jointIds.size()) {
        jointCount = static_cast<std::uint32_t>(jointIds.size());
    }
    SetJointCount(jointCount);
    for (std::uint32_t j = 0; j < jointCount; ++j) {
        const auto found = nodes.find(jointIds[j]);
        if (found != nodes.end()) {
            vecJoint[j] = found->second;
        }
    }
    const std::uint32_t vertexCount = m_pShape->GetVertexCount();
    TsVariantList weights;
    if (vertexCount > 0 && map.GetList("listJointWeight", weights)) {
        arrJointWeight.assign(vertexCount, JointWeight());
        for (std::size_t i = 0; i < weights.Count() && i < vertexCount; ++i) {
            TsMap record;
            if (weights.At(i).toMap(record)) {
                arrJointWeight[i].Load(record);
            }
        }
    }
    bBound = true;
}

} // namespace Tessaro
