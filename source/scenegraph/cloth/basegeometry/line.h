#pragma once

#include "scenegraph/cloth/basegeometry/lineservices.h"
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
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class QXmlStreamWriter;

namespace Tessaro {

struct DeforSpring;
class DisplayState2D;
class EdgeVoxel;
class Fabric;
class Measure;
class Notch;
class PatternPhysicalProperty;
class TsVariantArray;
struct NotchInfo;
class ParametricChalkPoint;
class Pattern;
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

struct ClothSpringRecord;
class Line;
class LineList;
class ShapePointLine;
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
    // on the main table t ≤ 0 gives 0 and t ≥ 1 the last mesh point; -1
    // without entries.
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

    // ===== Mesh-edge chain, rubber band, avatar tape, seam taping, side profile =====
    // (linemeshchain.cpp, lineseamtaping.cpp)

    // --- Mesh-edge chain written into the pattern's mesh-edge information.
    // Appends each mesh point index (uint values) / each edge flag (bool).
    void AppendMeshPointIndices(TsVariantArray& out) const;
    void AppendMeshEdgeFlags(TsVariantArray& out) const;
    // Writes the count and then every index, each followed by one blank.
    void PrintMeshPointIndices(std::FILE* file) const;

    // --- Rubber band.
    // Ratio = target / max(1e-5, current length under the matrix); returns
    // the current length.
    float SetRubberBandRatioByLength(float targetLength, const Mat3& matrix);
    // Caps the rest length of the spring of chain edge `edge` at the edge's
    // 2D length times ratio (never lengthens it). False, changing nothing,
    // without springs or when the edge, its mesh vertices or its spring
    // index (a value read from the file) lie outside the arrays.
    bool ClampSpringsToRubberBand(const std::vector<Vec2>& positions, std::uint32_t edge, float ratio,
                                  std::vector<DeforSpring>* springs) const;
    void ResetRubberBand() { m_bRubberBand = false; }

    // --- Avatar tape link.
    void SetAvatarTape(std::int32_t index, std::uint32_t vertexCount);
    // The linked tape exists in the list and still has the stored number of
    // distinct points.
    bool IsValidAvatarTape(const std::vector<std::shared_ptr<Measure>>& tapes) const;
    // The same over the measures of every avatar of the document.
    bool IsValidAvatarTape() const;

    // --- Seam taping.
    // On: a new taping fabric initialised from the presets (see
    // Fabric::InitSeamTapingPhysical); off: the taping fabric is released.
    void SetSeamTaping(bool seamTaping, const std::vector<PatternPhysicalProperty>* presets = nullptr);
    // Slider levels of the taping fabric: bending (scale kind 4) into the
    // three bending values, shear (kind 2) into the shear value, stretch
    // (kind 1) into weft and warp. Each returns the converted value; without
    // a taping fabric nothing is written.
    float SetSeamTapingBendingLevel(std::int32_t level);
    float SetSeamTapingShearLevel(std::int32_t level);
    float SetSeamTapingStretchLevel(std::int32_t level);
    // The taping fabric's weft stretch, shear and weft bending as slider
    // positions (kinds 1, 2 and 4); 0 without a taping fabric.
    float GetSeamTapingStretchWeft() const;
    float GetSeamTapingShear() const;
    float GetSeamTapingBendingWeft() const;

    // --- Side profile: the rounded cross-section of the side geometry over
    // x in [0, 2b], with a corner radius of 2b × (double ? 0.25 : 0.5) ×
    // percent / 100.
    struct SideProfileParams
    {
        bool doubleSide = false;
        std::int32_t radiusPercent = 0;
    };
    // Double-side flag and GetSideRadiusPercent.
    SideProfileParams GetSideProfileParams() const;
    // Distance from the base centre (b, 0) to the profile point over x; x is
    // snapped within 1e-5 onto the profile's joints. An x outside [0, 2b] is
    // reported and gives 0.
    static float GetSideProfileRadius(float x, float halfWidth, const SideProfileParams& params);
    // The angle of that point seen from the base centre, from the direction
    // towards x = 0 over the top; r is GetSideProfileRadius for the same x.
    static float GetSideProfileAngle(float x, float halfWidth, float radius, const SideProfileParams& params);

    // --- Mesh points of the line (linemeshpoints.cpp). Mesh positions are
    // indexed by mesh vertex; a chain index outside them is skipped or gives
    // the stated fallback.
    static constexpr std::uint32_t kNoMeshPoint = 0xFFFFFFFFu;
    // The first chain position holding mesh vertex v; kNoMeshPoint when none.
    std::uint32_t FindMeshPointIndex(std::uint32_t vertex) const;
    // The mesh vertices of chain edge k; false (a and b untouched) when k is
    // not below the chain length minus one.
    bool GetMeshSegment(std::uint32_t k, std::uint32_t& a, std::uint32_t& b) const;
    // The first / last chain edge turned by -90 degrees, normalised; (1, 0)
    // without such an edge.
    Vec2 GetFirstMeshEdgeNormal(const std::vector<Vec2>& positions) const;
    Vec2 GetLastMeshEdgeNormal(const std::vector<Vec2>& positions) const;
    // The unit normal of the chain at chain point k: turned by -90 degrees
    // from the chain direction when clockwise is set, else by +90 degrees.
    // Inside the chain, and at an end whose neighbouring line (with at least
    // two mesh points) continues it, the direction is the sum of the two
    // adjacent edge directions each normalised as (dx, dy, 1), so that edges
    // much shorter than 1 count less; without bisectAtEnds an end takes its
    // own edge alone. An end without such a neighbour takes its own edge.
    // (1, 0) is turned when the line has no mesh edge; mesh vertices past the
    // positions count as the origin.
    Vec2 GetMeshPointNormal(std::uint32_t k, bool clockwise, const std::shared_ptr<Line>& previous,
                            const std::shared_ptr<Line>& next, const std::vector<Vec2>& positions,
                            bool bisectAtEnds) const;
    // Every edge flag after the first set, and mesh points within 1e-5 of the
    // line's start and end (under the matrix).
    bool IsMeshPolylineComplete(const std::vector<Vec2>& positions, const Mat3& matrix) const;
    // When the vertices form a run of exactly count consecutive chain points,
    // the main mesh parameter of its first point; else -1.
    void GetMeshRunStartParam(const std::vector<std::uint32_t>& vertices, std::uint32_t& count, float& out) const;
    // Empties the chain, its edge flags and the spring indices.
    void ClearMeshPoints();
    // Geometric means over the pattern triangles along the chain of how much
    // the given positions stretch them along and across the chain, against
    // the pattern's own 2D mesh; (1, 1) without pattern or triangles.
    Vec2 ComputeMeshStretch(const std::shared_ptr<Pattern>& pattern, const std::vector<Vec2>& positions) const;
    // ===== Lengthening, directions, proximity, crossings and intersection sets =====
    // (linelengthen.cpp, linedirections.cpp, lineproximity.cpp, lineintersections.cpp)

    // --- Lengthening, in the shape's global frame. End selector: 0 the
    // start, 1 both ends by half each, any other value the end.

    // Lengthens the line by x > 0: straight lines move their ends (only with
    // moveEnds), interpolating curves gain control points along a parabola
    // through the last segment, Bezier curves are refitted; arcs stay as they
    // are. Points move with their linked points.
    void Lengthen(const std::shared_ptr<Shape2D>& shape, float x, std::uint32_t endSelector, bool moveEnds);
    // Global positions from the current end (the start with atStart)
    // outwards for an interpolating curve of the target length under the
    // matrix; the last one is the new end.
    void LengthenInterpolatingCurve(float target, float extension, bool atStart, const Mat3& matrix,
                                    std::vector<Vec2>& out) const;
    // The four global control positions of the Bezier curve extended to the
    // target length (within 0.05 unless 101 refits were not enough).
    void LengthenBezierCurve(float target, std::uint32_t endSelector, const Mat3& matrix, Vec2 out[4]) const;

    // --- Directions at ends and samples (GetSampleNormal is with the
    // measuring operations).

    // Unit direction of the sample segment at t (the nearest end segment
    // outside [0, 1]), negated when forward is false.
    Vec2 GetDirectionAt(float t, bool forward) const;
    // The defining position next to the end that t names, on the inside.
    Vec2 GetInnerNeighbourPosition(float t) const;
    // Unit direction at t that looks one sample back, smooth along a curve.
    Vec2 GetChordDirection(float t) const;
    // Global position reached by going x from an end: inside the line for
    // x ≤ 0, along the lengthened line beyond that end for x > 0.
    Vec2 GetExtendedPosition(bool atStart, float x) const;

    // --- Proximity and selection queries (strict distances: 0.1 for ends,
    // 0.55 for picking points).
    bool IsNearStartOrEndPoint(const Vec2& p) const;
    bool IsNearEndPoint(const Vec2& p) const;
    bool IsStartOrEndPoint(std::shared_ptr<Point> point) const;
    bool IsEndPointOfSide(std::shared_ptr<Point> point, bool atStart) const;
    // The same Point object at an end of both lines; never with itself.
    bool SharesEndPointWith(std::shared_ptr<Line> other) const;
    bool IsParamNearAnyPoint(const Mat3& matrix, float t) const;
    bool IsParamNearEndPoint(const Mat3& matrix, float t) const;
    // The nearest control point closer than 0.55, the earliest on ties.
    std::shared_ptr<Point> GetControlPointNear(const Vec2& p) const;
    // An end point closer than radius, else GetControlPointNear.
    std::shared_ptr<Point> GetPointNear(const Vec2& p, float radius) const;
    // The last control point in list order whose projection lies before t.
    std::shared_ptr<Point> GetControlPointBeforeParam(float t) const;
    std::shared_ptr<Point> GetSamplePointBeforeParam(float t) const;
    // The next (previous) point of the sequence with graded positions.
    std::shared_ptr<Point> GetNextGradedPoint(std::shared_ptr<Point> point) const;
    std::shared_ptr<Point> GetPrevGradedPoint(std::shared_ptr<Point> point) const;
    bool AreAllPointsSelected() const;
    // The other handle of a two-handle Bezier line, or a point linked to
    // it, is selected.
    bool IsOtherHandleSelected(std::shared_ptr<Point> point) const;
    // The control points that follow the selected end points, each with its
    // share of their move (1 when rigid or both ends move).
    void CollectControlPointsForEndMove(std::vector<std::shared_ptr<Point>>& points, std::vector<float>& weights,
                                        bool rigid) const;

    // --- Yes/no queries (0.1 is the nearness, strict).
    // The flag; a taped line without its fabric is reported as well.
    bool IsSeamTaping() const;
    bool IsOwnerHalfSymmetric() const;
    bool IsNearlyStraight() const;
    bool IsStartPointAt(const Vec2& p) const;
    bool IsPointOnLine(const Vec2& p) const;
    bool IsPointWithinDistance(const Vec2& p, const Mat3& matrix, float distance) const;
    bool IsChordTouchingSegment(const Vec2& a, const Vec2& b, const Mat3& matrix) const;
    bool IsChordCoveringLine(std::shared_ptr<Line> other) const;
    // Three consecutive samples of the other line lie near this one.
    bool IsRunningAlong(std::shared_ptr<Line> other, const Mat3& matrix) const;
    bool IsValidNotchPosition(const Vec2& p, float distance) const;
    // Where the ray from the middle of a-b through b meets the line.
    bool FindBisectorCrossing(const Vec2& a, const Vec2& b, Vec2& out) const;
    bool IsSelectedWithEndPoints() const;
    bool IsSelectedWithAnyPoint() const;
    bool HasSelectedBoundHandle() const;
    bool IsLinkedSourceControlPointSelected() const;
    // Non-adjacent sample segments cross (the closing pair of a closed
    // curve excepted).
    bool IsSelfIntersecting() const;
    // End points of segments come within 0.1 of the other line's segments,
    // apart from the shared end points against their own segments.
    bool IsTouching(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others) const;

    // --- Crossing and matching tests.
    // The lines cross or touch (within the tolerance) anywhere but at a
    // shared end point; CrossesLine uses 1e-5.
    bool CrossesLine(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others) const;
    bool CrossesLineWithTolerance(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others,
                                  float tolerance) const;
    // MatchesLine within one pattern, after the transform.
    bool MatchesLineUnder(std::shared_ptr<Line> other, const Mat3& matrix, bool* reversed) const;
    bool MatchesLinkedSource() const;

    // --- Intersection parameter sets: parameters on this line (snapped to
    // 0 and 1 within 1e-5) where other lines cross it; a parameter within
    // 1e-5 of one already in the set is dropped. The tolerance lengthens
    // both segments by that share of their length (1e-5 by default).
    void CollectIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                   std::set<float>& params, float tolerance) const;
    void CollectIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                   std::set<float>& params) const;
    void CollectIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
                                   std::set<float>& params, float tolerance) const;
    void CollectIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
                                   std::set<float>& params) const;
    // The shape forms take the shape's global matrix for its lines.
    void CollectIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
                                   std::set<float>& params, float tolerance) const;
    void CollectIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
                                   std::set<float>& params) const;
    // The line of the list with the earliest crossing below 1 (first) or
    // the latest above 0; t is written only when one is found.
    std::shared_ptr<Line> FindNearestIntersectingLine(const LineList& lines, const Mat3& own, const Mat3& others,
                                                      float& t, float tolerance, bool first) const;
    // Where the straight continuations of the other line beyond its ends
    // cross this line.
    void CollectExtensionIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own,
                                            const Mat3& others, std::set<float>& params) const;
    void CollectExtensionIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
                                            std::set<float>& params) const;
    void CollectExtensionIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
                                            std::set<float>& params) const;
    // The first crossing of the segment p-q (in the frame of the shape's
    // parent) with the shape's outline.
    static bool FindFirstIntersectionWithShape(const std::shared_ptr<Shape2D>& shape, const Vec2& p, const Vec2& q,
                                               Vec2& out);
    // ===== end of lengthening, directions, proximity, crossings and intersection sets =====
    // ===== Drawing style, drawing in the 2D view, small services and
    // interpolation points =====
    // (linestyle.cpp, linedrawing.cpp, lineinterpolation.cpp)

    // --- Drawing style. The choice reads no GL state; ApplyDrawingStyle sets
    // the GL line width (scaled to device pixels), the stipple of a locked
    // line and the colour, and restores nothing: callers bracket it with an
    // attribute push and pop.
    LineStyleState GetDrawingStyleState(const DisplayState2D& state);
    static LineDrawingStyle ChooseDrawingStyle(const LineStyleState& line, const DisplayState2D& state,
                                               bool stippleWhenLocked);
    void ApplyDrawingStyle(const DisplayState2D& state, bool stippleWhenLocked);

    // --- Small services.
    // Adds the (smaller, larger) index pair of every flagged mesh edge.
    void CollectMeshEdges(LineMeshEdgeSet& edges) const;
    // Appends (key, value) of every range record that the interval (a, b)
    // overlaps by more than 0.001 at both ends.
    void CollectRangeValues(float a, float b, std::vector<std::pair<std::int32_t, std::int32_t>>& out) const;
    // The handles of a cubic Bezier replacing corner p between neighbours a
    // and b: a third of the way from p towards each.
    static void ComputeRoundCornerHandles(const Vec2& a, const Vec2& b, const Vec2& p, Vec2& h1, Vec2& h2);
    // Empties the control points of this line and of every linked line (they
    // become straight); the caller runs Update.
    void ClearLinkedControlPoints();
    // An end point with a direct symmetric partner point is replaced by it.
    void ReplaceEndPointsWithPartners();

    // --- Drawing in the 2D view (fixed-function GL, GUI thread, inside the
    // caller's context; positions mapped by the shape transform m).
    // The curve as one strip through its samples, any other line as its chord.
    void Draw2D(const Mat3& m, float width, const DisplayColor4& color) const;
    // The vertex pairs that DrawBetweenParams emits, in the line's own frame,
    // walked from a towards c.
    void GetBetweenParamsVertices(float a, float c, std::vector<Vec2>& out) const;
    // Emits those pairs inside the caller's glBegin(GL_LINES).
    void DrawBetweenParams(float a, float c) const;
    // Draw2D with a dot and arrowheads: mode 2 forward (dot at the start,
    // arrow at the end), 0 backward, 1 both ways (dot at the middle).
    void DrawWithDirection(const Mat3& m, float dotSize, float width, float arrowLength, float arrowWidth,
                           const DisplayColor4& lineColor, const DisplayColor4& dotColor, std::int32_t mode) const;
    // Where DrawWithDirection puts the dot, and the tip and unit direction of
    // the arrowhead at the end (atEnd) or at the start, all mapped by m.
    Vec2 GetDirectionDotPosition(const Mat3& m, std::int32_t mode) const;
    void GetArrowHead(const Mat3& m, bool atEnd, Vec2& tip, Vec2& direction) const;

    // --- Interpolation points: the inner points through which an
    // interpolating curve from the start to the end point reproduces the line.
    void GetInterpolationPositions(std::vector<Vec2>& out) const;
    // The same; an interpolating line also appends each control point's size
    // positions to sizes.
    void GetInterpolationPositionsWithSizes(std::vector<Vec2>& out, std::vector<std::vector<Vec2>>& sizes) const;
    // The same with every position taken for the given size.
    void GetInterpolationPositionsForSize(std::vector<Vec2>& out, std::size_t& size,
                                          const LineInterpolationOptions& options) const;
    // Evenly spaced inner points (kind 2, mapped by m2) whose interpolating
    // curve matches the line's length under m within tolerance; the count
    // doubles from one up to maxRefinements times.
    void ApproximateByInterpolatingPoints(const Mat3& m, const Mat3& m2, float tolerance,
                                          std::uint32_t maxRefinements, PointList& out) const;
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

    // ===== Side arrays, mesh rebuild of the outline, avatar tapes of the
    // document, spring reset and recorded lengthening =====
    // (linesidearrays.cpp, linemeshrebuild.cpp, linemeasuredisplay.cpp,
    // linelengthen.cpp)

    // --- Measure display: the line's measure segments and labels, then
    // those of every point of the point sequence. Returns the points visited.
    std::int32_t CollectMeasureDisplay(std::vector<Measure2DLabel>& labels,
                                       std::vector<std::vector<Vec2>>& polylines) const;

    // --- Side geometry arrays. Every builder writes one column per chain
    // entry and advances the running column by one for each, also where it
    // skips a column that the arrays do not reach (reported).
    static constexpr std::uint32_t kSkipSideRings = 0xFFFFFFFFu;
    // Profile value j (0..rings) of every column: the distance of the profile
    // point at division j of rings from the base centre. kSkipSideRings
    // writes nothing.
    void FillSideProfileValues(std::vector<float>& values, const LineSideArgument& argument, std::uint32_t rings,
                               std::uint32_t& column) const;
    // Texture coordinates from a chain point across the side width, along
    // the side direction, sampleCount + 1 per column.
    void FillSideTexCoords(const SideTexCoordArgument& argument, std::vector<Vec2>& out,
                           std::uint32_t& column) const;
    void FillSideTexCoordsAt(std::uint32_t entry, const SideTexCoordArgument& argument, std::vector<Vec2>& out,
                             std::uint32_t& column) const;
    // The base vector of each chain point turned about the side axis to
    // follow the profile: rings + 1 per column, from the base vector to its
    // negation.
    void FillSideVectors(std::vector<Vec3>& out, const LineSideArgument& argument, std::uint32_t rings,
                         std::uint32_t& column) const;
    void FillSideVectorsAt(std::uint32_t entry, std::vector<Vec3>& out, const LineSideArgument& argument,
                           std::uint32_t rings, std::uint32_t& column) const;
    // The direction across the line at chain point k in the pattern plane
    // (the chain normal, turned clockwise with flip) and the axis of the
    // side profile in 3D (the chain tangent).
    Vec2 GetSideDirection2D(std::uint32_t k, const std::shared_ptr<Line>& previous,
                            const std::shared_ptr<Line>& next, bool flip, const std::vector<Vec2>& positions) const;
    Vec3 GetSideAxis3D(std::uint32_t k, const std::shared_ptr<Line>& previous, const std::shared_ptr<Line>& next,
                       const std::vector<Vec3>& positions) const;
    // The unit tangent of the chain at chain point k, continued across the
    // neighbouring lines like GetMeshPointNormal; (1, 0, 0) when degenerate.
    Vec3 GetMeshPointTangent3D(std::uint32_t k, const std::shared_ptr<Line>& previous,
                               const std::shared_ptr<Line>& next, const std::vector<Vec3>& positions) const;
    // The first / last chain edge (towards the line's start) crossed with
    // the vertex normal at the line's end, normalised.
    Vec3 GetFirstMeshEdgeNormal3D(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) const;
    Vec3 GetLastMeshEdgeNormal3D(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) const;

    // --- The outline rebuilt from mesh positions.
    // The chain position whose mesh point lies nearest to the sample at t
    // (mapped by the matrix); 0 on a line treated as its chord and without
    // a chain (reported).
    std::uint32_t GetMeshPointNearSample(float t, const std::vector<Vec2>& positions, const Mat3& matrix) const;
    // New positions for the start point, the control points (a Bezier's
    // handles refitted to the chain, the others from their mesh anchors)
    // and, for the last line of an outline, the end point. A point already
    // mapped keeps its entry; an end point without a mesh vertex in the
    // pattern and anything outside the positions are skipped. The triangle
    // lists are not read.
    void CollectPointPositionsFromMesh(std::shared_ptr<Pattern> pattern, const std::vector<Vec2>& positions,
                                       LinePointPositionMap& map,
                                       const std::vector<std::vector<std::uint32_t>>& vertexTriangles,
                                       bool& isLastLine) const;

    // --- Rubber-band springs of the simulated garment: with the rubber band
    // on, every spring of the line gets its added stiffness 0 and its
    // rest-length cap lifted. Spring indices past the records are skipped.
    void ResetRubberBandSprings(std::vector<ClothSpringRecord>& records) const;

    // --- Recorded lengthening: Lengthen with every move of a point made by
    // the shape's point moves, which append one record each to records and
    // are applied at once, so the caller can undo them. alternativeMode and
    // propagate go to those moves.
    void Lengthen(const std::shared_ptr<Shape2D>& shape, float x, std::uint32_t endSelector,
                  std::vector<std::shared_ptr<ShapePointLine>>& records, bool alternativeMode, bool propagate,
                  bool moveEnds);
    // ===== Lines of older garment streams (linelegacy.cpp) =====
    // Reads one line from the stream's current position into this new line:
    // the binary form from file version 50 on, the whitespace-separated text
    // form before. Start, end and control indices name entries of the
    // shape's points; an index outside them leaves that end empty (reported)
    // and reading goes on. The owner index goes to every pin. False when the
    // stream is cut short or holds counts its bytes cannot, and when the
    // seam-taping fabric record fails; what was read before stands.
    bool LoadBinary(std::FILE* file, std::uint32_t version, const PointList& shapePoints,
                    const std::int32_t* ownerValue);
    // ===== Objects attached to a line, curve-point optimisation and sewing
    // from virtual seam points =====
    // (lineattached.cpp, linecurveoptimize.cpp, linevirtualseam.cpp). The
    // class keys below declare those types in namespace Tessaro.

    // Lines changed by an edit, under their shapes.
    using ChangedLineMap = std::multimap<std::shared_ptr<Shape2D>, std::shared_ptr<Line>>;

    // --- Linked lines.
    // Inserts point at index here and a deselected copy into every linked
    // line (counted from the end on lines that run the other way), so that
    // linked lines keep equal control-point lists.
    void InsertControlPointInLinkedLines(std::size_t& index, const std::shared_ptr<Point>& point);
    // The first line linked to this one (instances, partner and the
    // partner's instances) that lies in the shape; never this line itself.
    std::shared_ptr<Line> GetLinkedLineInShape(std::shared_ptr<Shape2D> shape);
    // A curve one of whose instance copies has a selected control point.
    bool HasLinkedSelectedControlPoint();
    // A curve such that this line or an instance copy has a used control
    // point with flag C (Element::IsStateFlag1) set.
    bool HasLinkedControlPointWithFlagC();

    // --- Notches, linked objects, virtual seam pairs, element groups.
    // Appends each notch's settings, in parameter order, with its current
    // position as start position.
    void CollectNotchRecords(std::vector<NotchInfo>& out) const;
    // Appends each notch's current position unless out already holds one
    // within 1e-5 of it.
    void CollectNotchPositions(std::vector<Vec2>& out) const;
    bool ContainsLinkedObject(const void* object) const;
    // Both lines hold as many linked objects and every one of this line's is
    // among the other's.
    bool HasSameLinkedObjects(std::shared_ptr<Line> other) const;
    // Virtual seam point pairs on this line (not owned).
    std::vector<class VirtualSeamPointPair*>& GetVirtualSeamPointPairs() { return m_virtualSeamPointPairs; }
    const std::vector<VirtualSeamPointPair*>& GetVirtualSeamPointPairs() const { return m_virtualSeamPointPairs; }
    // A pair of this line joins the same two lines as pair (in either
    // orientation) and has the same parameter at one end.
    bool HasMatchingVirtualSeamPointPair(const VirtualSeamPointPair& pair) const;
    // One of the garment's element groups holds this line; false without a
    // garment.
    bool IsInElementGroup();

    // --- Curve-point optimisation.
    // A smaller polyline through which an interpolating curve follows the
    // input: points closer than 0.55 are dropped, the rest cut into runs of
    // like curvature, and each run resampled by its curvature (density
    // scales the counts). Two points are returned as they are; fewer than
    // two is a caller bug (reported, nothing written).
    static void ResampleCurvePolyline(const std::vector<Vec2>& input, std::vector<Vec2>& output, float density);
    // An interpolating line whose resampled points are fewer gets them as
    // its control points (through SetControlPointList, so linked lines
    // follow); the old state goes to undoRecords and (shape, line) to
    // changedLines. Any other line is left alone and records nothing.
    void OptimizeCurvePoints(const std::shared_ptr<Shape2D>& shape,
                             std::vector<std::shared_ptr<class UndoLine>>& undoRecords, ChangedLineMap& changedLines,
                             bool onlySelected, float density);

    // --- Sewing from virtual seam points.
    // Turns consecutive unused virtual seam pairs of this line that bound
    // matching stretches on one other line into seam-line pair groups
    // (appended to groups) and marks the pairs used.
    void MakeSeamLinePairsFromVirtualSeamPoints(class SeamLinePairGroupList& groups);

    // ===== Split, outline and handle drawing in the 2D view; mesh-edge
    // chain drawing in the 3D view =====
    // (linerender2d.cpp, linemeshdrawing.cpp). The decisions are worked out
    // without GL so that they can be checked alone; the Draw and render
    // operations emit immediate-mode GL into the caller's context.

    // The theme colours of the 2D handles, split colours and direction lines
    // ("SelectedColor", "SelectingColor", "SymmetricSelectedColor",
    // "CurveOutlineColor", "Direction_Line_Color"), copied in by the caller:
    // the theme lives in the interface layer.
    struct HandleTheme
    {
        DisplayColor4 selected {1.0f, 0.0f, 0.0f, 1.0f};
        DisplayColor4 selecting {1.0f, 0.6f, 0.0f, 1.0f};
        DisplayColor4 symmetricSelected {0.69f, 0.8f, 0.92f, 1.0f};
        DisplayColor4 curveOutline {0.3f, 0.3f, 0.3f, 1.0f};
        DisplayColor4 directionLine {0.0f, 0.5f, 1.0f, 1.0f};
    };
    // A handle to draw and its colour.
    struct HandleMark
    {
        std::shared_ptr<Point> point;
        DisplayColor4 color;
    };

    // --- Split drawing: before the parameter in one colour, after it in
    // the other (exchanged while the split-colour swap flag is set).
    void GetSplitColors(const HandleTheme& theme, DisplayColor4& before, DisplayColor4& after) const;
    // The two strips of the curve split at x, mapped by m: samples whose
    // parameter lies below x, then the position at x; samples above x. A
    // sample exactly at x goes into neither.
    void GetCurveSplitStrips(const Mat3& m, float x, std::vector<Vec2>& before, std::vector<Vec2>& after) const;
    void renderCurveSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const;
    // Start to the position at x, then on to the end.
    void renderStraightSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const;
    static void renderLineStrip(const std::vector<Vec2>& points, const DisplayColor4& color, float width);
    static void renderSegmentPair(const Vec2& a, const Vec2& b, const Vec2& c, const DisplayColor4& first,
                                  const DisplayColor4& second, float width);
    // The curve split when the line is drawn as a curve, else the chord.
    void RenderSplitByParam(const Mat3& m, float x, const HandleTheme& theme) const;

    // --- The outline polyline: the samples of a curve (GL_LINE_STRIP),
    // else the chord (GL_LINES).
    void GetPolylineVertices(std::vector<Vec2>& out) const;
    void GetPolylineVerticesForSize(std::size_t size, std::vector<Vec2>& out) const;
    void DrawPolyline() const;
    void DrawPolylineTransformed(const Mat3& m) const;
    void DrawPolylineForSize(std::size_t size) const;
    // One vertex per sample inside the caller's begin/end block.
    void EmitCurveSampleVertices() const;

    // --- Handles and whole-line 2D drawing. Show flag 3 shows every
    // control point, 11 the selected ones, 4 the handles at all.
    void ChooseControlPointHandles(const DisplayState2D& state, const HandleTheme& theme,
                                   std::vector<HandleMark>& out) const;
    void DrawControlPointHandles(const DisplayState2D& state, const HandleTheme& theme) const;
    void Render2D(const DisplayState2D& state, const HandleTheme& theme);
    void Render2DForSize(const DisplayState2D& state, const HandleTheme& theme, std::size_t size);
    void Render2DHighlighted(const DisplayState2D& state, const HandleTheme& theme);
    // A one-pixel direction line from to to, then a marker of the given
    // colour and size at to.
    static void DrawDirectionLine(const Vec2& from, const Vec2& to, const DisplayColor4& markerColor,
                                  float markerSize, const HandleTheme& theme);

    // --- The mesh-edge chain in the 3D view. Positions are indexed by the
    // chain's mesh point indices; an index outside them is skipped.
    // The caller's view and theme: the camera (needed for the operations
    // that move toward the viewer or size a marker), whether the colour
    // palette dialog is open, the length unit and the theme values.
    struct MeshDrawContext
    {
        const class Camera* camera = nullptr;
        bool paletteDialogRunning = false;
        // Millimetres to the document unit, and its decimals.
        float unitScale = 1.0f;
        std::int32_t unitDecimals = 1;
        DisplayColor4 selected {1.0f, 0.0f, 0.0f, 1.0f};
        DisplayColor4 selecting {1.0f, 0.6f, 0.0f, 1.0f};
        DisplayColor4 fabricHighlight {1.0f, 1.0f, 0.0f, 1.0f};
    };
    // The drawn edges: (entry i - 1, entry i) for every set flag i >= 1.
    void GetDrawnMeshEdges(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const;
    // The pick name of each drawn edge in order: base + 1, base + 2, ...
    void GetMeshEdgePickNames(std::int32_t base, std::vector<std::int32_t>& out) const;
    // Where the length label goes: the middle entry of an odd chain, the
    // midpoint of the two middle entries of an even one. False with fewer
    // than two entries or an index outside the positions.
    bool GetLengthLabelAnchor(const std::vector<Vec3>& positions, Vec3& anchor) const;
    // The arc length under the transform in the context's unit and decimals.
    QString FormatLengthLabel(const Mat3& transform, const MeshDrawContext& context) const;
    // A vertex moved one unit toward the eye; (1, 0, 0) further when the eye
    // is nearer than 1e-5.
    static Vec3 MoveTowardEye(const Vec3& vertex, const Vec3& eye);
    // The vertex drawn on the cloth for mesh index k: the back copy
    // (k + backOffset) when two-sided and its normal turns away from the
    // viewer, moved toward the eye. False when an index is outside.
    static bool GetClothEdgeVertex(std::uint32_t k, const std::vector<Vec3>& positions,
                                   const std::vector<Vec3>& normals, const struct Mat4& view, bool twoSided,
                                   std::uint32_t backOffset, Vec3& out);
    void DrawMeshEdges(const std::vector<Vec3>& positions, bool drawEndPoints, bool towardViewer,
                       const MeshDrawContext& context) const;
    void DrawMeshEdgesOnCloth(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, const struct Mat4& view,
                              bool twoSided, std::uint32_t backOffset) const;
    void DrawMeshEdgesForPicking(const std::vector<Vec3>& positions, std::int32_t base) const;
    void DrawMeshStrip(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, bool twoSided) const;
    void DrawMeshEdgesWithStyle(const std::vector<Vec3>& positions, const DisplayColor4& color, float width) const;
    // Nothing while the palette dialog runs and paletteHighlight is set.
    void DrawHighlightedMeshEdges(const std::vector<Vec3>& positions, bool drawEndPoints, bool towardViewer,
                                  bool paletteHighlight, const MeshDrawContext& context) const;
    void DrawMeshEndPoint(const std::vector<Vec3>& positions, const DisplayColor4& color, bool atStart,
                          const MeshDrawContext& context) const;
    void DrawMeshEndPoints(const std::vector<Vec3>& positions, const DisplayColor4& color,
                           const MeshDrawContext& context) const;
    // A sphere of the given pixel size at the chain position of t; nothing
    // without a camera.
    void DrawMeshMarker(const std::vector<Vec3>& positions, const DisplayColor4& color, std::int32_t pixels, float t,
                        const MeshDrawContext& context) const;
    void DrawSmallMeshMarker(const std::vector<Vec3>& positions, const DisplayColor4& color, float t,
                             const MeshDrawContext& context) const;
    void DrawLengthLabel(const std::vector<Vec3>& positions, const Mat3& transform, class Text& font,
                         const MeshDrawContext& context) const;
    // ===== end of split, handle and mesh-edge chain drawing =====

    // ===== Mesh point parameter tables, chain subdivision and rubber-band springs =====
    // (linemeshparams.cpp)

    // The vertex inserted at the middle of each refined mesh edge, keyed by
    // the edge (smaller vertex index first).
    using MeshMidpointMap = std::unordered_map<LineMeshEdge, std::uint32_t, LineMeshEdgeHash>;
    // Rebuilds both mesh point parameter tables from the 3D and the 2D mesh
    // positions; matrix maps the line into the frame of the 2D mesh. The 3D table
    // stays empty when the chain is shorter than 1e-5 in 3D. A chain that
    // runs along the line is measured on the 2D mesh, any other chain takes
    // the line parameters of its vertices' closest points. A chain vertex
    // outside a position array leaves the table of that array empty.
    void UpdateMeshPointParams(const std::vector<Vec3>& positions3D, const std::vector<Vec2>& positions2D,
                               const Mat3& matrix);
    // Inserts the midpoint of every chain edge found in the map after the
    // edge's first vertex; the new vertex repeats the edge's flag.
    void SubdivideMeshPoints(const MeshMidpointMap& midpoints);
    // The rubber band onto the springs of the chain edges: stiffness raised
    // by fRubberBandK, rest length capped at the edge's 2D length times
    // fRubberBandRatio, the rubber-band mark set. Nothing without springs or
    // with the rubber band off. Spring indices come from the garment file:
    // one that the spring array does not reach is skipped.
    void ApplyRubberBandK(const std::vector<Vec2>& positions2D, std::vector<DeforSpring>* springs) const;
    void ApplyRubberBandRatio(const std::vector<Vec2>& positions2D, std::vector<DeforSpring>* springs) const;
    void ApplyRubberBandFlag(std::vector<DeforSpring>* springs) const;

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
    // The virtual seam point pairs on this line (not owned).
    std::vector<VirtualSeamPointPair*> m_virtualSeamPointPairs;
};

} // namespace Tessaro
