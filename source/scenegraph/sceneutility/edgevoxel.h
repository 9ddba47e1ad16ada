#pragma once

#include "api/benefit/voxel.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// A cell hash over the edges of a polyline (a line's samples, an outline's
// segments): each edge is listed in every cell its box covers, so that a
// search near a point looks at the edges of a few cells only.
class EdgeVoxel : public Voxel
{
public:
    EdgeVoxel();
    ~EdgeVoxel() override;

    // Lists box i (minima[i] to maxima[i]) in every cell it covers, with the
    // origin at the smallest minimum corner, and marks the hash built. Run
    // Initialize and SetCellSize first. A cell size that is not positive, or
    // box lists of different lengths, build nothing. A box covering more
    // cells than kMaxCellsPerBox is listed in none.
    bool Build(const std::vector<Vec2>& positions, const std::vector<Vec2>& minima, const std::vector<Vec2>& maxima);

    // Far more cells than any sane edge covers: a sign of a cell size that
    // does not suit the boxes.
    static constexpr std::int64_t kMaxCellsPerBox = 1 << 20;

    const std::vector<Vec2>& GetPositions() const { return m_positions; }

private:
    std::vector<Vec2> m_positions;
};

} // namespace Tessaro
