#include "scenegraph/cloth/pattern/pattern.h"

#include "scenegraph/geometry/geometry3d.h"

#include <cmath>

namespace Tessaro {

Pattern::Pattern()
{
    enElementType = ElementTypeCode::Pattern;
}

Pattern::~Pattern() = default;

Mat4 Pattern::GetTriangleFrameInverse3D(std::int32_t triangle, const Vec3& weights) const
{
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    if (!GetTriangleCorners3D(triangle, p0, p1, p2)) {
        return Mat4::Identity();
    }
    return TriangleFrameInverse(p0, p1, p2, weights);
}

float Pattern::AngleBetweenDirections(float a, float b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return 0.0f;
    }
    // fmod instead of repeated additions: a huge negative angle would not
    // change by adding 360.
    const auto wrap = [](float angle) {
        if (angle < 0.0f) {
            angle = std::fmod(angle, 360.0f);
            if (angle < 0.0f) {
                angle += 360.0f;
            }
        }
        return angle;
    };
    a = wrap(a);
    b = wrap(b);
    const float d = a - b;
    if (std::abs(d) > 360.0f) {
        return 0.0f;
    }
    if (d > 180.0f) {
        return 360.0f - d;
    }
    if (d >= 0.0f) {
        return d;
    }
    if (d >= -180.0f) {
        return b - a;
    }
    return d + 360.0f;
}

void Pattern::CollectShapes(Shape2DList& shapes)
{
    if (std::shared_ptr<Pattern> self = LockSharedFromThis(this)) {
        shapes.push_back(self);
    }
    shapes.insert(shapes.end(), m_innerShapeList.begin(), m_innerShapeList.end());
}

} // namespace Tessaro
