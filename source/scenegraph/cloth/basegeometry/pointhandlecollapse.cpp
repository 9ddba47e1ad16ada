#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

std::vector<Vec2> Point::GetTransformedGradingPositions(std::size_t count, const Mat3& a, const Mat3& b,
                                                        const Vec2& offset) const
{
    std::vector<Vec2> out;
    out.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        Vec2 position = v2Position;
        if (!arrSizeSpecificPosition.empty()) {
            position = arrSizeSpecificPosition[std::min(k, arrSizeSpecificPosition.size() - 1)];
        }
        out.push_back(a.TransformPoint(b.TransformPoint(position) + offset));
    }
    return out;
}

} // namespace Tessaro
