// Joint edits of the joint page and the animation matrices of motions.
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/library.h"
#include "scenegraph/undo/unreeditavatarjoint.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <cmath>

namespace Tessaro {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;

Mat4 RotationAbout(int axis, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    Mat4 m;
    m.At(a, a) = c;
    m.At(a, b) = -s;
    m.At(b, a) = s;
    m.At(b, b) = c;
    return m;
}

Mat4 Scale(const Vec3& s)
{
    Mat4 m;
    m.SetScale(s);
    return m;
}
} // namespace

void Transformer3D::SetJointScaleX(float value)
{
    v3JointScale.x = value;
    PropagateJointScale();
}

void Transformer3D::SetJointScaleY(float value)
{
    v3JointScale.y = value;
    PropagateJointScale();
}

void Transformer3D::SetJointScaleZ(float value)
{
    v3JointScale.z = value;
    PropagateJointScale();
}

void Transformer3D::SetJointRotationX(float value)
{
    v3JointRotation.x = value;
}

void Transformer3D::SetJointRotationY(float value)
{
    v3JointRotation.y = value;
}

void Transformer3D::SetJointRotationZ(float value)
{
    v3JointRotation.z = value;
}

void Transformer3D::SetJointTranslationX(float value)
{
    v3JointTranslation.x = value;
}

void Transformer3D::SetJointTranslationY(float value)
{
    v3JointTranslation.y = value;
}

void Transformer3D::SetJointTranslationZ(float value)
{
    v3JointTranslation.z = value;
}

void Transformer3D::EditJointScaleX(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointScaleX(value);
}

void Transformer3D::EditJointScaleY(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointScaleY(value);
}

void Transformer3D::EditJointScaleZ(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointScaleZ(value);
}

void Transformer3D::EditJointRotationX(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointRotationX(value);
}

void Transformer3D::EditJointRotationY(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointRotationY(value);
}

void Transformer3D::EditJointRotationZ(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointRotationZ(value);
}

void Transformer3D::EditJointTranslationX(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointTranslationX(value);
}

void Transformer3D::EditJointTranslationY(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointTranslationY(value);
}

void Transformer3D::EditJointTranslationZ(float value, UnReMultipleOperations& record)
{
    RecordJointEdit(record);
    SetJointTranslationZ(value);
}

void Transformer3D::StoreJointEditState()
{
    m4SavedMatrix = m4Matrix;
    v3SavedJointScale = v3JointScale;
    v3SavedJointRotation = v3JointRotation;
    v3SavedJointTranslation = v3JointTranslation;
}

void Transformer3D::RecordJointEdit(UnReMultipleOperations& record)
{
    record.AddOperation(std::make_unique<UnReEditAvatarJoint>(nullptr,
        GetSharedTransformer3D(), m4SavedMatrix, v3SavedJointScale, v3SavedJointRotation, v3SavedJointTranslation));
}

void Transformer3D::RebuildJointMatrix()
{
    const Mat4 reference = GetReferenceLocalMatrix();
    Mat4 base = reference;
    base.SetTranslation(Vec3());
    Mat4 translation;
    translation.SetTranslation(reference.GetTranslation() + v3JointTranslation);
    const Mat4 matrix = translation.Multiply(RotationAbout(0, v3JointRotation.x * kRadiansPerDegree))
                            .Multiply(RotationAbout(1, v3JointRotation.y * kRadiansPerDegree))
                            .Multiply(RotationAbout(2, v3JointRotation.z * kRadiansPerDegree))
                            .Multiply(Scale(v3InverseParentJointScale))
                            .Multiply(Scale(v3JointScale))
                            .Multiply(base);
    SetMatrix(matrix);
    UpdateGlobalMatrix();
}

void Transformer3D::PropagateJointScale()
{
    const Vec3 inverse(1.0f / v3JointScale.x, 1.0f / v3JointScale.y, 1.0f / v3JointScale.z);
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->v3InverseParentJointScale = inverse;
        }
    }
}

void Transformer3D::RebuildChildJoints()
{
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->RebuildJointMatrix();
        }
    }
}

void Transformer3D::SetAnimationMatrix(std::uint32_t index, const Mat4& matrix, bool unified)
{
    bReflectAM = true;
    if (unified) {
        m4UnifiedAnimationMatrix = matrix;
        bUseUnifiedAnimationMatrix = true;
        return;
    }
    bUseUnifiedAnimationMatrix = false;
    if (index < listAnimationMatrix.size()) {
        listAnimationMatrix[index] = matrix;
        return;
    }
    listAnimationMatrix.resize(index, Mat4::Identity());
    listAnimationMatrix.push_back(matrix);
}

void Transformer3D::ResetAnimationMatrices()
{
    for (Mat4& matrix : listAnimationMatrix) {
        matrix = Mat4::Identity();
    }
}

void Transformer3D::ApplyAnimation(const std::map<QString, Mat4>& referenceMatrices,
    const std::map<QString, std::shared_ptr<Transformer3D>>& nodes, const std::shared_ptr<AvatarRoot>& avatar)
{
    if (!bReflectAM) {
        return;
    }
    bReflectAM = false;
    Mat4 m = m4Matrix;
    if (bUseUnifiedAnimationMatrix) {
        m = m4UnifiedAnimationMatrix;
    } else if (!listAnimationMatrix.empty()) {
        m = Mat4::Identity();
        for (const Mat4& matrix : listAnimationMatrix) {
            m = m.Multiply(matrix);
        }
    }
    if (avatar && (avatar->IsNumberedAvatar() || avatar->IsModularAvatar()) && avatar->IsApplyAvatarScale()) {
        const QString name = GetQStringName();
        if (avatar->IsModularAvatar() && !avatar->IsKeepMotionUnmapped()) {
            const auto reference = referenceMatrices.find(name);
            if (reference != referenceMatrices.end()) {
                const Mat4 k = m.Multiply(reference->second.Inverse());
                const auto node = nodes.find(name);
                if (node != nodes.end() && node->second) {
                    const Vec3 translation = m.GetTranslation();
                    m = k.Multiply(node->second->m4Matrix);
                    m.SetTranslation(translation);
                }
            }
        }
        if (uiID >= avatar->GetPelvisID()) {
            if (uiID == avatar->GetPelvisID()) {
                UpdateGlobalMatrixFromRoot();
                const Mat4 p = GetParentGlobalMatrix();
                const Vec3 world = p.TransformPoint(m.GetTranslation()) * avatar->GetAvatarScale();
                m.SetTranslation(p.Inverse().TransformPoint(world));
            } else {
                m.SetTranslation(m4Matrix.GetTranslation());
            }
        }
    }
    SetMatrix(m);
}

bool Transformer3D::CollapseMatricesToNamed(const QString& name, Mat4& matrix)
{
    matrix = m4Matrix.Multiply(matrix);
    SetMatrix(Mat4::Identity());
    if (GetQStringName() == name) {
        SetMatrix(matrix);
        return true;
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            Mat4 copy = matrix;
            if (node->CollapseMatricesToNamed(name, copy)) {
                return true;
            }
        }
    }
    return false;
}

void Transformer3D::RotateJointFromReference(float degrees)
{
    const std::shared_ptr<AvatarRoot> avatar
        = Library::GetInstance()->GetAvatarManager()->FindAvatarOf(GetSharedTransformer3D());
    const std::shared_ptr<Transformer3D> initialPose = avatar ? avatar->GetJointRoot() : nullptr;
    if (!initialPose) {
        return;
    }
    std::map<QString, std::shared_ptr<Transformer>> byName;
    initialPose->CollectByName(byName);
    const auto found = byName.find(GetQStringName());
    const auto* reference = found == byName.end() ? nullptr : dynamic_cast<Transformer3D*>(found->second.get());
    if (!reference) {
        return;
    }
    const Vec3 centre = GetWorldMatrix().GetTranslation();
    Mat4 matrix = m4Matrix;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            matrix.At(r, c) = reference->m4Matrix.At(r, c);
        }
    }
    SetMatrix(matrix);
    UpdateGlobalMatrix();
    RotateAroundAxis(reference->m4Matrix.Column3(0), degrees / 180.0f * 3.1415927f, centre);
}

} // namespace Tessaro
