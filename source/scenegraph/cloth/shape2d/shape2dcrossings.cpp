// Where a shape's outline crosses another shape's outline.
#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/geometry/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kShapeCrossingMergeDistance = 1e-5f;

// The line's polyline under the matrix, with the line parameter of each
// vertex (arc length on a curve, the chord parameter on a straight line).
void ShapeCrossingPolyline(const Line& line, const Mat3& matrix, std::vector<Vec2>& points, std::vector<float>& params)
{
    points = line.GetLinePositions();
    for (Vec2& point : points) {
        point = matrix.TransformPoint(point);
    }
    const std::vector<float>& table = line.GetSampleParams();
    params.clear();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        params.push_back(line.IsCurved() && table.size() == n ? table[i]
                                                              : (n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f));
    }
}

} // namespace

void Shape2D::CollectCrossingParams(const std::shared_ptr<Shape2D>& other, bool selectedOnly, std::set<float>& out) const
{
    if (!other) {
        return;
    }
    const Mat3 ownMatrix = GetGlobalMatrix();
    const Mat3 otherMatrix = other->GetGlobalMatrix();
    std::vector<std::vector<Vec2>> otherPolylines;
    std::vector<float> unused;
    for (const std::shared_ptr<Line>& line : other->GetLineList()) {
        if (line) {
            otherPolylines.emplace_back();
            ShapeCrossingPolyline(*line, otherMatrix, otherPolylines.back(), unused);
        }
    }
    std::vector<Vec2> points;
    std::vector<float> params;
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line || (selectedOnly && !line->IsSelected())) {
            continue;
        }
        ShapeCrossingPolyline(*line, ownMatrix, points, params);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            for (const std::vector<Vec2>& polyline : otherPolylines) {
                for (std::size_t j = 0; j + 1 < polyline.size(); ++j) {
                    float s = 0.0f;
                    float u = 0.0f;
                    if (!IntersectSegmentsParams2D(points[i], points[i + 1], polyline[j], polyline[j + 1], s, u)) {
                        continue;
                    }
                    const float t = params[i] + (params[i + 1] - params[i]) * std::clamp(s, 0.0f, 1.0f);
                    const float x = line->GetLineListParam(t);
                    bool near = false;
                    for (const float value : out) {
                        if (std::fabs(value - x) < kShapeCrossingMergeDistance) {
                            near = true;
                            break;
                        }
                    }
                    if (!near) {
                        out.insert(x);
                    }
                }
            }
        }
    }
}

} // namespace Tessaro
