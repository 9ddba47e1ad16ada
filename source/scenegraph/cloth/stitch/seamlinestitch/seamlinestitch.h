#pragma once

#include "scenegraph/cloth/stitch/thickparametricline.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

// A stitch laid across a seam-line pair group: a thick line on one side of
// the group whose kind is the stitch type (5 topstitch, 8 puckering, 6
// preview, 11 and 12 while edited).
class SeamLineStitch : public ThickParametricLine
{
public:
    SeamLineStitch() = default;
    ~SeamLineStitch() override = default;

    void SetStitchType(std::uint32_t type) { SetType(static_cast<std::int32_t>(type)); }
    std::uint32_t GetStitchType() const { return static_cast<std::uint32_t>(GetType()); }
};

// The stitches of one stitch across the group, one vector per side.
class SeamLineStitchPair
{
public:
    virtual ~SeamLineStitchPair() = default;

    // Side 0 or 1; any larger index gives side 0.
    std::vector<std::shared_ptr<SeamLineStitch>>& GetSide(std::size_t side) { return m_sides[side < 2 ? side : 0]; }
    const std::vector<std::shared_ptr<SeamLineStitch>>& GetSide(std::size_t side) const
    {
        return m_sides[side < 2 ? side : 0];
    }
    // Stores the type on the pair and on every stitch of both sides.
    void SetStitchType(std::uint32_t type);
    std::uint32_t GetStitchType() const { return m_uiStitchType; }

private:
    std::vector<std::shared_ptr<SeamLineStitch>> m_sides[2];
    std::uint32_t m_uiStitchType = 5;
};

// The stitch pairs of a group ("listSeamLineStitch" holds the topstitches,
// "listSeamLinePuckering" the puckering lines).
class SeamLineStitchPairList : public std::vector<std::shared_ptr<SeamLineStitchPair>>
{
public:
    virtual ~SeamLineStitchPairList() = default;
};

} // namespace Tessaro
