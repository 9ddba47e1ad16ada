#include "scenegraph/cloth/shape2d/shapepointline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

ShapePointLine::ShapePointLine(const std::shared_ptr<Shape2D>& shape, std::int32_t mode)
    : m_shape(shape)
    , m_mode(mode)
{
}

ShapePointLine::~ShapePointLine() = default;

void ShapePointLine::CopyPointList(const PointList& source, PointList& destination)
{
    destination.clear();
    for (const std::shared_ptr<Point>& point : source) {
        destination.push_back(point);
    }
}

void ShapePointLine::SetPointSets(const PointList& straightPoints, const PointList& curvePoints)
{
    CopyPointList(straightPoints, m_straightPoints);
    CopyPointList(curvePoints, m_curvePoints);
    BackupPositions();
}

void ShapePointLine::BackupPositions()
{
    const auto backup = [](const PointList& points, std::vector<Vec2>& out) {
        out.clear();
        for (const std::shared_ptr<Point>& point : points) {
            out.push_back(point ? point->GetLocalPosition() : Vec2());
        }
    };
    backup(m_straightPoints, m_straightBackup);
    backup(m_curvePoints, m_curveBackup);
}

void ShapePointLine::ExchangePositions(const PointList& points, std::vector<Vec2>& backup)
{
    // The two lists are filled together; should they ever differ, only the
    // entries both hold are exchanged.
    TS_ASSERT_RECOVER(points.size() == backup.size(), (void)0);
    const std::size_t count = std::min(points.size(), backup.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point>& point = points[i];
        if (!point) {
            continue;
        }
        const Vec2 present = point->GetLocalPosition();
        point->SetPosition(backup[i], true);
        backup[i] = present;
    }
}

void ShapePointLine::RefreshShapes() const
{
    std::vector<std::shared_ptr<Shape2D>> shapes;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(m_shape, true, true, shapes);
    if (std::find(shapes.begin(), shapes.end(), m_shape) == shapes.end()) {
        shapes.insert(shapes.begin(), m_shape);
    }
    for (const std::shared_ptr<Shape2D>& shape : shapes) {
        LineList& lines = shape->GetLineList();
        for (const std::shared_ptr<Line>& line : lines) {
            if (line) {
                line->Update();
            }
        }
        lines.UpdateLineListParams(shape->GetGlobalMatrix());
    }
}

void ShapePointLine::RestorePrePosition()
{
    TS_ASSERT_RECOVER(m_shape, return );
    if (m_mode == kModeOffset) {
        Apply(true);
        m_offset = -m_offset;
        return;
    }
    ExchangePositions(m_straightPoints, m_straightBackup);
    ExchangePositions(m_curvePoints, m_curveBackup);
    RefreshShapes();
}

void ShapePointLine::Apply(bool negate)
{
    TS_ASSERT_RECOVER(m_shape, return );
    if (m_mode == kModeOffset) {
        m_shape->MoveGlobal(negate ? -m_offset : m_offset);
        return;
    }
    RefreshShapes();
}

} // namespace Tessaro
