#pragma once

#include <cstdint>

namespace Tessaro {

class Segment;

// One edge of a cut graph: a boundary segment (not owned) with the nodes at
// its first (end 0) and last (end 1) boundary point and its outgoing
// direction at each end, in degrees in [0, 360) counter-clockwise from +x.
// A default edge has no segment, no nodes (−1) and angles 0.
class CutGraphEdge
{
public:
    CutGraphEdge() = default;
    CutGraphEdge(Segment* segment, std::int32_t startNode, std::int32_t endNode, float startAngle,
                 float endAngle);
    CutGraphEdge(const CutGraphEdge& other) = default;
    CutGraphEdge& operator=(const CutGraphEdge& other) = default;
    virtual ~CutGraphEdge();

    Segment* GetSegment() const { return m_pSegment; }
    void SetSegment(Segment* segment) { m_pSegment = segment; }
    // end is 0 (first point) or 1 (last point); any other end is reported
    // and reads −1 (node) or 0 (angle), or writes nothing.
    std::int32_t GetNodeIndex(int end) const;
    void SetNodeIndex(int end, std::int32_t node);
    float GetAngle(int end) const;
    void SetAngle(int end, float angle);
    // Set on both edges of a pair that lie on top of each other.
    bool IsOverlapped() const { return m_bOverlapped; }
    void SetOverlapped(bool overlapped) { m_bOverlapped = overlapped; }

private:
    Segment* m_pSegment = nullptr;
    std::int32_t m_nodeIndex[2] = {-1, -1};
    float m_angle[2] = {0.0f, 0.0f};
    bool m_bOverlapped = false;
};

} // namespace Tessaro
