#include "scenegraph/undo/unreeditavatarjoint.h"

#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

UnReEditAvatarJoint::UnReEditAvatarJoint(const std::shared_ptr<Editor2D>& editor,
    const std::shared_ptr<Transformer3D>& joint, const Mat4& matrix, const Vec3& scale, const Vec3& rotation,
    const Vec3& translation)
    : UnReFunctionAvatar(editor, QStringLiteral("Edit Avatar Joint"))
    , m_wpJoint(joint)
    , m_matrix(matrix)
    , m_scale(scale)
    , m_rotation(rotation)
    , m_translation(translation)
{
}

UnReEditAvatarJoint::~UnReEditAvatarJoint() = default;

void UnReEditAvatarJoint::Undo(std::shared_ptr<Editor2D> /*editor*/)
{
    Swap();
}

void UnReEditAvatarJoint::Redo(std::shared_ptr<Editor2D> /*editor*/)
{
    Swap();
}

void UnReEditAvatarJoint::Swap()
{
    const std::shared_ptr<Transformer3D> joint = m_wpJoint.lock();
    if (!joint) {
        return;
    }
    const Mat4 matrix = joint->GetMatrix();
    const Vec3 scale = joint->GetJointScale();
    const Vec3 rotation = joint->GetJointRotation();
    const Vec3 translation = joint->GetJointTranslation();

    joint->SetMatrix(m_matrix);
    joint->UpdateGlobalMatrix();
    joint->SetJointScaleX(m_scale.x);
    joint->SetJointScaleY(m_scale.y);
    joint->SetJointScaleZ(m_scale.z);
    joint->SetJointRotationX(m_rotation.x);
    joint->SetJointRotationY(m_rotation.y);
    joint->SetJointRotationZ(m_rotation.z);
    joint->SetJointTranslationX(m_translation.x);
    joint->SetJointTranslationY(m_translation.y);
    joint->SetJointTranslationZ(m_translation.z);
    joint->RebuildChildJoints();

    m_matrix = matrix;
    m_scale = scale;
    m_rotation = rotation;
    m_translation = translation;
}

} // namespace Tessaro
