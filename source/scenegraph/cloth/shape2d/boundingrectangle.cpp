#include "scenegraph/cloth/shape2d/boundingrectangle.h"

namespace Tessaro {

bool BoundingRectangle::IsValid() const
{
    if (v2Min.x == FLT_MAX || v2Min.y == FLT_MAX || v2Max.x == -FLT_MAX || v2Max.y == -FLT_MAX) {
        return false;
    }
    const float dx = v2Max.x - v2Min.x;
    const float dy = v2Max.y - v2Min.y;
    return std::sqrt(dx * dx + dy * dy) > 1e-5f;
}

} // namespace Tessaro
