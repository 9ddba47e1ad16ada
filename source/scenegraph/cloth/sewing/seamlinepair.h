#pragma once

#include "scenegraph/property/seamlinepairproperty.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class SeamLine;
class SeamLinePairGroup;

// One sewing connection between two seam lines, point for point along their
// mesh vertices: side 0 is the first seam line, side 1 the second. A pair
// carries its own copy of the sewing options. It is no element: a group
// builds its pairs from its sides and owns them.
class SeamLinePair : public SeamLinePairProperty
{
public:
    // Two new, empty seam lines.
    SeamLinePair();
    // Copies of the two seam lines; the options keep their defaults.
    SeamLinePair(std::shared_ptr<SeamLine> first, std::shared_ptr<SeamLine> second);
    ~SeamLinePair() override;

    SeamLinePair(const SeamLinePair&) = delete;
    SeamLinePair& operator=(const SeamLinePair&) = delete;

    // Defaults, two new seam lines (side 0 marked as the first side), flags
    // cleared.
    void Initialize();

    // Side 0 or 1 (any other side gives side 0); never empty.
    const std::shared_ptr<SeamLine>& GetSeamLine(std::size_t side) const { return m_seamLines[side == 1 ? 1 : 0]; }

    bool IsInvalid() const { return m_bInvalid; }
    void SetInvalid(bool invalid) { m_bInvalid = invalid; }
    bool GetSecondFlag() const { return m_bSecondFlag; }
    void SetSecondFlag(bool flag) { m_bSecondFlag = flag; }
    std::vector<std::uint32_t>& GetSpringIndices() { return m_springIndices; }

    std::shared_ptr<SeamLinePairGroup> GetOwnerGroup() const { return m_ownerGroup.lock(); }
    void SetOwnerGroup(const std::shared_ptr<SeamLinePairGroup>& group) { m_ownerGroup = group; }

private:
    std::array<std::shared_ptr<SeamLine>, 2> m_seamLines;
    std::int32_t m_iFirstSpringIndex = -1;
    std::int32_t m_iIndexInList = 0;
    std::vector<std::uint32_t> m_springIndices;
    bool m_bInvalid = false;
    bool m_bSecondFlag = false;
    std::int32_t m_iSpringCount = 0;
    const SeamLinePair* m_sourcePair = nullptr;
    std::weak_ptr<SeamLinePairGroup> m_ownerGroup;
};

// A group's list of its pairs. The list does not own them: the group that
// holds it deletes them when it clears the list.
class SeamLinePairList : public std::vector<SeamLinePair*>
{
public:
    virtual ~SeamLinePairList();

    bool ArePairsRead() const { return m_bPairsRead; }
    void SetPairsRead(bool read) { m_bPairsRead = read; }

private:
    bool m_bPairsRead = false;
};

} // namespace Tessaro
