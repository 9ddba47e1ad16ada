#include "scenegraph/geometry/cubemaptexel.h"

#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

void CubeMapTexelDirection(int face, int i, int j, int size, Vec3& out)
{
    const float s = 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(size) - 1.0f;
    const float t = 2.0f * (static_cast<float>(j) + 0.5f) / static_cast<float>(size) - 1.0f;
    switch (face) {
    case 0:
        out = Vec3(1.0f, -t, -s);
        break;
    case 1:
        out = Vec3(-1.0f, -t, s);
        break;
    case 2:
        out = Vec3(s, 1.0f, t);
        break;
    case 3:
        out = Vec3(s, -1.0f, -t);
        break;
    case 4:
        out = Vec3(s, -t, 1.0f);
        break;
    case 5:
        out = Vec3(-s, -t, -1.0f);
        break;
    default:
        break;
    }
    NormalizeVec3(out);
}

} // namespace Tessaro
