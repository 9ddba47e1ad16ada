#include "scenegraph/cloth/pattern/meshing/lineedge.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

namespace Tessaro {

LineEdge::LineEdge(const std::shared_ptr<Shape2D>& shape, const Vec2& a, const Vec2& b, float start, float end,
                   std::pair<bool, bool> ends, const LineList* lines, std::uint32_t lineIndex,
                   std::uint32_t edgeIndex, const Mat3& matrix, bool boundary, bool aIsSelectedEnd,
                   bool bIsSelectedEnd)
    : wpShape(shape)
    , v2A(matrix.TransformPoint(a))
    , v2B(matrix.TransformPoint(b))
    , fStart(start)
    , fEnd(end)
    , bFirstOfLine(ends.first)
    , bLastOfLine(ends.second)
    , pLineList(lines)
    , uiLineIndex(lineIndex)
    , uiEdgeIndex(edgeIndex)
    , matTransform(matrix)
    , bBoundary(boundary)
    , bSelectedEndA(aIsSelectedEnd)
    , bSelectedEndB(bIsSelectedEnd)
{
}

LineEdge::LineEdge(const std::shared_ptr<Shape2D>& shape, const std::shared_ptr<Line>& line, float notchParam,
                   const LineList* lines, std::uint32_t lineIndex, std::uint32_t edgeIndex, const Mat3& matrix)
    : wpShape(shape)
    , fStart(notchParam)
    , fEnd(notchParam)
    , pLineList(lines)
    , uiLineIndex(lineIndex)
    , uiEdgeIndex(edgeIndex)
    , matTransform(matrix)
    , bNotch(true)
{
    if (line) {
        v2A = matrix.TransformPoint(line->GetPosition(notchParam));
        v2B = v2A;
    }
}

} // namespace Tessaro
