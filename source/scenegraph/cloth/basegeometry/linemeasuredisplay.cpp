#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

std::int32_t Line::CollectMeasureDisplay(
    std::vector<Measure2DLabel>& labels, std::vector<std::vector<Vec2>>& polylines) const
{
    m_measure2D.CollectLines(polylines);
    m_measure2D.CollectLabels(labels);
    const std::int32_t count = GetPointCount();
    for (std::int32_t i = 0; i < count; ++i) {
        if (const std::shared_ptr<Point> point = GetPoint(static_cast<std::uint64_t>(i))) {
            point->GetMeasureGeometry(labels, polylines);
        }
    }
    return count;
}

} // namespace Tessaro
