#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shapepointline.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"
#include "utility/tsassert.h"

namespace Tessaro {

namespace {

// Records the point's present position, then moves it (and its linked
// points) by the global offset.
std::shared_ptr<ShapePointLine> Shape2DPointMovesRecord(
    Shape2D& shape, const Vec2& offset, const std::shared_ptr<Point>& point, bool control)
{
    // A record of points, even on a wholly selected shape: the point moves,
    // not the shape.
    auto record = std::make_shared<ShapePointLine>(LockSharedFromThis(&shape), PointList(), PointList(),
                                                   ShapePointLine::kModePointLine);
    PointList moved;
    moved.push_back(point);
    if (control) {
        record->SetPointSets(PointList(), moved);
    } else {
        record->SetPointSets(moved, PointList());
    }
    record->SetOffset(offset);
    const Mat3 matrix = shape.GetGlobalMatrix();
    const Vec2 global = matrix.TransformPoint(point->GetLocalPosition()) + offset;
    point->SetPosition(shape.GetGlobalInverseMatrix().TransformPoint(global), true);
    return record;
}

} // namespace

std::int32_t Shape2D::GetPointMeshIndex(const std::shared_ptr<Point>& point) const
{
    if (!point) {
        return -1;
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        const std::vector<std::uint32_t>& chain = line->GetMeshPointIndices();
        if (chain.size() < 2) {
            continue;
        }
        if (line->GetStartPoint() == point) {
            return static_cast<std::int32_t>(chain.front());
        }
        if (line->GetEndPoint() == point) {
            return static_cast<std::int32_t>(chain.back());
        }
    }
    return -1;
}

void Shape2D::MovePoint(const Vec2& offset, const std::shared_ptr<Point>& point,
    std::vector<std::shared_ptr<ShapePointLine>>& records, bool endOfBezier, bool alternativeMode, bool propagate)
{
    TS_ASSERT_RECOVER(point, return );
    std::shared_ptr<ShapePointLine> record = Shape2DPointMovesRecord(*this, offset, point, false);
    if (propagate) {
        record->SetMoveMode(alternativeMode && !endOfBezier ? 2 : 0);
    }
    records.push_back(std::move(record));
}

void Shape2D::MoveControlPoint(const Vec2& offset, const std::shared_ptr<Point>& point,
    std::vector<std::shared_ptr<ShapePointLine>>& records, bool propagate)
{
    TS_ASSERT_RECOVER(point, return );
    std::shared_ptr<ShapePointLine> record = Shape2DPointMovesRecord(*this, offset, point, true);
    (void)propagate;
    records.push_back(std::move(record));
}

} // namespace Tessaro
