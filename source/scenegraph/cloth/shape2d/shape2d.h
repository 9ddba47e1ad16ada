#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/stitch/thickparametriclinelist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/transformer2d.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class GIDInfo;
class Line;
class Pattern;
class Point;
class ShapePointLine;
class SymmetryInfos;
class Transformer;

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

    // --- Outline creation from positions and point kinds, picked point and
    // line, outline positions and directions, runs of selected lines,
    // element links (shape2dcreation.cpp, shape2dpickedline.cpp,
    // shape2doutlinequeries.cpp, shape2dlineruns.cpp, shape2dlinks.cpp).
    // The creation forms run on a new, empty shape: one point per position
    // (kind 0 a segment point, 2 an interpolating and 3 a Bezier control
    // point), then the lines joining them. parent (usually the owning
    // pattern) may be empty; centre moves the shape's origin to the middle of
    // the outline, or under the parent keeps the global placement.
    void Create(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre);
    // A polygon (all kinds 0) whose points hold one size position each.
    void CreateAndUpdate(const std::vector<Vec2>& positions, const std::shared_ptr<Transformer2D>& parent,
                         bool closed, bool isHole, bool centre);
    // With the drawing tool's lists: Bezier handles that sit on their
    // segment point, and segment points whose two handles move apart.
    void CreateWithHandleLists(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                               const std::vector<std::int32_t>& collapsedIndices,
                               const std::vector<std::int32_t>& unsharedIndices,
                               const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre);
    // Each point takes its own list of size positions.
    void CreateWithGrading(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                           const std::vector<std::vector<Vec2>>& sizePositions,
                           const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre);
    void CreateGraded(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                      const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre,
                      const std::vector<std::vector<Vec2>>& sizePositions, std::int32_t transformFlag);
    // CreateGraded; then, when there is one bit per remaining point, the
    // bits become the points' shared-handle flags.
    void CreateWithHandleFlags(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                               const std::vector<bool>& handleSharedBits, const std::shared_ptr<Transformer2D>& parent,
                               bool closed, bool isHole, bool centre,
                               const std::vector<std::vector<Vec2>>& sizePositions);
    // Line k takes entry k of each identity list (the last entry past the
    // end).
    void CreateWithLineGIDs(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                            const std::shared_ptr<Transformer2D>& parent, bool closed, bool isHole, bool centre,
                            const std::vector<GIDInfo>& lineGIDs, const std::vector<GIDInfo>& sourceLineGIDs);
    // One line record per outline line: its curve kind (0 straight) and the
    // positions of its control points.
    struct OutlineLineRecord
    {
        std::int32_t kind = 0;
        std::vector<Vec2> controlPositions;
    };
    struct OutlineRecord
    {
        bool closed = false;
        std::vector<Vec2> positions;
        std::vector<OutlineLineRecord> lines;
    };
    void CreateFromLineRecords(const OutlineRecord& record, const std::shared_ptr<Transformer2D>& parent,
                               bool centre);
    // Joins the points of listPoint (one per position) into lines by their
    // kinds, keeps only the segment points in listPoint and places the
    // shape's origin. Fewer kinds than points, or a single point, is
    // reported and nothing is built.
    void BuildLinesFromPointKinds(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                                  const std::shared_ptr<Transformer2D>& reference, bool closed, bool centre,
                                  const std::vector<GIDInfo>& lineGIDs, const std::vector<GIDInfo>& sourceLineGIDs,
                                  std::int32_t transformFlag);
    // On a half-symmetric shape: puts listLine back into chain order from
    // the first point and rebuilds listPoint from the chain. A broken chain
    // is reported; its unplaced lines follow in their old order.
    void CorrectLineOrder();

    // The run of selected lines around the picked line (the picked line
    // alone when it is not selected), in outline order; empty when nothing
    // is picked.
    void GetPreSplitLines(LineList& run) const;
    // Global lengths from the run's start to the picked position and from
    // there to the run's end.
    void GetPreSplitLengths(const LineList& run, float& before, float& after) const;
    float GetPickedLineParam() const { return fPickedLineParam; }
    void SetPickedLineParam(float param) { fPickedLineParam = param; }
    // The node a pick on this shape acts on; hasSelection tells whether the
    // shape has a selected part when a point or line was picked.
    std::shared_ptr<Transformer> GetPickTarget(bool& hasSelection);

    // Position at an outline parameter in [0, 1] ((0, 0) outside or when no
    // line holds it); global with global.
    Vec2 GetPositionAtParam(float t, bool global, bool segmentRange) const;
    Vec2 GetPositionOnLine(const std::shared_ptr<Line>& line, float t, bool global) const;
    // The lines as one global polyline, appended to out.
    void GetPolylineOfLines(const LineList& lines, std::vector<Vec2>& out) const;
    // The global directions of the outline edges that meet at the point
    // (each line's own direction, not normalised), and for a Bezier handle
    // the direction to its anchor.
    void GetEdgeDirectionsAtPoint(const std::shared_ptr<Point>& point, std::vector<Vec2>& out) const;
    std::vector<Vec2> GetPointPositions() const;
    std::int32_t GetPointIndex(std::shared_ptr<Point> point) const;
    // A global position given in other's frame, mapped into this shape's.
    Vec2 GetPositionFromShape(const std::shared_ptr<Shape2D>& other, const Vec2& position) const;
    // The outline as one point sequence with kinds (0 for the line ends,
    // the line's curve kind for its control points).
    void GetSequentialPoints(std::vector<std::shared_ptr<Point>>& points, std::vector<std::int32_t>& kinds) const;
    // Box handle codes: 1 and 11 the centre; corners 3 (min x, min y),
    // 4 (max x, min y), 5 (min x, max y), 6 (max x, max y); sides 7 (min x),
    // 8 (max x), 9 (min y), 10 (max y). The reference point stays fixed while
    // the handle is dragged.
    static Vec2 GetReferencePoint(std::int32_t handle, const Vec2& a, const Vec2& b);
    static Vec2 GetHandleScale(const Vec2& boxMin, const Vec2& boxMax, std::int32_t handle, float dx, float dy);
    // The bisector of two directions turned by 90 degrees; (0, 0) for
    // opposite directions.
    static Vec2 GetBisectorDirection(const Vec2& a, const Vec2& b);

    // Maximal chains of selected lines in outline order, one appended run
    // (with the shape's global matrix) per chain; a chain over the end of a
    // closed outline comes out whole.
    void GetSelectedLineRuns(std::vector<LineList>& runs, std::vector<Mat3>& matrices);
    // True when the selected lines form exactly one run (with refuseWhole,
    // not the whole closed outline).
    bool GetSelectedLineRun(LineList& run, bool refuseWhole);
    std::shared_ptr<Line> GetSelectedRunFirstLine() const;
    // Any line, control point or point selected.
    bool HasSelectedElement() const;

    // Symmetric partners and instance copies pair their points, lines and
    // thick lines by position (lists of equal, non-zero length only).
    void LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner) override;
    std::shared_ptr<Symmetry> UnlinkSymmetricPartner(SymmetryInfos* infos) override;
    void LinkInstance(const std::shared_ptr<Instance>& other) override;
    void UnlinkInstance(bool all) override;
    // A binding strip is linked as a whole, never element by element.
    virtual bool IsBindingShape() const { return false; }
    // Every point and every control point holds exactly count size positions.
    void SetSizeSpecificCount(std::size_t count);
    // Brings the lines of this shape and of the shapes linked to it (the
    // symmetric partner with withSymmetric, and the instance copies) up to
    // date: indices, curve samples and parameter ranges.
    virtual void RefreshLinkedShapes(bool refresh, bool withSymmetric);

private:
    bool IsDummyShapeType() const;
    void AppendCreatedPoint(const Vec2& position, std::int32_t kind, const std::vector<Vec2>* sizePositions);
    void CreatePoints(const std::vector<Vec2>& positions, const std::vector<std::int32_t>& kinds,
                      const std::shared_ptr<Transformer2D>& parent,
                      const std::vector<std::vector<Vec2>>* sizePositions);
    void AppendCreatedLine(const std::shared_ptr<Line>& line);
    void ApplySmoothHandleRule(const std::vector<std::int32_t>& kinds);
    void DetectCollapsedHandles();
    // Moves every point, control point and size position by offset.
    void OffsetCreatedOutline(const Vec2& offset);
    // The origin of a new outline: under the reference with centre, else
    // the middle of the outline's box with centre.
    void PlaceCreatedOutline(const std::shared_ptr<Transformer2D>& reference, bool centre);
    void CentreOnOutlineBox();
    void RefreshOwnLines();
    bool bHole = false;

protected:
    PointList listPoint;
    LineList listLine;
    ThickParametricLineList listDecorStitch;
    ThickParametricLineList listOuterPuckering;
    std::weak_ptr<Pattern> wpParentPattern;
    std::weak_ptr<Point> wpPickedPoint;
    std::weak_ptr<Line> wpPickedLine;
    float fPickedLineParam = 0.0f;

private:
    bool HasSelectableElement() const;
};

} // namespace Tessaro
