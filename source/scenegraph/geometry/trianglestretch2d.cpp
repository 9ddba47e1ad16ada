#include "scenegraph/geometry/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

bool ComputeTriangleStretch2D(const std::array<Vec2, 3>& current, const std::array<Vec2, 3>& reference,
                              const Vec2& direction, float& along, float& across)
{
    along = 1.0f;
    across = 1.0f;
    const Vec2 r1 = reference[1] - reference[0];
    const Vec2 r2 = reference[2] - reference[0];
    const Vec2 c1 = current[1] - current[0];
    const Vec2 c2 = current[2] - current[0];
    // In double precision: thin pattern triangles lose the area otherwise.
    const double det = static_cast<double>(r1.x) * r2.y - static_cast<double>(r2.x) * r1.y;
    const double scale = std::max(r1.LengthSquared(), r2.LengthSquared());
    if (!(std::abs(det) > 1e-12 * scale)) {
        return false;
    }
    // The reference weights w of a vector v (v = w.x r1 + w.y r2) carry it to
    // w.x c1 + w.y c2.
    const auto image = [&](double vx, double vy) {
        const double wx = (vx * r2.y - vy * r2.x) / det;
        const double wy = (r1.x * vy - r1.y * vx) / det;
        const double ix = wx * c1.x + wy * c2.x;
        const double iy = wx * c1.y + wy * c2.y;
        return std::sqrt(ix * ix + iy * iy);
    };
    const double a = image(direction.x, direction.y);
    const double b = image(-direction.y, direction.x);
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return false;
    }
    along = static_cast<float>(a);
    across = static_cast<float>(b);
    return true;
}

} // namespace Tessaro
