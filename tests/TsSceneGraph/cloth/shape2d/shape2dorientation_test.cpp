#include "scenegraph/cloth/shape2d/shape2dorientation.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"
#include "scenegraph/cloth/pattern/pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaro {
namespace {

using Tessaro::Test::MakeOutlineTestShape;

const std::vector<Vec2> kOrientationSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// An L with its reflex corner at (5, 5).
const std::vector<Vec2> kOrientationEll = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};

std::vector<Vec2> OrientationReversed(std::vector<Vec2> corners)
{
    std::reverse(corners.begin(), corners.end());
    return corners;
}

Mat3 OrientationMirrorX()
{
    Mat3 mirror;
    mirror.At(0, 0) = -1.0f;
    mirror.At(0, 2) = 3.0f;
    return mirror;
}

TEST(Shape2DOrientationTest, CounterClockwiseFollowsTheOutlineWhicheverCornerIsChosen)
{
    struct Case
    {
        const char* name;
        std::vector<Vec2> corners;
        bool expected;
    };
    const Case cases[] = {
        {"square", kOrientationSquare, true},
        {"square reversed", OrientationReversed(kOrientationSquare), false},
        {"L shape", kOrientationEll, true},
        {"L shape reversed", OrientationReversed(kOrientationEll), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = MakeOutlineTestShape(c.corners, true);
        EXPECT_EQ(shape->IsCounterClockwiseLocal(), c.expected);
        EXPECT_EQ(shape->IsCounterClockwiseGlobal(), c.expected);
        // A mirroring placement turns the global answer round, not the local.
        shape->SetLocalMatrix(OrientationMirrorX());
        EXPECT_EQ(shape->IsCounterClockwiseLocal(), c.expected);
        EXPECT_EQ(shape->IsCounterClockwiseGlobal(), !c.expected);
    }
}

TEST(Shape2DOrientationTest, OutlinesWithoutAUsableCornerAreNotCounterClockwise)
{
    EXPECT_FALSE(MakeOutlineTestShape(kOrientationSquare, false)->IsCounterClockwise(false));
    EXPECT_FALSE(MakeSharedObject<Shape2D>()->IsCounterClockwise(false));
    // Every position within 0.1 of the last kept one: no corner at all.
    EXPECT_FALSE(MakeOutlineTestShape({{0, 0}, {0.05f, 0}, {0.05f, 0.05f}}, true)->IsCounterClockwise(false));
}

TEST(Shape2DOrientationTest, SquarestCornerMergesCloseVerticesAndPicksTheRightAngle)
{
    // A 0.05 step before the corner at (10, 0) is merged away, so the corner
    // still reads as a right angle.
    const auto shape = MakeOutlineTestShape({{0, 0}, {9.95f, 0}, {10, 0}, {10, 10}, {-10, 20}}, true);
    Vec2 p0;
    Vec2 p1;
    Vec2 p2;
    ASSERT_TRUE(shape->FindSquarestCorner(p0, p1, p2));
    EXPECT_EQ(p0, Vec2(0, 0));
    EXPECT_EQ(p1, Vec2(9.95f, 0));
    EXPECT_EQ(p2, Vec2(10, 10));
}

TEST(Shape2DOrientationTest, TurnAngleIsPositiveAtConvexAndNegativeAtReflexCorners)
{
    const auto shape = MakeOutlineTestShape(kOrientationEll, true);
    const PointList& points = shape->GetPointList();
    EXPECT_NEAR(shape->GetTurnAngleAtPoint(points[1], true), 90.0f, 1e-3f);
    EXPECT_NEAR(shape->GetTurnAngleAtPoint(points[1], false), 1.5707964f, 1e-5f);
    EXPECT_NEAR(shape->GetTurnAngleAtPoint(points[3], true), -90.0f, 1e-3f);

    // The same outline read the other way keeps the sign of each corner.
    const auto reversed = MakeOutlineTestShape(OrientationReversed(kOrientationEll), true);
    EXPECT_NEAR(reversed->GetTurnAngleAtPoint(reversed->GetPointList()[2], true), -90.0f, 1e-3f);
    EXPECT_NEAR(reversed->GetTurnAngleAtPoint(reversed->GetPointList()[4], true), 90.0f, 1e-3f);

    // As a hole the inside is the other side.
    shape->SetHole(true);
    EXPECT_NEAR(shape->GetTurnAngleAtPoint(points[1], true), -90.0f, 1e-3f);
    EXPECT_NEAR(shape->GetTurnAngleAtPoint(points[3], true), 90.0f, 1e-3f);
}

TEST(Shape2DOrientationTest, TurnAngleOfAPointOffTheOutlineIsTheLargestFloat)
{
    const auto shape = MakeOutlineTestShape(kOrientationSquare, true);
    const auto stranger = MakeSharedObject<Point>();
    EXPECT_EQ(shape->GetTurnAngleAtPoint(stranger, true), FLT_MAX);
    EXPECT_EQ(shape->GetTurnAngleAtPoint(stranger, false), FLT_MAX);
    // The open end has no line ending at it.
    const auto open = MakeOutlineTestShape(kOrientationSquare, false);
    EXPECT_EQ(open->GetTurnAngleAtPoint(open->GetPointList().front(), true), FLT_MAX);
}

TEST(Shape2DOrientationTest, CornerAngleIsMeasuredInsideOrOutside)
{
    // The corner at (10, 0) is about 11.3 degrees inside.
    const auto triangle = MakeOutlineTestShape({{0, 0}, {10, 0}, {0, 2}}, true);
    const std::shared_ptr<Point> tip = triangle->GetPointList()[1];
    EXPECT_TRUE(triangle->IsSharpCorner(tip, true));
    EXPECT_FALSE(triangle->IsSharpCorner(tip, false));
    EXPECT_TRUE(triangle->IsCornerAngleInRange(tip, 340.0f, 360.0f, false));
    EXPECT_FALSE(triangle->IsCornerAngleInRange(MakeSharedObject<Point>(), 0.0f, 360.0f, true));
}

TEST(Shape2DOrientationTest, InwardNormalPointsInsideForBothOrientations)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
        const auto shape
            = MakeOutlineTestShape(reversed ? OrientationReversed(kOrientationSquare) : kOrientationSquare, true);
        // The corner (10, 0) between the bottom and the right side.
        const std::shared_ptr<Point> corner = shape->GetPointList()[reversed ? 2 : 1];
        Vec2 bottom;
        Vec2 right;
        ASSERT_TRUE(shape->GetInwardNormalAtPoint(corner, reversed, bottom));
        ASSERT_TRUE(shape->GetInwardNormalAtPoint(corner, !reversed, right));
        EXPECT_NEAR(bottom.x, 0.0f, 1e-6f);
        EXPECT_NEAR(bottom.y, 1.0f, 1e-6f);
        EXPECT_NEAR(right.x, -1.0f, 1e-6f);
        EXPECT_NEAR(right.y, 0.0f, 1e-6f);
    }
    // An open outline's first point has no line before it: its own line
    // serves.
    const auto open = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, false);
    Vec2 normal;
    EXPECT_TRUE(open->GetInwardNormalAtPoint(open->GetPointList().front(), false, normal));
    EXPECT_FALSE(open->GetInwardNormalAtPoint(MakeSharedObject<Point>(), true, normal));
}

TEST(Shape2DOrientationTest, InsideAxisDirectionLeadsIntoThePattern)
{
    const auto pattern = MakeOutlineTestShape<Pattern>(kOrientationSquare, true);
    struct Case
    {
        Vec2 position;
        bool vertical;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 5}, false, {1, 0}},
        {{10, 5}, false, {-1, 0}},
        {{5, 10}, true, {0, -1}},
        {{5, 0}, true, {0, 1}},
        // Outside on both sides: the first probe's side.
        {{30, 5}, false, {1, 0}},
    };
    for (const Case& c : cases) {
        Vec2 direction;
        ASSERT_TRUE(pattern->GetInsideAxisDirection(c.position, c.vertical, direction));
        EXPECT_EQ(direction, c.expected) << c.position.x << ", " << c.position.y;
    }
    Vec2 direction;
    EXPECT_FALSE(MakeOutlineTestShape(kOrientationSquare, true)->GetInsideAxisDirection({10, 5}, false, direction));
}

TEST(Shape2DOrientationTest, MirroredOutlineParamLandsOnThePartnerLineReversed)
{
    // Four lines of a quarter each; the right side mirrors the left side.
    const auto pattern = MakeOutlineTestShape<Pattern>({{-5, 0}, {5, 0}, {5, 10}, {-5, 10}}, true);
    const LineList& lines = pattern->GetLineList();
    lines[1]->LinkSymmetricPartner(lines[3]);
    EXPECT_EQ(pattern->GetMirroredOutlineParam(0.3f), -1.0f);
    pattern->EnableHalfSymmetry(false);
    EXPECT_NEAR(pattern->GetMirroredOutlineParam(0.3f), 0.95f, 1e-5f);
    EXPECT_NEAR(pattern->GetMirroredOutlineParam(0.8f), 0.45f, 1e-5f);
    EXPECT_EQ(pattern->GetMirroredOutlineParam(0.1f), -1.0f);
    EXPECT_EQ(pattern->GetMirroredOutlineParam(1.5f), -1.0f);
}

TEST(Shape2DOrientationTest, AverageDirectionKeepsTheMeanLength)
{
    Vec2 a(2, 0);
    AverageDirection(a, Vec2(0, 4));
    // The direction of (2, 4), length (2 + 4) / 2.
    EXPECT_NEAR(a.x, 3.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(a.y, 6.0f / std::sqrt(5.0f), 1e-5f);
    Vec2 zero;
    AverageDirection(zero, Vec2(0, 4));
    EXPECT_EQ(zero, Vec2(0, 4));
}

} // namespace
} // namespace Tessaro
