#pragma once

#include <vector>

namespace Tessaro {

class PatternList;
class SewingNode;
class SewingSegment;

// One side of a possible seam in the auto-sewing graph: a run of sewing
// segments in order. The graph owns the edge and its segments.
class SewingEdge
{
public:
    SewingEdge() = default;
    explicit SewingEdge(std::vector<SewingSegment*> segments) : arrSegment(std::move(segments)) {}
    virtual ~SewingEdge() = default;

    const std::vector<SewingSegment*>& GetSegments() const { return arrSegment; }
    void AppendSegment(SewingSegment* segment) { arrSegment.push_back(segment); }

    // The node at the start of the first segment and at the end of the last,
    // each in its segment's direction; null without segments.
    SewingNode* GetFirstNode() const;
    SewingNode* GetLastNode() const;
    // The distinct patterns the segments lie on (their shapes, or the
    // patterns that own them), in order of first appearance.
    void GetPatterns(PatternList& patterns) const;

    // Set by the graph; shapes filter their edges by it.
    bool IsFlagged() const { return bFlag; }
    void SetFlagged(bool flag) { bFlag = flag; }

private:
    std::vector<SewingSegment*> arrSegment;
    bool bFlag = false;
};

} // namespace Tessaro
