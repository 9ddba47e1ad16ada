// Moving, rotating and scaling 3D nodes, and keeping glued nodes on their
// pattern triangles.
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/controller.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

namespace {
constexpr float kMinimumSizeMillimetres = 1.0f;
constexpr float kMaximumSizeMillimetres = 10000.0f;

Mat4 Translation(const Vec3& offset)
{
    Mat4 m;
    m.SetTranslation(offset);
    return m;
}

// Rotation about an axis that is not normalised: cos I + sin [a]x + (1 - cos) a a^T.
Mat3 AxisRotation3(const Vec3& axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    Mat3 r;
    r.At(0, 0) = c + t * axis.x * axis.x;
    r.At(0, 1) = t * axis.x * axis.y - s * axis.z;
    r.At(0, 2) = t * axis.x * axis.z + s * axis.y;
    r.At(1, 0) = t * axis.x * axis.y + s * axis.z;
    r.At(1, 1) = c + t * axis.y * axis.y;
    r.At(1, 2) = t * axis.y * axis.z - s * axis.x;
    r.At(2, 0) = t * axis.x * axis.z - s * axis.y;
    r.At(2, 1) = t * axis.y * axis.z + s * axis.x;
    r.At(2, 2) = c + t * axis.z * axis.z;
    return r;
}

Mat4 ToMat4(const Mat3& r)
{
    Mat4 m;
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            m.At(row, c) = r.At(row, c);
        }
    }
    return m;
}

Mat4 ScaleMatrix(float factor, int axis, bool thirdAxisUnscaled)
{
    Mat4 s;
    if (axis >= 0 && axis <= 2) {
        s.At(axis, axis) = factor;
    } else {
        s.At(0, 0) = factor;
        s.At(1, 1) = factor;
        s.At(2, 2) = thirdAxisUnscaled ? 1.0f : factor;
    }
    return s;
}

// The rotation part of the rigid inverse of P applied after the rotation
// part of M.
Vec3 IntoParentFrame(const Vec3& v, const Mat4& frame, const Mat4& parentGlobal)
{
    const Vec3 inFrame = frame.TransformVector(v);
    return parentGlobal.InverseRigid().TransformVector(inFrame);
}

// Plane frame with x along xAxis (normalised), y its left normal, z up, at
// origin.
Mat4 PlaneFrame(Vec2 xAxis, const Vec2& origin)
{
    NormalizeVec2(xAxis);
    Vec2 yAxis(-xAxis.y, xAxis.x);
    NormalizeVec2(yAxis);
    Mat4 m;
    m.At(0, 0) = xAxis.x;
    m.At(1, 0) = xAxis.y;
    m.At(0, 1) = yAxis.x;
    m.At(1, 1) = yAxis.y;
    m.At(2, 2) = 1.0f;
    m.SetTranslation(Vec3(origin.x, origin.y, 0.0f));
    return m;
}

// The direction turned by the 2D rotation matrix (linear part only).
Vec2 Turn(const Mat3& rotation, const Vec2& v)
{
    return rotation.TransformVector(v);
}
} // namespace

// --- Element and Transformer overrides -------------------------------------------

void Transformer3D::Transform(const Vec3& offset)
{
    const std::shared_ptr<Transformer3D> self = GetSharedTransformer3D();
    AvatarManager* avatars = Library::GetInstance()->GetAvatarManager();
    const std::shared_ptr<AvatarRoot> avatar = avatars->FindAvatarOf(self);
    const std::int32_t type = GetElementType();
    if (type == ToCode(ElementTypeCode::Joint) && avatars->GetPosingMode() == 1 && avatar
        && avatar->IsJointHandledByPosingSolver(self)) {
        avatar->MoveJointByPosingSolver(self, offset, Mat4::Identity(), false);
        return;
    }
    if (type == ToCode(ElementTypeCode::ZipperSliderNode) || type == ToCode(ElementTypeCode::ZipperPullerNode)) {
        // The zipper that owns the node moves its slider or puller; without a
        // zipper the node stays where it is.
    } else {
        Mat4 global = m4LtoW;
        global.SetTranslation(global.GetTranslation() + offset);
        WriteBackGlobal(global);
        if (avatar) {
            avatar->RefreshAfterMove();
        }
    }
    RecordGlueAfterMove();
}

void Transformer3D::RotateAroundAxis(const Vec3& axis, float angle, const Vec3& centre)
{
    const std::shared_ptr<Transformer3D> self = GetSharedTransformer3D();
    AvatarManager* avatars = Library::GetInstance()->GetAvatarManager();
    const std::shared_ptr<AvatarRoot> avatar = avatars->FindAvatarOf(self);
    const Mat4 rotation = ToMat4(AxisRotation3(axis, angle));
    const std::int32_t type = GetElementType();
    if (type == ToCode(ElementTypeCode::Joint) && avatars->GetPosingMode() == 1 && avatar
        && avatar->IsJointHandledByPosingSolver(self)) {
        avatar->MoveJointByPosingSolver(self, Vec3(), rotation, true);
        return;
    }
    if (type == ToCode(ElementTypeCode::ZipperSliderNode) || type == ToCode(ElementTypeCode::ZipperPullerNode)) {
        // A slider or puller node moves along its zipper only; it never turns.
        const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
        TS_ASSERT_RECOVER(editor && editor->FindZipperOf(self), return );
    } else {
        WriteBackGlobal(Translation(centre).Multiply(rotation).Multiply(Translation(-centre)).Multiply(m4LtoW));
        if (avatar) {
            avatar->RefreshAfterMove();
        }
    }
    RecordGlueAfterMove();
}

void Transformer3D::TransformGlobal(const Mat4& matrix)
{
    WriteBackGlobal(matrix.Multiply(m4LtoW));
}

void Transformer3D::ScaleInFrame(float factor, const Mat3& frame, int axis)
{
    Mat4 rotation;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            rotation.At(r, c) = m4LtoW.At(r, c);
        }
    }
    const Mat4 x = ToMat4(frame).Multiply(rotation.Inverse());
    const Mat4 s = ScaleMatrix(factor, axis, true);
    WriteBackGlobal(m4LtoW.Multiply(x).Multiply(s).Multiply(x.Inverse()));
}

void Transformer3D::DeselectTree()
{
    DeselectAndNotify();
    for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
        if (shape) {
            shape->Deselect();
        }
    }
    for (const std::shared_ptr<Controller>& controller : ControllerList(listController)) {
        if (controller) {
            controller->Deselect();
        }
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        child->DeselectTree();
    }
}

void Transformer3D::ResetAnimation()
{
    bMatrixChanged = false;
    if (const std::shared_ptr<Transformer> holder = parent.lock()) {
        holder->ResetAnimation();
    }
}

void Transformer3D::ResetAnimationTree()
{
    bMatrixChanged = false;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->ResetAnimationTree();
    }
}

void Transformer3D::SetEnableExportOBJ(bool enable)
{
    bEnableExportOBJ = enable;
}

void Transformer3D::SetGlueToOtherPatternPossible(bool possible)
{
    bGlueToOtherPatternPossible = possible;
}

void Transformer3D::SetMatrix(const Mat4& matrix)
{
    bool equal = true;
    for (int row = 0; row < 4 && equal; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (matrix.At(row, column) != m4Matrix.At(row, column)) {
                equal = false;
                break;
            }
        }
    }
    if (equal) {
        bMatrixChanged = false;
        return;
    }
    m4Matrix = matrix;
    bMatrixChanged = true;
}

void Transformer3D::RotateLocal(Vec3& axis, float angle, const Mat4& frame)
{
    axis = IntoParentFrame(axis, frame, GetParentGlobalMatrix());
    Mat3 upper;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            upper.At(r, c) = m4Matrix.At(r, c);
        }
    }
    const Mat3 turned = AxisRotation3(axis, angle).Multiply(upper);
    Mat4 matrix = m4Matrix;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            matrix.At(r, c) = turned.At(r, c);
        }
    }
    SetMatrix(matrix);
}

void Transformer3D::SetScale(const Vec3& centre, float factor, int axis)
{
    fScale = factor;
    if (axis == 3) {
        for (int each = 0; each < 3; ++each) {
            SetScale(centre, factor, each);
        }
        return;
    }
    const float extent = GetShapeExtent(axis);
    if (extent == 0.0f) {
        return;
    }
    const Library* library = Library::GetInstance();
    const float scaled = extent * factor;
    if (!(scaled > library->ConvertFromMillimetres(kMinimumSizeMillimetres)
            && scaled < library->ConvertFromMillimetres(kMaximumSizeMillimetres))) {
        fScale = 1.0f;
        return;
    }
    ScaleAroundPoint(centre, fScale, axis);
}

float Transformer3D::GetScale() const
{
    return fScale;
}

// --- Non-virtual transforms --------------------------------------------------------

void Transformer3D::WriteBackGlobal(const Mat4& global)
{
    SetMatrix(GetParentGlobalMatrix().Inverse().Multiply(global));
    UpdateGlobalMatrix();
}

void Transformer3D::ScaleGlobal(float factor, int axis)
{
    WriteBackGlobal(ScaleMatrix(factor, axis, false).Multiply(m4LtoW));
}

void Transformer3D::ScaleAroundPoint(const Vec3& centre, float factor, int axis)
{
    const Vec3 local = m4LtoW.Inverse().TransformPoint(centre);
    SetMatrix(
        m4Matrix.Multiply(Translation(local)).Multiply(ScaleMatrix(factor, axis, false)).Multiply(Translation(-local)));
    UpdateGlobalMatrix();
}

void Transformer3D::SetTranslation(const Vec3& position)
{
    Mat4 matrix = m4Matrix;
    matrix.SetTranslation(position);
    SetMatrix(matrix);
}

void Transformer3D::MoveLocal(Vec3& offset, const Mat4& frame)
{
    offset = IntoParentFrame(offset, frame, GetParentGlobalMatrix());
    Mat4 matrix = m4Matrix;
    matrix.SetTranslation(matrix.GetTranslation() + offset);
    SetMatrix(matrix);
}

void Transformer3D::SetGlobalPositionX(float value)
{
    const float target = Library::GetInstance()->ConvertToMillimetres(value);
    Transform(Vec3(target - GetWorldMatrix().m[12], 0.0f, 0.0f));
}

void Transformer3D::SetGlobalPositionY(float value)
{
    const float target = Library::GetInstance()->ConvertToMillimetres(value);
    Transform(Vec3(0.0f, target - GetWorldMatrix().m[13], 0.0f));
}

void Transformer3D::SetGlobalPositionZ(float value)
{
    const float target = Library::GetInstance()->ConvertToMillimetres(value);
    Transform(Vec3(0.0f, 0.0f, target - GetWorldMatrix().m[14]));
}

namespace {
void SetSizeAlong(Transformer3D& node, float size, int axis)
{
    const float extent = node.GetShapeExtent(axis);
    const float factor = size / extent;
    // A size of 0 (or an empty shape) is typed input, not a fault: nothing changes.
    if (factor == 0.0f || !std::isfinite(factor)) {
        return;
    }
    const Vec3 centre = node.GetCenter();
    if (node.GetLockAspectRatio()) {
        node.ScaleAroundPoint(centre, factor, 3);
        if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
            mainFrame->UpdatePropertyFromSelection();
            mainFrame->RefreshPropertyWidget();
            mainFrame->RefreshObjectBrowser();
        }
    } else {
        node.ScaleAroundPoint(centre, factor, axis);
    }
}
} // namespace

void Transformer3D::SetSizeX(float size)
{
    SetSizeAlong(*this, size, 0);
}

void Transformer3D::SetSizeY(float size)
{
    SetSizeAlong(*this, size, 1);
}

void Transformer3D::SetSizeZ(float size)
{
    SetSizeAlong(*this, size, 2);
}

void Transformer3D::SetScaleAllAxes(const Vec3& centre, float factor)
{
    for (int axis = 0; axis < 3; ++axis) {
        SetScale(centre, factor, axis);
    }
}

void Transformer3D::SetAccessoryTree(bool accessory)
{
    bAccessory = accessory;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->SetAccessoryTree(accessory);
        }
    }
}

// --- Glue ----------------------------------------------------------------------------

void Transformer3D::RecordGlueAfterMove()
{
    if (!IsGlueIndexValid()) {
        return;
    }
    const std::shared_ptr<Pattern> pattern = GetGluedPattern();
    m4LocalMatrixOnGluedPatternTriangle
        = pattern->GetTriangleFrameInverse3D(iGluedPatternTriangleIndex, v3GluedPatternTriangleABC).Multiply(m4LtoW);
}

std::shared_ptr<Element> Transformer3D::GlueTo(
    std::shared_ptr<Pattern> pattern, int triangleIndex, const Vec3& weights, GlueData& oldRecord)
{
    oldRecord = GetGlueData();
    if (!pattern) {
        uiGluedPatternID = 0;
        return Element::GetSharedPointer();
    }
    uiGluedPatternID = pattern->GetID();
    // A pattern outside the document still gives the frame; later lookups by
    // its id find nothing and leave the node where it is.
    TS_ASSERT_RECOVER(GetGluedPattern() != nullptr, (void)0);
    iGluedPatternTriangleIndex = triangleIndex;
    v3GluedPatternTriangleABC = weights;
    m4LocalMatrixOnGluedPatternTriangle = pattern->GetTriangleFrameInverse3D(triangleIndex, weights).Multiply(m4LtoW);
    const Mat3 inverseGlobal = pattern->GetGlobalInverseMatrix();
    v2LocalPositionOnGluedPattern = inverseGlobal.TransformPoint(pattern->GetMesh2DPosition(triangleIndex, weights));
    Vec2 edge = pattern->GetMesh2DPosition(triangleIndex, Vec3(0.0f, 1.0f, 0.0f))
        - pattern->GetMesh2DPosition(triangleIndex, Vec3(1.0f, 0.0f, 0.0f));
    NormalizeVec2(edge);
    edge = Turn(pattern->GetGlobalRotationInverseMatrix(), edge);
    NormalizeVec2(edge);
    v2LocalAxisXOnGluedPattern = edge;
    return Element::GetSharedPointer();
}

void Transformer3D::FollowGlue()
{
    if (!IsGlueIndexValid()) {
        return;
    }
    const std::shared_ptr<Pattern> pattern = GetGluedPattern();
    const Mat4 frame
        = pattern->GetTriangleFrameInverse3D(iGluedPatternTriangleIndex, v3GluedPatternTriangleABC).InverseRigid();
    WriteBackGlobal(frame.Multiply(m4LocalMatrixOnGluedPatternTriangle));
}

void Transformer3D::ReanchorGlue()
{
    const std::shared_ptr<Pattern> pattern = GetGluedPattern();
    if (!pattern) {
        return;
    }
    const Vec2 point = pattern->GetGlobalMatrix().TransformPoint(v2LocalPositionOnGluedPattern);
    std::int32_t triangle = iGluedPatternTriangleIndex;
    Vec3 weights = v3GluedPatternTriangleABC;
    pattern->FindTriangleAtPoint(point, triangle, weights, 0.000001f);
    iGluedPatternTriangleIndex = triangle;
    if (triangle < 0) {
        return;
    }
    v3GluedPatternTriangleABC = weights;
    const Vec2 edge = pattern->GetMesh2DPosition(triangle, Vec3(0.0f, 1.0f, 0.0f))
        - pattern->GetMesh2DPosition(triangle, Vec3(1.0f, 0.0f, 0.0f));
    const Mat4 newFrame = PlaneFrame(edge, pattern->GetMesh2DPosition(triangle, weights));
    Vec2 storedAxis = Turn(pattern->GetGlobalRotationMatrix(), v2LocalAxisXOnGluedPattern);
    NormalizeVec2(storedAxis);
    const Mat4 oldFrame = PlaneFrame(storedAxis, point);
    m4LocalMatrixOnGluedPatternTriangle
        = newFrame.InverseRigid().Multiply(oldFrame).Multiply(m4LocalMatrixOnGluedPatternTriangle);
    Vec2 axis = Turn(pattern->GetGlobalRotationInverseMatrix(), edge);
    NormalizeVec2(axis);
    v2LocalAxisXOnGluedPattern = axis;
    if (IsGlueIndexValid()) {
        FollowGlue();
    }
}

void Transformer3D::UpdateGluePosition2D()
{
    const std::shared_ptr<Pattern> pattern = GetGluedPattern();
    if (!pattern || iGluedPatternTriangleIndex < 0
        || static_cast<std::uint32_t>(iGluedPatternTriangleIndex) >= pattern->GetTriangleCount2D()) {
        return;
    }
    const Vec2 point = pattern->GetMesh2DPosition(iGluedPatternTriangleIndex, v3GluedPatternTriangleABC);
    v2LocalPositionOnGluedPattern = pattern->GetGlobalInverseMatrix().TransformPoint(point);
}

} // namespace Tessaro
