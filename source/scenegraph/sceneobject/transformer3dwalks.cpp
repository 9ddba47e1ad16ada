// Walks over 3D trees, copies of trees and poses, lookups by name and id, and
// the reference-pose queries.
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/avatar/clothjoint.h"
#include "scenegraph/avatar/joint.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/geometry/mathconstants.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "utility/textcodec.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaro {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr std::int32_t kShapeTypeSkippedInClones = 5;

Transformer3D* As3D(const std::shared_ptr<Transformer>& node)
{
    return dynamic_cast<Transformer3D*>(node.get());
}

std::shared_ptr<Transformer3D> Shared3D(const std::shared_ptr<Transformer>& node)
{
    return std::dynamic_pointer_cast<Transformer3D>(node);
}

std::shared_ptr<Transformer3D> MakeNodeForType(std::int32_t type)
{
    if (type == ToCode(ElementTypeCode::Joint)) {
        return MakeSharedObject<Joint>();
    }
    return MakeSharedObject<Transformer3D>();
}
} // namespace

// --- Render shapes -----------------------------------------------------------------

void Transformer3D::CollectAccessoryMatShapes(
    std::vector<std::shared_ptr<MatShape>>& shapes, bool onlyVisible, std::int32_t accessoryPart)
{
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectAccessoryMatShapes(shapes, onlyVisible, accessoryPart);
        }
    }
    if (!bAccessory || (accessoryPart != 0 && accessoryPart != enAccessoryPart)) {
        return;
    }
    AvatarManager* avatars = Library::GetInstance()->GetAvatarManager();
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto shape = std::dynamic_pointer_cast<MatShape>(entry);
        if (!shape) {
            continue;
        }
        if (onlyVisible) {
            const std::shared_ptr<Transformer3D> owner = avatars->FindShapeOwner(shape);
            if (!shape->IsVisible() || !owner || !owner->IsVisible()) {
                continue;
            }
        }
        shapes.push_back(shape);
    }
}

void Transformer3D::CollectMatShapesById(
    std::map<std::uint32_t, std::shared_ptr<MatShape>>& shapes, bool onlyExportable)
{
    if (!onlyExportable || bEnableExportOBJ) {
        for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
            if (const auto shape = std::dynamic_pointer_cast<MatShape>(entry)) {
                shapes[shape->GetID()] = shape;
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectMatShapesById(shapes, onlyExportable);
        }
    }
}

void Transformer3D::CollectNonAccessoryMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes)
{
    if (bAccessory) {
        return;
    }
    CollectOwnMatShapes(shapes);
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectNonAccessoryMatShapes(shapes);
        }
    }
}

void Transformer3D::CollectSceneMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes)
{
    std::vector<std::shared_ptr<Transformer3D>> stack;
    stack.push_back(GetSharedTransformer3D());
    while (!stack.empty()) {
        const std::shared_ptr<Transformer3D> node = stack.back();
        stack.pop_back();
        if (!node || node->bAccessory || dynamic_cast<AvatarRoot*>(node.get())) {
            continue;
        }
        node->CollectOwnMatShapes(shapes);
        for (const std::shared_ptr<Transformer>& child : node->listChildren) {
            if (auto child3D = Shared3D(child)) {
                stack.push_back(child3D);
            }
        }
    }
}

void Transformer3D::CollectOwnMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes)
{
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        if (const auto shape = std::dynamic_pointer_cast<MatShape>(entry)) {
            shapes.push_back(shape);
        }
    }
}

void Transformer3D::CollectShapesById(std::map<std::uint32_t, std::shared_ptr<Shape>>& shapes)
{
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto* matShape = dynamic_cast<const MatShape*>(entry.get());
        if (const std::shared_ptr<Shape> shape = matShape ? matShape->GetShape() : nullptr) {
            shapes[shape->GetID()] = shape;
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectShapesById(shapes);
        }
    }
}

std::shared_ptr<MatShape> Transformer3D::FindFirstRenderableMatShape()
{
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto shape = std::dynamic_pointer_cast<MatShape>(entry);
        if (shape && shape->GetVertexCount() >= 1 && !shape->GetMatMeshList().empty()) {
            return shape;
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            if (std::shared_ptr<MatShape> found = node->FindFirstRenderableMatShape()) {
                return found;
            }
        }
    }
    return {};
}

bool Transformer3D::HasNoBlendedMaterial(bool skipShapeType5)
{
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto* shape = dynamic_cast<const MatShape*>(entry.get());
        if (!shape || (skipShapeType5 && shape->GetShapeType() == kShapeTypeSkippedInClones)) {
            continue;
        }
        for (const std::shared_ptr<MatMesh>& mesh : shape->GetMatMeshList()) {
            const std::shared_ptr<Material> material = mesh ? mesh->GetMaterial() : nullptr;
            if (material && material->IsTransparent() && !material->IsInvisible()) {
                return false;
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child); node && !node->HasNoBlendedMaterial(skipShapeType5)) {
            return false;
        }
    }
    return true;
}

float Transformer3D::GetShapeExtent(int axis)
{
    float extent = 1.0f;
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto* shape = dynamic_cast<const MatShape*>(entry.get());
        if (shape && shape->GetElementType() == ToCode(ElementTypeCode::MatShape)) {
            extent = std::max(extent, shape->GetExtent(axis));
        }
    }
    return extent;
}

// --- Nodes and tables --------------------------------------------------------------

void Transformer3D::CollectAllTransformers(std::vector<std::shared_ptr<Transformer>>& nodes)
{
    nodes.push_back(GetSharedTransformer());
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectAllTransformers(nodes);
        }
    }
}

void Transformer3D::CollectNonAccessoryTransformers(std::vector<std::shared_ptr<Transformer>>& nodes)
{
    if (!bAccessory) {
        nodes.push_back(GetSharedTransformer());
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectNonAccessoryTransformers(nodes);
        }
    }
}

void Transformer3D::CollectJoints(std::vector<std::shared_ptr<Transformer>>& joints)
{
    std::vector<std::shared_ptr<Transformer>> nodes;
    CollectNonAccessoryTransformers(nodes);
    for (const std::shared_ptr<Transformer>& node : nodes) {
        if (node && node->GetElementType() == ToCode(ElementTypeCode::Joint)) {
            joints.push_back(node);
        }
    }
}

void Transformer3D::CollectAccessoryRoots(std::vector<std::shared_ptr<Transformer>>& roots)
{
    if (bAccessory) {
        roots.push_back(GetSharedTransformer());
        return;
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectAccessoryRoots(roots);
        }
    }
}

namespace {
void CollectSkinControllersOnce(Transformer3D& node, std::vector<std::shared_ptr<SkinController>>& controllers,
    std::set<const SkinController*>& seen)
{
    for (const std::shared_ptr<Controller>& controller : node.GetControllers()) {
        if (auto skin = std::dynamic_pointer_cast<SkinController>(controller)) {
            if (seen.insert(skin.get()).second) {
                controllers.push_back(skin);
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : node.GetChildren()) {
        if (auto* child3D = dynamic_cast<Transformer3D*>(child.get())) {
            CollectSkinControllersOnce(*child3D, controllers, seen);
        }
    }
}
} // namespace

void Transformer3D::CollectSkinControllers(std::vector<std::shared_ptr<SkinController>>& controllers)
{
    std::set<const SkinController*> seen;
    CollectSkinControllersOnce(*this, controllers, seen);
}

void Transformer3D::CollectByName(std::map<QString, std::shared_ptr<Transformer>>& nodes)
{
    // The key goes through the local 8-bit encoding, as stored names do.
    const QByteArray local = TextCodec::ToLocal8Bit(GetQStringName());
    nodes[QString::fromUtf8(local)] = GetSharedTransformer();
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectByName(nodes);
        }
    }
}

void Transformer3D::CollectLocalMatrices(std::map<std::shared_ptr<Transformer>, Mat4>& matrices)
{
    matrices[GetSharedTransformer()] = m4Matrix;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CollectLocalMatrices(matrices);
        }
    }
}

void Transformer3D::MarkNodesById(
    std::vector<bool>& flags, const std::vector<std::uint32_t>& ids, bool inherited, bool useRuntimeId)
{
    if (!bAccessory) {
        flags.push_back(inherited);
    }
    const std::uint32_t id = useRuntimeId ? uiID : uiSelfID;
    const bool matched = std::find(ids.begin(), ids.end(), id) != ids.end();
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->MarkNodesById(flags, ids, matched || inherited, useRuntimeId);
        }
    }
}

void Transformer3D::MarkNodesById(std::vector<bool>& flags, std::uint32_t id, bool inherited, bool useRuntimeId)
{
    MarkNodesById(flags, std::vector<std::uint32_t> {id}, inherited, useRuntimeId);
}

std::shared_ptr<Transformer3D> Transformer3D::FindChildByName(const QString& name)
{
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (child->GetQStringName() == name) {
            return Shared3D(child);
        }
        if (auto* node = As3D(child)) {
            if (std::shared_ptr<Transformer3D> found = node->FindChildByName(name)) {
                return found;
            }
        }
    }
    return {};
}

void Transformer3D::IsSameHierarchy(const std::shared_ptr<Transformer3D>& other, bool& result)
{
    if (!other) {
        return;
    }
    std::vector<std::shared_ptr<Transformer3D>> children;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto node = Shared3D(child);
        if (!node || !node->bAccessory) {
            children.push_back(node);
        }
    }
    if (children.size() != other->listChildren.size()) {
        result = false;
        return;
    }
    for (std::size_t k = 0; k < children.size(); ++k) {
        if (children[k]) {
            children[k]->IsSameHierarchy(Shared3D(other->listChildren[k]), result);
        }
    }
}

// --- Copies and poses --------------------------------------------------------------

void Transformer3D::CloneTree(const std::shared_ptr<Transformer>& parentNode, bool skipShapeType5)
{
    auto clone = MakeSharedObject<Transformer3D>();
    clone->SetMatrix(m4Matrix);
    for (const std::shared_ptr<SceneObject>& entry : listMatShape) {
        const auto* source = dynamic_cast<const MatShape*>(entry.get());
        if (!source) {
            continue;
        }
        if (skipShapeType5 && source->GetShapeType() == kShapeTypeSkippedInClones) {
            clone->ClearMatShapesAndControllers();
            return;
        }
        std::shared_ptr<MatShape> copy = MakeMatShape();
        copy->CopyFrom(*source);
        clone->AddMatShape(copy);
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = As3D(child)) {
            node->CloneTree(clone, skipShapeType5);
        }
    }
    if (parentNode) {
        parentNode->AddChild(clone);
    }
}

void Transformer3D::CopyHierarchy(const std::shared_ptr<Transformer3D>& source,
    const std::shared_ptr<Transformer>& parentNode,
    std::map<std::shared_ptr<Transformer3D>, std::shared_ptr<Transformer3D>>* table)
{
    if (!source) {
        return;
    }
    const std::shared_ptr<Transformer3D> self = GetSharedTransformer3D();
    if (table) {
        (*table)[source] = self;
    }
    SetName(source->GetQStringName());
    SetMatrix(source->m4Matrix);
    bAccessory = source->bAccessory;
    enElementType = source->GetElementType();
    if (parentNode) {
        parentNode->AddChild(self);
    } else {
        UpdateGlobalMatrix();
    }
    uiSelfID = source->GetID();
    for (const std::shared_ptr<Transformer>& child : source->listChildren) {
        auto child3D = Shared3D(child);
        if (!child3D || child3D->bAccessory) {
            continue;
        }
        MakeNodeForType(child3D->GetElementType())->CopyHierarchy(child3D, self, table);
    }
}

void Transformer3D::CopyHierarchyUnderSourceParent(const std::shared_ptr<Transformer3D>& source)
{
    CopyHierarchy(source, source ? source->GetParent() : nullptr, nullptr);
}

void Transformer3D::CreateHierarchyCopy(std::shared_ptr<Transformer3D>& out)
{
    if (out) {
        return;
    }
    const std::int32_t type = GetElementType();
    std::shared_ptr<Transformer3D> root = MakeNodeForType(type);
    root->SetElementType(type);
    root->SetName(GetQStringName());
    root->SetMatrix(m4Matrix);
    root->uiSelfID = uiID;
    root->bAccessory = bAccessory;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto child3D = Shared3D(child);
        if (!child3D || child3D->bAccessory) {
            continue;
        }
        MakeNodeForType(type)->CopyHierarchy(child3D, root, nullptr);
    }
    out = root;
}

void Transformer3D::CopyLocalMatrices(const std::shared_ptr<Transformer3D>& source)
{
    if (!source) {
        return;
    }
    SetMatrix(source->m4Matrix);
    const std::size_t count = std::min(source->listChildren.size(), listChildren.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* node = As3D(listChildren[i])) {
            node->CopyLocalMatrices(Shared3D(source->listChildren[i]));
        }
    }
}

void Transformer3D::CopyRotations(const std::shared_ptr<Transformer3D>& source)
{
    if (!source) {
        return;
    }
    source->m4Matrix.ToQuaternion().ToMat4Rotation(m4Matrix);
    const std::size_t count = std::min(source->listChildren.size(), listChildren.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* node = As3D(listChildren[i])) {
            node->CopyRotations(Shared3D(source->listChildren[i]));
        }
    }
}

void ApplyRelativePose(const std::shared_ptr<Transformer3D>& a, const std::shared_ptr<Transformer3D>& b,
    const std::shared_ptr<Transformer3D>& c, const std::shared_ptr<Transformer3D>& d)
{
    if (!a || !b || !c || !d) {
        return;
    }
    Mat4 m = b->GetMatrix().Multiply(a->GetMatrix().Inverse()).Multiply(a->GetMatrix());
    m.SetTranslation(d->GetMatrix().GetTranslation());
    c->SetMatrix(m);
    const std::size_t count = std::min(d->GetChildren().size(), c->GetChildren().size());
    for (std::size_t i = 0; i < count; ++i) {
        // The caller keeps A and B at least as wide as C and D.
        const auto childA = std::dynamic_pointer_cast<Transformer3D>(a->GetChild(i));
        const auto childB = std::dynamic_pointer_cast<Transformer3D>(b->GetChild(i));
        ApplyRelativePose(childA, childB, std::dynamic_pointer_cast<Transformer3D>(c->GetChild(i)),
            std::dynamic_pointer_cast<Transformer3D>(d->GetChild(i)));
    }
}

void Transformer3D::ReleaseClothJoints()
{
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        if (!child || child->GetElementType() != ToCode(ElementTypeCode::ClothJoint)) {
            continue;
        }
        RemoveChild(child);
        if (auto clothJoint = std::dynamic_pointer_cast<ClothJoint>(child)) {
            if (const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor()) {
                editor->AddClothJoint(clothJoint);
            }
            clothJoint->Rescale(Vec3(1.0f, 1.0f, 1.0f));
            clothJoint->PropagateGlobalMatrix(Mat4::Identity());
        }
    }
}

void Transformer3D::Initialize(std::int32_t typeCode, const QString& name, const Mat4& matrix)
{
    enElementType = typeCode;
    SetName(name);
    SetMatrix(matrix);
}

// --- Reference pose and angles -------------------------------------------------------

namespace {
std::shared_ptr<Transformer3D> FindReferenceNode(Transformer3D& node)
{
    const std::shared_ptr<AvatarRoot> avatar
        = Library::GetInstance()->GetAvatarManager()->FindAvatarOf(node.GetSharedTransformer3D());
    const std::shared_ptr<Transformer3D> reference = avatar ? avatar->GetJointRoot() : nullptr;
    if (!reference) {
        return {};
    }
    std::map<QString, std::shared_ptr<Transformer>> byName;
    reference->CollectByName(byName);
    const auto found = byName.find(node.GetQStringName());
    return found == byName.end() ? nullptr : std::dynamic_pointer_cast<Transformer3D>(found->second);
}
} // namespace

Mat4 Transformer3D::GetReferenceLocalMatrix()
{
    const std::shared_ptr<Transformer3D> reference = FindReferenceNode(*this);
    return reference ? reference->m4Matrix : Mat4::Identity();
}

float Transformer3D::GetAngleToReference()
{
    const std::shared_ptr<Transformer3D> reference = FindReferenceNode(*this);
    if (!reference) {
        return 0.0f;
    }
    const float dot = Dot(m4Matrix.Column3(0), reference->m4Matrix.Column3(0));
    return std::acos(dot) * 180.0f / kPi;
}

void Transformer3D::RebuildJointAndRefreshPicking()
{
    RebuildJointMatrix();
    // The 3D view refreshes its picking tool here once views exist.
}

Vec3 EulerAnglesFromFrame(const Vec3& d, const Vec3& u, const Vec3& w)
{
    return {std::asin(d.y), std::atan2(-d.x, -d.z), kHalfPi - std::atan2(u.y, w.y)};
}

namespace {
void ForwardAngles(const Vec3& d, float& x, float& y)
{
    y = std::atan2(-d.x, -d.z);
    x = std::asin(d.y);
    if (d.z > 0.0f) {
        if (y > 0.0f) {
            y -= kPi;
        } else if (y < 0.0f) {
            y += kPi;
        }
        if (std::abs(y) < 1.570796f) {
            if (x > 0.0f) {
                x = kPi - x;
            } else if (x < 0.0f) {
                x = -kPi - x;
            }
        }
    }
}
} // namespace

Vec3 EulerAnglesFromForward(const Vec3& d, const Vec3& u)
{
    float x = 0.0f;
    float y = 0.0f;
    ForwardAngles(d, x, y);
    if (d.z * u.y > 0.0f) {
        return {-x, -y, kPi};
    }
    return {x, y, 0.0f};
}

Vec3 EulerAnglesFromFrameWrapped(const Vec3& d, const Vec3& u, const Vec3& w)
{
    float x = 0.0f;
    float y = 0.0f;
    ForwardAngles(d, x, y);
    if (d.z * u.y > 0.0f) {
        return {-x, -y, kPi};
    }
    return {x, y, kHalfPi - std::atan2(u.y, w.y)};
}

} // namespace Tessaro
