#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Pattern;
class SewingNode;
class Shape2D;

// A stretch of one shape's outline between two sewing nodes. With forward
// false it runs from the end node back to the start node. The auto-sewing
// graph owns segments and nodes; shapes only point to them.
class SewingSegment
{
public:
    SewingSegment(SewingNode* start, SewingNode* end, bool forward) : pStart(start), pEnd(end), bForward(forward) {}
    virtual ~SewingSegment() = default;

    SewingNode* GetStartNode() const { return pStart; }
    SewingNode* GetEndNode() const { return pEnd; }
    bool IsForward() const { return bForward; }
    // The node where the segment begins and ends in its own direction.
    SewingNode* GetFirstNode() const { return bForward ? pStart : pEnd; }
    SewingNode* GetLastNode() const { return bForward ? pEnd : pStart; }
    // The shape of the start node; empty without one.
    std::shared_ptr<Shape2D> GetShape() const;

private:
    SewingNode* pStart = nullptr;
    SewingNode* pEnd = nullptr;
    bool bForward = true;
};

} // namespace Tessaro
