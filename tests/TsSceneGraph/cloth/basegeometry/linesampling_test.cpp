#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::QuarterCircleBezier;

TEST(LineSamplingTest, SampleCountsFollowCurvatureAndLength)
{
    const struct
    {
        std::vector<Vec2> polygon;
        std::uint32_t expected;
        const char* what;
    } cases[] = {
        {QuarterCircleBezier(10.0f), 18, "quarter circle r 10"},
        {QuarterCircleBezier(100.0f), 30, "quarter circle r 100"},
        {{Vec2(0, 0), Vec2(0, 500), Vec2(0.5f, 500), Vec2(0.5f, 0)}, 2, "ends 0.5 apart, bulging handles"},
        {{Vec2(0, 0), Vec2(300, 0), Vec2(700, 0), Vec2(1000, 0)}, 20, "straight, 1000 long"},
        {{Vec2(0, 0), Vec2(30, 0), Vec2(70, 0), Vec2(100, 0)}, 2, "straight, 100 long"},
        {{Vec2(0, 0), Vec2(1000, 0), Vec2(2000, 0), Vec2(3000, 0)}, 30, "straight, 3000 long"},
    };
    for (const auto& c : cases) {
        std::vector<Vec2> samples;
        std::vector<std::uint32_t> counts;
        Line::ComputeCurvePositions(c.polygon, samples, true, counts);
        ASSERT_EQ(counts.size(), 1u) << c.what;
        EXPECT_EQ(counts[0], c.expected) << c.what;
        EXPECT_EQ(samples.size(), c.expected) << c.what;
        EXPECT_EQ(samples.front(), c.polygon.front()) << c.what;
        EXPECT_NEAR(samples.back().x, c.polygon.back().x, 1e-3f) << c.what;
        EXPECT_NEAR(samples.back().y, c.polygon.back().y, 1e-3f) << c.what;

        // The same count in the other direction.
        const std::vector<Vec2> reversed(c.polygon.rbegin(), c.polygon.rend());
        std::vector<Vec2> reversedSamples;
        std::vector<std::uint32_t> reversedCounts;
        Line::ComputeCurvePositions(reversed, reversedSamples, true, reversedCounts);
        ASSERT_EQ(reversedCounts.size(), 1u) << c.what;
        EXPECT_EQ(reversedCounts[0], c.expected) << c.what;
    }
}

TEST(LineSamplingTest, InterpolatingCurvePassesThroughItsPoints)
{
    std::vector<Vec2> samples;
    std::vector<std::uint32_t> counts;
    Line::ComputeCurvePositions({Vec2(0, 0), Vec2(50, 30)}, samples, false, counts);
    EXPECT_TRUE(samples.empty());

    const std::vector<Vec2> through = {Vec2(0, 0), Vec2(50, 30), Vec2(100, 0)};
    Line::ComputeCurvePositions(through, samples, false, counts);
    ASSERT_EQ(counts.size(), 2u);
    ASSERT_EQ(samples.size(), counts[0] + counts[1] - 1);
    EXPECT_EQ(samples.front(), through.front());
    EXPECT_NEAR(samples.back().x, 100.0f, 1e-3f);
    EXPECT_NEAR(samples[counts[0] - 1].x, 50.0f, 1e-3f);
    EXPECT_NEAR(samples[counts[0] - 1].y, 30.0f, 1e-3f);
    // The length lies between the chord polygon and a generous bound.
    const float length = Line::GetInterpolatingCurveLength(through);
    EXPECT_GT(length, 2.0f * std::sqrt(50.0f * 50.0f + 30.0f * 30.0f) - 1e-3f);
    EXPECT_LT(length, 140.0f);
    EXPECT_EQ(Line::GetInterpolatingCurveLength({Vec2(0, 0), Vec2(1, 1)}), 0.0f);
}

TEST(LineSamplingTest, UpdateBuildsSamplesAndParameterTablePerKind)
{
    // Straight: no samples, empty table.
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0), {}, 0);
    EXPECT_TRUE(straight->GetCurvePoints().empty());
    EXPECT_TRUE(straight->GetSampleParams().empty());
    EXPECT_TRUE(straight->IsStraight());

    // Bezier with two handles: one segment, table from 0 to 1, increasing.
    const std::vector<Vec2> quarter = QuarterCircleBezier(10.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    ASSERT_EQ(bezier->GetCurvePoints().size(), 18u);
    const std::vector<float>& table = bezier->GetSampleParams();
    ASSERT_EQ(table.size(), 18u);
    EXPECT_EQ(table.front(), 0.0f);
    EXPECT_EQ(table.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    EXPECT_FALSE(bezier->IsStraight());

    // A Bezier chain of four handles has two segments, the second closing
    // on the start point.
    const auto chain = MakeLine(Vec2(0, 0), Vec2(30, 0),
                                        {Vec2(0, 20), Vec2(10, 30), Vec2(20, 30), Vec2(30, 20)}, 3);
    std::vector<Vec2> first;
    std::vector<Vec2> second;
    std::vector<std::uint32_t> counts;
    Line::ComputeCurvePositions({Vec2(0, 0), Vec2(0, 20), Vec2(10, 30), Vec2(20, 30)}, first, true, counts);
    Line::ComputeCurvePositions({Vec2(20, 30), Vec2(30, 20), Vec2(30, 0), Vec2(0, 0)}, second, true, counts);
    ASSERT_EQ(chain->GetCurvePoints().size(), first.size() + second.size() - 1);
    EXPECT_EQ(chain->GetCurvePoints().back()->GetLocalPosition(), Vec2(0, 0));

    // An interpolating line whose last control point sits on the end point
    // samples the same curve as without it.
    const auto withDuplicate = MakeLine(Vec2(0, 0), Vec2(100, 0), {Vec2(50, 30), Vec2(100, 0)}, 2);
    const auto plain = MakeLine(Vec2(0, 0), Vec2(100, 0), {Vec2(50, 30)}, 2);
    ASSERT_EQ(withDuplicate->GetCurvePoints().size(), plain->GetCurvePoints().size());
    for (std::size_t i = 0; i < plain->GetCurvePoints().size(); ++i) {
        EXPECT_EQ(withDuplicate->GetCurvePoints()[i]->GetLocalPosition(), plain->GetCurvePoints()[i]->GetLocalPosition());
    }
    const auto onlyDuplicate = MakeLine(Vec2(0, 0), Vec2(100, 0), {Vec2(100, 0)}, 2);
    EXPECT_TRUE(onlyDuplicate->GetCurvePoints().empty());
    EXPECT_TRUE(onlyDuplicate->IsStraight());
}

TEST(LineSamplingTest, ArcEndsExactlyOnItsEndPoint)
{
    const auto arc = MakeLine(Vec2(10, 0), Vec2(-10, 0), {Vec2(0, 10)}, 4);
    const auto& samples = arc->GetCurvePoints();
    // Half a circle of radius 10: 31.4 long, one sample per 2 units.
    ASSERT_EQ(samples.size(), 16u);
    EXPECT_EQ(samples.back()->GetLocalPosition(), Vec2(-10, 0));
    for (const auto& sample : samples) {
        EXPECT_NEAR(sample->GetLocalPosition().Length(), 10.0f, 1e-3f);
        EXPECT_GE(sample->GetLocalPosition().y, -1e-3f);
    }
    // Clockwise the other way round: the lower half.
    const auto lower = MakeLine(Vec2(10, 0), Vec2(-10, 0), {Vec2(0, -10)}, 4);
    for (const auto& sample : lower->GetCurvePoints()) {
        EXPECT_LE(sample->GetLocalPosition().y, 1e-3f);
    }
    // Too short an arc gets no samples and is treated as straight.
    const auto tiny = MakeLine(Vec2(0.5f, 0), Vec2(-0.5f, 0), {Vec2(0, 0.5f)}, 4);
    EXPECT_TRUE(tiny->GetCurvePoints().empty());
}

TEST(LineSamplingTest, CollinearArcIsStraightWithoutNaNs)
{
    // Three collinear points have no circle: the line stays straight rather
    // than getting a NaN centre and an unbounded sample count.
    for (const Vec2& middle : {Vec2(5, 0), Vec2(5, 0.0000001f), Vec2(20, 0), Vec2(0, 0)}) {
        const auto arc = MakeLine(Vec2(0, 0), Vec2(10, 0), {middle}, 4);
        EXPECT_TRUE(arc->GetCurvePoints().empty()) << middle.x << " " << middle.y;
        EXPECT_TRUE(arc->IsStraight());
        const Vec2 mid = arc->GetPosition(0.5f);
        EXPECT_EQ(mid, Vec2(5, 0));
    }
    // A nearly straight but valid arc stays bounded.
    const auto flat = MakeLine(Vec2(0, 0), Vec2(1000, 0), {Vec2(500, 0.01f)}, 4);
    EXPECT_LE(flat->GetCurvePoints().size(), 4097u);
    for (const auto& sample : flat->GetCurvePoints()) {
        EXPECT_TRUE(std::isfinite(sample->GetLocalPosition().x) && std::isfinite(sample->GetLocalPosition().y));
    }
}

TEST(LineSamplingTest, GradedInterpolatingCurveSamplesEverySize)
{
    auto line = MakeSharedObject<Line>();
    auto start = MakeSharedObject<Point>();
    start->Initialize(Vec2(0, 0), false, 0, std::vector<Vec2> {Vec2(0, 0), Vec2(0, 10)});
    auto end = MakeSharedObject<Point>();
    end->Initialize(Vec2(100, 0), false, 0, std::vector<Vec2> {Vec2(100, 0), Vec2(100, 10)});
    auto control = MakeSharedObject<Point>();
    control->Initialize(Vec2(50, 30), false, 2, std::vector<Vec2> {Vec2(50, 30), Vec2(50, 40)});
    line->SetStartPoint(start);
    line->SetEndPoint(end);
    line->GetControlPointList().push_back(control);
    line->Update();
    ASSERT_FALSE(line->GetCurvePoints().empty());
    for (const auto& sample : line->GetCurvePoints()) {
        const std::vector<Vec2>& sizes = sample->GetSizeSpecificPositions();
        ASSERT_EQ(sizes.size(), 2u);
        // The second size is the base curve moved up by 10.
        EXPECT_NEAR(sizes[0].x, sample->GetLocalPosition().x, 1e-3f);
        EXPECT_NEAR(sizes[1].y - sizes[0].y, 10.0f, 1e-3f);
    }
}

TEST(LineSamplingTest, ChalkLinesSampleIntoChalkPointsOfTheirPattern)
{
    const auto pattern = MakeSharedObject<Pattern>();
    auto start = MakeSharedObject<ParametricChalkPoint>();
    start->Initialize(pattern, Vec2(0, 0), false, 0, -1, Vec3());
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(start);
    line->SetEndPoint(LineTestSupport::MakePoint(Vec2(100, 0)));
    line->GetControlPointList().push_back(LineTestSupport::MakePoint(Vec2(50, 30), 2));
    line->Update();
    ASSERT_FALSE(line->GetCurvePoints().empty());
    for (const auto& sample : line->GetCurvePoints()) {
        const auto chalk = std::dynamic_pointer_cast<ParametricChalkPoint>(sample);
        ASSERT_TRUE(chalk);
        EXPECT_EQ(chalk->GetMeshPattern(), pattern);
        EXPECT_EQ(chalk->GetTriIndex(), -1);
    }
}

TEST(LineSamplingTest, SampleParamAndLinePositionsOutsideTheTable)
{
    const auto straight = MakeLine(Vec2(1, 2), Vec2(3, 4), {}, 0);
    const std::vector<Vec2> positions = straight->GetLinePositions();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0], Vec2(1, 2));
    EXPECT_EQ(positions[1], Vec2(3, 4));
    const std::vector<Vec2> quarter = QuarterCircleBezier(10.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    EXPECT_EQ(bezier->GetSampleParam(-1), 0.0f);
    EXPECT_EQ(bezier->GetSampleParam(18), 0.0f);
    EXPECT_EQ(bezier->GetSampleParam(17), 1.0f);
    EXPECT_EQ(bezier->GetLinePositions().size(), 18u);

    // Under a uniform scale the table stays as it is.
    const std::vector<float> before = bezier->GetSampleParams();
    Mat3 scale;
    scale[0] = 3.0f;
    scale[4] = 3.0f;
    bezier->UpdateArcLengthParams(scale);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(bezier->GetSampleParams()[i], before[i], 1e-5f);
    }
}

} // namespace
} // namespace Tessaro
