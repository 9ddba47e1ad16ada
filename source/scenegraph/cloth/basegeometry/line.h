#pragma once

#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/clothitems/measure/measure2d.h"
#include "scenegraph/cloth/clothitems/pin/pinlist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class QXmlStreamWriter;

namespace Tessaro {

class EdgeVoxel;
class Fabric;
class Notch;
struct NotchInfo;
class ParametricChalkPoint;
class Pin;
class Point;
class Shape2D;
class TsMap;
class TsVariantList;
class UnReMultipleOperations;

// The parameter interval of a line inside the outline list of its shape: the
// whole list runs from 0 to 1.
struct LineParamRange
{
    float start = 0.0f;
    float end = 0.0f;
};

// A parameter range of a line tagged with a key and a value.
struct LineRangeRecord
{
    std::int32_t value = 0;
    std::int32_t key = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// Orders notches by their parameter along the line. Two different notches
// with the same parameter are equivalent, so a set holds one notch per
// parameter. A template so that only code that inserts needs the whole Notch.
struct NotchAlphaLess
{
    template <class N>
    bool operator()(const std::shared_ptr<N>& a, const std::shared_ptr<N>& b) const
    {
        return a != b && a->GetAlpha() < b->GetAlpha();
    }
};
using NotchSet = std::set<std::shared_ptr<Notch>, NotchAlphaLess>;

class Line;
struct LineOutlineRecord;
class SymmetryInfos;

// The notch placed on each line while a notch is spread over linked lines;
// a line keeps the first notch entered for it.
using LineNotchMap = std::unordered_map<std::shared_ptr<Line>, std::shared_ptr<Notch>>;

// One segment of a 2D shape's outline between two outline points: straight,
// an interpolating cubic curve, a cubic Bezier curve or a circular arc. Its
// curve kind is the point kind of its first control point and is never
// stored on the line itself.
//
// Besides its geometry the line carries what the garment attaches to one
// outline segment: notches, pins, the pattern-mesh vertices on it, rubber
// band and seam taping settings, an avatar-tape link and identity records.
// Create lines with MakeSharedObject<Line>(), which registers the id.
class Line : public Symmetry, public Instance, public Element
{
public:
    // Curve kinds (the point kind of the first control point).
    static constexpr std::uint32_t kStraight = 0;
    static constexpr std::uint32_t kInterpolating = 2;
    static constexpr std::uint32_t kBezier = 3;
    static constexpr std::uint32_t kArc = 4;

    static constexpr float kDefaultRubberBandRatio = 0.8f;
    static constexpr float kDefaultRubberBandK = 10000000.0f;
    static constexpr float kDefaultSeamTapingWidth = 10.0f;
    static constexpr std::int32_t kDefaultSideRadiusPercent = 100;

    // Comparison frames of two lines (isInSameDomain, getLocalToDomainMatrix).
    static constexpr std::int32_t kDomainShape = 0;
    static constexpr std::int32_t kDomainPattern = 1;
    static constexpr std::int32_t kDomainDocument = 2;
    // Results of the geometric match of two lines.
    static constexpr std::int32_t kMatchSameWay = 0;
    static constexpr std::int32_t kMatchReversed = 1;
    static constexpr std::int32_t kMatchNone = 2;

    Line();
    ~Line() override;

    // The element's own position and normal stay reachable beside the
    // line's parameter forms.
    using Element::GetNormal;
    using Element::GetPosition;

    // Back to the defaults of a new line: points released, lists emptied,
    // settings reset. Keeps the list ranges, both identity records, the mesh
    // edge flags, spring indices, mesh parameters, notches, linked objects,
    // range records and the line index.
    void Init();

    // --- Element overrides: a line selects its control points with it,
    // except the handles of a Bezier line.
    void Select() override;
    void Deselect() override;
    void SelectIfSelectable() override;
    void DeselectAndNotify() override;
    // The selectable flag goes to every control point as well.
    void SetSelectable(bool selectable) override;
    // A line contributes nothing.
    void CollectSelectedElements(std::vector<SelectedElement>& selected) override;

    // --- End points and owner.
    std::shared_ptr<Point> GetStartPoint() const { return m_startPoint; }
    std::shared_ptr<Point> GetEndPoint() const { return m_endPoint; }
    void SetStartPoint(const std::shared_ptr<Point>& point) { m_startPoint = point; }
    void SetEndPoint(const std::shared_ptr<Point>& point) { m_endPoint = point; }
    // The shape whose outline holds the line; empty when gone or never set.
    std::shared_ptr<Shape2D> GetParentShape() const { return m_parentShape.lock(); }
    // Stores the owning shape (weakly) and passes it on to the end points,
    // the control points and the samples.
    void SetParent(const std::shared_ptr<Shape2D>& shape);
    // Own shared pointer, empty while no shared pointer owns the line.
    std::shared_ptr<Line> GetSharedLine();

    // --- Curve kind and control points.

    // The curve kind: the first control point's kind, 0 without control points.
    std::uint32_t GetLineType() const;
    // The control points the curve uses: a Bezier line counts at most two.
    std::size_t GetControlPointCount() const;
    // The length of the control-point list, uncapped.
    std::size_t GetRawControlPointCount() const { return m_controlPoints.size(); }
    // Entry index of the control-point list; empty past the end.
    std::shared_ptr<Point> GetControlPoint(std::size_t index) const;
    // True for a sampled curve (at least two samples) one of whose used
    // control points is selected.
    bool HasSelectedControlPoint() const;

    // The defining points of the curve, in order from start to end.
    PointList& GetControlPointList() { return m_controlPoints; }
    const PointList& GetControlPointList() const { return m_controlPoints; }

    // --- Sample cache of a curve (rebuilt by Update).
    std::vector<std::shared_ptr<Point>>& GetCurvePoints() { return m_curvePoints; }
    const std::vector<std::shared_ptr<Point>>& GetCurvePoints() const { return m_curvePoints; }
    // One normalised cumulative arc length per sample point, 0 to 1.
    std::vector<float>& GetSampleParams() { return m_sampleParams; }
    const std::vector<float>& GetSampleParams() const { return m_sampleParams; }

    // --- Position in the outline list.
    std::int32_t GetLineIndex() const { return m_lineIndex; }
    void SetLineIndex(std::int32_t index) { m_lineIndex = index; }
    const LineParamRange& GetListRange() const { return m_listRange; }
    void SetListRange(const LineParamRange& range) { m_listRange = range; }
    void SetListRange(float start, float end) { m_listRange = {start, end}; }
    const LineParamRange& GetAlternateRange() const { return m_alternateRange; }
    void SetAlternateRange(const LineParamRange& range) { m_alternateRange = range; }
    void SetAlternateRange(float start, float end) { m_alternateRange = {start, end}; }

    // --- Identity records.
    GIDInfo& GetGIDInfo() { return m_gidInfo; }
    const GIDInfo& GetGIDInfo() const { return m_gidInfo; }
    // The second record that line building fills and copying carries.
    GIDInfo& GetSourceGIDInfo() { return m_sourceGidInfo; }
    const GIDInfo& GetSourceGIDInfo() const { return m_sourceGidInfo; }

    // --- Things attached to the line.
    PinList& GetPins() { return m_pins; }
    const PinList& GetPins() const { return m_pins; }
    // Which 2D measures of the line are shown.
    Measure2D& GetMeasure2D() { return m_measure2D; }
    const Measure2D& GetMeasure2D() const { return m_measure2D; }
    NotchSet& GetNotches() { return m_notches; }
    const NotchSet& GetNotches() const { return m_notches; }
    std::vector<std::shared_ptr<ParametricChalkPoint>>& GetChalkPoints() { return m_chalkPoints; }
    const std::vector<std::shared_ptr<ParametricChalkPoint>>& GetChalkPoints() const { return m_chalkPoints; }
    // Objects tied to the line; compared as sets of addresses only.
    std::vector<const void*>& GetLinkedObjects() { return m_linkedObjects; }
    const std::vector<const void*>& GetLinkedObjects() const { return m_linkedObjects; }
    std::vector<LineRangeRecord>& GetRangeRecords() { return m_rangeRecords; }
    const std::vector<LineRangeRecord>& GetRangeRecords() const { return m_rangeRecords; }

    // --- Mesh polyline: the pattern-mesh vertices on the line, start to end.
    std::vector<std::uint32_t>& GetMeshPointIndices() { return m_meshPointIndices; }
    const std::vector<std::uint32_t>& GetMeshPointIndices() const { return m_meshPointIndices; }
    // Flag i (i ≥ 1): the mesh segment from point i-1 to point i is an edge
    // of the line. Flag 0 is always clear. One flag per mesh point.
    std::vector<bool>& GetMeshEdgeFlags() { return m_meshEdgeFlags; }
    const std::vector<bool>& GetMeshEdgeFlags() const { return m_meshEdgeFlags; }
    // Solver springs along the line, one per mesh segment.
    std::vector<std::uint32_t>& GetSpringIndices() { return m_springIndices; }
    const std::vector<std::uint32_t>& GetSpringIndices() const { return m_springIndices; }
    // Normalised cumulative 3D length per mesh point.
    std::vector<float>& GetMeshPointParams() { return m_meshPointParams; }
    const std::vector<float>& GetMeshPointParams() const { return m_meshPointParams; }
    // The same in the pattern plane (or the line parameter of the nearest
    // point of the line).
    std::vector<float>& GetAlternateMeshPointParams() { return m_alternateMeshPointParams; }
    const std::vector<float>& GetAlternateMeshPointParams() const { return m_alternateMeshPointParams; }
    std::vector<std::int32_t>& GetSeamScratchValues() { return m_seamScratchValues; }

    // The position at parameter t on the polyline through the mesh points,
    // measured by the mesh point parameters (the alternate ones when
    // alternate is set). Writes the two mesh point indices and the ratio
    // between them; without mesh data they are -1 (all bits) and the ratio
    // -3.4028235e38, and the result is (0, 0). Without positions only the
    // indices and the ratio are meaningful.
    Vec2 GetMeshPolylinePosition(float t, const Vec2* positions, std::uint32_t& first, std::uint32_t& second,
                                 float& ratio, bool alternate) const;
    Vec3 GetMeshPolylinePosition3D(float t, const Vec3* positions, std::uint32_t& first, std::uint32_t& second,
                                   float& ratio, bool alternate) const;
    // The mesh point whose parameter is nearest to t (the first on ties),
    // over all entries of the alternate table or entries 1.. of the main one;
    // -1 without entries.
    std::int32_t GetNearestMeshParamIndex(float t, bool alternate) const;

    // --- Point sequence: 0 start, 1..n the used control points, n+1 end.

    // n + 2, with n the control points the curve uses.
    std::int32_t GetPointCount() const;
    // Point i of the sequence; empty past the end point.
    std::shared_ptr<Point> GetPoint(std::uint64_t index) const;
    // As GetPoint, counting every entry of the control-point list.
    std::shared_ptr<Point> GetPointRaw(std::uint64_t index) const;
    // Sequence number of the point, -1 when it is none of the line's.
    std::int32_t GetPointIndex(std::shared_ptr<Point> point) const;
    // Position in the control-point list (by identity), or -1.
    std::int32_t GetControlPointIndex(const std::shared_ptr<Point>& point) const;

    // --- Control point and notch upkeep across the linked lines.

    // Erases control point index here, the same index on the lines that run
    // this way and the mirrored one on those that run the other way. The
    // caller updates the samples.
    void RemoveControlPoint(std::size_t index);
    // False without control points; a line left without any is deselected.
    bool RemoveSelectedControlPoints();
    // Removes the points at the given positions (before the call).
    void RemoveControlPointsAtIndices(const std::vector<std::uint32_t>& indices);
    // Both handles of a Bezier line selected: the line becomes straight and
    // its ends no longer share handles.
    void RemoveSelectedBezierHandles();
    // Notches at the parameters on this and every linked line; created gets
    // those of the lines that run this way.
    void CreateNotches(const std::vector<float>& params, std::vector<std::shared_ptr<Notch>>& created);
    // Takes the notch and its linked notches off their lines.
    static void RemoveNotch(const std::shared_ptr<Notch>& notch);
    // False without notches.
    bool RemoveSelectedNotches();

    // --- Curve sampling (the sampler reads no state of a line).

    // Appends the sample positions of a cubic Bezier (the first four
    // positions) or of the interpolating cubic through all positions, and
    // one sample count per curve segment. Too few positions append nothing.
    static void ComputeCurvePositions(const std::vector<Vec2>& positions, std::vector<Vec2>& out, bool bezier,
                                      std::vector<std::uint32_t>& counts);
    // Samples (2 to 30) that keep the area between the curve segment through
    // the probes (at parameters 0, 1/3, 2/3, 1) and its polyline small; the
    // same in both directions.
    static std::uint32_t GetCurveSampleCount(const Vec2& q0, const Vec2& q1, const Vec2& q2, const Vec2& q3);
    static float GetBezierCurveLength(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3);
    static float GetInterpolatingCurveLength(const std::vector<Vec2>& positions);
    // Samples a chain as an interpolating spline with the given per-segment
    // counts (the graded sizes follow the base samples this way).
    static void evaluateHermiteSegments(const std::vector<Vec2>& points, std::vector<Vec2>& out,
                                        const std::vector<std::uint32_t>& segmentCounts);

    // A curve with its samples built: a control point of a curve kind and at
    // least two samples. Every other line is treated as its chord.
    bool IsCurved() const;
    // Renumbers the control points and rebuilds the samples and their
    // parameter table; run after every change of the points or the kind.
    void Update();
    // Rebuilds the sample points for the curve kind.
    void UpdateCurvePoints();
    // Rebuilds the sample parameter table, measuring under the matrix.
    // Returns its entry count.
    std::size_t UpdateArcLengthParams(const Mat3& matrix);
    // Gives every sample of an interpolating line its graded positions.
    void updateCurvePointGradingPositions(std::size_t pointCount, const std::vector<std::uint32_t>& segmentCounts);
    // Appends a new unregistered-in-no-shape sample point per position.
    void MakeCurvePointsFromPositions(const std::vector<Vec2>& positions);
    void ClearCurveSamples();
    // Table entry at index; 0 outside the table.
    float GetSampleParam(std::int32_t index) const;
    // Every sample position of a curve, else start and end.
    std::vector<Vec2> GetLinePositions() const;

    // --- Evaluation.

    // Position at line parameter t (arc length on a curve); not clamped.
    Vec2 GetPosition(float t) const;
    // Position at a list parameter inside the list range (or the alternate one).
    Vec2 GetPositionAtListParam(float s, bool alternate) const;
    // Position of the line at the middle of two list parameters.
    static Vec2 GetMidPosition(std::shared_ptr<Line> line, float a, float b);
    bool IsListParamOnLine(float s) const;
    bool ContainsListParamRange(float a, float b, bool alternate) const;
    Vec2 GetTangent(float t) const;
    // The tangent turned by +90 degrees.
    Vec2 GetNormal(float t) const;
    // Sample segment holding t: 0 for t ≤ 0, the last sample for t ≥ 1.
    std::size_t GetSampleSegmentIndex(float t) const;
    // Crossings of the polyline with the ray from p towards -x (towards -y);
    // flag is raised (never cleared) when the ray passes a vertex.
    std::int32_t GetNumberOfRayIntersections(const Vec2& p, bool& flag) const;
    std::int32_t GetNumberOfRayIntersectionsAlternate(const Vec2& p, bool& flag) const;

    // --- Measuring and parameters.

    float GetArcLength(const Mat3& matrix) const;
    float GetRubberBandLength(const Mat3& matrix) const;
    // Length along the flagged mesh edges; indices at or past count are skipped.
    float GetMeshLength3D(const Vec3* positions, std::size_t count) const;
    float GetLocalParam(float u) const;
    float GetAlternateLocalParam(float u) const;
    float GetLineListParam(float t) const;
    float GetAlternateLineListParam(float t) const;
    float GetLineListParamOfPosition(const Vec2& position) const;
    // The stretch from a to b as pairs of segment ends.
    void GetSegmentsBetweenParams(float a, float b, std::vector<Vec2>& out) const;
    float GetCurvatureAtParam(float t) const;
    float GetOverallCurvature(const Mat3& matrix) const;
    Vec2 GetSampleNormal(std::size_t index) const;
    Vec2 GetInterpolatedNormal(float t, bool keepSide) const;
    // Box of the defining points under the matrix; with substitute, of p1
    // and p2 alone (swapped with swap).
    void GetBoundingBox(Vec2& minimum, Vec2& maximum, const Mat3& matrix, const Vec2& p1, const Vec2& p2,
                        bool substitute, bool swap) const;
    // Per size, the grading offset of the ends interpolated at t.
    void GetSizeOffsetsAtParam(float t, std::vector<Vec2>& out) const;
    Vec3 GetMeshPolylinePosition3D(Vec3& out, float t, std::uint32_t& first, std::uint32_t& second,
                                   const Vec3* positions, bool alternate) const;

    // --- Closest points, intersections and corners.

    // Closest point of the line under the matrix to p (given in that frame),
    // its line parameter and the distance.
    float GetClosestPoint(const Vec2& p, const Mat3& matrix, Vec2& point, float& t) const;
    float GetClosestPoint(const Vec2& p, Vec2& point, float& t) const;
    void GetClosestMeshPoint(const Vec2& p, Vec2& point, float& u, const Vec2* positions, bool alternate) const;
    float GetControlPointParam(std::size_t index) const;
    void GetControlSegmentIndex(const Vec2& p, std::uint32_t& index) const;
    bool GetLineIntersection(const Vec2& p, const Vec2& q, Vec2& point) const;
    bool GetRayIntersection(const Vec2& p, const Vec2& q, Vec2& point) const;
    bool GetExtendedIntersection(const Vec2& p, const Vec2& q, Vec2& point) const;
    void FindSharpestSample(float lo, float hi, std::int32_t& index) const;
    bool InsertCornerParams(std::uint32_t c, float a, float b, std::set<float>& params) const;
    void GetCurveMarkerPositions(std::vector<Vec2>& out) const;
    // Angle in degrees (0 to 180) between two directions, normalised in place.
    static float AngleBetweenDirections(Vec2& e, Vec2& f);
    static bool GetMiterVector2D(Vec2 a, Vec2 b, bool inner, Vec2 out[2]);
    static bool GetMiterVector3D(Vec3 a, Vec3 b, bool inner, Vec3 out[2]);

    // --- Record.

    // Writes the line's key/value record; with assignLineGID a zero line GID
    // of a record made for a partner file is handed out first.
    void Save(TsMap& map, bool assignLineGID);
    // Fills a new line from its record (today's keys and the older forms).
    // End points come from the shape's point list; an index outside it
    // leaves that end empty (reported) and the result false.
    bool LoadPac(const TsMap& map, std::uint32_t loadValue, const PointList& shapePoints,
                 const std::int32_t* ownerValue);
    void LoadMeshEdgeInfo(const TsVariantList& flags);
    void LoadMeshPointIndex(const TsVariantList& indices);
    // The "Line" element of the exchange XML; control points are numbered
    // from nextIndex on.
    void WriteXML(QXmlStreamWriter& writer, std::int32_t& nextIndex);
    void WriteControlPointsXML(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const;

    // --- Comparing lines.

    Mat3 getLocalToDomainMatrix(std::int32_t domain) const;
    bool isInSameDomain(const std::shared_ptr<Line>& other, std::int32_t domain) const;
    std::int32_t isMatchedEndPoints(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                    const Mat3& extra, const Mat3& common, float tolerance) const;
    bool isControlPointsMatched(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                const Mat3& extra, float tolerance, std::int32_t direction) const;
    // 0 same way, 1 reversed, 2 no match (kind, count, ends and control
    // points within 2 units in the domain, after the extra transform).
    std::int32_t isGeometricallySame(const std::shared_ptr<Line>& other, std::int32_t domain,
                                     const Mat3& extra) const;
    // The line is treated as its chord (not a sampled curve).
    bool IsStraight() const;
    // Same shape anywhere in the document; reversed tells the direction.
    bool MatchesLine(std::shared_ptr<Line> other, bool* reversed) const;

    // --- Settings.
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsRubberBand() const { return m_bRubberBand; }
    void SetRubberBand(bool rubberBand) { m_bRubberBand = rubberBand; }
    float GetRubberBandRatio() const { return m_fRubberBandRatio; }
    void SetRubberBandRatio(float ratio) { m_fRubberBandRatio = ratio; }
    // fRubberBandRatio × 100, truncated.
    std::int32_t GetRubberBandRatioPercent() const { return static_cast<std::int32_t>(m_fRubberBandRatio * 100.0f); }
    float GetRubberBandK() const { return m_fRubberBandK; }
    void SetRubberBandK(float k) { m_fRubberBandK = k; }
    bool IsSeamTapingFlagSet() const { return m_bSeamTaping; }
    void SetSeamTaping(bool seamTaping) { m_bSeamTaping = seamTaping; }
    const std::shared_ptr<Fabric>& GetSeamTapingFabric() const { return m_seamTapingFabric; }
    void SetSeamTapingFabric(const std::shared_ptr<Fabric>& fabric) { m_seamTapingFabric = fabric; }
    float GetSeamTapingWidth() const { return m_fSeamTapingWidth; }
    void SetSeamTapingWidth(float width) { m_fSeamTapingWidth = width; }
    bool IsSideGeometry() const { return m_bSideGeometry; }
    void SetSideGeometry(bool sideGeometry) { m_bSideGeometry = sideGeometry; }
    // The side radius in percent while side geometry is on, else 0.
    std::int32_t GetSideRadiusPercent() const { return m_bSideGeometry ? m_iSideRadiusPercent : 0; }
    // The stored side radius, whatever the side geometry flag.
    std::int32_t GetStoredSideRadiusPercent() const { return m_iSideRadiusPercent; }
    void SetSideRadiusPercent(std::int32_t percent) { m_iSideRadiusPercent = percent; }
    bool IsDoubleSide() const { return m_bDoubleSide; }
    void SetDoubleSide(bool doubleSide) { m_bDoubleSide = doubleSide; }
    bool IsShowStyleLine() const { return m_bShowStyleLine; }
    void SetShowStyleLine(bool show) { m_bShowStyleLine = show; }
    bool IsSplitColorSwapped() const { return m_bSplitColorSwapped; }
    void SetSplitColorSwapped(bool swapped) { m_bSplitColorSwapped = swapped; }
    bool IsRotationAxis() const { return m_bRotationAxis; }
    void SetRotationAxis(bool axis) { m_bRotationAxis = axis; }
    std::int32_t GetAvatarTapeIndex() const { return m_iAvatarTapeIndex; }
    void SetAvatarTapeIndex(std::int32_t index) { m_iAvatarTapeIndex = index; }
    std::uint32_t GetAvatarTapeVertexCount() const { return m_uiAvatarTapeVertexCount; }
    void SetAvatarTapeVertexCount(std::uint32_t count) { m_uiAvatarTapeVertexCount = count; }
    bool IsAvatarTape() const { return m_iAvatarTapeIndex >= 0; }

    // ===== Editing, linked lines, notches, ownership and initialisation =====
    // (lineediting.cpp, linenotches.cpp, linelinked.cpp, lineinitialize.cpp)

    // --- Control points of this line alone. Each point given takes the
    // line's parent shape. The "Reversely" forms serve a linked line that
    // runs the other way: they mirror the point in the shape's symmetric
    // frame, make it unselectable and place it counted from the end; without
    // a parent shape they change nothing.
    void insertControlPoint(std::size_t index, const std::shared_ptr<Point>& point);
    void insertControlPointReversely(std::size_t index, const std::shared_ptr<Point>& point);
    void pushBackControlPoint(const std::shared_ptr<Point>& point);
    void pushBackControlPointReversely(const std::shared_ptr<Point>& point);
    void setControlPoint(std::size_t index, const std::shared_ptr<Point>& point);
    void setControlPointReversely(std::size_t index, const std::shared_ptr<Point>& point);
    void setControlPointList(const PointList& points);
    // Takes the given points themselves, mirrored, in reverse order.
    void setControlPointListReversely(const PointList& points);
    void eraseControlPoint(std::size_t index);
    void eraseControlPointReversely(std::size_t index);
    void ClearControlPoints();
    // Control points without size positions get offsets interpolated from
    // the nearest points of the line (end points included) that have them.
    void InterpolateMissingSizePositions();
    // Pads every control point's size positions with its position up to n.
    void PadControlPointSizePositions(std::size_t count);

    // A curve point (kind 2) must lie more than 0.55 from both end points
    // and from the last control point; other kinds are always valid.
    bool isValidNewControlPoint(const Vec2& position, std::int32_t kind) const;
    // Appends a new control point; empty (and no change) when refused.
    std::shared_ptr<Point> AddControlPoint(const Vec2& position, std::int32_t kind,
                                           const std::vector<Vec2>& sizePositions);
    std::shared_ptr<Point> AddControlPoint(const Vec2& position, std::int32_t kind);

    // --- Control points across linked lines: the edit is applied to this
    // line, a deselected copy to every linked line running the same way, a
    // mirrored copy to every line running the other way; then the links are
    // refreshed. No two lines share a Point.
    void InsertControlPoint(std::size_t index, const std::shared_ptr<Point>& point);
    void PushBackControlPoint(const std::shared_ptr<Point>& point);
    void SetControlPoint(std::size_t index, const std::shared_ptr<Point>& point);
    void SetControlPointList(const PointList& points);
    // The Bezier handle at index (0 or 1) of a two-handle kind-3 line whose
    // handle-binding flag equals handleBinded; empty otherwise.
    std::shared_ptr<Point> GetBezierHandle(std::size_t index, bool select, bool handleBinded);
    void ApplySizeToControlPoints(int size);
    void ApplySizeToLinkedControlPoints(int size, bool withSymmetry);
    // Moves the control points to (i + 1)/(n + 1) of the present curve.
    void RedistributeControlPoints();
    void CopyControlPointsFromSymmetricPartners();

    // --- Linked lines.
    // The lines linked to this one (this line first) that run the same way,
    // and those that run the other way; outside a half-symmetric shape all
    // go to sameWay.
    void CollectLinkedLines(std::vector<std::shared_ptr<Line>>& sameWay,
                            std::vector<std::shared_ptr<Line>>& opposite);
    // Rebuilds the instance rings of this line and of its partner and
    // relinks the partners, which relinks control points and notches.
    void RefreshLinkedLines();
    void LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner) override;
    std::shared_ptr<Symmetry> UnlinkSymmetricPartner(SymmetryInfos* infos) override;
    void LinkInstance(const std::shared_ptr<Instance>& other) override;
    void UnlinkInstance(bool all) override;
    void updateSymmetryForControlPoints(const std::shared_ptr<Line>& partner);
    void updateSymmetryForNotches(const std::shared_ptr<Line>& partner);
    void updateInstanceForControlPoints(const std::shared_ptr<Line>& other);
    void updateInstanceForNotches(const std::shared_ptr<Line>& other);
    void linkSymmetrySameDirection(const std::shared_ptr<Line>& partner);
    void linkSymmetryInversely(const std::shared_ptr<Line>& partner);
    void unselectControlPoints();
    void updateControlPointIndices();
    void DeselectLinkedControlPoints();
    void UpdateLinkedControlPointIndices();

    // --- Notches.
    // One notch per alpha in [0, 1] (NaN refused), snapped to a line end
    // within 0.55, at 1 - alpha when flip is set; each is appended to out,
    // and enters the set unless a notch already holds its alpha.
    void createNotchesIter(const std::vector<float>& alphas, std::vector<std::shared_ptr<Notch>>& out, bool flip,
                           bool select);
    // Takes the notch in (at 1 - alpha with flip) and records it for this
    // line in lineNotches unless the line is there already. A notch with a
    // NaN parameter is refused. True when the set took it.
    bool InsertNotch(const std::shared_ptr<Notch>& notch, LineNotchMap& lineNotches, bool flip);
    void CopyNotches(const std::shared_ptr<Line>& source);
    void eraseNotch(const std::shared_ptr<Notch>& notch);
    void AssignNotchSet(const NotchSet& notches);

    // --- Ownership and whole-line passes.
    void SelectLineOnly();
    void DeselectLineOnly();
    void SwapEndPoints();
    void ClearPointGradingMarks();
    void ResizeCurveSampleSizePositions(std::uint32_t count);
    // position = out · mirror(in · position) for the end and control points.
    void MirrorPoints(const Mat3& in, const Mat3& out);

    // --- Initialisation.
    void Initialize(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end,
                    const std::shared_ptr<Line>& templateLine, const std::vector<Vec2>& positions,
                    std::int32_t kind, bool selected, const GIDInfo& gid, const GIDInfo& sourceGid,
                    const GIDInfo& patternGidSource, const std::vector<std::vector<Vec2>>& sizePositions);
    void InitializeWithoutControlPoints(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end,
                                        const std::shared_ptr<Line>& templateLine, bool selected,
                                        const GIDInfo& gid, const GIDInfo& sourceGid,
                                        const GIDInfo& patternGidSource);
    // A line over points s .. e of the list; e = 0 or e < s closes on point 0.
    void InitializeFromPointRange(const PointList& points, std::size_t startIndex, std::size_t endIndex,
                                  const std::shared_ptr<Line>& templateLine, std::int32_t kind, bool selected,
                                  const GIDInfo& gid, const GIDInfo& sourceGid, const GIDInfo& patternGidSource);
    void setParentFromEndPoints();
    bool hasEndPointSizePositions() const;
    // Rubber band, seam taping (with a fabric of its own), side geometry and
    // lock of the source; nothing for an empty source.
    void CopyProperties(const std::shared_ptr<Line>& source);
    // Everything of the source line but its links: the same end points, new
    // copies of its control points, samples and notches, its ranges, index,
    // mesh polyline, identity records and properties; with reparent also its
    // parent shape. Nothing for the line itself.
    void CopyFrom(const std::shared_ptr<Line>& source, bool reparent = false);
    // A line of an outline record of an older package file, between the
    // shape's points at the two indices (an end index past the points closes
    // on point 0); the old quadratic kind becomes two Bezier handles.
    void InitializeFromOutlineRecord(const LineOutlineRecord& record, std::size_t startIndex, std::size_t endIndex,
                                     const PointList& points, bool closed, bool lastLine, const GIDInfo& shapeGid);
    // True when the point is the line's start point (atStart) or end point.
    bool HasEndPoint(const std::shared_ptr<Point>& point, bool atStart) const;
    // The normal at t interpolated between the normals of the samples around
    // it (the plain normal on a straight line); negated when side is false.
    Vec2 GetSmoothNormal(float t, bool side) const;

    // ===== Notches kept matched on linked lines, copying between shapes,
    // creation forms and side services =====
    // (linenotchlinks.cpp, linecopy.cpp, linecreation.cpp)

    // --- Notches over the linked group.
    // A notch at alpha with the given settings on this line alone, then the
    // linked lines are relinked. The set refuses it when a notch already
    // holds alpha; it is returned either way, owned by this line.
    std::shared_ptr<Notch> CreateNotch(float alpha, const NotchInfo& info);
    // The notch on this line and a copy of it on every linked line, at
    // 1 - alpha on the lines that run the other way; a line that already has
    // a notch at that parameter keeps its own.
    void AddNotch(std::shared_ptr<Notch> notch);
    // Empties the notch sets of this line, its instance copies, its
    // symmetric partner and the partner's copies.
    void ClearNotches();

    // --- Copies between shapes.
    // CopyFrom, bound to the points of this line's own shape that sit at the
    // indices of the source's end points in the source's shape. Without
    // either shape nothing changes; an index this line's shape does not
    // reach leaves that end point as it was.
    void CopyLineWithPointIndexInfo(const std::shared_ptr<Line>& source);
    // Gives this line the source's end positions and control points moved by
    // transform (source frame to this line's frame), in reverse order when
    // the two lines run opposite ways; points move with their linked points.
    // A change of the control point count adds one UnReChangeLine to undo.
    // Without undo or a parent shape nothing changes. Notches and settings
    // stay; the caller runs Update.
    void CopyWithTransformationMatrix(const std::shared_ptr<Line>& source, const Mat3& transform,
                                      UnReMultipleOperations* undo);

    // --- Creation forms (besides Initialize and its relatives).
    // CopyFrom without re-parenting, then the parent from the end points.
    void Create(const std::shared_ptr<Line>& source);
    // The same on the given end points, with the source's settings.
    void Create(const std::shared_ptr<Line>& source, const std::shared_ptr<Point>& start,
                const std::shared_ptr<Point>& end);
    // InitializeFromPointRange, but kind 0 gives a straight line between
    // the two indexed points without control points.
    void Create(const PointList& points, const std::shared_ptr<Line>& templateLine, std::size_t startIndex,
                std::size_t endIndex, std::int32_t kind, bool selected, const GIDInfo& gid, const GIDInfo& sourceGid,
                const GIDInfo& patternGidSource);
    // This line as the mirror image of source across the axis through axisA
    // along axisA - axisB (in the shape's global frame), from start to end:
    // control points reversed and mirrored, a Bezier's handle flags swapped,
    // any other curve kind becoming interpolating. Marked as a mirror line.
    void CreateMirrored(const std::shared_ptr<Shape2D>& shape, const std::shared_ptr<Line>& source,
                        const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end, const Vec2& axisA,
                        const Vec2& axisB, const GIDInfo& gid, const GIDInfo& patternGid);

    // --- Chalk points and side services.
    // Chalk points every spacing along the chord, on the surface the start
    // point is chalked on; none when the start point is on no surface.
    void CreateChalkPoints(float spacing);
    // p, then p + k·spacing along p→q while short of q, then q. A spacing
    // that is not positive (or NaN) gives p and q alone.
    static void GetPointsAlongSegment(const Vec2& p, const Vec2& q, float spacing, std::vector<Vec2>& out);
    // The offset across width of division point division (0..divisionCount)
    // of the rounded side profile. Straight ((division / count) · width)
    // for a zero radius or two divisions, and (after a report) for shoulders
    // whose count is not a multiple of 6; 0 past the count.
    static float GetSideProfileOffset(float width, std::int32_t division, std::int32_t divisionCount,
                                      bool doubleSide, std::int32_t radiusPercent);
    // The line is no longer linked to an avatar tape.
    void ResetAvatarTape();
    // True without mesh points or with the mesh point parameters filled.
    bool HasMeshPointParams() const;
    // A curved line's sample segments under the matrix, boxed with a margin
    // of 1, in a new edge hash of the given cell size; nothing for a line
    // treated as its chord or a cell size that is not positive.
    void BuildEdgeVoxel(float cellSize, const Mat3& matrix);
    // Empty until BuildEdgeVoxel made one.
    const std::shared_ptr<EdgeVoxel>& GetEdgeVoxel() const { return m_edgeVoxel; }

private:
    // The hit of segment p-q with the sample polyline nearest to p (and
    // farther than a tenth of a unit), among the hits accept(tq, ts) takes.
    bool NearestSampleHit(const Vec2& p, const Vec2& q, const std::function<bool(float, float)>& accept,
        Vec2& point) const;
    Vec2 GetPointRawPosition(std::size_t index) const;
    void UpdateArcCurvePoints();
    std::shared_ptr<Point> LoadControlPoint(const TsMap& pointMap, std::uint32_t kind);
    void ThinLoadedCurvePoints();
    void LoadNotches(const TsMap& map);
    void SaveNotches(TsMap& map) const;

    template <class V>
    V MeshPolylinePosition(float t, const V* positions, std::uint32_t& first, std::uint32_t& second, float& ratio,
                           bool alternate) const;

    std::shared_ptr<Point> m_startPoint;
    std::shared_ptr<Point> m_endPoint;
    LineParamRange m_listRange;
    PinList m_pins;
    GIDInfo m_gidInfo;
    GIDInfo m_sourceGidInfo;
    std::weak_ptr<Shape2D> m_parentShape;
    PointList m_controlPoints;
    std::vector<std::shared_ptr<Point>> m_curvePoints;
    std::vector<float> m_sampleParams;
    bool m_bLocked = false;
    std::int32_t m_lineIndex = -1;
    std::vector<std::uint32_t> m_meshPointIndices;
    std::vector<bool> m_meshEdgeFlags;
    std::vector<std::uint32_t> m_springIndices;
    std::vector<float> m_meshPointParams;
    std::vector<float> m_alternateMeshPointParams;
    std::vector<std::int32_t> m_seamScratchValues;
    std::vector<const void*> m_linkedObjects;
    NotchSet m_notches;
    std::int32_t m_iAvatarTapeIndex = -1;
    std::uint32_t m_uiAvatarTapeVertexCount = 0;
    std::vector<std::shared_ptr<ParametricChalkPoint>> m_chalkPoints;
    std::vector<LineRangeRecord> m_rangeRecords;
    bool m_bRubberBand = false;
    float m_fRubberBandRatio = kDefaultRubberBandRatio;
    float m_fRubberBandK = kDefaultRubberBandK;
    LineParamRange m_alternateRange;
    bool m_bSeamTaping = false;
    bool m_bSideGeometry = true;
    bool m_bSplitColorSwapped = false;
    bool m_bRotationAxis = false;
    std::shared_ptr<Fabric> m_seamTapingFabric;
    float m_fSeamTapingWidth = kDefaultSeamTapingWidth;
    std::int32_t m_iSideRadiusPercent = kDefaultSideRadiusPercent;
    bool m_bDoubleSide = false;
    bool m_bShowStyleLine = true;
    Measure2D m_measure2D;
    std::shared_ptr<EdgeVoxel> m_edgeVoxel;
};

} // namespace Tessaro
