// The 3D node's data, global matrices, render shape and controller lists and
// queries.
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/controller.h"
#include "scenegraph/controller/jointweight.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matshape.h"

#include <algorithm>

namespace Tessaro {

namespace {
// The rotation of a matrix with its scale removed: the three columns are
// normalised, turned into a quaternion and back.
Mat3 RotationOf(const Mat4& matrix)
{
    return matrix.ToQuaternion().ToMat3();
}

bool HasTypeIn(const std::shared_ptr<SceneObject>& object, std::initializer_list<std::int32_t> types)
{
    if (!object) {
        return false;
    }
    return std::find(types.begin(), types.end(), object->GetElementType()) != types.end();
}
} // namespace

bool IsZipperPartType(const std::shared_ptr<SceneObject>& object)
{
    return HasTypeIn(object,
        {ToCode(ElementTypeCode::ZipperSlider), ToCode(ElementTypeCode::ZipperSliderNode),
            ToCode(ElementTypeCode::ZipperPullerNode), ToCode(ElementTypeCode::ZipperStopperNode)});
}

bool IsZipperSliderType(const std::shared_ptr<SceneObject>& object)
{
    return HasTypeIn(object,
        {ToCode(ElementTypeCode::ZipperSlider), ToCode(ElementTypeCode::ZipperSliderNode),
            ToCode(ElementTypeCode::ZipperPullerNode)});
}

bool IsZipperStopperType(const std::shared_ptr<SceneObject>& object)
{
    return HasTypeIn(object, {ToCode(ElementTypeCode::ZipperStopperNode)});
}

Transformer3D::Transformer3D()
    : bMatrixChanged(true)
    , bUseUnifiedAnimationMatrix(true)
    , bReflectAM(false)
    , bTransformerShapeRender(false)
    , bAccessory(false)
    , enAccessoryPart(0)
    , bEnableExportOBJ(true)
    , bLockAspectRatio(true)
    , fScale(1.0f)
    , v3JointScale(1.0f, 1.0f, 1.0f)
    , v3InverseParentJointScale(1.0f, 1.0f, 1.0f)
    , v3JointRotation(0.0f, 0.0f, 0.0f)
    , v3JointTranslation(0.0f, 0.0f, 0.0f)
    , v3SavedJointScale(1.0f, 1.0f, 1.0f)
    , v3SavedJointRotation(0.0f, 0.0f, 0.0f)
    , v3SavedJointTranslation(0.0f, 0.0f, 0.0f)
{
}

Transformer3D::Transformer3D(const QString& name)
    : Transformer3D()
{
    SetName(name.simplified());
}

Transformer3D::~Transformer3D()
{
    ClearMatShapesAndControllers();
}

// --- Queries -------------------------------------------------------------------

bool Transformer3D::IsGlueIndexValid()
{
    const std::shared_ptr<Pattern> pattern = GetGluedPattern();
    return pattern && iGluedPatternTriangleIndex >= 0
        && static_cast<std::uint32_t>(iGluedPatternTriangleIndex) < pattern->GetTriangleCount3D();
}

bool Transformer3D::IsGlueToOtherPatternPossible() const
{
    return bGlueToOtherPatternPossible;
}

std::shared_ptr<Pattern> Transformer3D::GetGluedPattern()
{
    return GlueData::GetGluedPattern();
}

Vec3 Transformer3D::GetPosition()
{
    return m4LtoW.GetTranslation();
}

Vec3 Transformer3D::GetCenter()
{
    Vec3 sum;
    int count = 0;
    for (const std::shared_ptr<SceneObject>& shape : listMatShape) {
        if (auto* matShape = dynamic_cast<MatShape*>(shape.get())) {
            sum += matShape->GetPosition();
            ++count;
        }
    }
    return count == 0 ? Vec3() : sum / static_cast<float>(count);
}

Vec3 Transformer3D::GetAxis(int axis)
{
    if (axis < 0 || axis > 3) {
        return {1.0f, 0.0f, 0.0f};
    }
    Vec3 column = m4LtoW.Column3(axis);
    NormalizeVec3(column);
    return column;
}

Vec3 Transformer3D::TransformDirection(const Vec3& direction)
{
    Vec3 turned = RotationOf(m4LtoW).Transform(direction);
    NormalizeVec3(turned);
    return turned;
}

Mat4 Transformer3D::GetWorldMatrix()
{
    return m4LtoW;
}

void Transformer3D::CollectSelected(std::vector<std::shared_ptr<Element>>& selected)
{
    if (IsSelected()) {
        selected.push_back(Element::GetSharedPointer());
    }
    for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
        if (shape) {
            shape->CollectSelected(selected);
        }
    }
    for (const std::shared_ptr<Controller>& controller : ControllerList(listController)) {
        if (controller) {
            controller->CollectSelected(selected);
        }
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        child->CollectSelected(selected);
    }
}

bool Transformer3D::HasAnimatedParent()
{
    if (bMatrixChanged) {
        return true;
    }
    const std::shared_ptr<Transformer> holder = parent.lock();
    return holder && holder->HasAnimatedParent();
}

bool Transformer3D::HasAnimatedChild()
{
    if (bMatrixChanged) {
        return true;
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (child->HasAnimatedChild()) {
            return true;
        }
    }
    return false;
}

bool Transformer3D::HasAnimatedRelative()
{
    return HasAnimatedParent() || HasAnimatedChild();
}

GlueData Transformer3D::GetGlueData() const
{
    return static_cast<const GlueData&>(*this);
}

void Transformer3D::SetGlueData(const GlueData& record)
{
    static_cast<GlueData&>(*this) = record;
}

Vec3 Transformer3D::GetLocalPosition() const
{
    return m4Matrix.GetTranslation();
}

Vec3 Transformer3D::GetGlobalPosition() const
{
    return m4LtoW.GetTranslation();
}

float Transformer3D::GetGlobalPositionX()
{
    return GetWorldMatrix().m[12];
}

float Transformer3D::GetGlobalPositionY()
{
    return GetWorldMatrix().m[13];
}

float Transformer3D::GetGlobalPositionZ()
{
    return GetWorldMatrix().m[14];
}

Mat4 Transformer3D::GetParentGlobalMatrix() const
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (const auto* node = dynamic_cast<const Transformer3D*>(holder.get())) {
        return node->m4LtoW;
    }
    return Mat4::Identity();
}

std::shared_ptr<Transformer> Transformer3D::GetSharedTransformer()
{
    return SharedFromThis();
}

std::shared_ptr<Transformer3D> Transformer3D::GetSharedTransformer3D()
{
    return LockSharedFromThis<Transformer3D>(this);
}

std::shared_ptr<Transformer> Transformer3D::GetChild(std::size_t index) const
{
    return index < listChildren.size() ? listChildren[index] : nullptr;
}

std::shared_ptr<Transformer3D> Transformer3D::FindZipperSliderRoot()
{
    const std::int32_t type = GetElementType();
    if (type == ToCode(ElementTypeCode::ZipperStopperNode)) {
        return GetSharedTransformer3D();
    }
    if (type != ToCode(ElementTypeCode::ZipperSlider) && type != ToCode(ElementTypeCode::ZipperSliderNode)
        && type != ToCode(ElementTypeCode::ZipperPullerNode)) {
        return {};
    }
    std::shared_ptr<Transformer3D> current = GetSharedTransformer3D();
    const std::int32_t sliderType = ToCode(ElementTypeCode::ZipperSlider);
    for (int step = 0; step < 2 && current && current->GetElementType() != sliderType; ++step) {
        current = std::dynamic_pointer_cast<Transformer3D>(current->GetParent());
    }
    if (current && current->GetElementType() == ToCode(ElementTypeCode::ZipperSlider)) {
        return current;
    }
    return {};
}

// --- Global matrix -------------------------------------------------------------

void Transformer3D::UpdateGlobalMatrix()
{
    PropagateGlobalMatrix(GetParentGlobalMatrix());
}

void Transformer3D::PropagateGlobalMatrix(const Mat4& parentGlobal)
{
    m4LtoW = parentGlobal.Multiply(m4Matrix);
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->PropagateGlobalMatrix(m4LtoW);
        }
    }
}

void Transformer3D::UpdateGlobalMatrixFromRoot()
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (auto* node = dynamic_cast<Transformer3D*>(holder.get())) {
        node->UpdateGlobalMatrixFromRoot();
        m4LtoW = node->m4LtoW.Multiply(m4Matrix);
    } else {
        m4LtoW = m4Matrix;
    }
}

void Transformer3D::ResetGlobalMatrix()
{
    m4LtoW = Mat4::Identity();
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->PropagateGlobalMatrix(Mat4::Identity());
        }
    }
}

Mat4 Transformer3D::GetEffectiveMatrix()
{
    const bool useUnified = bUseUnifiedAnimationMatrix;
    const bool reflect = bReflectAM;
    bReflectAM = false;
    if (useUnified) {
        return reflect ? m4UnifiedAnimationMatrix : m4Matrix;
    }
    if (!listAnimationMatrix.empty()) {
        Mat4 product;
        for (const Mat4& matrix : listAnimationMatrix) {
            product = product.Multiply(matrix);
        }
        return product;
    }
    return m4Matrix;
}

// --- Render shapes and controllers ---------------------------------------------

void Transformer3D::AddMatShape(const std::shared_ptr<SceneObject>& shape)
{
    if (!shape) {
        return;
    }
    listMatShape.push_back(shape);
    shape->SetParent(SharedFromThis());
}

bool Transformer3D::RemoveMatShape(const std::shared_ptr<SceneObject>& shape)
{
    if (!shape) {
        return false;
    }
    const auto found = std::find(listMatShape.begin(), listMatShape.end(), shape);
    if (found == listMatShape.end()) {
        return false;
    }
    (*found)->SetParent(nullptr);
    listMatShape.erase(found);
    return true;
}

std::size_t Transformer3D::RemoveMatShapesOfType(std::int32_t type)
{
    std::size_t removed = 0;
    SceneObjectList kept;
    for (const std::shared_ptr<SceneObject>& shape : listMatShape) {
        if (shape && shape->GetElementType() == type) {
            shape->SetParent(nullptr);
            ++removed;
        } else {
            kept.push_back(shape);
        }
    }
    listMatShape.swap(kept);
    return removed;
}

void Transformer3D::RemoveAllMatShapes()
{
    for (const std::shared_ptr<SceneObject>& shape : listMatShape) {
        if (shape) {
            shape->SetParent(nullptr);
        }
    }
    listMatShape.clear();
}

void Transformer3D::AddController(const std::shared_ptr<Controller>& controller)
{
    if (!controller) {
        return;
    }
    listController.push_back(controller);
    controller->SetParent(SharedFromThis());
}

void Transformer3D::RemoveController(const std::shared_ptr<Controller>& controller)
{
    if (!controller) {
        return;
    }
    const auto found = std::find(listController.begin(), listController.end(), controller);
    if (found == listController.end()) {
        return;
    }
    (*found)->SetParent(nullptr);
    listController.erase(found);
}

void Transformer3D::RemoveAllControllers()
{
    for (const std::shared_ptr<Controller>& controller : listController) {
        if (controller) {
            controller->SetParent(nullptr);
        }
    }
    listController.clear();
}

void Transformer3D::ClearMatShapesAndControllers()
{
    for (std::unique_ptr<std::vector<JointWeight>>& backup : listSkinWeightBackup) {
        backup.reset();
    }
    RemoveAllMatShapes();
    RemoveAllControllers();
}

// --- Children ------------------------------------------------------------------

void Transformer3D::RemoveAllChildren()
{
    // Children may reach the pattern editor while they go; keep it alive.
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    // Walk a copy: every child is visited once whatever a child does to the
    // list, and a zipper slider keeps its own children.
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        if (!child) {
            continue;
        }
        child->SetParent(nullptr);
        if (child->GetElementType() != ToCode(ElementTypeCode::ZipperSlider)) {
            child->RemoveAllChildren();
        }
    }
    listChildren.clear();
}

void Transformer3D::DestroyTree(std::shared_ptr<Transformer3D>& holder)
{
    if (!holder) {
        return;
    }
    holder->RemoveAllChildren();
    holder->DetachFromParent();
    holder->ClearMatShapesAndControllers();
    holder.reset();
}

} // namespace Tessaro
