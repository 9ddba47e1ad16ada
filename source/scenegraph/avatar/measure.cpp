#include "scenegraph/avatar/measure.h"

namespace Tessaro {

std::uint32_t Measure::CountDistinctPoints() const
{
    std::uint32_t count = 1;
    const Vec3* previous = nullptr;
    for (const std::vector<Vec3>& list : m_pointLists) {
        for (const Vec3& point : list) {
            if (previous && (point - *previous).Length() >= kDistinctPointDistance) {
                ++count;
            }
            previous = &point;
        }
    }
    return count;
}

} // namespace Tessaro
