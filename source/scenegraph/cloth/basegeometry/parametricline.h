#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

class QXmlStreamWriter;

namespace Tessaro {

class IPatternEditor;
class Camera;
class Line;
class ParametricLine;
class Pattern;
class SeamLinePairGroup;
class Shape2D;
class ThickParametricLine;
class TsMap;
struct ParametricLineXMLRecord;

// Where a parametric line lay: its shape, both lines, both ratios and its
// direction. Sewing keeps these before an edit to compare afterwards.
struct ParametricLinePlacement
{
    std::shared_ptr<Shape2D> shape;
    std::shared_ptr<Line> startLine;
    std::shared_ptr<Line> endLine;
    float ratioStart = 0.0f;
    float ratioEnd = 0.0f;
    bool direction = false;
};

// Placements keyed by the line, ordered by the line's address.
using ParametricLinePlacementMap = std::map<std::shared_ptr<ParametricLine>, ParametricLinePlacement>;

// A section of one shape's outline. It holds no coordinates: a start line
// and ratio, an end line and ratio and a direction along the outline, so
// that the section follows every edit of the outline.
//
// Parameters: a ratio runs from 0 to 1 along one outline line; a list
// parameter from 0 to 1 along the whole outline; a local parameter from 0
// to 1 along the section. The temporary parameters are a stored pair of list
// parameters that the shape writes while it lays seams along its meshed
// boundary; operations with a temp flag use them instead.
//
// The references to the shape, the lines and the group that sews the
// section are weak: a parametric line never keeps them alive, and an expired
// reference counts as absent (the section is then invalid).
class ParametricLine : public Symmetry, public Element
{
public:
    ParametricLine();
    ~ParametricLine() override;

    // Fresh name "ParamLine_<id>"; clears selection, both temporary
    // parameters and the sewing mark, and allows loops again.
    void ResetDefaults();

    // Own shared pointer; empty while no shared pointer owns the line.
    std::shared_ptr<ParametricLine> shared_from_this();
    std::shared_ptr<const ParametricLine> shared_from_this() const;

    // --- Selection: iSelectState 0 none, 1 start end picked, 2 end picked,
    // 3 the whole line. Every change asks the views to redraw.
    void Select() override;
    void SelectIfSelectable() override;
    void Deselect() override;
    void DeselectAndNotify() override;
    bool IsSelected() const override;
    // A parametric line adds nothing to the collection.
    void CollectSelectedElements(std::vector<SelectedElement>& selected) override;
    std::int32_t GetSelectState() const { return iSelectState; }

    // --- Re-linking a copy. Both return false when no copied shape matches
    // the source line's shape; the line then keeps its other fields.

    // sourceShapes and targetShapes are parallel: a source shape and its
    // copy at the same position. context is not used here.
    virtual bool LinkAfterLoad(const std::vector<std::shared_ptr<Shape2D>>& sourceShapes,
        const std::shared_ptr<ParametricLine>& source, const std::shared_ptr<Element>& context,
        const std::vector<std::shared_ptr<Shape2D>>& targetShapes);
    // sourcePatterns and targetPatterns are parallel; the copy lands on the
    // target pattern's outline or on its inner shape at the source's index.
    virtual bool LinkAfterLoadInPattern(const std::vector<std::shared_ptr<Pattern>>& sourcePatterns,
        const std::shared_ptr<ParametricLine>& source, const std::vector<std::shared_ptr<Pattern>>& targetPatterns);

    // --- Fields.
    std::shared_ptr<Shape2D> GetShape() const { return shape.lock(); }
    std::shared_ptr<Line> GetStartLine() const { return startLine.lock(); }
    std::shared_ptr<Line> GetEndLine() const { return endLine.lock(); }
    float GetRatioStart() const { return fRatioStart; }
    float GetRatioEnd() const { return fRatioEnd; }
    // True: the section runs forward along the outline from start to end.
    bool GetDirection() const { return bDirection; }
    const Vec3& GetColor() const { return v3Color; }
    void SetColor(const Vec3& color) { v3Color = color; }
    bool IsLoopAllowed() const { return bLoopAllowed; }
    // Tools that draw a new line forbid loops while both ends still meet;
    // moving an end elsewhere allows them again (SetEndPoint).
    void SetLoopAllowed(bool allowed) { bLoopAllowed = allowed; }
    float GetTempStartParam() const { return fTempStartParam; }
    float GetTempEndParam() const { return fTempEndParam; }
    bool GetSewingMark() const { return bSewingMark; }
    void SetSewingMark(bool mark) { bSewingMark = mark; }

    // The seam-line pair group that holds this line; empty when none.
    std::shared_ptr<SeamLinePairGroup> GetSeamLinePairGroup() const { return seamLinePairGroup.lock(); }
    void SetSeamLinePairGroup(const std::shared_ptr<SeamLinePairGroup>& group) { seamLinePairGroup = group; }

    // The pattern the shape belongs to (the shape itself when it is a
    // pattern); empty without a shape.
    std::shared_ptr<Pattern> GetPattern() const;
    // Index of the start or end line in the shape's line list; -1 when absent.
    std::int32_t GetStartLineIndex() const;
    std::int32_t GetEndLineIndex() const;
    // Shape-local positions of the two ends; (0, 0) when the line is gone.
    Vec2 GetStartPosition() const;
    Vec2 GetEndPosition() const;

    // --- Basic tests. A loop is the whole closed outline: start and end
    // coincide (or run from 0 to 1 or 1 to 0) while loops are allowed.
    bool IsLoop(bool temp) const;
    // Live shape, lines and pattern, and a section that is not empty.
    bool IsValid(bool temp) const;
    // Whether list parameter x lies in the directed range from start to end.
    // On a closed outline 0 and 1 are the same point and both are tried.
    bool ContainsParam(float x, bool inclusive, bool temp) const;

    // --- Parameters.
    float GetStartParam(bool temp) const;
    float GetEndParam(bool temp) const;
    // Fraction of the outline covered: 0 when invalid, 1 for a loop.
    float GetParamSpan(bool temp) const;
    // The span walked from s to e in the direction, in [0, 1).
    static float ComputeParamSpan(float s, float e, bool direction);
    // List parameter at local parameter t; t within 0.001 of 0 or 1 gives
    // the end parameters exactly.
    float GetLineListParam(float t, bool temp) const;
    // Local parameter of list parameter p, clamped to [0, 1].
    float GetLocalParam(float p) const;
    // The outline line at local parameter t and the ratio on it; empty
    // (ratio untouched) without a shape.
    std::shared_ptr<Line> GetLineAt(float t, float& outRatio) const;

    // --- Lengths and positions.
    // Length of the section from the outline length (temp: the mesh
    // boundary length); 0 without a shape.
    float GetLength(bool temp) const;
    // Length measured under the shape's global matrix; 0 without a shape.
    float GetGlobalLength() const;
    Vec2 GetCoordinateAt(float t) const;
    Vec2 GetCoordinateAtListParam(float p) const;

    // --- Lines covered: the start line, the lines passed and the end line,
    // in the direction of travel; with outlineOrder a backward section lists
    // them in the outline's own order. The lines are shared with the shape.
    LineList GetLineList(bool outlineOrder) const;

    // Records the line's current placement in map (replacing an entry).
    void StorePlacement(ParametricLinePlacementMap& map);

    // Whether the outline line lies within the section (walking the line
    // indices from the start line towards the end line).
    bool ContainsLine(const std::shared_ptr<Line>& line) const;
    // The outline line and ratio at a length distance from the end (start):
    // inward goes back into the section, outward past the end (before the
    // start). Wraps round the outline.
    void GetLineBeyondEnd(float distance, std::shared_ptr<Line>& outLine, float& outRatio, bool inward) const;
    void GetLineBeyondStart(float distance, std::shared_ptr<Line>& outLine, float& outRatio, bool inward) const;
    void GetLineBeyondEnd(float distance, std::shared_ptr<Line>& outLine, float& outRatio) const
    {
        GetLineBeyondEnd(distance, outLine, outRatio, true);
    }
    void GetLineBeyondStart(float distance, std::shared_ptr<Line>& outLine, float& outRatio) const
    {
        GetLineBeyondStart(distance, outLine, outRatio, true);
    }
    // Appends the list parameter of the start (end) when it lies on the line
    // or on a line linked to it, -1 otherwise: one entry each per call. The
    // shape keeps them while it splits or rebuilds lines.
    void GetTempLengthParam(
        const std::shared_ptr<Line>& line, std::vector<float>& outStarts, std::vector<float>& outEnds) const;

    // --- Comparisons.
    // On the shape itself, or (samePattern) on a shape of the same pattern.
    bool IsOnShape(const std::shared_ptr<Shape2D>& other, bool samePattern) const;
    // Same start line (by geometry) and exactly the same ratios; the end
    // lines are not compared.
    static bool HasSamePlacement(const std::shared_ptr<ParametricLine>& a, const std::shared_ptr<ParametricLine>& b);
    // Whether list parameter p lies within limit of the start (fromStart)
    // or the end, measured the shorter way round a closed outline.
    bool IsNearParam(bool fromStart, float p, float limit) const;

    // --- Setting and editing. A change of shape, lines or ratios is
    // announced (NotifyChanged) so that derived data is rebuilt; direction,
    // temporary parameters, group and selection state are set silently.
    // Nothing here records undo steps: callers wrap these in their records.

    // Invalidates derived data, then makes the sewing group drop its
    // seam-line pairs so that they are rebuilt when next asked for.
    void NotifyChanged();
    // Only the sewing-group part of NotifyChanged.
    void NotifySeamLinePairGroup();
    // ResetDefaults, then Set without the symmetric update.
    virtual void Reinitialize(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
        const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction);
    // Hook for subclasses whose derived geometry follows the placement.
    virtual void InvalidateDerived() {}

    void SetShape(const std::shared_ptr<Shape2D>& owner);
    void SetStartLine(const std::shared_ptr<Line>& line);
    void SetEndLine(const std::shared_ptr<Line>& line);
    // With linked, every line of the linked set takes the ratio, mirrored
    // (1 - x) where its start (end) line runs opposite to this one's.
    void SetStartRatio(float x, bool linked);
    void SetEndRatio(float x, bool linked);
    // Moves one end to the line and ratio, then normalises.
    void SetEndPoint(bool isStart, const std::shared_ptr<Line>& line, float x);
    void SetDirectionLinked(bool direction, bool linked);
    // On a closed outline a forward section starts at 0 rather than 1 and
    // ends at 1 rather than 0 (the reverse backward).
    void SetTempStartParam(float x);
    void SetTempEndParam(float x);
    void SetSelectState(std::int32_t state) { UpdateSelectState(state); }

    // The full assignment, normalised; with symmetric the partner is set to
    // the mirror image (keepOrientation: same ratios and direction there).
    void Set(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
        const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction, bool symmetric,
        bool keepOrientation);
    void SetFrom(const std::shared_ptr<ParametricLine>& other, bool symmetric, bool keepOrientation);
    // Ratios within 0.001 of 0 or 1 become exact; an end at the far border
    // of its line moves onto the line that carries the section.
    void Normalize();
    // A new thick line with this line's placement.
    std::shared_ptr<ThickParametricLine> MakeThickCopy() const;
    // Makes this line the mirror image of source on the partner shape (or
    // on the same half-symmetric shape). False when there is no target
    // shape, a partner line is missing or the ends would mirror differently.
    bool SymmetricSet(const std::shared_ptr<ParametricLine>& source, bool keepOrientation);
    // Swaps the ends and turns the direction; with withPartner the partner too.
    void Reverse(bool withPartner);
    // Shifts the chosen ends by a list-parameter distance; an open outline
    // stops them at its ends.
    void MoveByParam(bool moveStart, bool moveEnd, float delta, bool withPartner);
    // Pulls ratios within distance (at most 10 % of the line) onto the line
    // ends. True when a ratio changed.
    bool snap(float distance);
    bool snap() { return snap(kDefaultSnapDistance); }
    static constexpr float kDefaultSnapDistance = 20.0f;
    // Click selection of several lines: toggle flips each; otherwise the
    // lines become selected, after clearing the selection when clearFirst
    // or when one of them was not selected.
    static void SelectLines(
        const std::vector<std::shared_ptr<ParametricLine>>& lines, bool toggle, bool clearFirst);

    // Records: the shape is stored as its path below the pattern editor (the
    // pattern's position, for an inner shape also its position in the
    // pattern), the lines as their positions in the shape's outline. The
    // readers answer true when the line was linked to a shape and two lines.
    // The key/value record ("uiDepth", "uiSelfIndex", "uiShapeIndex",
    // "v3Color", "uiStartIndex", "uiEndIndex", "fRatioStart", "fRatioEnd",
    // "bDirection"); no element keys. Writes nothing (a report) unless the
    // line lies on a pattern or an inner shape and both lines are set.
    void Save(TsMap& map) override;
    using Element::Load;
    // Walks the path from the editor's pattern list at offset (or, with
    // useSecondList, from its second list at the first path entry, without
    // offset) and links the lines, indices past the end taken as the last
    // line. False for a damaged path or a shape without lines.
    bool Load(const TsMap& map, const std::shared_ptr<IPatternEditor>& root, int offset, bool useSecondList);
    // The record's placement on a shape the caller has found; false, the
    // lines unchanged, when an index lies past the shape's outline.
    bool LoadOnShape(const TsMap& map, const std::shared_ptr<Shape2D>& onShape);
    // A connection of a pattern block: with a block and useBlock the path
    // starts at the block itself, with a block alone at the editor's pattern
    // offset + pattern index, without a block at the editor's block offset +
    // first path entry.
    bool LoadBlockConnection(const TsMap& map, const std::shared_ptr<IPatternEditor>& root,
        const std::shared_ptr<Shape2D>& block, bool useBlock, int offset);
    // The binary form of older garment files: 37 bytes for a pattern, 41 for
    // an inner shape. False when nothing or not all could be written.
    bool SaveBinary(std::FILE* file) const;
    // Older garment files: the binary form above version 49, the text form
    // up to it (colour from version 13).
    bool LoadLegacy(std::FILE* file, std::uint32_t version, const std::shared_ptr<IPatternEditor>& root,
        std::uint32_t offset);
    // The binary form on a shape the caller has found: the path is skipped,
    // indices past the outline become the first line. False for a damaged
    // record or a shape without lines.
    bool LoadBinaryOnShape(std::FILE* file, const std::shared_ptr<Shape2D>& onShape);
    // The empty "ParametricLine" element of the pattern-exchange XML.
    void WriteXML(QXmlStreamWriter& writer) const;
    // Takes the parsed element on the current shape; returns the new
    // direction.
    bool AssignFromXMLRecord(const ParametricLineXMLRecord& record);
    // As AssignFromXMLRecord, the shape found by its GID among the editor's
    // patterns and their inner shapes.
    bool AssignFromXMLRecordInList(const ParametricLineXMLRecord& record, const std::shared_ptr<IPatternEditor>& editor);
    void AssignFromXMLRecordOnShape(const ParametricLineXMLRecord& record, const std::shared_ptr<Shape2D>& onShape);
    // --- Predicates (they change nothing; expired references make them false).
    // Whether the two sections on one shape share more than an end point.
    bool Overlaps(const std::shared_ptr<ParametricLine>& other, bool temp) const;
    // Whether the outline line lies (partly) under the section.
    bool OverlapsLine(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& line) const;
    // Whether the other shape's outline crosses the section (selectedOnly:
    // counting only the selected lines of this line's shape).
    bool IsCrossedByShape(const std::shared_ptr<Shape2D>& other, bool selectedOnly) const;
    // Both ends sit on points of the outline (ratios within 1e-5 of 0 or 1).
    bool EndsAtLinePoints() const;
    // Whether the section's first end in outline order is where one of the
    // shape's boundary segments starts; true while the shape has none.
    bool StartsAtSegment(bool temp) const;
    // Every line of the shape is straight and the lines under the section
    // run along one direction.
    bool IsStraightSection() const;
    bool HasLines() const { return !startLine.expired() && !endLine.expired(); }
    // Whether other is this line's partner: mirrored (symmetric) or an
    // instance copy. sameAlso accepts a symmetric partner placed the same way.
    bool isLinked(const std::shared_ptr<ParametricLine>& other, bool symmetric, bool instance, bool sameAlso) const;
    bool IsSymmetricTo(const std::shared_ptr<ParametricLine>& other, bool sameAlso) const
    {
        return isLinked(other, true, false, sameAlso);
    }
    bool IsLinkedTo(const std::shared_ptr<ParametricLine>& other) const { return isLinked(other, false, true, false); }

    // ===== Placement copy used by sewing (parametriclinecopy.cpp) =====
    // Gives target the source's shape, lines, ratios, direction and colour;
    // nothing when either is empty.
    static void CopyFrom(const std::shared_ptr<ParametricLine>& target, const std::shared_ptr<ParametricLine>& source);

    // --- On the pattern mesh (parametriclinemesh.cpp): lengths and 3D
    // positions read from the mesh-edge chains of the outline lines and the
    // pattern's 2D and 3D mesh vertices. Chain entries come from the garment
    // file: one that the mesh does not hold counts as no mesh point.

    // Length along the 2D mesh boundary; the global length for a section on
    // a pattern, for a loop, or when every line's chain lies on its line. 0
    // without a shape, a pattern, its lines or their mesh edges.
    float GetMeshLength() const;
    // The 3D point at list parameter p on the mesh edge that holds it (the
    // 2D parameter tables with use2D), and the edge's two mesh vertices. No
    // line of the section holding p is reported; then, as without a mesh,
    // false with the outputs untouched.
    bool Get3DPositionAtListParam(float p, Vec3& outPoint, std::int32_t& outA, std::int32_t& outB,
                                  bool use2D) const;
    // The 3D point at local parameter t; (0, -100, 0) when there is none.
    Vec3 Get3DPositionAt(float t) const;
    // Appends count 3D points evenly spaced from the start to the end (a
    // single one at the start); (0, 0, 0) stands for a point off the mesh.
    void Sample3DPositions(std::vector<Vec3>& out, std::uint32_t count) const;
    // The 3D points at both ends, placed on the start and end lines' chains;
    // the outputs stay untouched without a pattern or chains.
    void Get3DEndPositions(Vec3& outStart, Vec3& outEnd, bool use2D) const;
    // The chain segment of the line holding ratio x by its 3D (or 2D)
    // parameter table; 0 without tables or below the first entry.
    static std::uint32_t FindSampleSegment(float x, const std::shared_ptr<Line>& line, bool use2D);
    // Where x lies on chain segment index, 0 to 1, snapped to the ends
    // within 0.001; 0 for a segment shorter than 0.001 or without tables.
    static float GetSegmentFraction(std::uint32_t index, const std::shared_ptr<Line>& line, float x, bool use2D);
    // Appends the 3D positions of the line's chain entries from `from` up to
    // `to` (excluded) when running forward, down to `to` (included) when
    // running backward; unbounded, to the chain's far end.
    void Append3DSamples(std::uint32_t from, std::uint32_t to, std::vector<Vec3>& out, bool bounded,
                         const std::shared_ptr<Line>& line, const std::shared_ptr<Pattern>& pattern) const;
    // The segment of the 3D polyline at fraction x of its length (the
    // segment after it when running forward); 0 for fewer than two points or
    // a polyline of no length.
    std::uint32_t FindSegmentAtFraction(float x, const std::vector<Vec3>& points) const;

    // --- Outline queries (parametriclinequeries.cpp), evaluated on the
    // current outline.

    // Appends the section as a polyline under the shape's global matrix:
    // kind 0 at line ends, 2 at curve samples; nearly collinear samples
    // (within 0.1) are merged. False without two points.
    bool GetPolyline(std::vector<Vec2>& outPoints, std::vector<std::int32_t>& outKinds) const;
    // The point of the section closest to a shape-local point and its local
    // parameter; false without lines.
    bool GetClosestPoint(const Vec2& point, Vec2& outPoint, float& outT) const;
    // The outline's unit normal at local parameter t, towards the same side
    // of the material for either winding; (0, 0) for a section shorter than
    // 1e-5.
    Vec2 GetNormalAt(float t) const;
    // The line of the section whose list range holds p; reported and empty
    // when none does.
    std::shared_ptr<Line> FindLineInSection(float p) const;
    // List parameters a, b and their midpoint all lie in the section (on a
    // closed outline 0 and 1 stand for each other).
    bool ContainsParams(float a, float b, bool temp) const;
    // The rigid motion (global frame) that lays the other line's pattern
    // edge to edge along this one at the picked global point, and its angle
    // in degrees; with checkFit, every point of the other line's polyline
    // must then lie within tolerance of this shape's outline.
    bool ComputeAlignment(const std::shared_ptr<ParametricLine>& other, const Vec2& point, Mat3& outMatrix,
                          float& outAngle, float tolerance, bool checkFit) const;
    // The direction for a copy of this line on a target shape: its own,
    // turned for a hole that winds counter-clockwise globally, or for a
    // plain shape when flag is clear. Only enabled for a target that is a
    // pattern.
    bool ChooseProjectedDirection(bool flag, bool targetIsNotPattern, bool enabled) const;
    // Places this line on the target shape over the stretch t0 < t1 (local
    // parameters) of the source line, projected through both shapes' global
    // matrices. Tried with the ends pulled inward by half a length unit at a
    // time (up to nine times) until the new length is within 10 % or 5
    // units of the stretch; false, keeping the last try, when none is.
    bool ProjectFrom(const std::shared_ptr<Shape2D>& targetShape, const std::shared_ptr<ParametricLine>& source,
                     float t0, float t1, bool flag, bool enabled);
    // On a half-symmetric pattern, two corners of the section (line starts
    // in travel order) lie on the fold axis.
    bool HasTwoFixedPoints() const;

    // --- Drawing and picking in the 2D view (parametriclinedrawing.cpp).
    // One stretch of the stroke: an outline line by index, walked from one
    // ratio to another.
    struct StrokePiece
    {
        std::uint32_t line = 0;
        float from = 0.0f;
        float to = 0.0f;
    };
    // The stretches of a section on an outline of count lines, from the start
    // line at ratioStart in the direction of travel to the end line at
    // ratioEnd; a loop gives every line whole. Empty for indices outside the
    // outline.
    static std::vector<StrokePiece> PlanStroke(std::uint32_t count, std::uint32_t startIndex, float ratioStart,
        std::uint32_t endIndex, float ratioEnd, bool direction, bool loop);
    // PlanStroke on the shape's outline; empty while the line is not valid.
    std::vector<StrokePiece> GetStrokePieces() const;
    // The section in the shape's frame with its end points (a size of 0
    // draws no point). An invalid line whose start line lives shows only its
    // start point.
    void DrawStroke2D(float startPointSize, float endPointSize, const Vec3& startPointColour,
        const Vec3& endPointColour, float lineWidth, const Vec3& lineColour, float alpha, bool drawStart,
        bool drawEnd) const;
    void DrawStroke2D(float startPointSize, float endPointSize, const Vec3& pointColour, float lineWidth,
        const Vec3& lineColour, float alpha, bool drawEnds) const;
    void DrawEndPoint2D(float pointSize, const Vec3& colour, float alpha, bool isStart) const;
    // The stroke in lineWidth and arrowColour, a dot and arrowheads pointing
    // out of the section along the outline; mode 0 dot at the end, arrow at
    // the start; 1 dot at the middle, arrows at both ends; 2 dot at the
    // start, arrow at the end. matrix maps shape coordinates into the view.
    void DrawEnds2D(const Mat3& matrix, float pointSize, float lineWidth, float arrowLength, float arrowWidth,
        const float arrowColour[4], const float dotColour[4], std::int32_t mode) const;
    // The point the arrowhead at the end (atEnd) or the start comes from
    // under matrix: 0.5 units back into the section, else the other end.
    Vec2 GetArrowBase(const Mat3& matrix, bool atEnd) const;
    // Pick code of a view point: 1 near the start, 2 near the end (the start
    // wins), 3 when listParam lies in the section, else 0.
    std::int32_t HitTest(const Vec2& point, float listParam, float radius, bool temp) const;
    // Both global end positions inside the rectangle; false without a shape.
    bool IsInsideRect(const Vec2& min, const Vec2& max) const;
    // The view theme's seam-line entries, read by the view that draws.
    struct SeamLineTheme
    {
        float ghostSeamLineWidth = 2.0f;
        float blockBoxSeamOutlineWidth = 2.0f;
        float blockBoxSeamOutlineWidthIn = 1.0f;
        float ghostSeamLinePointSize = 6.0f;
        float ghostSeamLineFreeSewingPointSize = 6.0f;
        Vec3 warningColour;
        Vec3 mToNGhostColour;
        Vec3 mToNNColour;
        Vec3 mToNMColour;
        Vec3 pleatSewingGuideLineColour;
        Vec3 blockBoxSeamOutlineColour;
        Vec3 blockBoxSeamedOutlineColour;
        Vec3 blockBoxSeamOutlineColourIn;
        Vec3 blockBoxSeamedOutlineColourIn;
        Vec3 symmetricSelectedColour;
        Vec3 ghostSeamLineColour;
        Vec3 ghostSeamLinePointColour;
        Vec3 blockBoxSeamColour;
    };
    // What decides a seam line's look besides its display kind.
    struct SeamLineState
    {
        std::int32_t selectState = 0;
        bool linkedGroupSelected = false;
        bool markedSeamLine = false;
        bool useOwnColour = false;
        bool warning = false;
        bool onPatternBlock = false;
        bool drawBlockEnds = false;
        Vec3 ownColour;
    };
    struct SeamLineStyle
    {
        float alpha = 1.0f;
        float lineWidth = 2.0f;
        Vec3 lineColour;
        Vec3 pointColour;
        float startPointSize = 0.0f;
        float endPointSize = 0.0f;
        bool drawEnds = true;
        // Kinds 16 and 17 draw a second, inner stroke.
        bool inner = false;
        float innerWidth = 0.0f;
        Vec3 innerColour;
    };
    // The style of display kind (0 to 17; others as the plain kinds).
    static SeamLineStyle GetSeamLineStyle(std::uint32_t kind, const SeamLineState& state, const SeamLineTheme& theme);
    // The section as a seam line of that kind; plain draws the fixed light
    // form. Nothing without a shape or on a shape that is all locked.
    void DrawSeamLine2D(std::uint32_t kind, bool useOwnColour, bool plain, bool warning, bool drawBlockEnds,
        const SeamLineTheme& theme) const;

    // Drawing on the simulated garment in the 3D view; the caller passes the
    // view's camera.
    // The section along the pattern's 3D mesh as vertex pairs, each moved by
    // -lift (towards the viewer). Empty while the line is not valid, has no
    // pattern, or a line it crosses lacks its mesh-point parameters.
    std::vector<Vec3> Get3DStrokeSegments(const Vec3& lift) const;
    // Point sizes of the 3D start and end: 8 for a selected end, else 6.
    static Vec2 Get3DEndPointSizes(std::int32_t selectState);
    void DrawStroke3D(const Camera& camera, bool drawEndPoints, bool temp) const;
    void DrawEndPoints3D(const Camera& camera, bool temp) const;
    // The tick across the seam line at a fifth of its length, in view
    // coordinates, reaching viewScale / 50 to either side. False while the
    // line is not valid.
    bool GetSeamLineTick(float viewScale, Vec2& outFrom, Vec2& outTo) const;
    // The seam line as above with, when showTick is set, the tick sized by
    // the 2D view's camera (kind 16 has none).
    void DrawSeamLine2D(std::uint32_t kind, bool useOwnColour, const Camera& camera, bool showTick, bool plain,
        bool warning, bool drawBlockEnds, const SeamLineTheme& theme) const;

protected:
    std::weak_ptr<Shape2D> shape;
    std::weak_ptr<Line> startLine;
    std::weak_ptr<Line> endLine;
    float fRatioStart = 0.0f;
    float fRatioEnd = 0.0f;
    bool bDirection = false;
    Vec3 v3Color;
    std::int32_t iSelectState = 0;
    bool bLoopAllowed = true;
    float fTempStartParam = 0.0f;
    float fTempEndParam = 0.0f;
    bool bSewingMark = false;
    std::weak_ptr<SeamLinePairGroup> seamLinePairGroup;

private:
    // Stores the state and asks the views to redraw when it changes.
    void UpdateSelectState(std::int32_t state);
    // Shared steps of both re-linking forms once the target shape is set.
    bool LinkToShapeOf(const std::shared_ptr<ParametricLine>& source);
};

// A new parametric line owned by a shared pointer.
std::shared_ptr<ParametricLine> MakeParametricLine();

} // namespace Tessaro
