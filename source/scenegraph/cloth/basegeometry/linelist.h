#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

class QPointF;

namespace Tessaro {

class GIDInfo;
class Line;
class Point;
class PointList;
class TsVariantList;
struct LineOutlineRecord;

// The ordered outline of a shape: each line ends at the Point where the next
// begins (identity of Point objects decides adjacency, never coordinates),
// and the list is closed when the last line ends at the first line's start.
// One list parameter in [0, 1] runs once around the outline, proportional to
// arc length; every line covers a range of it (its LineParamRange), written
// by UpdateLineListParams. The list-parameter operations assume the owner
// has called UpdateLineIndices and UpdateLineListParams since the last edit.
class LineList : public std::vector<std::shared_ptr<Line>>
{
public:
    // The sentinel of GetLineIndex: all 32 bits set.
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

    explicit LineList(PointList* pointList = nullptr);
    LineList(const LineList&) = default;
    LineList& operator=(const LineList&) = default;
    virtual ~LineList();

    // Empties the list and fills it with new lines copied from source, whose
    // end points are rebound to the points of pointList with the self index of
    // the source lines' points.
    void CopyFrom(const LineList& source, PointList* pointList);
    // Forgets the point list and both lengths; the lines stay.
    void ClearPointListAndLengths();
    // Writes each line's position into the line.
    void UpdateLineIndices();
    // Rebuilds every line's list range and arc-length table under m.
    void UpdateLineListParams(const Mat3& m);

    PointList* GetPointList() const { return pointList; }
    void SetPointList(PointList* points) { pointList = points; }
    float GetOutlineLength() const { return outlineLength; }
    float GetMeshBoundaryLength() const { return meshBoundaryLength; }
    void SetMeshBoundaryLength(float length) { meshBoundaryLength = length; }

    // Queries by identity and index.
    bool IsClosed() const;
    std::uint32_t GetLineIndex(const std::shared_ptr<Line>& line) const;
    int FindLineIndex(const std::shared_ptr<Line>& line) const;
    bool Contains(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetNextLine(std::uint32_t index) const;
    std::shared_ptr<Line> GetNextLine(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetNextLine(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Line> GetPrevLine(std::uint32_t index) const;
    std::shared_ptr<Line> GetPrevLine(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetPrevLine(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Point> GetNextPoint(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Point> GetPrevPoint(const std::shared_ptr<Point>& point) const;
    bool FindLineStartingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const;
    // index becomes the position after the line (where a line would be
    // inserted behind it).
    bool FindLineEndingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const;
    std::shared_ptr<Line> GetLineWithEndPoint(const std::shared_ptr<Point>& point, bool atStart) const;
    bool HasLine(const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to) const;
    // The lines from the line starting at from to the line ending at to, in
    // list order, wrapping past the end. Renumbers the lines first.
    void GetLinesBetweenPoints(
        std::vector<std::shared_ptr<Line>>& out, const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to);
    // The chain of lines joined by shared points from from to to; nothing
    // when the chain does not reach to.
    void CollectChainBetweenPoints(
        const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to, LineList& out) const;
    bool FindShortLine(std::uint32_t& index) const;
    void GetLinesAtPosition(const Vec2& position, std::vector<std::shared_ptr<Line>>& out) const;

    // List parameters, evaluation and distances.
    // The line holding list parameter x (clamped to [0, 1]) and the local
    // parameter on it; at a border between two lines the earlier one, with
    // local 1. No line (reported) for an empty list or NaN; local untouched.
    std::shared_ptr<Line> FindLineAtParam(float x, float& local) const;
    Vec2 GetPosition(float x) const;
    Vec2 GetTangent(float x) const;
    Vec2 GetNormal(float x) const;
    void GetPositionAndNormal(float x, bool side, Vec2& position, Vec2& normal) const;
    Vec2 GetSmoothNormal(float x, bool side) const;
    std::shared_ptr<Line> GetClosestPoint(const Vec2& position, Vec2& closest, float& local) const;
    std::shared_ptr<Line> GetCloserPoint(const Vec2& position, Vec2& closest, float& local, float& best) const;
    bool GetClosestParam(const Vec2& position, float& x) const;
    float GetDistance(const Vec2& position, const Mat3& m) const;
    float GetDistance(const Vec2& position, const Mat3& m, Vec2& closest) const;
    float GetArcLength(const Mat3& m) const;

    // Outline measures; they rely on current list ranges and outlineLength.
    // b - a, taken the shorter way around a closed outline.
    float GetParamDelta(float a, float b) const;
    float GetParamDelta(
        const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const;
    float GetLengthDelta(float a, float b) const;
    float GetLengthDelta(
        const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const;
    float GetLengthBetween(float a, float b, bool meshMeasure) const;
    // The length walked from a to b in the given direction; -1 when an open
    // outline would have to wrap.
    float GetLengthAlong(float a, float b, bool forward, bool meshMeasure) const;
    float GetMiddleParam(float a, float b, bool forward) const;
    // May pull t on line onto the line's ends, a candidate parameter on the
    // same line or one of its notches, when one lies within tolerance.
    void SnapLineParam(const LineList& candidateLines, const std::vector<float>& candidateParams,
        const std::shared_ptr<Line>& line, float& t, float tolerance, bool useNotches) const;

    // At least one line is selectable and every selectable line is selected.
    bool AreAllSelectableLinesSelected() const;

    // --- Outline records, polylines and mesh points (linelistrecord.cpp,
    // linelistpolyline.cpp, linelistmesh.cpp).
    // One line record map per line, in list order ("listLine" of the shape).
    void Save(TsVariantList& out) const;
    // Empties the list and makes one line per entry; an entry that is no map
    // leaves its line at the defaults, so the counts always match.
    void LoadPac(const TsVariantList& records, std::uint32_t loadValue, const PointList& shapePoints,
                 const std::int32_t* ownerValue);
    // Empties the list and reads the line part of an older pattern stream:
    // a 32-bit count (text "LineCount: %d" up to version 49), then the lines.
    // False on a count the stream cannot hold or a damaged line; the lines
    // read until then stay, the damaged one last.
    bool ReadLegacy(std::FILE* file, std::uint32_t version, const PointList& shapePoints,
                    const std::int32_t* ownerValue);
    // Appends one line per outline record of an older package, the records
    // sharing their end points; the list is not emptied first.
    void AppendImportedLines(const std::vector<LineOutlineRecord>& records, const PointList& points, bool closed,
                             const GIDInfo& shapeGid);

    // The hit-test polygon: per curve with m samples its first m - 1 samples
    // (nothing for one sample), per other line its start; an open outline
    // adds the last end. out holds CountPolygonVertices() entries.
    std::size_t CountPolygonVertices() const;
    void FillPolygon(QPointF* out) const;
    // The export polyline: each line's start (kind 0) and its interior
    // points (kind 2), an open outline's last end (kind 0).
    void GetPolyline(std::vector<Vec2>& points, std::vector<std::int32_t>& kinds) const;
    // The same with one vector of grading positions per vertex.
    void GetPolylineWithSizes(std::vector<Vec2>& points, std::vector<std::int32_t>& kinds,
                              std::vector<std::vector<Vec2>>& sizes) const;
    // The same taken for one grading size.
    void GetSizePolyline(std::vector<Vec2>& points, std::vector<std::int32_t>& kinds, std::size_t size) const;

    // The mesh edge holding list parameter x: its two mesh point indices
    // and the point on it (the 2D parameter table with use2D). Indices
    // kNoIndex and the origin without a line or mesh points.
    void GetMeshEdgeAtParam(float x, Vec3& position, std::uint32_t& meshA, std::uint32_t& meshB,
                            const Vec3* positions, bool use2D) const;
    // The first (line, entry) whose mesh point index is the value; false,
    // outputs untouched, when none.
    bool FindMeshPoint(std::uint32_t index, std::int32_t& line, std::int32_t& entry) const;
    // The mesh point after (before) the first occurrence of index along the
    // outline, across line ends (wrapping, also on an open outline) and past
    // a repeated index there. False, next untouched, when there is none.
    bool GetNextMeshPoint(std::uint32_t index, std::uint32_t& next) const;
    bool GetPrevMeshPoint(std::uint32_t index, std::uint32_t& previous) const;
    // The mesh edge from entry to entry + 1 is not the line's own edge (at
    // the line's last entry: the next line's first entry differs from the
    // entry number). False for a line or entry that does not exist.
    bool IsMeshEdgeFree(std::uint32_t line, std::uint32_t entry) const;
    // The unit 3D direction of the line's chain at entry; (1, 0, 0) when the
    // line or a neighbour has fewer than two entries (reported), the entry
    // or a mesh index lies outside, or the direction is shorter than 1e-5.
    Vec3 GetMeshTangent(std::uint32_t line, std::uint32_t entry, const std::vector<Vec3>& positions) const;
    // The miter at the corner of the line with its next (towardsNext) or
    // previous line, limited to length 2, and its projection on the edge
    // direction. True when the corner, measured on the side the orientation
    // names, exceeds 180 degrees; false (outputs untouched) when a line of
    // the corner has fewer than two entries or a mesh index lies outside.
    bool GetMeshCornerMiter(std::uint32_t line, bool orientation, bool towardsNext, const std::vector<Vec2>& positions,
                            Vec2& miter, Vec2& projection) const;
    // The vertex layout of a band mesh built along the mesh chains.
    struct BandLayout
    {
        // Vertices of one face; the band's vertices start after two faces.
        std::uint32_t faceVertexCount = 0;
        // Vertices per layer.
        std::uint32_t layerStride = 0;
        // 3 for triangles, anything else for quads.
        std::uint32_t primitiveSize = 3;
    };
    // Band faces along every line chain of at least two entries: per entry
    // pair and layer one primitive (a quad, or two triangles for primitive
    // size 3) between layers c and c + 1, written at writePosition (the
    // array grows as needed); the vertex base then grows by the entry count.
    void AppendBandIndices(const BandLayout& layout, std::uint32_t& writePosition,
                           std::uint32_t& vertexBase, bool winding, std::vector<std::uint32_t>& indices,
                           std::uint32_t layers) const;

    // --- Selections, points that follow them, per-line dispatch and the
    // rebuild from a source outline (linelistselection.cpp,
    // linelistrebuild.cpp).
    using LineVector = std::vector<std::shared_ptr<Line>>;
    // Empties this list and takes the selected lines of source.
    void AssignSelectedLines(const LineList& source);
    void GetSelectedLines(LineVector& out, bool onlySelectable = false) const;
    // Lines one of whose linked lines (partner, instances) is selected.
    void GetLinkedSelectedLines(LineVector& out, bool onlySelectable = false) const;
    bool HasSelectedLine() const;
    // True (also for an empty list) unless a line is selected or, with
    // alsoRelated, its symmetric partner is.
    bool HasNoSelection(bool alsoRelated) const;
    bool AreAllLinesRelatedSelected() const;
    bool AreAllLinesSelectedOrLinked() const;
    void SelectAllLines();
    void DeselectAllLines();
    void SelectSelectableLines();
    void SelectLinesWithCheck(bool withSymmetry, bool withInstances, bool includeSelf);
    void DeselectLinkedControlPoints();
    // Drops every later line with the first line's geometry, either way.
    void RemoveLinesMatchingFirst();

    // A line counts as wholly selected when it is, or both its ends are.
    static bool IsWhollySelected(const std::shared_ptr<Line>& line);
    // Every point of wholly selected lines, else the selected vertices (and
    // control points with includeControlPoints); shared vertices repeat.
    void CollectSelectedPoints(PointList& out, bool includeControlPoints) const;
    // The control points a selection drags along: all of a wholly selected
    // line, the unbound Bezier handles at a selected vertex (each once), and
    // the selected control points of other curves.
    void CollectControlPointsToMove(PointList& out, bool enabled) const;
    // Appends handle unless empty or already in out.
    static void AppendHandleOnce(PointList& out, const std::shared_ptr<Point>& handle);
    // The vertices that no selected line and no selected point moves.
    // Renumbers the lines first.
    void CollectFixedVertices(std::set<std::shared_ptr<Point>>& out);
    std::size_t CountSelectedControlPoints() const;
    std::shared_ptr<Line> GetFirstLineWithSelectedControlPoint() const;
    // Among curves, the line owning the control point nearest to position
    // (the first of equals); none without one.
    std::shared_ptr<Line> GetLineWithNearestControlPoint(const Vec2& position) const;
    // The owning line's list index (lines numbered) for a control point.
    bool FindControlPointOwner(const std::shared_ptr<Point>& point, int& index) const;
    std::shared_ptr<Line> GetLineOfControlPoint(const std::shared_ptr<Point>& point) const;
    // Start, control points and end of every line; shared vertices repeat.
    PointList* GetAllPoints() const;
    void CollectNotchPositions(std::vector<Vec2>& out) const;

    // Per-line dispatch, in list order.
    void RefreshLines();
    void UpdateCurvePoints();
    // Interpolating lines spread their control points evenly along them.
    void DistributeCurveControlPoints();
    void ClearVirtualSeamPoints();
    void SetPatternGID(std::uint32_t gid);
    // Curve samples of every line inside the caller's begin/end block.
    void EmitCurveSampleVertices() const;

    // Rebuilds the outline from source lines, keeping every existing line
    // whose GID record a source line has (re-shaped onto new vertices) and
    // making new lines for the others; changed is set when one was made.
    // The caller has emptied the shape's point list; new vertices are
    // appended to it.
    void RebuildFromLines(const LineList& source, const std::shared_ptr<class Shape2D>& shape, bool closed,
                          bool& changed);
    // The same from the outline records of an older package, every
    // position taken for one grading size (a record's vertex keeps all its
    // sizes). Before a kept line changes, its index, ends and control points
    // are appended to undo, enough to put it back.
    void RebuildFromOutlineRecords(const std::vector<LineOutlineRecord>& records,
                                   const std::shared_ptr<Shape2D>& shape, bool closed, bool& changed,
                                   std::vector<class UndoLinePoint>& undo, std::uint32_t sizeIndex);

private:
    // The line after (forward) or before an index or a line; across the
    // closing point only on a closed outline.
    std::shared_ptr<Line> GetNeighbourLine(std::uint32_t index, bool forward) const;
    std::shared_ptr<Line> GetNeighbourLine(const std::shared_ptr<Line>& line, bool forward) const;
    PointList* pointList = nullptr;
    float outlineLength = 0.0f;
    float meshBoundaryLength = 0.0f;
};

} // namespace Tessaro
