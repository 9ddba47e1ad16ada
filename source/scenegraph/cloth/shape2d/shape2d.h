#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/clothitems/measure/measure2d.h"
#include "scenegraph/cloth/pattern/meshing/segment.h"
#include "scenegraph/cloth/shape2d/beltpoint.h"
#include "scenegraph/cloth/shape2d/boundingrectangle.h"
#include "scenegraph/cloth/stitch/thickparametriclinelist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/transformer2d.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class ButtonGroup;
class Fabric;
class GIDInfo;
class Line;
class Pattern;
class Point;
class SewingEdge;
class SymmetryInfos;
class TsMap;
class SewingSegment;
class ShapePointLine;
class SymmetryInfos;
class Transformer;
class ThickParametricLine;

// A feature along a shape's outline for the auto-sewing graph.
struct SewingFeature
{
    float fOutlineParam = 0.0f;
    std::int32_t iKind = 0;
    std::uint32_t uiFlags = 0;
};
struct NotchInfo;

// A closed or open 2D shape: an ordered list of points and the lines joined
// end to end between them. The base of patterns, inner shapes, holes and
// graphic overlays.
class Shape2D : public Transformer2D, public Symmetry, public Instance
{
public:
    // Scene types of shapes (the element type code).
    static constexpr std::int32_t kSceneTypePattern = 15;
    static constexpr std::int32_t kSceneTypeShape = 17;
    static constexpr std::int32_t kSceneTypeGraphic = 24;
    static constexpr std::int32_t kSceneTypeBaseline = 31;
    static constexpr std::int32_t kSceneTypePatternLike = 64;
    static constexpr std::int32_t kSceneTypeDependentChild = 72;

    // An empty plain shape (scene type 17, named "Shape2D_<id>").
    Shape2D();
    // Empties points, lines and thick lines and lets the fabrics go before
    // the members are destroyed, so points and lines that undo records or
    // editors still hold no longer refer to a shape being torn down.
    ~Shape2D() override;

    // Brings the shape's state back to its defaults: pick state and preview
    // lines, flags, modification level, division parameters, colour, source
    // ids, fabrics, marks and measure. Unless keepName, also the type code
    // and the default name for sceneType and the two fold parameters.
    // Points, lines, thick lines, button groups, belt and sewing records,
    // boxes and the parent link stay.
    void Initialize(bool keepName, std::int32_t sceneType);
    // The name a shape of the scene type gets by default: "Pattern2D_<id>",
    // "Shape2D_<id>", "Baseline_<id>", or the bare id for other types.
    static QString DefaultName(std::int32_t sceneType, std::uint32_t id);
    // The display colour from the theme by scene type and hole flag.
    void UpdateDisplayColor();
    // The shape's own shared pointer; empty (logged) while no shared pointer
    // owns it, for example inside the constructor.
    std::shared_ptr<Shape2D> GetSharedPointer();
    // Empties points, lines and the four thick-line lists and releases the
    // fabrics.
    void ClearShape();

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
    // Store the new point or line when it differs from the current one and
    // is selectable; an empty pointer clears.
    void SetPickedPoint(const std::shared_ptr<Point>& point);
    void SetPickedLine(const std::shared_ptr<Line>& line);

    // The pattern that owns this shape; empty for a pattern itself and when
    // the pattern is gone.
    virtual std::shared_ptr<Pattern> GetParentPattern() const { return wpParentPattern.lock(); }
    void SetParentPattern(const std::shared_ptr<Pattern>& pattern) { wpParentPattern = pattern; }
    // The same for any transformer: only a pattern becomes the parent
    // pattern; anything else leaves the link as it was.
    void SetParentPattern(const std::shared_ptr<Transformer2D>& transformer);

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

    // --- Holes.
    // A hole cut out of its pattern: its outline bounds the material from
    // the other side, so normals and directions derived from the winding
    // turn round.
    bool IsHole() const { return bHole; }
    void SetHole(bool hole) { bHole = hole; }

    // --- The shape's records (shape2d.cpp).
    ThickParametricLineList& GetInstructionLineList() { return listInstructionLine; }
    const ThickParametricLineList& GetInstructionLineList() const { return listInstructionLine; }
    ThickParametricLineList& GetOuterSeamAllowanceLineList() { return listOuterSeamAllowanceLine; }
    const ThickParametricLineList& GetOuterSeamAllowanceLineList() const { return listOuterSeamAllowanceLine; }
    // The thick-line list of kind 3, 7, 13 or 14; null (reported) for any
    // other kind.
    ThickParametricLineList* GetThickLineList(std::int32_t kind);

    // Outline and children merged; transformed frame; outline only.
    BoundingRectangle& GetBoundingBox() { return rectBoundingBox; }
    const BoundingRectangle& GetBoundingBox() const { return rectBoundingBox; }
    BoundingRectangle& GetTransformedBoundingBox() { return rectTransformedBoundingBox; }
    const BoundingRectangle& GetTransformedBoundingBox() const { return rectTransformedBoundingBox; }
    BoundingRectangle& GetOutlineBoundingBox() { return rectOutlineBoundingBox; }
    const BoundingRectangle& GetOutlineBoundingBox() const { return rectOutlineBoundingBox; }

    std::vector<std::shared_ptr<ButtonGroup>>& GetButtonGroups() { return listButtonGroup; }
    const std::vector<std::shared_ptr<ButtonGroup>>& GetButtonGroups() const { return listButtonGroup; }

    // The preview thick line and pick state of the topstitch and puckering
    // tool, one slot for kinds 3 and 5, one for 7 and 8, one for 13; other
    // kinds are reported and answer empty or 0 (the setters change nothing).
    std::shared_ptr<ThickParametricLine> GetPreviewLine(std::int32_t kind) const;
    void SetPreviewLine(std::int32_t kind, const std::shared_ptr<ThickParametricLine>& line);
    std::int32_t GetPreviewPickState(std::int32_t kind) const;
    void SetPreviewPickState(std::int32_t kind, std::int32_t state);

    // The result of the last line pick: parameter on the picked line,
    // shape-local position and distance (+FLT_MAX when nothing was near).
    float GetPickedLineParam() const { return fPickedLineParam; }
    const Vec2& GetPickedLinePosition() const { return v2PickedLinePosition; }
    float GetPickedLineDistance() const { return fPickedLineDistance; }
    void SetPickedLineResult(float param, const Vec2& position, float distance)
    {
        fPickedLineParam = param;
        v2PickedLinePosition = position;
        fPickedLineDistance = distance;
    }

    std::set<float>& GetDivisionParams() { return setDivisionParam; }
    const std::set<float>& GetDivisionParams() const { return setDivisionParam; }
    std::vector<std::int32_t>& GetBendingWingIndices() { return arrBWIndex; }
    std::vector<std::int32_t>& GetShapeFabricTriangles() { return arrShapeFabricTriangle; }
    std::map<std::uint32_t, std::int32_t>& GetBeltPointIndexMap() { return mapBeltPointIndex; }
    std::vector<BeltPoint>& GetBeltPoints() { return listBeltPoint; }
    std::vector<BeltEdge>& GetBeltEdges() { return listBeltEdge; }
    std::vector<SewingFeature>& GetSewingFeatures() { return arrSewingFeature; }
    std::vector<SewingSegment*>& GetSewingSegments() { return arrSewingSegment; }
    std::set<SewingEdge*>& GetSewingEdges() { return setSewingEdge; }

    bool IsDummyShape() const { return bDummyShape; }
    void SetDummyShape(bool dummy) { bDummyShape = dummy; }
    bool IsRenderFolded() const { return bRenderFolded; }
    void SetRenderFolded(bool folded) { bRenderFolded = folded; }
    const std::array<float, 3>& GetDisplayColor() const { return v3Color; }
    void SetDisplayColor(const std::array<float, 3>& color) { v3Color = color; }
    std::uint64_t GetSourceShapeGID() const { return uiSourceShapeGID; }
    void SetSourceShapeGID(std::uint64_t gid) { uiSourceShapeGID = gid; }
    std::uint32_t GetSourceShapeID() const { return uiSourceShapeID; }
    void SetSourceShapeID(std::uint32_t id) { uiSourceShapeID = id; }
    std::int32_t GetRemeshInnerShapeMark() const { return iRemeshInnerShapeMark; }
    void SetRemeshInnerShapeMark(std::int32_t mark) { iRemeshInnerShapeMark = mark; }
    const std::shared_ptr<Fabric>& GetFabric() const { return spFabric; }
    void SetFabric(const std::shared_ptr<Fabric>& fabric) { spFabric = fabric; }
    const std::shared_ptr<Fabric>& GetPartialFabric() const { return spPartialFabric; }
    void SetPartialFabric(const std::shared_ptr<Fabric>& fabric) { spPartialFabric = fabric; }
    std::int32_t GetModifiedLevel() const { return iModifiedLevel; }
    // Only ever raises the level; Initialize and a rebuild set it back.
    void RaiseModifiedLevel(std::int32_t level) { iModifiedLevel = std::max(iModifiedLevel, level); }
    void ClearModifiedLevel() { iModifiedLevel = 0; }
    std::int32_t GetShaveOffPercent() const { return iShaveOffPercent; }
    void SetShaveOffPercent(std::int32_t percent) { iShaveOffPercent = percent; }
    bool IsAddPartialFabric() const { return bAddPartialFabric; }
    void SetAddPartialFabric(bool add) { bAddPartialFabric = add; }
    float GetInnerBKScale() const { return fInnerBKScale; }
    void SetInnerBKScale(float scale) { fInnerBKScale = scale; }
    float GetInnerRestSineAngle() const { return fInnerRestSineAngle; }
    void SetInnerRestSineAngle(float sine) { fInnerRestSineAngle = sine; }
    bool IsButtonShape() const { return bButtonShape; }
    void SetButtonShape(bool button) { bButtonShape = button; }
    bool IsUseSameFabricAsPattern() const { return bUseSameFabricAsPattern; }
    void SetUseSameFabricAsPattern(bool same) { bUseSameFabricAsPattern = same; }
    bool IsShowPickedLinePosition() const { return bShowPickedLinePosition; }
    void SetShowPickedLinePosition(bool show) { bShowPickedLinePosition = show; }
    bool IsRotateToAxisMark() const { return bRotateToAxisMark; }
    void SetRotateToAxisMark(bool mark) { bRotateToAxisMark = mark; }
    bool IsRotateToolMark() const { return bRotateToolMark; }
    void SetRotateToolMark(bool mark) { bRotateToolMark = mark; }
    Measure2D& GetMeasure2D() { return measure2D; }
    const Measure2D& GetMeasure2D() const { return measure2D; }
    bool IsAllSelectedMark() const { return bAllSelected; }
    void SetAllSelectedMark(bool all) { bAllSelected = all; }
    bool IsLinkable() const { return bLinkable; }
    void SetLinkable(bool linkable) { bLinkable = linkable; }

    // --- Boxes, placement and point transforms (shape2dboxes.cpp).
    // The outline boxes in the global frame: rectBoundingBox over points,
    // line ends, Bezier control points and curve samples,
    // rectTransformedBoundingBox the same without Bezier control points.
    // With selectedOnly and a shape not wholly selected only selected
    // elements count.
    void ComputeGeometryBoxes(bool selectedOnly);
    // ComputeGeometryBoxes, the outline box kept, then (with recurse) the
    // children's boxes refreshed and united in (2D annotations, type 72,
    // only with includeAnnotations); a pattern parent then widens its own
    // box without recursing back.
    virtual void UpdateBoundingBox(bool recurse, bool selectedOnly, bool includeAnnotations);
    // Every point and then every line takes this shape as its parent.
    void ReparentPointsAndLines();
    // Every point, and every control point of a line that is not straight,
    // moved to matrix · position through the point's setter (points pass
    // the move on to linked points; control points only with passOn).
    void TransformPoints(const Mat3& matrix, bool passOn);
    // Every position and size position of every point and control point
    // mapped in place; nothing passed on, nothing refreshed.
    void TransformPointsRaw(const Mat3& matrix);
    // Puts back the stored local matrices of the shape's family (linked: the
    // partners and instance copies too) and refreshes their boxes. A member
    // missing from stored is reported and keeps its matrix.
    void SetLocalMatrices(const std::map<const Shape2D*, Mat3>& stored, bool linked);

    // --- Link sets: symmetric partners and instance copies
    // (shape2dlinkset.cpp).
    // After points or lines were inserted: relinks the instance rings of the
    // shape and of its linked source, then the symmetric partner of every
    // shape of the ring, so new points and lines are linked like the rest.
    static void RefreshSymmetryLinks(const std::shared_ptr<Shape2D>& shape);
    // Whether candidate is element or linked to it (by symmetry and/or
    // instance ring, as the flags choose).
    static bool IsLinkedPrimitive(const std::shared_ptr<Element>& element, const std::shared_ptr<Element>& candidate,
                                  bool withSymmetry, bool withInstances);
    // On a half-symmetric shape: for each thick line, the index in lines of
    // its linked source, or -1, as an int array under key. Nothing is
    // written for other shapes.
    void SaveHalfSymmetryIndices(const std::vector<std::shared_ptr<ThickParametricLine>>& lines, TsMap& map,
                                 const char* key) const;
    // The reverse on a half-symmetric shape: entry i holding j >= 0 makes
    // lines i and j partners. Entries outside the list, an entry naming its
    // own line and values that are no integer are skipped (reported).
    void LoadHalfSymmetryIndices(const std::vector<std::shared_ptr<ThickParametricLine>>& lines, const TsMap& map,
                                 const char* key) const;
    // Records every symmetric pair among the points, lines and shapes of
    // elements once, by the first of the two in the list; other elements
    // are passed over.
    static void CollectSymmetryPairs(const std::vector<std::shared_ptr<Element>>& elements, SymmetryInfos& infos);

    // --- Outline orientation, corners and side directions
    // (shape2dorientation.cpp). Global means through GetGlobalMatrix.
    // The closed outline runs counter-clockwise; false for an open or empty
    // outline or one without a usable corner.
    bool IsCounterClockwise(bool global) const;
    bool IsCounterClockwiseLocal() const { return IsCounterClockwise(false); }
    bool IsCounterClockwiseGlobal() const { return IsCounterClockwise(true); }
    // The three consecutive local outline positions (closer ones than 0.1
    // merged) whose corner is nearest to a right angle; false when none is
    // found or the outline is open.
    bool FindSquarestCorner(Vec2& p0, Vec2& p1, Vec2& p2) const;
    // Even-odd test of a local position against the outline's samples.
    bool IsPointInside(const Vec2& position) const;
    // The signed turn of the closed outline at the point: positive where it
    // bends towards the inside. FLT_MAX when the point is not an outline
    // vertex between two lines.
    float GetTurnAngleAtPoint(const std::shared_ptr<Point>& point, bool degrees) const;
    // minimum < corner angle at the point < maximum, measured from the next
    // line to the previous one counter-clockwise (or the rest of the turn).
    bool IsCornerAngleInRange(const std::shared_ptr<Point>& point, float minimum, float maximum,
                              bool measureInside) const;
    bool IsSharpCorner(const std::shared_ptr<Point>& point, bool measureInside) const
    {
        return IsCornerAngleInRange(point, 0.0f, 90.0f, measureInside);
    }
    // The global unit normal of the line after (or before) the point, turned
    // to the inside; false when the point has no such line.
    bool GetInwardNormalAtPoint(const std::shared_ptr<Point>& point, bool useNextLine, Vec2& normal) const;
    // The unit axis direction (+/-x, or +/-y with vertical) that leads from
    // the local position into the pattern; false without a pattern.
    bool GetInsideAxisDirection(const Vec2& position, bool vertical, Vec2& direction) const;
    // The outline parameter of the mirror image of param on a half-symmetric
    // shape; -1 otherwise or without a line there.
    float GetMirroredOutlineParam(float param) const;
    void ToGlobal(const Vec2& local, Vec2& global) const { global = GetGlobalMatrix().TransformPoint(local); }

    // --- Inserting points and lines with their instance copies, symmetric
    // partners and the mirrored half (shape2dinsertion.cpp).
    // index runs from 0 to the count; the count appends. Any other index, or
    // a list with no element there, is reported and changes nothing.
    void InsertPoint(std::int32_t index, std::shared_ptr<Point> point);
    void InsertLine(std::int32_t index, std::shared_ptr<Line> line);
    // Inserts next to the target and the mirror next to the target's partner
    // (the target itself on the symmetry axis); returns the mirror, if any.
    std::shared_ptr<Point> insertPointWithHalfSymmetry(bool before, std::shared_ptr<Point> target,
                                                       std::shared_ptr<Point> point);
    std::shared_ptr<Line> insertLineWithHalfSymmetry(bool before, std::shared_ptr<Line> target,
                                                     std::shared_ptr<Line> line);
    // The low-level insertions: before or after the target; with asMirror on
    // a half-symmetric shape the element is mirrored and goes on the other
    // side. They refresh the self indices first, not after.
    void insertLineIter(bool before, const std::shared_ptr<Line>& target, const std::shared_ptr<Line>& line,
                        bool asMirror);
    void insertPointIter(bool before, const std::shared_ptr<Point>& target, const std::shared_ptr<Point>& point,
                         bool asMirror);

    // --- Appending points and lines (shape2dappend.cpp).
    void AddPoint(const std::shared_ptr<Point>& point);
    void AddLine(const std::shared_ptr<Line>& line);
    // A new line from point index to the next point (wrapping), appended;
    // its two unit end directions, through m's linear part, go to directions.
    void CreateLineBetweenPoints(std::int32_t index, std::int32_t kind, const std::vector<Vec2>& controlPositions,
                                 const std::vector<std::vector<Vec2>>& sizeControlPositions,
                                 std::vector<Vec2>& directions, const Mat3& m);
    // Appends copies of the source lines (reversed when not forward) from
    // point firstIndex on, control positions through first then second, the
    // offset shared out over interpolating end lines, notches carried over.
    void AppendChainLines(std::int32_t firstIndex, const LineList& source, const Mat3& first, const Mat3& second,
                          const Vec2& offset, bool forward);
    // One more grading size: every point and control point keeps its
    // current position there.
    void AppendSizeSpecificPositions();
    // The point's grading positions, interpolated between the points that
    // bound it on the nearest outline line.
    void InterpolateInsertedPointGrading(const std::shared_ptr<Point>& point);
    // Records (positions global) attached to the nearest outline line within
    // 5.0.
    void AttachNotchRecords(const std::vector<NotchInfo>& records);
    // Each record (position through matrix) goes to the nearest line of lines
    // closer than maxDistance; the others are dropped.
    void AttachNotchesToNearestLines(const Mat3& matrix, const std::vector<NotchInfo>& records,
                                     const LineList& lines, float maxDistance);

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
    // Appends the lines of the kind's thick-line list (3 decorative stitches,
    // 7 outer puckering, 13 outer seam allowances, 14 instruction lines);
    // any other kind adds nothing.
    void GetThickLineListByType(std::int32_t kind, ThickParametricLineList& out) const;
    // Appends the line to the kind's list; a line of any other kind is
    // dropped.
    void AddThickLineByType(std::int32_t kind, const std::shared_ptr<ThickParametricLine>& line);
    void AddInstructionLine(const std::shared_ptr<ThickParametricLine>& line);
    // A pattern, or a hole.
    bool IsPatternOrHole() const;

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
    // The unit outline normal at x (left of the outline's direction, averaged
    // with the neighbour at a line end); with outward, turned to point out of
    // a closed counter-clockwise outline; with global, in the global frame.
    void GetNormalAtParam(Vec2& normal, float x, bool global, bool outward) const;
    // The mesh points along the outline, shared line ends counted once.
    std::int32_t GetOutlineMeshPointCount() const;
    // The sewing segment after the given one, the first after the last on a
    // closed outline; null when the segment is not the shape's or at the end.
    SewingSegment* GetNextSewingSegment(const SewingSegment* segment) const;
    std::int32_t GetSewingFeatureCountOfKind3() const;
    // The outline snapshot exchanges the shape's lists with its own.
    friend class UndoShapePointLine;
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
    // Scale factors of dragging the handle by (dx, dy); corners scale
    // uniformly with the smaller factor, a flat side gives (1, 1).
    static Vec2 GetHandleScale(const BoundingRectangle& box, std::int32_t handle, float dx, float dy);
    // The box of the selected part; the shape's boxes stay as they were.
    BoundingRectangle GetSelectedPartBoundingBox();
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
    void ApplySmoothHandleRule(const std::vector<std::int32_t>& kinds);
    void DetectCollapsedHandles();
    // Moves the points and curve handles by offset (TransformPoints; a
    // non-zero transformFlag passes the handle moves on to linked points).
    void MoveCreatedOutline(const Vec2& offset, std::int32_t transformFlag);
    // The origin of a new outline: under the reference with centre, else
    // the middle of the outline's box with centre.
    void PlaceCreatedOutline(const std::shared_ptr<Transformer2D>& reference, bool centre,
                             std::int32_t transformFlag);
    void CentreOnOutlineBox(std::int32_t transformFlag);
    void RefreshOwnLines();

protected:
    PointList listPoint;
    LineList listLine;
    ThickParametricLineList listDecorStitch;
    ThickParametricLineList listInstructionLine;
    ThickParametricLineList listOuterPuckering;
    ThickParametricLineList listOuterSeamAllowanceLine;
    BoundingRectangle rectBoundingBox;
    BoundingRectangle rectTransformedBoundingBox;
    BoundingRectangle rectOutlineBoundingBox;
    std::weak_ptr<Point> wpPickedPoint;
    std::weak_ptr<Line> wpPickedLine;
    std::vector<std::shared_ptr<ButtonGroup>> listButtonGroup;
    std::int32_t iRemeshInnerShapeMark = 0;
    std::shared_ptr<ThickParametricLine> spPreviewDecorStitch;
    std::shared_ptr<ThickParametricLine> spPreviewOuterPuckering;
    std::shared_ptr<ThickParametricLine> spPreviewOuterSeamAllowance;
    std::int32_t iPreviewDecorStitchPickState = 0;
    std::int32_t iPreviewOuterPuckeringPickState = 0;
    std::int32_t iPreviewOuterSeamAllowancePickState = 0;
    float fPickedLineParam = 0.0f;
    Vec2 v2PickedLinePosition;
    float fPickedLineDistance = FLT_MAX;
    SegmentList listSegment;
    std::set<float> setDivisionParam;
    std::vector<std::int32_t> arrBWIndex;
    bool bHole = false;
    bool bDummyShape = false;
    bool bRenderFolded = true;
    std::array<float, 3> v3Color {0.0f, 0.0f, 0.0f};
    std::uint64_t uiSourceShapeGID = 0;
    std::uint32_t uiSourceShapeID = 0;
    std::vector<std::int32_t> arrShapeFabricTriangle;
    std::map<std::uint32_t, std::int32_t> mapBeltPointIndex;
    std::vector<BeltPoint> listBeltPoint;
    std::vector<BeltEdge> listBeltEdge;
    std::shared_ptr<Fabric> spFabric;
    std::shared_ptr<Fabric> spPartialFabric;
    std::int32_t iModifiedLevel = 0;
    std::int32_t iShaveOffPercent = 100;
    bool bAddPartialFabric = true;
    float fInnerBKScale = 1.0f;
    float fInnerRestSineAngle = 0.0f;
    bool bButtonShape = false;
    std::weak_ptr<Pattern> wpParentPattern;
    bool bUseSameFabricAsPattern = true;
    bool bShowPickedLinePosition = false;
    bool bRotateToAxisMark = false;
    bool bRotateToolMark = false;
    Measure2D measure2D;
    bool bAllSelected = false;
    std::vector<SewingFeature> arrSewingFeature;
    // Owned by the auto-sewing graph.
    std::vector<SewingSegment*> arrSewingSegment;
    std::set<SewingEdge*> setSewingEdge;
    bool bLinkable = true;

private:
    bool HasSelectableElement() const;
};

} // namespace Tessaro
