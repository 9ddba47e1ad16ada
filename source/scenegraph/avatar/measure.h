#pragma once

#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// A measuring tape on the avatar: the polylines it currently runs along, in
// order. Lines of a pattern link to a tape by its index in the document's
// tape list and remember its distinct point count to notice later changes.
class Measure
{
public:
    // Points closer than this to their predecessor do not count as new.
    static constexpr float kDistinctPointDistance = 0.1f;

    std::vector<std::vector<Vec3>>& GetPointLists() { return m_pointLists; }
    const std::vector<std::vector<Vec3>>& GetPointLists() const { return m_pointLists; }

    // 1 plus the number of consecutive point pairs, over the point lists run
    // one after the other, that lie at least kDistinctPointDistance apart.
    std::uint32_t CountDistinctPoints() const;

    // --- Points along the tape, for the points fixed to it.
    // The point at fraction alpha of the segment'th pair of consecutive
    // points that lie at least kDistinctPointDistance apart (the pairs that
    // CountDistinctPoints counts). A segment beyond them is reported and
    // gives (0, 0, 0).
    Vec3 GetPointOnSegment(std::uint32_t segment, float alpha) const;

private:
    std::vector<std::vector<Vec3>> m_pointLists;
};

} // namespace Tessaro
