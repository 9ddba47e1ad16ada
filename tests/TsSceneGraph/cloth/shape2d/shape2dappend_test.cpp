#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"
#include "scenegraph/cloth/pattern/notch/notch.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// A shape with the points only: its lines are for the test to add.
std::shared_ptr<Shape2D> AppendPointsOnly(const std::vector<Vec2>& corners)
{
    auto shape = MakeOutlineTestShape(corners, false);
    shape->GetLineList().clear();
    return shape;
}

// An interpolating line through one control point, of shape.
std::shared_ptr<Line> AppendCurve(const std::shared_ptr<Shape2D>& shape, std::size_t from, std::size_t to,
                                  const Vec2& control)
{
    auto line = MakeSharedObject<Line>();
    line->Initialize(shape->GetPointList()[from], shape->GetPointList()[to], nullptr, {control}, 2, false, GIDInfo(),
                     GIDInfo(), GIDInfo(), {});
    return line;
}

TEST(Shape2DAppendTest, LineBetweenLastAndFirstPointClosesTheOutline)
{
    const auto shape = AppendPointsOnly({{0, 0}, {10, 0}, {10, 10}});
    std::vector<Vec2> directions;
    for (std::int32_t i = 0; i < 3; ++i) {
        shape->CreateLineBetweenPoints(i, 0, {}, {}, directions, Mat3());
    }
    ASSERT_EQ(shape->GetLineList().size(), 3u);
    EXPECT_TRUE(shape->GetLineList().IsClosed());
    EXPECT_EQ(shape->GetLineList()[2]->GetEndPoint(), shape->GetPointList()[0]);
}

TEST(Shape2DAppendTest, EndDirectionsAreUnitVectorsThroughTheMatrix)
{
    // A quarter turn with a stretch and a shift: only the turn shows.
    Mat3 m;
    m.At(0, 0) = 0.0f;
    m.At(1, 0) = 3.0f;
    m.At(0, 1) = -3.0f;
    m.At(1, 1) = 0.0f;
    m.At(0, 2) = 7.0f;
    {
        SCOPED_TRACE("straight");
        const auto shape = AppendPointsOnly({{0, 0}, {10, 0}});
        std::vector<Vec2> directions;
        shape->CreateLineBetweenPoints(0, 0, {}, {}, directions, m);
        ASSERT_EQ(directions.size(), 2u);
        EXPECT_NEAR(directions[0].x, 0.0f, 1e-6f);
        EXPECT_NEAR(directions[0].y, 1.0f, 1e-6f);
        EXPECT_EQ(directions[1], -directions[0]);
    }
    {
        SCOPED_TRACE("curve");
        const auto shape = AppendPointsOnly({{0, 0}, {10, 0}});
        std::vector<Vec2> directions;
        shape->CreateLineBetweenPoints(0, 2, {{5, 5}}, {}, directions, m);
        ASSERT_EQ(directions.size(), 2u);
        // The curve leaves upwards to the right and arrives downwards: turned
        // a quarter, both lean towards -x.
        EXPECT_NEAR(directions[0].Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(directions[1].Length(), 1.0f, 1e-5f);
        EXPECT_LT(directions[0].x, -0.1f);
        EXPECT_LT(directions[1].x, -0.1f);
        EXPECT_GT(directions[0].y, 0.1f);
        EXPECT_LT(directions[1].y, -0.1f);
    }
}

TEST(Shape2DAppendTest, ChainLinesCarryNotchesForwardOrMirrored)
{
    const auto source = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
    source->GetLineList()[0]->CreateNotch(0.25f, NotchInfo());
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        const auto shape = AppendPointsOnly({{0, 0}, {10, 0}});
        shape->AppendChainLines(0, source->GetLineList(), Mat3(), Mat3(), Vec2(), forward);
        ASSERT_EQ(shape->GetLineList().size(), 1u);
        const NotchSet& notches = shape->GetLineList()[0]->GetNotches();
        ASSERT_EQ(notches.size(), 1u);
        EXPECT_FLOAT_EQ((*notches.begin())->GetAlpha(), forward ? 0.25f : 0.75f);
    }
}

TEST(Shape2DAppendTest, ChainOffsetIsSharedOutOverTheInterpolatingEndLines)
{
    const auto source = AppendPointsOnly({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    LineList chain;
    chain.push_back(AppendCurve(source, 0, 1, {5, 2}));
    chain.push_back(AppendCurve(source, 1, 2, {15, 2}));
    chain.push_back(AppendCurve(source, 2, 3, {25, 2}));
    Mat3 shift;
    shift.At(1, 2) = 100.0f;
    const auto shape = AppendPointsOnly({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    shape->AppendChainLines(0, chain, Mat3(), shift, Vec2(2, 0), true);
    ASSERT_EQ(shape->GetLineList().size(), 3u);
    const Vec2 expected[] = {{6, 102}, {15, 102}, {24, 102}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::shared_ptr<Line>& line = shape->GetLineList()[i];
        ASSERT_EQ(line->GetRawControlPointCount(), 1u);
        const Vec2 control = line->GetControlPointList()[0]->GetLocalPosition();
        EXPECT_NEAR(control.x, expected[i].x, 0.05f);
        EXPECT_NEAR(control.y, expected[i].y, 1e-4f);
        EXPECT_EQ(line->GetStartPoint(), shape->GetPointList()[i]);
        EXPECT_EQ(line->GetEndPoint(), shape->GetPointList()[i + 1]);
    }
}

TEST(Shape2DAppendTest, NotchRecordsAttachOnlyWithinReach)
{
    struct Case
    {
        float distance;
        bool attached;
    };
    for (const Case& c : {Case{4.9f, true}, Case{5.0f, false}, Case{6.0f, false}}) {
        SCOPED_TRACE(c.distance);
        const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
        // Placed away from the origin: the records come in global positions.
        Mat3 place;
        place.At(0, 2) = 50.0f;
        shape->SetLocalMatrix(place);
        NotchInfo record;
        record.startPosition = Vec2(54, -c.distance);
        shape->AttachNotchRecords({record});
        const NotchSet& notches = shape->GetLineList()[0]->GetNotches();
        ASSERT_EQ(notches.size(), c.attached ? 1u : 0u);
        if (c.attached) {
            EXPECT_NEAR((*notches.begin())->GetAlpha(), 0.4f, 1e-5f);
        }
    }
}

TEST(Shape2DAppendTest, NotchRecordGoesToTheNearestLine)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    NotchInfo record;
    record.startPosition = Vec2(9, 5);
    shape->AttachNotchRecords({record});
    EXPECT_TRUE(shape->GetLineList()[0]->GetNotches().empty());
    EXPECT_EQ(shape->GetLineList()[1]->GetNotches().size(), 1u);
}

TEST(Shape2DAppendTest, NewGradingSizeTakesTheCurrentPositions)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
    shape->GetLineList()[0] = AppendCurve(shape, 0, 1, {5, 3});
    shape->GetPointList()[1]->SetSizePositions({{10, 0}, {11, 0}});
    shape->AppendSizeSpecificPositions();
    EXPECT_EQ(shape->GetPointList()[0]->GetSizeSpecificPositions(), std::vector<Vec2>({{0, 0}}));
    EXPECT_EQ(shape->GetPointList()[1]->GetSizeSpecificPositions(), std::vector<Vec2>({{10, 0}, {11, 0}, {10, 0}}));
    EXPECT_EQ(shape->GetLineList()[0]->GetControlPointList()[0]->GetSizeSpecificPositions().back(), Vec2(5, 3));
}

TEST(Shape2DAppendTest, InsertedPointFollowsTheGradingOfItsLine)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    shape->GetPointList()[0]->SetSizePositions({{0, 0}, {0, -2}});
    shape->GetPointList()[1]->SetSizePositions({{10, 0}, {10, -4}});
    shape->GetPointList()[2]->SetSizePositions({{10, 10}, {10, 10}});
    auto point = MakeSharedObject<Point>();
    point->Initialize({5, 0}, false, 0);
    shape->AddPoint(point);
    const std::vector<Vec2>& sizes = point->GetSizeSpecificPositions();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[1].x, 5.0f, 1e-4f);
    EXPECT_NEAR(sizes[1].y, -3.0f, 1e-4f);
}

} // namespace
} // namespace Tessaro
