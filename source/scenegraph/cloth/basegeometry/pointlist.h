#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

class QXmlStreamWriter;

namespace Tessaro {

class LineList;
class Pattern;
class Point;
class TsVariantList;
struct GradingOffset;

// A point's position in one grading size.
struct PointSizePosition
{
    std::shared_ptr<Point> point;
    Vec2 v2Position;
};

// The size positions of one point for some sizes (parallel lists).
struct LinkedSizePositions
{
    std::vector<std::int32_t> sizeIndices;
    std::vector<Vec2> positions;
};

// A shape's point as the shape's undo snapshot keeps it.
struct PointSnapshotRecord
{
    std::vector<Vec2> sizePositions;
    Vec2 v2Position;
    bool bLocked = false;
};

// The ordered points of a shape; the list shares ownership of its points.
// Line records refer to points by their position here (the point's self
// index, kept current by UpdatePointIndices).
class PointList : public std::vector<std::shared_ptr<Point>>
{
public:
    virtual ~PointList();

    // Order and lookup.
    // Every point's self index becomes its position; returns the count.
    std::size_t UpdatePointIndices();
    // Position of the entry holding that point object, -1 when absent.
    std::int32_t IndexOf(const std::shared_ptr<Point>& point) const;
    bool Contains(const std::shared_ptr<Point>& point) const { return IndexOf(point) >= 0; }
    // The entry after the point (the first after the last); empty when
    // absent. Renumbers first.
    std::shared_ptr<Point> GetNextPoint(const std::shared_ptr<Point>& point);
    std::shared_ptr<Point> GetPreviousPoint(const std::shared_ptr<Point>& point);
    // The first later point with size positions; from the last point only
    // the first point is tried. No other wrap.
    std::shared_ptr<Point> GetNextGradedPoint(const std::shared_ptr<Point>& point);
    std::shared_ptr<Point> GetPreviousGradedPoint(const std::shared_ptr<Point>& point);
    // The nearest point; the first of equally near points wins.
    std::shared_ptr<Point> FindClosestPoint(const Vec2& position) const;
    static float DistanceToPoint(const std::shared_ptr<Point>& point, const Vec2& position);

    // Selection.
    void SelectAll();
    std::size_t DeselectAll();
    void SelectIfSelectable();
    void SelectUnlessLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf);
    bool HasSelectedPoint() const;
    // At least one point is selectable and every selectable point is selected.
    bool AreSelectablePointsSelected() const;
    // Every point is selected or has a selected symmetric partner; false for
    // an empty list.
    bool IsSelectedWithPartners() const;
    PointList GetSelectedPoints() const;
    void CollectSelectedPoints(const PointList& source);

    // Size positions and grading.
    void AddSizePosition();
    void ApplySizePosition(std::size_t index);
    void InsertSizePosition(std::size_t index);
    void RemoveSizePosition(std::size_t index);
    void SetSizePositionCount(std::size_t count);
    bool HasGradedPoint() const;
    bool HasSizePosition(std::size_t index) const;
    // For each size below count, the list of every point's position in it.
    void GetSizePositionsBySize(std::size_t count, std::vector<std::vector<Vec2>>& out) const;
    void CollectSizePositionsAt(std::size_t index, std::vector<PointSizePosition>& out) const;
    void BackupSizePositions(std::map<std::shared_ptr<Point>, std::vector<Vec2>>& backup) const;
    // For every point and every point linked to it, the positions of the
    // given sizes that it has; a point linked to several is listed for each.
    void CollectLinkedSizePositions(const std::vector<std::int32_t>& sizeIndices,
        std::vector<std::shared_ptr<Point>>& points, std::vector<LinkedSizePositions>& records) const;
    // Point::SetGradingPosition with each point's own scale; a scale list of
    // another length is reported and the shorter list is used.
    void SetGradingPosition(std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix,
        const std::vector<float>& scales, bool relative);
    void SetGradingPosition(
        std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix, bool relative);
    void SetTopMarks();
    void ClearTopMarks();
    void ClearGradingMarks();

    // Building lists.
    // A deep copy without links; chalk points stay chalk points, on the
    // given pattern, with the source's parent.
    void CopyFrom(const PointList& source, const std::shared_ptr<Pattern>& pattern);
    // One new point per record; the records are consumed.
    void CreateFromRecords(std::vector<PointSnapshotRecord>& records);
    // The operations over a shape's lines are templates over the line list,
    // so that they take any list of lines with the outline line's interface
    // (GetStartPoint, GetEndPoint, GetLineType, GetControlPointCount,
    // GetControlPoint, IsSelected).

    // Control points of curved lines: mode 0 of curved lines whose start
    // point, end point or the line itself is selected, mode 1 of selected
    // interpolating or Bezier lines, mode 2 the first selected control point.
    template <class Lines> void CollectCurveControlPoints(const Lines& lines, int mode);
    // Selected control points in line order, Bezier handles twice.
    template <class Lines> void CollectSelectedControlPoints(const Lines& lines);
    // The end points of the selected lines and the selected end points of
    // the others, each once, ordered by object identity.
    template <class Lines> void CollectSelectedEndPoints(const Lines& lines);
    // Moves the list's points and every line's end points (each once, with
    // their linked points) and the control points of interpolating lines.
    // The self indices serve as marks: renumber afterwards.
    template <class Lines> void TranslateWithLines(const Lines& lines, const Vec2& delta);

    // Records.
    // One point record per point, appended as maps.
    void Save(TsVariantList& list) const;
    // One point per element (a fresh point for an element that is no map);
    // a chalk shape's list makes chalk points on the owner.
    void Load(const TsVariantList& list, std::uint32_t version, const std::shared_ptr<Pattern>& owner,
        bool chalkPoints = false);
    // "v2Position" of element i into point i.
    void LoadPositions(const TsVariantList& list);
    bool SaveBinary(std::FILE* file) const;
    // The older forms: a count (text "PointCount: %d\n" up to version 49),
    // then the points. False on a damaged count or record; the points read
    // before the damage stay.
    bool LoadLegacy(
        std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& owner, bool chalkPoints = false);
    void WriteXml(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const;
};

// The line operations need the whole Point.
} // namespace Tessaro

#include "scenegraph/cloth/basegeometry/pointlisttemplates.h"
