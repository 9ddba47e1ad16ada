#include "scenegraph/geometry/vec4.h"

namespace Tessaro {

float Vec4::NormalizeOrZero()
{
    const float length = Length();
    if (length > 1e-5f) {
        x /= length;
        y /= length;
        z /= length;
        w /= length;
    } else {
        *this = Vec4();
    }
    return length;
}

} // namespace Tessaro
