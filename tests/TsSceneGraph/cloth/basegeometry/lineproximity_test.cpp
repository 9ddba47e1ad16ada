#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;

TEST(LineProximityTest, DirectionsOnAStraightLine)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    EXPECT_EQ(line->GetDirectionAt(0.0f, true), Vec2(1, 0));
    EXPECT_EQ(line->GetDirectionAt(1.0f, false), Vec2(-1, 0));
    EXPECT_EQ(line->GetInnerNeighbourPosition(0.0f), Vec2(10, 0));
    EXPECT_EQ(line->GetInnerNeighbourPosition(1.0f), Vec2(0, 0));
    EXPECT_EQ(line->GetSampleNormal(5), Vec2(0, 1));
    EXPECT_EQ(line->GetChordDirection(0.3f), Vec2(1, 0));
}

TEST(LineProximityTest, DirectionsOnACurve)
{
    const auto curve = MakeLine(Vec2(0, 0), Vec2(20, 0), {Vec2(10, 8)}, 2);
    const auto& samples = curve->GetCurvePoints();
    const std::size_t m = samples.size();
    ASSERT_GT(m, 3u);
    Vec2 last = samples[m - 1]->GetLocalPosition() - samples[m - 2]->GetLocalPosition();
    NormalizeVec2(last);
    Vec2 first = samples[1]->GetLocalPosition() - samples[0]->GetLocalPosition();
    NormalizeVec2(first);
    // Within 1e-5 of the end the last segment answers; outside [0, 1] the
    // nearest end segment does.
    EXPECT_EQ(curve->GetDirectionAt(0.999995f, true), last);
    EXPECT_EQ(curve->GetDirectionAt(1.5f, true), last);
    EXPECT_EQ(curve->GetDirectionAt(-0.5f, false), -first);
    EXPECT_EQ(curve->GetInnerNeighbourPosition(0.0f), samples[1]->GetLocalPosition());
    EXPECT_EQ(curve->GetInnerNeighbourPosition(1.0f), samples[m - 2]->GetLocalPosition());
    EXPECT_EQ(curve->GetChordDirection(1.0f), last);
    EXPECT_EQ(curve->GetChordDirection(0.0f), first);

    // Three samples: the chord direction for every t.
    auto three = MakeLine(Vec2(0, 0), Vec2(0, 10), {Vec2(5, 5)}, 2);
    three->GetCurvePoints().clear();
    for (const Vec2& p : {Vec2(0, 0), Vec2(5, 5), Vec2(0, 10)}) {
        three->GetCurvePoints().push_back(MakePoint(p));
    }
    three->GetSampleParams() = {0.0f, 0.5f, 1.0f};
    EXPECT_EQ(three->GetChordDirection(0.4f), Vec2(0, 1));
}

TEST(LineProximityTest, NearnessIsStrict)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(5, 2), Vec2(5.5f, 2)}, 2);
    EXPECT_FALSE(line->IsNearStartOrEndPoint(Vec2(0.1f, 0)));
    EXPECT_TRUE(line->IsNearStartOrEndPoint(Vec2(0.0999f, 0)));
    EXPECT_TRUE(line->IsNearEndPoint(Vec2(10, 0.05f)));
    EXPECT_FALSE(line->IsNearEndPoint(Vec2(0, 0)));
    // Radius 0 never picks an end point; a control point 0.5 away is found.
    EXPECT_EQ(line->GetPointNear(Vec2(0, 0), 0.0f), nullptr);
    EXPECT_EQ(line->GetPointNear(Vec2(5, 2.5f), 0.0f), line->GetControlPoint(0));
    EXPECT_EQ(line->GetPointNear(Vec2(0, 0.3f), 0.5f), line->GetStartPoint());
    // A tie between two control points goes to the first in list order.
    EXPECT_EQ(line->GetControlPointNear(Vec2(5.25f, 2)), line->GetControlPoint(0));
    EXPECT_EQ(line->GetControlPointNear(Vec2(5.4f, 2)), line->GetControlPoint(1));
    EXPECT_EQ(line->GetControlPointNear(Vec2(5, 3)), nullptr);
}

TEST(LineProximityTest, SharedEndPointsAreObjects)
{
    const auto a = MakePoint(Vec2(0, 0));
    const auto b = MakePoint(Vec2(10, 0));
    auto ab = MakeSharedObject<Line>();
    ab->SetStartPoint(a);
    ab->SetEndPoint(b);
    auto ba = MakeSharedObject<Line>();
    ba->SetStartPoint(b);
    ba->SetEndPoint(MakePoint(Vec2(10, 10)));
    EXPECT_FALSE(ab->SharesEndPointWith(ab));
    EXPECT_TRUE(ab->SharesEndPointWith(ba));
    EXPECT_FALSE(ab->SharesEndPointWith(MakeLine(Vec2(0, 0), Vec2(10, 0))));
    EXPECT_TRUE(ab->IsStartOrEndPoint(b));
    EXPECT_TRUE(ab->IsEndPointOfSide(a, true));
    EXPECT_FALSE(ab->IsEndPointOfSide(a, false));
}

TEST(LineProximityTest, GradedNeighboursAndSelection)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(3, 2), Vec2(6, 2)}, 2);
    line->GetControlPoint(1)->SetSizePositions({Vec2(6, 2), Vec2(6, 3)});
    EXPECT_EQ(line->GetNextGradedPoint(line->GetStartPoint()), line->GetControlPoint(1));
    EXPECT_EQ(line->GetPrevGradedPoint(line->GetEndPoint()), line->GetControlPoint(1));
    EXPECT_EQ(line->GetNextGradedPoint(line->GetEndPoint()), nullptr);
    EXPECT_EQ(line->GetPrevGradedPoint(line->GetStartPoint()), nullptr);
    EXPECT_EQ(line->GetNextGradedPoint(MakePoint(Vec2(0, 0))), nullptr);

    // Neither end selected: nothing collected.
    std::vector<std::shared_ptr<Point>> points;
    std::vector<float> weights;
    line->CollectControlPointsForEndMove(points, weights, false);
    EXPECT_TRUE(points.empty());
    // Only the start: control points near it take more of the move.
    line->GetStartPoint()->Select();
    line->CollectControlPointsForEndMove(points, weights, false);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_GT(weights[0], weights[1]);
    EXPECT_NEAR(weights[0], 1.0f - line->GetControlPointParam(0), 1e-6f);
    // Both ends: every weight 1.
    line->GetEndPoint()->Select();
    points.clear();
    weights.clear();
    line->CollectControlPointsForEndMove(points, weights, false);
    EXPECT_EQ(weights, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_FALSE(line->AreAllPointsSelected());
    EXPECT_TRUE(line->IsSelectedWithEndPoints());
    line->GetControlPoint(0)->Select();
    line->GetControlPoint(1)->Select();
    EXPECT_TRUE(line->AreAllPointsSelected());

    // The other handle of a two-handle Bezier line; three handles never.
    const auto bezier = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(2, 3), Vec2(8, 3)}, 3);
    bezier->GetControlPoint(1)->Select();
    EXPECT_TRUE(bezier->IsOtherHandleSelected(bezier->GetControlPoint(0)));
    EXPECT_FALSE(bezier->IsOtherHandleSelected(bezier->GetControlPoint(1)));
    const auto three = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(2, 3), Vec2(8, 3), Vec2(9, 3)}, 3);
    three->GetControlPoint(1)->Select();
    EXPECT_FALSE(three->IsOtherHandleSelected(three->GetControlPoint(0)));
}

TEST(LineProximityTest, QueriesAgainstPositionsAndLines)
{
    const auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    EXPECT_TRUE(line->IsPointOnLine(Vec2(5, 0.09f)));
    EXPECT_FALSE(line->IsPointOnLine(Vec2(5, 0.1f)));
    EXPECT_TRUE(line->IsStartPointAt(Vec2(0, 0.05f)));
    EXPECT_TRUE(line->IsChordCoveringLine(MakeLine(Vec2(2, 0.05f), Vec2(8, 0))));
    EXPECT_FALSE(line->IsChordCoveringLine(MakeLine(Vec2(2, 0.05f), Vec2(8, 1))));
    EXPECT_TRUE(line->IsChordTouchingSegment(Vec2(5, 0.05f), Vec2(5, 5), Mat3::Identity()));
    EXPECT_FALSE(line->IsChordTouchingSegment(Vec2(5, 1), Vec2(5, 5), Mat3::Identity()));
    EXPECT_TRUE(line->IsParamNearEndPoint(Mat3::Identity(), 0.05f));
    EXPECT_FALSE(line->IsParamNearEndPoint(Mat3::Identity(), 0.5f));

    Vec2 out(-1, -1);
    EXPECT_TRUE(line->FindBisectorCrossing(Vec2(3, 5), Vec2(3, 3), out));
    EXPECT_NEAR(out.x, 3.0f, 1e-5f);
    EXPECT_NEAR(out.y, 0.0f, 1e-5f);

    // Three consecutive samples near the line run along it; two do not.
    auto run = [&line](const std::vector<float>& distances) {
        auto other = MakeSharedObject<Line>();
        float x = 1.0f;
        for (float d : distances) {
            other->GetCurvePoints().push_back(MakePoint(Vec2(x, d)));
            x += 1.0f;
        }
        return line->IsRunningAlong(other, Mat3::Identity());
    };
    EXPECT_TRUE(run({0.05f, 0.05f, 0.2f, 0.05f, 0.05f, 0.05f}));
    EXPECT_FALSE(run({0.05f, 0.05f, 0.2f, 0.05f, 0.05f}));
    EXPECT_FALSE(run({}));
}

} // namespace
} // namespace Tessaro
