#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Tessaro {

class Line;
class LineList;
class Point;
class Shape2D;

// One piece of a shape's outline in the edge list of a meshing graph: a
// stretch of a line between two points of its sampled curve, or the mark of
// a notch on a line. Positions are stored in the frame of the matrix the
// maker passes. Held by value in the graph's edge list.
class LineEdge
{
public:
    // The stretch from a to b at line parameters start to end; ends tells
    // whether it is the first and the last stretch of its line.
    LineEdge(const std::shared_ptr<Shape2D>& shape, const Vec2& a, const Vec2& b, float start, float end,
             std::pair<bool, bool> ends, const LineList* lines, std::uint32_t lineIndex, std::uint32_t edgeIndex,
             const Mat3& matrix, bool boundary, bool aIsSelectedEnd, bool bIsSelectedEnd);
    // The mark of a notch at notchParam along line.
    LineEdge(const std::shared_ptr<Shape2D>& shape, const std::shared_ptr<Line>& line, float notchParam,
             const LineList* lines, std::uint32_t lineIndex, std::uint32_t edgeIndex, const Mat3& matrix);
    virtual ~LineEdge() = default;

    std::shared_ptr<Shape2D> GetShape() const { return wpShape.lock(); }
    const Vec2& GetPositionA() const { return v2A; }
    const Vec2& GetPositionB() const { return v2B; }
    float GetStartParam() const { return fStart; }
    float GetEndParam() const { return fEnd; }
    bool IsFirstOfLine() const { return bFirstOfLine; }
    bool IsLastOfLine() const { return bLastOfLine; }
    const LineList* GetLineList() const { return pLineList; }
    std::uint32_t GetLineIndex() const { return uiLineIndex; }
    std::uint32_t GetEdgeIndex() const { return uiEdgeIndex; }
    bool IsBoundary() const { return bBoundary; }
    bool IsNotch() const { return bNotch; }
    bool IsSelectedEndA() const { return bSelectedEndA; }
    bool IsSelectedEndB() const { return bSelectedEndB; }
    // The line-selection summary the maker sets (0 to 4).
    std::int32_t GetLineSelection() const { return iLineSelection; }
    void SetLineSelection(std::int32_t summary) { iLineSelection = summary; }

private:
    std::weak_ptr<Shape2D> wpShape;
    Vec2 v2A;
    Vec2 v2B;
    float fStart = 0.0f;
    float fEnd = 0.0f;
    bool bFirstOfLine = false;
    bool bLastOfLine = false;
    // The graph's list; not owned.
    const LineList* pLineList = nullptr;
    std::uint32_t uiLineIndex = 0;
    std::uint32_t uiEdgeIndex = 0;
    Mat3 matTransform;
    bool bBoundary = false;
    bool bNotch = false;
    bool bSelectedEndA = false;
    bool bSelectedEndB = false;
    std::int32_t iLineSelection = 0;
};

} // namespace Tessaro
