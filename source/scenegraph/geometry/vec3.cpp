#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

float NormalizeVec3(Vec3& v)
{
    const float length = v.Length();
    if (length >= 1e-5f) {
        v.x /= length;
        v.y /= length;
        v.z /= length;
    } else {
        v = Vec3(1.0f, 0.0f, 0.0f);
    }
    return length;
}

} // namespace Tessaro
