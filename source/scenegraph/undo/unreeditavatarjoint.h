#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/undo/unrefunction.h"

#include <memory>

namespace Tessaro {

class Transformer3D;

// One edit of an avatar joint on the joint page. Undo and redo swap the
// joint's local matrix and edit vectors with the kept ones.
class UnReEditAvatarJoint : public UnReFunctionAvatar
{
public:
    // The editor is not kept; an empty one is fine.
    UnReEditAvatarJoint(const std::shared_ptr<Editor2D>& editor, const std::shared_ptr<Transformer3D>& joint,
        const Mat4& matrix, const Vec3& scale, const Vec3& rotation, const Vec3& translation);
    ~UnReEditAvatarJoint() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;

private:
    void Swap();

    std::weak_ptr<Transformer3D> m_wpJoint;
    Mat4 m_matrix;
    Vec3 m_scale;
    Vec3 m_rotation;
    Vec3 m_translation;
};

} // namespace Tessaro
