#pragma once

#include <cstdint>
#include <set>

namespace Tessaro {

class UBP;

// One node of a cut graph: a boundary point at which cut segments end,
// together with the indices (into the graph's edge vector) of the edges
// that start or end there. The point is not owned; nodes are told apart by
// comparing point pointers.
class CutGraphNode
{
public:
    CutGraphNode() = default;
    explicit CutGraphNode(UBP* point);
    CutGraphNode(const CutGraphNode& other) = default;
    CutGraphNode& operator=(const CutGraphNode& other) = default;
    virtual ~CutGraphNode();

    UBP* GetPoint() const { return m_pPoint; }
    void SetPoint(UBP* point) { m_pPoint = point; }
    // Edge indices in ascending order; an edge whose two ends are this node
    // is held once.
    std::set<std::int32_t>& GetEdgeSet() { return m_edgeSet; }
    const std::set<std::int32_t>& GetEdgeSet() const { return m_edgeSet; }

private:
    UBP* m_pPoint = nullptr;
    std::set<std::int32_t> m_edgeSet;
};

} // namespace Tessaro
