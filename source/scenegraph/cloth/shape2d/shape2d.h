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
class SewingSegment;
class ShapePointLine;
class ThickParametricLine;

// A feature along a shape's outline for the auto-sewing graph.
struct SewingFeature
{
    float fOutlineParam = 0.0f;
    std::int32_t iKind = 0;
    std::uint32_t uiFlags = 0;
};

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

    // Boundary segments of the outline, in outline order (owned).
    SegmentList& GetSegmentList() { return listSegment; }
    const SegmentList& GetSegmentList() const { return listSegment; }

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

    bool IsHole() const { return bHole; }
    void SetHole(bool hole) { bHole = hole; }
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
    // The visited mark of the symmetry-pair collection; callers save and
    // restore it around each use.
    bool IsPairVisited() const { return bPairVisited; }
    void SetPairVisited(bool visited) { bPairVisited = visited; }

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
    // Not reset by Initialize (see IsPairVisited).
    bool bPairVisited = false;

private:
    bool HasSelectableElement() const;
};

} // namespace Tessaro
