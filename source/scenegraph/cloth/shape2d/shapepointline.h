#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Tessaro {

class Line;
class Shape2D;

// One edit of the points of one shape, kept so that it can be undone: the
// points the edit moved and their positions before it, and the local
// matrices of the shape and of every shape linked to it. Restoring exchanges
// the kept state with the present one, so one call undoes and the next
// redoes. A record made while the whole shape was selected keeps the
// matrices only: the edit moved the shape, not its points.
class ShapePointLine
{
public:
    // What the record describes: points and lines moved inside the shape,
    // or the whole shape moved by an offset.
    static constexpr std::int32_t kModePointLine = 0;
    static constexpr std::int32_t kModeOffset = 1;

    // Items and values the caller keeps in the record for itself.
    using CallerItems = std::vector<std::uintptr_t>;

    // The whole-shape record: no points, only the linked matrices.
    ShapePointLine(const std::shared_ptr<Shape2D>& shape, std::int32_t mode);
    // A record of the given points (their positions are backed up), with the
    // caller's selected points; never a whole-shape record, since the points
    // are what the caller moves.
    ShapePointLine(const std::shared_ptr<Shape2D>& shape, const PointList& points, const PointList& selectedPoints,
                   std::int32_t mode);
    // The full record: the points whose positions are backed up (segment
    // points and control points), the caller's selected and extra points, the
    // lines the edit concerns and the caller's items and values.
    ShapePointLine(const std::shared_ptr<Shape2D>& shape, const PointList& straightPoints,
                   const PointList& selectedPoints, const PointList& curvePoints, const PointList& extraPoints,
                   const LineList& selectedLines, const CallerItems& callerItems, const Vec2& callerValueA,
                   const Vec2& callerValueB, std::int32_t mode);
    ShapePointLine(const ShapePointLine&) = default;
    ShapePointLine& operator=(const ShapePointLine&) = default;
    virtual ~ShapePointLine();

    // Takes copies of the lists as the points to keep (straight points and
    // curve control points) and backs up their present positions.
    void SetPointSets(const PointList& straightPoints, const PointList& curvePoints);
    // The present local matrices of the shape's link set and the present
    // positions of the kept points become the backups.
    void BackupPositions();
    // Exchanges the backed-up state with the present one. A whole-shape
    // record exchanges the linked matrices (RestoreTransforms); a graphic
    // overlay's record does nothing; otherwise each kept point moves by the
    // difference to its backup, so its linked points (instance copies and
    // mirrored partners) move with it, and the shape and its linked shapes
    // are refreshed.
    void RestorePrePosition();
    // Puts the backed-up local matrices back on the shape's link set and
    // keeps the matrices they replaced.
    void RestoreTransforms();
    // Empties destination and appends the source's points in order.
    static void CopyPointList(const PointList& source, PointList& destination);
    // Brings the shape up to date after the edit: a point-and-line record
    // refreshes the outlines; an offset record moves the shape by the offset
    // (the other way with negate).
    void Apply(bool negate);

    const std::shared_ptr<Shape2D>& GetShape() const { return m_shape; }
    std::int32_t GetMode() const { return m_mode; }
    // The mode the shape's propagating move takes (kept for it).
    std::int32_t GetMoveMode() const { return m_moveMode; }
    void SetMoveMode(std::int32_t mode) { m_moveMode = mode; }
    const PointList& GetStraightPoints() const { return m_straightPoints; }
    const PointList& GetCurvePoints() const { return m_curvePoints; }
    const Vec2& GetOffset() const { return m_offset; }
    void SetOffset(const Vec2& offset) { m_offset = offset; }
    const PointList& GetSelectedPoints() const { return m_selectedPoints; }
    const PointList& GetExtraPoints() const { return m_extraPoints; }
    const LineList& GetSelectedLines() const { return m_selectedLines; }
    const CallerItems& GetCallerItems() const { return m_callerItems; }
    const Vec2& GetCallerValueB() const { return m_callerValueB; }
    bool IsWholeShape() const { return m_wholeShape; }
    const std::map<std::shared_ptr<Shape2D>, Mat3>& GetLinkedMatrices() const { return m_linkedMatrices; }
    const std::vector<Vec2>& GetStraightBackup() const { return m_straightBackup; }
    const std::vector<Vec2>& GetCurveBackup() const { return m_curveBackup; }

    // --- Queries on the record (shapepointlinequeries.cpp).
    // Some point of the kept segment or control points, or some of the
    // concerned lines, is selected.
    bool HasSelectedElement() const;
    // The first concerned line; without one, the first line of the shape
    // one of whose control points is among the extra points; else empty.
    std::shared_ptr<Line> GetFirstLine() const;

private:
    // Moves each point (with its linked points) to its backup and keeps the
    // position it left in the backup.
    static void ExchangePositions(const PointList& points, std::vector<Vec2>& backup);
    void RefreshShapes() const;
    // The local matrix of every shape of the link set, the shape first.
    std::map<std::shared_ptr<Shape2D>, Mat3> CollectLinkedMatrices() const;

    std::shared_ptr<Shape2D> m_shape;
    PointList m_straightPoints;
    PointList m_curvePoints;
    PointList m_selectedPoints;
    PointList m_extraPoints;
    LineList m_selectedLines;
    std::map<std::shared_ptr<Shape2D>, Mat3> m_linkedMatrices;
    std::vector<Vec2> m_straightBackup;
    std::vector<Vec2> m_curveBackup;
    CallerItems m_callerItems;
    Vec2 m_offset;
    Vec2 m_callerValueB;
    std::int32_t m_mode = kModePointLine;
    std::int32_t m_moveMode = 0;
    bool m_wholeShape = false;
};

} // namespace Tessaro
