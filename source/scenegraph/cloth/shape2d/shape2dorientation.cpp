#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

bool Shape2D::IsCounterClockwise(bool global) const
{
    if (listLine.empty() || !listLine.IsClosed()) {
        return false;
    }
    const Mat3 matrix = global ? GetGlobalMatrix() : Mat3::Identity();
    // Twice the signed area of the outline polygon through every line's
    // start, its curve samples and its end.
    float twiceArea = 0.0f;
    const auto add = [&twiceArea](const Vec2& a, const Vec2& b) { twiceArea += a.x * b.y - b.x * a.y; };
    for (const std::shared_ptr<Line>& line : listLine) {
        const std::shared_ptr<Point> start = line->GetStartPoint();
        const std::shared_ptr<Point> end = line->GetEndPoint();
        if (!start || !end) {
            return false;
        }
        std::vector<Vec2> chain;
        chain.push_back(start->GetLocalPosition());
        if (line->IsCurved()) {
            for (const std::shared_ptr<Point>& sample : line->GetCurvePoints()) {
                chain.push_back(sample->GetLocalPosition());
            }
        }
        chain.push_back(end->GetLocalPosition());
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            add(matrix.TransformPoint(chain[i]), matrix.TransformPoint(chain[i + 1]));
        }
    }
    return twiceArea > 0.0f;
}

} // namespace Tessaro
