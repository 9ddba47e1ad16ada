#include "scenegraph/sceneobject/transformmatrices.h"

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

Mat4& MakeAxisScaleMatrix(Mat4& matrix, float factor, int axis)
{
    matrix = Mat4::Identity();
    Vec3 scale(1.0f, 1.0f, 1.0f);
    switch (axis) {
    case 0:
        scale.x = factor;
        break;
    case 1:
        scale.y = factor;
        break;
    case 2:
        scale.z = factor;
        break;
    case 3:
        scale = Vec3(factor, factor, factor);
        break;
    default:
        break;
    }
    matrix.m[0] = scale.x;
    matrix.m[5] = scale.y;
    matrix.m[10] = scale.z;
    return matrix;
}

Mat4& MakeParentInverseMatrix(Mat4& matrix, const std::shared_ptr<Transformer3D>& node, float exportScale)
{
    matrix = Mat4::Identity();
    if (!node) {
        return matrix;
    }
    const std::shared_ptr<Transformer3D> parent = std::dynamic_pointer_cast<Transformer3D>(node->GetParent());
    if (!parent) {
        return matrix;
    }
    matrix = parent->GetGlobalMatrix().Inverse();
    for (int i = 12; i < 15; ++i) {
        matrix.m[i] *= exportScale;
    }
    return matrix;
}

} // namespace Tessaro
