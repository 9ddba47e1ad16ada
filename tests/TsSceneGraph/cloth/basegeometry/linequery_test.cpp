#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;
using LineTestSupport::QuarterCircleBezier;

TEST(LineQueryTest, PointSequenceOfStraightAndBezierLines)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    EXPECT_EQ(straight->GetLineType(), 0u);
    EXPECT_EQ(straight->GetPointCount(), 2);
    EXPECT_EQ(straight->GetPoint(1), straight->GetEndPoint());
    EXPECT_FALSE(straight->GetPoint(2));

    const auto bezier = MakeLine(Vec2(0, 0), Vec2(30, 0), {Vec2(0, 10), Vec2(30, 10), Vec2(15, 20)}, 3);
    const PointList& controls = bezier->GetControlPointList();
    EXPECT_EQ(bezier->GetPointCount(), 4);
    EXPECT_EQ(bezier->GetRawControlPointCount(), 3u);
    EXPECT_EQ(bezier->GetPoint(3), bezier->GetEndPoint());
    EXPECT_EQ(bezier->GetPointRaw(3), controls[2]);
    EXPECT_EQ(bezier->GetPointRaw(4), bezier->GetEndPoint());
    EXPECT_FALSE(bezier->GetPointRaw(5));
    EXPECT_EQ(bezier->GetPointIndex(bezier->GetEndPoint()), 3);
    EXPECT_EQ(bezier->GetPointIndex(controls[1]), 2);
    EXPECT_EQ(bezier->GetPointIndex(MakePoint(Vec2(0, 0))), -1);
    EXPECT_EQ(bezier->GetControlPointIndex(controls[2]), 2);
}

TEST(LineQueryTest, PositionTangentAndNormal)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    EXPECT_EQ(straight->GetPosition(1.5f), Vec2(15, 0));
    EXPECT_EQ(straight->GetPosition(0.5f), Vec2(5, 0));
    EXPECT_EQ(straight->GetNormal(0.2f), Vec2(0, 1));

    // A curve whose samples were never built behaves as its chord.
    auto unbuilt = MakeSharedObject<Line>();
    unbuilt->SetStartPoint(MakePoint(Vec2(0, 0)));
    unbuilt->SetEndPoint(MakePoint(Vec2(0, 10)));
    unbuilt->GetControlPointList().push_back(MakePoint(Vec2(5, 5), 2));
    EXPECT_EQ(unbuilt->GetPosition(0.5f), Vec2(0, 5));
    EXPECT_EQ(unbuilt->GetTangent(0.5f), Vec2(0, 1));
    EXPECT_TRUE(unbuilt->IsStraight());

    // Start and end on one spot: the tangent falls back to (1, 0).
    const auto degenerate = MakeLine(Vec2(3, 3), Vec2(3, 3));
    EXPECT_EQ(degenerate->GetTangent(0.5f), Vec2(1, 0));
    EXPECT_EQ(degenerate->GetNormal(0.5f), Vec2(0, 1));

    // On a curve, positions follow arc length and extrapolate past the end.
    const std::vector<Vec2> quarter = QuarterCircleBezier(10.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    EXPECT_EQ(bezier->GetPosition(0.0f), quarter[0]);
    const Vec2 end = bezier->GetPosition(1.0f);
    EXPECT_NEAR(end.x, 0.0f, 1e-4f);
    EXPECT_NEAR(end.y, 10.0f, 1e-4f);
    const Vec2 middle = bezier->GetPosition(0.5f);
    EXPECT_NEAR(middle.Length(), 10.0f, 0.05f);
    EXPECT_NEAR(middle.x, middle.y, 0.05f);
    const Vec2 beyond = bezier->GetPosition(1.1f);
    EXPECT_LT(beyond.x, 0.0f);
}

TEST(LineQueryTest, ListParametersAndRanges)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    line->SetListRange(0.25f, 0.5f);
    EXPECT_EQ(line->GetLineListParam(0.0f), 0.25f);
    EXPECT_EQ(line->GetLineListParam(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(line->GetLineListParam(0.5f), 0.375f);
    EXPECT_FLOAT_EQ(line->GetLocalParam(0.375f), 0.5f);
    EXPECT_EQ(line->GetAlternateLineListParam(0.7f), 0.0f); // empty alternate range
    EXPECT_EQ(line->GetPositionAtListParam(0.375f, false), Vec2(5, 0));
    EXPECT_EQ(Line::GetMidPosition(line, 0.3f, 0.45f), Vec2(5, 0));
    EXPECT_TRUE(line->ContainsListParamRange(0.3f, 0.4f, false));
    EXPECT_FALSE(line->ContainsListParamRange(0.3f, 0.6f, false));
    line->SetListRange(0.5f, 0.5f);
    EXPECT_EQ(line->GetLineListParam(0.7f), 0.5f); // empty range

    // The last line of a list accepts every parameter, the first one 1 too.
    line->SetListRange(0.8f, 1.0f);
    EXPECT_TRUE(line->IsListParamOnLine(0.3f));
    line->SetListRange(0.0f, 0.2f);
    EXPECT_TRUE(line->IsListParamOnLine(1.0f));
    EXPECT_TRUE(line->IsListParamOnLine(0.2000001f));
    EXPECT_FALSE(line->IsListParamOnLine(0.5f));
}

TEST(LineQueryTest, RayCrossingsOfAUnitSquare)
{
    const auto a = MakePoint(Vec2(0, 0));
    const auto b = MakePoint(Vec2(1, 0));
    const auto c = MakePoint(Vec2(1, 1));
    const auto d = MakePoint(Vec2(0, 1));
    std::vector<std::shared_ptr<Line>> square;
    for (const auto& [from, to] : {std::pair {a, b}, {b, c}, {c, d}, {d, a}}) {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(from);
        line->SetEndPoint(to);
        square.push_back(line);
    }
    const auto count = [&](const Vec2& p, bool alternate, bool& flag) {
        int sum = 0;
        for (const auto& line : square) {
            sum += alternate ? line->GetNumberOfRayIntersectionsAlternate(p, flag)
                             : line->GetNumberOfRayIntersections(p, flag);
        }
        return sum;
    };
    bool flag = false;
    EXPECT_EQ(count(Vec2(0.5f, 0.5f), false, flag) % 2, 1);
    EXPECT_FALSE(flag);
    EXPECT_EQ(count(Vec2(1.5f, 0.5f), false, flag) % 2, 0);
    // Level with a vertex: the horizontal count raises the flag, and the
    // vertical one decides.
    count(Vec2(0.5f, 0.0f), false, flag);
    EXPECT_TRUE(flag);
    flag = false;
    EXPECT_EQ(count(Vec2(0.5f, 0.000001f), true, flag) % 2, 1);
    EXPECT_FALSE(flag);
}

TEST(LineQueryTest, ArcLengthAndGradingOffsets)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(3, 4));
    Mat3 twice;
    twice[0] = 2.0f;
    twice[4] = 2.0f;
    EXPECT_FLOAT_EQ(straight->GetArcLength(twice), 10.0f);
    EXPECT_FLOAT_EQ(straight->GetRubberBandLength(Mat3::Identity()), 4.0f);

    const std::vector<Vec2> quarter = QuarterCircleBezier(100.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    const float length = bezier->GetArcLength(Mat3::Identity());
    EXPECT_NEAR(length, 3.1415927f * 50.0f, 0.3f);
    EXPECT_GT(length, (quarter[3] - quarter[0]).Length());

    auto graded = MakeSharedObject<Line>();
    auto start = MakeSharedObject<Point>();
    start->Initialize(Vec2(0, 0), false, 0, std::vector<Vec2> {Vec2(0, 0), Vec2(2, 0)});
    auto end = MakeSharedObject<Point>();
    end->Initialize(Vec2(10, 0), false, 0, std::vector<Vec2> {Vec2(10, 0), Vec2(10, 4)});
    graded->SetStartPoint(start);
    graded->SetEndPoint(end);
    std::vector<Vec2> offsets = {Vec2(9, 9)};
    graded->GetSizeOffsetsAtParam(0.5f, offsets);
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(offsets[0], Vec2(0, 0));
    EXPECT_EQ(offsets[1], Vec2(1, 2));
}

TEST(LineQueryTest, SegmentsBetweenParamsWalkTheSamples)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    std::vector<Vec2> out;
    straight->GetSegmentsBetweenParams(0.25f, 0.25f, out);
    EXPECT_TRUE(out.empty());
    straight->GetSegmentsBetweenParams(0.2f, 0.6f, out);
    ASSERT_EQ(out.size(), 2u);

    const std::vector<Vec2> quarter = QuarterCircleBezier(10.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    const std::vector<float>& table = bezier->GetSampleParams();
    out.clear();
    bezier->GetSegmentsBetweenParams(table[2] + 0.001f, table[5] + 0.001f, out);
    // a, s3, s3, s4, s4, s5, s5, b
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[1], bezier->GetCurvePoints()[3]->GetLocalPosition());
    EXPECT_EQ(out[6], bezier->GetCurvePoints()[5]->GetLocalPosition());
    out.clear();
    bezier->GetSegmentsBetweenParams(table[5] + 0.001f, table[2] + 0.001f, out);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[1], bezier->GetCurvePoints()[5]->GetLocalPosition());
    EXPECT_EQ(out[6], bezier->GetCurvePoints()[3]->GetLocalPosition());
}

TEST(LineQueryTest, ClosestPointClampsToTheEnds)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    Vec2 point;
    float t = -1.0f;
    EXPECT_FLOAT_EQ(straight->GetClosestPoint(Vec2(13, 4), point, t), 5.0f);
    EXPECT_EQ(point, Vec2(10, 0));
    EXPECT_EQ(t, 1.0f);
    straight->GetClosestPoint(Vec2(-2, 0), point, t);
    EXPECT_EQ(point, Vec2(0, 0));
    EXPECT_EQ(t, 0.0f);
    // Under a transform the answer is in the transformed frame.
    Mat3 shift;
    shift[6] = 100.0f;
    EXPECT_NEAR(straight->GetClosestPoint(Vec2(105, 1), shift, point, t), 1.0f, 1e-5f);
    EXPECT_EQ(point, Vec2(105, 0));
    EXPECT_NEAR(t, 0.5f, 1e-6f);

    const std::vector<Vec2> quarter = QuarterCircleBezier(10.0f);
    const auto bezier = MakeLine(quarter[0], quarter[3], {quarter[1], quarter[2]}, 3);
    const float distance = bezier->GetClosestPoint(Vec2(20, 20), point, t);
    EXPECT_NEAR(point.x, point.y, 0.05f);
    EXPECT_NEAR(distance, std::sqrt(800.0f) - 10.0f, 0.05f);
    EXPECT_NEAR(t, 0.5f, 0.02f);
    EXPECT_NEAR(bezier->GetLineListParamOfPosition(Vec2(20, 20)), bezier->GetLineListParam(t), 1e-6f);
}

TEST(LineQueryTest, IntersectionsWithLinesAndRays)
{
    const auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    Vec2 point;
    EXPECT_TRUE(straight->GetLineIntersection(Vec2(5, 5), Vec2(5, 6), point));
    EXPECT_EQ(point, Vec2(5, 0));
    EXPECT_FALSE(straight->GetLineIntersection(Vec2(12, 5), Vec2(12, 6), point));
    EXPECT_FALSE(straight->GetRayIntersection(Vec2(5, 5), Vec2(5, 6), point)); // pointing away
    EXPECT_TRUE(straight->GetRayIntersection(Vec2(5, 5), Vec2(5, 4), point));
    EXPECT_TRUE(straight->GetExtendedIntersection(Vec2(20, 5), Vec2(20, 4), point));
    EXPECT_EQ(point, Vec2(20, 0));

    // On a curve a ray cast from a point of the line finds the next crossing.
    const auto arc = MakeLine(Vec2(10, 0), Vec2(-10, 0), {Vec2(0, 10)}, 4);
    const Vec2 from = arc->GetPosition(0.0f);
    EXPECT_TRUE(arc->GetRayIntersection(from, Vec2(0, 0), point));
    EXPECT_NEAR(point.x, -10.0f, 0.1f);
    EXPECT_NEAR(point.y, 0.0f, 0.1f);
}

TEST(LineQueryTest, MiterVectorsAndAngles)
{
    Vec2 out[2];
    Line::GetMiterVector2D(Vec2(1, 0), Vec2(0, 1), false, out);
    EXPECT_NEAR(out[0].Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(out[0].y, 1.0f, 1e-5f);
    Line::GetMiterVector2D(Vec2(1, 0), Vec2(1, 0.001f), false, out);
    EXPECT_NEAR(out[0].Length(), 2.0f, 1e-4f);
    Vec2 e(2, 0);
    Vec2 f(0, -3);
    EXPECT_NEAR(Line::AngleBetweenDirections(e, f), 90.0f, 1e-4f);
    EXPECT_EQ(e, Vec2(1, 0));
}

TEST(LineQueryTest, CurveMarkersOfABezier)
{
    // A symmetric arch whose handles project to clearly different parameters.
    const auto arch = MakeLine(Vec2(0, 0), Vec2(30, 0), {Vec2(0, 20), Vec2(30, 20)}, 3);
    std::vector<Vec2> markers;
    arch->GetCurveMarkerPositions(markers);
    ASSERT_GE(markers.size(), 2u);
    EXPECT_LT(markers.front().x, markers.back().x);
    // Handles on top of each other project to one parameter: one marker.
    const auto peak = MakeLine(Vec2(0, 0), Vec2(30, 0), {Vec2(15, 20), Vec2(15, 20)}, 3);
    markers.clear();
    peak->GetCurveMarkerPositions(markers);
    EXPECT_EQ(markers.size(), 1u);
}

} // namespace
} // namespace Tessaro
