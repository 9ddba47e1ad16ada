#include "scenegraph/geometry/vec2.h"

namespace Tessaro {

float NormalizeVec2(Vec2& v)
{
    const float length = v.Length();
    if (length > 1e-5f) {
        v.x /= length;
        v.y /= length;
    } else {
        v = Vec2(1.0f, 0.0f);
    }
    return length;
}

} // namespace Tessaro
