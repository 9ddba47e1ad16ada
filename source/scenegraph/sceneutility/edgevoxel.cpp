#include "scenegraph/sceneutility/edgevoxel.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

EdgeVoxel::EdgeVoxel() = default;

EdgeVoxel::~EdgeVoxel() = default;

bool EdgeVoxel::Build(
    const std::vector<Vec2>& positions, const std::vector<Vec2>& minima, const std::vector<Vec2>& maxima)
{
    const float cellSize = GetCellSize();
    if (!(cellSize > 0.0f) || minima.size() != maxima.size() || GetBucketCount() == 0) {
        return false;
    }
    m_positions = positions;
    float originX = minima.empty() ? 0.0f : minima.front().x;
    float originY = minima.empty() ? 0.0f : minima.front().y;
    for (const Vec2& corner : minima) {
        originX = std::min(originX, corner.x);
        originY = std::min(originY, corner.y);
    }
    SetOrigin(originX, originY);
    for (std::size_t i = 0; i < minima.size(); ++i) {
        std::int32_t c0 = 0;
        std::int32_t r0 = 0;
        std::int32_t c1 = 0;
        std::int32_t r1 = 0;
        // Cells far off the origin would not fit the cell numbers.
        const double reach = std::max(double(maxima[i].x) - originX, double(maxima[i].y) - originY) / cellSize;
        if (!std::isfinite(minima[i].x + minima[i].y + maxima[i].x + maxima[i].y) || !(reach < 1.0e9)) {
            continue;
        }
        GetCell(minima[i].x, minima[i].y, c0, r0);
        GetCell(maxima[i].x, maxima[i].y, c1, r1);
        const std::int64_t cells = (std::int64_t(c1) - c0 + 1) * (std::int64_t(r1) - r0 + 1);
        if (c1 < c0 || r1 < r0 || cells > kMaxCellsPerBox) {
            continue;
        }
        for (std::int32_t column = c0; column <= c1; ++column) {
            for (std::int32_t row = r0; row <= r1; ++row) {
                AddToCell(column, row, static_cast<std::uint32_t>(i));
            }
        }
    }
    SetBuilt(true);
    return true;
}

} // namespace Tessaro
