// The outline as flat polylines: the hit-test polygon and the export
// polylines with their vertex kinds and grading positions.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"

#include <QPointF>

namespace Tessaro {

namespace {
// Vertex kinds of the export polylines: a line end and a curve's interior.
constexpr std::int32_t kLineListCornerKind = 0;
constexpr std::int32_t kLineListCurveKind = 2;

// Hands every hit-test polygon vertex to visit, in order.
template <class Visit>
void LineListForEachPolygonVertex(const LineList& lines, Visit visit)
{
    for (const std::shared_ptr<Line>& line : lines) {
        if (!line) {
            continue;
        }
        const std::uint32_t kind = line->GetLineType();
        const bool curve = kind == Line::kInterpolating || kind == Line::kBezier || kind == Line::kArc;
        const std::vector<std::shared_ptr<Point>>& samples = line->GetCurvePoints();
        if (curve && !samples.empty()) {
            // The last sample is the next line's first vertex.
            for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
                visit(LinePointPosition(samples[i]));
            }
        } else {
            visit(LinePointPosition(line->GetStartPoint()));
        }
    }
    if (!lines.empty() && lines.back() && !lines.IsClosed()) {
        visit(LinePointPosition(lines.back()->GetEndPoint()));
    }
}
} // namespace

std::size_t LineList::CountPolygonVertices() const
{
    std::size_t count = 0;
    LineListForEachPolygonVertex(*this, [&count](const Vec2&) { ++count; });
    return count;
}

void LineList::FillPolygon(QPointF* out) const
{
    if (!out) {
        return;
    }
    std::size_t i = 0;
    LineListForEachPolygonVertex(*this, [&](const Vec2& position) { out[i++] = QPointF(position.x, position.y); });
}

void LineList::GetPolyline(std::vector<Vec2>& points, std::vector<std::int32_t>& kinds) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        points.push_back(LinePointPosition(line->GetStartPoint()));
        kinds.push_back(kLineListCornerKind);
        std::vector<Vec2> interior;
        line->GetInterpolationPositions(interior);
        points.insert(points.end(), interior.begin(), interior.end());
        kinds.insert(kinds.end(), interior.size(), kLineListCurveKind);
    }
    if (!empty() && back() && !IsClosed()) {
        points.push_back(LinePointPosition(back()->GetEndPoint()));
        kinds.push_back(kLineListCornerKind);
    }
}

void LineList::GetPolylineWithSizes(
    std::vector<Vec2>& points, std::vector<std::int32_t>& kinds, std::vector<std::vector<Vec2>>& sizes) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        points.push_back(LinePointPosition(line->GetStartPoint()));
        kinds.push_back(kLineListCornerKind);
        sizes.push_back(LinePointSizePositions(line->GetStartPoint()));
        std::vector<Vec2> interior;
        std::vector<std::vector<Vec2>> interiorSizes;
        line->GetInterpolationPositionsWithSizes(interior, interiorSizes);
        for (std::size_t i = 0; i < interior.size(); ++i) {
            points.push_back(interior[i]);
            kinds.push_back(kLineListCurveKind);
            // Only the control points of an interpolating curve are graded;
            // a sample of another curve stands for itself.
            sizes.push_back(i < interiorSizes.size() ? interiorSizes[i] : std::vector<Vec2> {interior[i]});
        }
    }
    if (!empty() && back() && !IsClosed()) {
        points.push_back(LinePointPosition(back()->GetEndPoint()));
        kinds.push_back(kLineListCornerKind);
        sizes.push_back(LinePointSizePositions(back()->GetEndPoint()));
    }
}

void LineList::GetSizePolyline(std::vector<Vec2>& points, std::vector<std::int32_t>& kinds, std::size_t size) const
{
    const auto at = [size](const std::shared_ptr<Point>& point) {
        return point ? point->GetSizeSpecificPosition(size) : Vec2();
    };
    LineInterpolationOptions simplified;
    simplified.fit = true;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        points.push_back(at(line->GetStartPoint()));
        kinds.push_back(kLineListCornerKind);
        std::vector<Vec2> interior;
        std::size_t sizeIndex = size;
        line->GetInterpolationPositionsForSize(interior, sizeIndex, simplified);
        points.insert(points.end(), interior.begin(), interior.end());
        kinds.insert(kinds.end(), interior.size(), kLineListCurveKind);
    }
    if (!empty() && back() && !IsClosed()) {
        points.push_back(at(back()->GetEndPoint()));
        kinds.push_back(kLineListCornerKind);
    }
}

} // namespace Tessaro
