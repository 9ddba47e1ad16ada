#pragma once

#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Shape2D;

// One edit of the points of one shape, kept so that it can be undone: the
// points the edit moved and their positions before it. Restoring exchanges
// the kept positions with the present ones, so one call undoes and the next
// redoes.
class ShapePointLine
{
public:
    // What the record describes: points and lines moved inside the shape,
    // or the whole shape moved by an offset.
    static constexpr std::int32_t kModePointLine = 0;
    static constexpr std::int32_t kModeOffset = 1;

    ShapePointLine(const std::shared_ptr<Shape2D>& shape, std::int32_t mode);
    virtual ~ShapePointLine();

    // Takes copies of the lists as the points to keep (straight points and
    // curve control points) and backs up their present positions.
    void SetPointSets(const PointList& straightPoints, const PointList& curvePoints);
    // The present positions of the kept points become the backups.
    void BackupPositions();
    // Exchanges the backed-up positions with the present ones, moving the
    // linked points along, and refreshes the shape's outline and those of
    // the shapes linked to it.
    void RestorePrePosition();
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

private:
    // Moves each point (with its linked points) to its backup and keeps the
    // position it left in the backup.
    static void ExchangePositions(const PointList& points, std::vector<Vec2>& backup);
    void RefreshShapes() const;

    std::shared_ptr<Shape2D> m_shape;
    PointList m_straightPoints;
    PointList m_curvePoints;
    std::vector<Vec2> m_straightBackup;
    std::vector<Vec2> m_curveBackup;
    Vec2 m_offset;
    std::int32_t m_mode = kModePointLine;
    std::int32_t m_moveMode = 0;
};

} // namespace Tessaro
