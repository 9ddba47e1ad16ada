#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/pattern/meshing/segment.h"
#include "scenegraph/cloth/stitch/thickparametriclinelist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/transformer2d.h"

#include <cstdint>
#include <memory>
#include <vector>
#include <set>

namespace Tessaro {

class GIDInfo;
class Line;
class Pattern;
class Point;
class ShapePointLine;

// A closed or open 2D shape: an ordered list of points and the lines joined
// end to end between them. The base of patterns, inner shapes, holes and
// graphic overlays.
class Shape2D : public Transformer2D, public Symmetry, public Instance
{
public:
    Shape2D();
    ~Shape2D() override;

    // True when the user selected the whole shape rather than some of its
    // points and lines: at least one selectable point and one selectable line,
    // all of them selected; with withChildren, every child shape that has
    // something selectable and is not wholly locked passes the same test.
    virtual bool IsWhollySelected(bool withChildren);

    // Every line and every point is locked; false without lines.
    bool IsAllLocked() const;
    bool HasSelectedLine() const;

    // What the last pick hit on the shape; empty when nothing was picked or
    // the item no longer exists.
    std::shared_ptr<Point> GetPickedPoint() const { return wpPickedPoint.lock(); }
    std::shared_ptr<Line> GetPickedLine() const { return wpPickedLine.lock(); }
    void SetPickedPoint(const std::shared_ptr<Point>& point) { wpPickedPoint = point; }
    void SetPickedLine(const std::shared_ptr<Line>& line) { wpPickedLine = line; }

    // The pattern that owns this shape; empty for a pattern itself and when
    // the pattern is gone.
    virtual std::shared_ptr<Pattern> GetParentPattern() const { return wpParentPattern.lock(); }
    void SetParentPattern(const std::shared_ptr<Pattern>& pattern) { wpParentPattern = pattern; }

    // Whether the shape is one outline holding both halves of a symmetric
    // piece; a plain shape is not, a pattern answers its own flag.
    virtual bool IsHalfSymmetry() const { return false; }

    // Whether the shape takes part in an operation on the current selection:
    // the whole-selection test (children included with withChildren).
    virtual bool IsIncludedInSelection(bool withChildren) { return IsWhollySelected(withChildren); }

    // Thick lines along the outline: decorative stitches (kind 3) and outer
    // puckering (kind 7).
    ThickParametricLineList& GetDecorStitchList() { return listDecorStitch; }
    const ThickParametricLineList& GetDecorStitchList() const { return listDecorStitch; }
    ThickParametricLineList& GetOuterPuckeringList() { return listOuterPuckering; }
    const ThickParametricLineList& GetOuterPuckeringList() const { return listOuterPuckering; }

    PointList& GetPointList() { return listPoint; }
    const PointList& GetPointList() const { return listPoint; }
    LineList& GetLineList() { return listLine; }
    const LineList& GetLineList() const { return listLine; }

    // --- Point moves that can be undone, and the mesh vertex of a point
    // (shape2dpointmoves.cpp).
    // The mesh vertex at the point: the first chain index of the first line
    // (with at least two chain points) that starts at it, or the last of the
    // first that ends at it; -1 when none.
    std::int32_t GetPointMeshIndex(const std::shared_ptr<Point>& point) const;
    // Moves the point, with its linked points, by a global offset and
    // appends the record of the move, to be applied with
    // ShapePointLine::Apply. The flags choose the mode of the propagating
    // move, which the record keeps; the point itself moves by the offset.
    void MovePoint(const Vec2& offset, const std::shared_ptr<Point>& point,
                   std::vector<std::shared_ptr<ShapePointLine>>& records, bool endOfBezier, bool alternativeMode,
                   bool propagate);
    // The same for a control point of one of the shape's lines.
    void MoveControlPoint(const Vec2& offset, const std::shared_ptr<Point>& point,
                          std::vector<std::shared_ptr<ShapePointLine>>& records, bool propagate);
    // Where the shape sits in the garment's tree, as the parametric-line
    // records store it.
    // 1 for a pattern, 2 for an inner shape of a pattern (one more per
    // pattern above); 0 for a shape outside any pattern.
    int GetDepth() const;
    // The position in the parent pattern's inner-shape list; kNoIndex when
    // there is no parent pattern or the shape is not in its list.
    std::uint32_t GetIndexInPattern() const;
    // The first outline line whose line GID equals the record's; empty when
    // none.
    std::shared_ptr<Line> FindLineByGID(const GIDInfo& gid) const;
    // The node renumbering, then the self indices of the points and lines.
    void ReindexChildren() override;
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;
    // Boundary segments of the outline, in outline order (owned).
    SegmentList& GetSegmentList() { return listSegment; }
    const SegmentList& GetSegmentList() const { return listSegment; }
    // Adds the list parameters of this outline at which its lines (only the
    // selected ones with selectedOnly) cross the other shape's outline, both
    // placed by their global matrices; a value within 1e-5 of one already in
    // the set is not added.
    void CollectCrossingParams(const std::shared_ptr<Shape2D>& other, bool selectedOnly, std::set<float>& out) const;

    // --- Winding and holes (shape2dorientation.cpp).
    // The closed outline runs counter-clockwise in the shape's own frame, or
    // under its global matrix with global (a mirroring matrix turns it);
    // false for an open, empty or flat outline.
    bool IsCounterClockwise(bool global) const;
    // A hole cut out of its pattern: its outline bounds the material from
    // the other side, so normals and directions derived from the winding
    // turn round.
    bool IsHole() const { return bHole; }
    void SetHole(bool hole) { bHole = hole; }

    // --- Shape queries and list operations (shape2dqueries.cpp).
    // One copy of each point's size positions, in point order.
    std::vector<std::vector<Vec2>> GetPointGradingLists() const;
    // Every point and every line's control point inserts its present
    // position into its size positions at the index (appended past the end).
    void InsertSizeEntry(std::int32_t sizeIndex);
    // Some line or some point is locked.
    bool HasLockedElement() const;
    // Lines end and start at the point, its handles are shared and both
    // lines are Bezier curves.
    bool IsSharedHandleJoint(const std::shared_ptr<Point>& point) const;
    // One line directly follows the other in listLine, the last being
    // followed by the first.
    bool AreLinesAdjacent(const std::shared_ptr<Line>& a, const std::shared_ptr<Line>& b) const;
    // At least one line, and every line selected.
    bool AreAllLinesSelected() const;
    // No point and no line can be selected.
    bool HasNoSelectablePart() const;
    // The first line starts where the last line ends; false without lines.
    bool IsClosed() const;

    // --- Line lookup and outline walks (shape2dlinelookup.cpp).
    // The outline length under the global matrix.
    float GetPerimeter() const;
    // The line whose outline range (with segmentRange, its boundary-segment
    // range) holds x, the earlier one on a border, and the local parameter
    // on it. Outside every range (x outside [0, 1] included) the line is
    // empty and the parameter 0.
    void FindLineAtParam(float x, std::shared_ptr<Line>& line, float& local, bool segmentRange) const;
    // The line's position in listLine, -1 when absent.
    std::int32_t GetLineIndex(const std::shared_ptr<Line>& line) const;
    // The lines from first to last along the outline, forward or backward,
    // wrapping once over the list end; without last met, every line from
    // first to the end of the second pass.
    void GetLinesBetween(bool forward, const std::shared_ptr<Line>& first, const std::shared_ptr<Line>& last,
                         std::vector<std::shared_ptr<Line>>& out) const;
    // The one contiguous run of selected lines (with linked, also lines
    // selected through a linked member): its first index and its extent (the
    // number of lines after the first), wrapping over a closed outline's
    // seam. Both -1 without selected lines; extent -1 (first the start of
    // the first run met) when the selection makes more than one run.
    void GetSelectedRunRange(std::int32_t& first, std::int32_t& extent, bool linked) const;
    // The mesh points along the outline, shared line ends counted once.
    std::int32_t GetOutlineMeshPointCount() const;

protected:
    PointList listPoint;
    LineList listLine;
    ThickParametricLineList listDecorStitch;
    ThickParametricLineList listOuterPuckering;
    SegmentList listSegment;
    std::weak_ptr<Pattern> wpParentPattern;
    std::weak_ptr<Point> wpPickedPoint;
    std::weak_ptr<Line> wpPickedLine;
    bool bHole = false;

private:
    bool HasSelectableElement() const;
};

} // namespace Tessaro
