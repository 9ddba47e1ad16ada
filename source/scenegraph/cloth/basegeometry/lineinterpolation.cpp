// The points through which an interpolating curve reproduces a line.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/polylinefitting.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kLineInterpolationFitTolerance = 1.0f;
// 2^20 inner points are far beyond any drawing; more refinements would only
// exhaust memory.
constexpr std::uint32_t kLineInterpolationMaxRefinements = 20;

// Appends the inner positions of the fitted polyline.
void LineInterpolationAppendFitted(const std::vector<Vec2>& samples, std::vector<Vec2>& out)
{
    std::vector<Vec2> fitted;
    FitPolylineForInterpolation(samples, fitted, kLineInterpolationFitTolerance);
    TS_ASSERT_RECOVER(fitted.size() >= 2, return);
    out.insert(out.end(), fitted.begin() + 1, fitted.end() - 1);
}

} // namespace

void Line::GetInterpolationPositions(std::vector<Vec2>& out) const
{
    if (m_controlPoints.empty() || GetLineType() == kStraight || m_curvePoints.size() < 2) {
        return;
    }
    if (GetLineType() == kInterpolating) {
        for (const std::shared_ptr<Point>& point : m_controlPoints) {
            out.push_back(LinePointPosition(point));
        }
        return;
    }
    std::vector<Vec2> samples;
    samples.reserve(m_curvePoints.size());
    for (const std::shared_ptr<Point>& sample : m_curvePoints) {
        samples.push_back(LinePointPosition(sample));
    }
    LineInterpolationAppendFitted(samples, out);
}

void Line::GetInterpolationPositionsWithSizes(std::vector<Vec2>& out, std::vector<std::vector<Vec2>>& sizes) const
{
    GetInterpolationPositions(out);
    if (m_controlPoints.empty() || GetLineType() != kInterpolating || m_curvePoints.size() < 2) {
        return;
    }
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        sizes.push_back(LinePointSizePositions(point));
    }
}

void Line::GetInterpolationPositionsForSize(std::vector<Vec2>& out, std::size_t& size,
                                            const LineInterpolationOptions& options) const
{
    if (m_controlPoints.empty() || GetLineType() == kStraight || m_curvePoints.size() < 2) {
        return;
    }
    const auto at = [size](const std::shared_ptr<Point>& point) {
        return point ? point->GetSizeSpecificPosition(size) : Vec2();
    };
    if (GetLineType() == kInterpolating) {
        for (const std::shared_ptr<Point>& point : m_controlPoints) {
            out.push_back(at(point));
        }
        return;
    }
    std::vector<Vec2> samples;
    samples.reserve(m_curvePoints.size());
    for (const std::shared_ptr<Point>& sample : m_curvePoints) {
        samples.push_back(at(sample));
    }
    if (options.fit) {
        LineInterpolationAppendFitted(samples, out);
    } else {
        out.insert(out.end(), samples.begin() + 1, samples.end() - 1);
    }
}

void Line::ApproximateByInterpolatingPoints(const Mat3& m, const Mat3& m2, float tolerance,
                                            std::uint32_t maxRefinements, PointList& out) const
{
    const float length = GetArcLength(m);
    const std::uint32_t refinements = std::min(maxRefinements, kLineInterpolationMaxRefinements);
    std::vector<Vec2> positions;
    std::size_t parts = 2;
    for (std::uint32_t attempt = 0;; ++attempt) {
        positions.clear();
        positions.push_back(m.TransformPoint(LinePointPosition(m_startPoint)));
        for (std::size_t j = 1; j < parts; ++j) {
            positions.push_back(m.TransformPoint(GetPosition(static_cast<float>(j) / static_cast<float>(parts))));
        }
        positions.push_back(m.TransformPoint(LinePointPosition(m_endPoint)));
        const float curveLength = GetInterpolatingCurveLength(positions);
        if (std::fabs(length - curveLength) < tolerance || attempt >= refinements) {
            break;
        }
        parts *= 2;
    }
    out.clear();
    for (std::size_t j = 1; j + 1 < positions.size(); ++j) {
        auto point = MakeSharedObject<Point>();
        point->Initialize(m2.TransformPoint(positions[j]), false, static_cast<std::int32_t>(kInterpolating));
        out.push_back(point);
    }
}

} // namespace Tessaro
