#include "scenegraph/cloth/basegeometry/line.h"

#include "linetestsupport.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/polylinefitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::QuarterCircleBezier;

float LineInterpolationDistanceToPolyline(const Vec2& p, const std::vector<Vec2>& polyline)
{
    float best = INFINITY;
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        const Vec2 ab = polyline[k + 1] - polyline[k];
        const float l2 = ab.x * ab.x + ab.y * ab.y;
        float t = l2 > 0.0f ? ((p.x - polyline[k].x) * ab.x + (p.y - polyline[k].y) * ab.y) / l2 : 0.0f;
        t = std::fmin(1.0f, std::fmax(0.0f, t));
        const Vec2 d = p - (polyline[k] + ab * t);
        best = std::fmin(best, std::sqrt(d.x * d.x + d.y * d.y));
    }
    return best;
}

TEST(LineInterpolation, StraightAndInterpolatingLines)
{
    std::vector<Vec2> out;
    MakeLine(Vec2(0, 0), Vec2(10, 0))->GetInterpolationPositions(out);
    EXPECT_TRUE(out.empty());

    const std::vector<Vec2> controls = {Vec2(2, 1), Vec2(5, 2), Vec2(8, 1)};
    const auto curve = MakeLine(Vec2(0, 0), Vec2(10, 0), controls, 2);
    curve->GetControlPoint(1)->SetSizePositions({Vec2(5, 2), Vec2(5, 3), Vec2(5, 4)});
    curve->GetInterpolationPositions(out);
    ASSERT_EQ(controls.size(), out.size());
    for (std::size_t k = 0; k < controls.size(); ++k) {
        EXPECT_EQ(controls[k].x, out[k].x);
        EXPECT_EQ(controls[k].y, out[k].y);
    }

    std::vector<Vec2> withSizes;
    std::vector<std::vector<Vec2>> sizes;
    curve->GetInterpolationPositionsWithSizes(withSizes, sizes);
    ASSERT_EQ(3u, withSizes.size());
    ASSERT_EQ(3u, sizes.size());
    EXPECT_EQ(3u, sizes[1].size());

    // A size past those stored takes each point's last size position; a
    // point without sizes answers its own position.
    std::vector<Vec2> forSize;
    std::size_t size = 7;
    curve->GetInterpolationPositionsForSize(forSize, size, LineInterpolationOptions {});
    ASSERT_EQ(3u, forSize.size());
    EXPECT_FLOAT_EQ(4.0f, forSize[1].y);
    EXPECT_FLOAT_EQ(1.0f, forSize[0].y);
}

TEST(LineInterpolation, BezierGivesFittedInnerSamples)
{
    const std::vector<Vec2> bezier = QuarterCircleBezier(100.0f);
    const auto line = MakeLine(bezier[0], bezier[3], {bezier[1], bezier[2]}, 3);
    std::vector<Vec2> out;
    line->GetInterpolationPositions(out);
    ASSERT_FALSE(out.empty());
    EXPECT_LT(out.size(), line->GetCurvePoints().size() - 2);

    // The interpolating curve through start, the positions and end stays
    // within the fitting tolerance of every sample.
    std::vector<Vec2> through = {bezier[0]};
    through.insert(through.end(), out.begin(), out.end());
    through.push_back(bezier[3]);
    std::vector<Vec2> curve;
    std::vector<std::uint32_t> counts;
    Line::ComputeCurvePositions(through, curve, false, counts);
    for (const std::shared_ptr<Point>& sample : line->GetCurvePoints()) {
        EXPECT_LE(LineInterpolationDistanceToPolyline(sample->GetLocalPosition(), curve), 1.0f);
    }

    // Without the fit flag the size variant passes the inner samples as they are.
    std::vector<Vec2> raw;
    std::size_t size = 0;
    line->GetInterpolationPositionsForSize(raw, size, LineInterpolationOptions {});
    EXPECT_EQ(line->GetCurvePoints().size() - 2, raw.size());
    std::vector<Vec2> fitted;
    line->GetInterpolationPositionsForSize(fitted, size, LineInterpolationOptions {true});
    EXPECT_EQ(out.size(), fitted.size());
}

TEST(LineInterpolation, FittingKeepsEndsAndRefusesShortInput)
{
    std::vector<Vec2> out;
    FitPolylineForInterpolation({Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0)}, out, 0.01f);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(3.0f, out[1].x);

    FitPolylineForInterpolation({Vec2(0, 0), Vec2(5, 5), Vec2(10, 0)}, out, 0.01f);
    EXPECT_EQ(3u, out.size());

    FitPolylineForInterpolation({Vec2(1, 1)}, out, 1.0f);
    EXPECT_TRUE(out.empty());
}

TEST(LineInterpolation, ApproximateByInterpolatingPoints)
{
    Mat3 back;
    back[6] = 100.0f;
    PointList out;
    out.push_back(nullptr);
    MakeLine(Vec2(0, 0), Vec2(10, 0))->ApproximateByInterpolatingPoints(Mat3(), back, 0.01f, 5, out);
    ASSERT_EQ(1u, out.size());
    EXPECT_NEAR(105.0f, out[0]->GetLocalPosition().x, 1e-4f);
    EXPECT_EQ(static_cast<std::int32_t>(Line::kInterpolating), out[0]->GetPointType());

    // No refinement: one attempt, one point at the middle parameter.
    const std::vector<Vec2> bezier = QuarterCircleBezier(100.0f);
    const auto arc = MakeLine(bezier[0], bezier[3], {bezier[1], bezier[2]}, 3);
    arc->ApproximateByInterpolatingPoints(Mat3(), Mat3(), 1e-6f, 0, out);
    ASSERT_EQ(1u, out.size());
    const Vec2 middle = arc->GetPosition(0.5f);
    EXPECT_NEAR(middle.x, out[0]->GetLocalPosition().x, 1e-4f);
    EXPECT_NEAR(middle.y, out[0]->GetLocalPosition().y, 1e-4f);

    // Refinements double the count until the length matches.
    arc->ApproximateByInterpolatingPoints(Mat3(), Mat3(), -1.0f, 2, out);
    EXPECT_EQ(7u, out.size());
    arc->ApproximateByInterpolatingPoints(Mat3(), Mat3(), 0.5f, 4000000000u, out);
    EXPECT_LT(out.size(), 64u);
}

} // namespace
} // namespace Tessaro
