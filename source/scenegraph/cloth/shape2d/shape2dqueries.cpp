#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

namespace {

constexpr std::uint32_t kShape2DQueriesBezierKind = 3;

void Shape2DQueriesInsertSizeEntry(Point& point, std::int32_t sizeIndex)
{
    std::vector<Vec2> positions = point.GetSizeSpecificPositions();
    const Vec2 present = point.GetLocalPosition();
    if (sizeIndex < 0 || static_cast<std::size_t>(sizeIndex) >= positions.size()) {
        positions.push_back(present);
    } else {
        positions.insert(positions.begin() + sizeIndex, present);
    }
    point.SetSizePositions(positions);
}

} // namespace

std::vector<std::vector<Vec2>> Shape2D::GetPointGradingLists() const
{
    std::vector<std::vector<Vec2>> lists;
    lists.reserve(listPoint.size());
    for (const std::shared_ptr<Point>& point : listPoint) {
        lists.push_back(point ? point->GetSizeSpecificPositions() : std::vector<Vec2>());
    }
    return lists;
}

void Shape2D::InsertSizeEntry(std::int32_t sizeIndex)
{
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (point) {
            Shape2DQueriesInsertSizeEntry(*point, sizeIndex);
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            if (control) {
                Shape2DQueriesInsertSizeEntry(*control, sizeIndex);
            }
        }
    }
}

bool Shape2D::HasLockedElement() const
{
    return std::any_of(listLine.begin(), listLine.end(),
                       [](const std::shared_ptr<Line>& line) { return line && line->IsLocked(); })
        || std::any_of(listPoint.begin(), listPoint.end(),
                       [](const std::shared_ptr<Point>& point) { return point && point->IsLocked(); });
}

bool Shape2D::IsSharedHandleJoint(const std::shared_ptr<Point>& point) const
{
    if (!point || !point->IsHandleShared()) {
        return false;
    }
    std::shared_ptr<Line> ending;
    std::shared_ptr<Line> starting;
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        if (!ending && line->GetEndPoint() == point) {
            ending = line;
        }
        if (!starting && line->GetStartPoint() == point) {
            starting = line;
        }
    }
    return ending && starting && ending->GetLineType() == kShape2DQueriesBezierKind
        && starting->GetLineType() == kShape2DQueriesBezierKind;
}

bool Shape2D::AreLinesAdjacent(const std::shared_ptr<Line>& a, const std::shared_ptr<Line>& b) const
{
    const std::int32_t i = GetLineIndex(a);
    const std::int32_t j = GetLineIndex(b);
    if (i < 0 || j < 0 || i == j) {
        return false;
    }
    const auto n = static_cast<std::int32_t>(listLine.size());
    return (i + 1) % n == j || (j + 1) % n == i;
}

bool Shape2D::AreAllLinesSelected() const
{
    return !listLine.empty()
        && std::all_of(listLine.begin(), listLine.end(),
                       [](const std::shared_ptr<Line>& line) { return line && line->IsSelected(); });
}

bool Shape2D::HasNoSelectablePart() const
{
    return std::none_of(listPoint.begin(), listPoint.end(),
                        [](const std::shared_ptr<Point>& point) { return point && point->IsSelectable(); })
        && std::none_of(listLine.begin(), listLine.end(),
                        [](const std::shared_ptr<Line>& line) { return line && line->IsSelectable(); });
}

bool Shape2D::IsClosed() const
{
    if (listLine.empty() || !listLine.front() || !listLine.back() || !listLine.front()->GetStartPoint()) {
        return false;
    }
    return listLine.front()->GetStartPoint() == listLine.back()->GetEndPoint();
}

} // namespace Tessaro
