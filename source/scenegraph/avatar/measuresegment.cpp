#include "scenegraph/avatar/measure.h"

#include "utility/tsassert.h"

namespace Tessaro {

Vec3 Measure::GetPointOnSegment(std::uint32_t segment, float alpha) const
{
    std::uint32_t seen = 0;
    const Vec3* previous = nullptr;
    for (const std::vector<Vec3>& list : m_pointLists) {
        for (const Vec3& point : list) {
            if (previous && (point - *previous).Length() >= kDistinctPointDistance) {
                if (seen == segment) {
                    return *previous + (point - *previous) * alpha;
                }
                ++seen;
            }
            previous = &point;
        }
    }
    TS_ASSERT_RECOVER(segment < seen, return Vec3());
    return Vec3();
}

} // namespace Tessaro
