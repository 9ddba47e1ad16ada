#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/boundingrectangle.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Tessaro {
namespace {

Mat3 QueryTranslation(float x, float y)
{
    Mat3 m;
    m[6] = x;
    m[7] = y;
    return m;
}

// Square (0,0)-(10,10), line 1 a Bezier whose handles bulge far right.
std::shared_ptr<Shape2D> MakeQueryShape()
{
    const auto shape = MakeSharedObject<Shape2D>();
    shape->Create({Vec2(0, 0), Vec2(10, 0), Vec2(30, 2), Vec2(30, 8), Vec2(10, 10), Vec2(0, 10)}, {0, 0, 3, 3, 0, 0},
                  nullptr, true, false, false);
    shape->SetLocalMatrix(QueryTranslation(100, 0));
    shape->GetLineList().UpdateLineListParams(shape->GetGlobalMatrix());
    return shape;
}

TEST(Shape2DOutlineQueriesTest, PositionsAtOutlineParameters)
{
    const auto shape = MakeQueryShape();
    EXPECT_EQ(shape->GetPositionAtParam(1.0001f, true, false), Vec2(0, 0));
    EXPECT_EQ(shape->GetPositionAtParam(-0.001f, false, false), Vec2(0, 0));
    EXPECT_EQ(shape->GetPositionAtParam(0.0f, false, false), Vec2(0, 0));
    EXPECT_EQ(shape->GetPositionAtParam(0.0f, true, false), Vec2(100, 0));
    EXPECT_EQ(shape->GetPositionOnLine(nullptr, 0.5f, true), Vec2(0, 0));
    const Vec2 middle = shape->GetPositionOnLine(shape->GetLineList()[0], 0.5f, true);
    EXPECT_NEAR(middle.x, 105.0f, 1e-4f);
}

TEST(Shape2DOutlineQueriesTest, PolylineJoinsStraightLinesAndCurveSamples)
{
    const auto shape = MakeQueryShape();
    LineList lines;
    lines.push_back(shape->GetLineList()[0]);
    lines.push_back(shape->GetLineList()[1]);
    std::vector<Vec2> polyline;
    shape->GetPolylineOfLines(lines, polyline);
    const auto& samples = shape->GetLineList()[1]->GetCurvePoints();
    ASSERT_GE(samples.size(), 3u);
    ASSERT_EQ(polyline.size(), 2 + samples.size() - 1) << "the shared point is not repeated";
    EXPECT_EQ(polyline[0], Vec2(100, 0));
    EXPECT_EQ(polyline[1], Vec2(110, 0));
    EXPECT_EQ(polyline[2], shape->GetGlobalMatrix().TransformPoint(samples[1]->GetLocalPosition()));
    EXPECT_EQ(polyline.back(), Vec2(110, 10));
}

TEST(Shape2DOutlineQueriesTest, EdgeDirectionsAtAVertexAndAHandle)
{
    const auto shape = Tessaro::Test::MakeOutlineTestShape({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}, true);
    std::vector<Vec2> directions;
    shape->GetEdgeDirectionsAtPoint(shape->GetPointList()[1], directions);
    const std::vector<Vec2> expected = {Vec2(10, 0), Vec2(0, 10)};
    EXPECT_EQ(directions, expected) << "the incoming and the outgoing line, each along its own way";

    const auto curved = MakeQueryShape();
    const std::shared_ptr<Line> bezier = curved->GetLineList()[1];
    std::vector<Vec2> handle;
    curved->GetEdgeDirectionsAtPoint(bezier->GetControlPoint(1), handle);
    ASSERT_EQ(handle.size(), 1u) << "a handle lies on no line end; only its anchor counts";
    EXPECT_EQ(handle[0], Vec2(10, 10) - Vec2(30, 8));
}

TEST(Shape2DOutlineQueriesTest, PointsIndicesSequenceAndFrames)
{
    const auto shape = MakeQueryShape();
    const std::vector<Vec2> positions = shape->GetPointPositions();
    EXPECT_EQ(positions, (std::vector<Vec2> {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}));
    EXPECT_EQ(shape->GetPointIndex(shape->GetPointList()[2]), 2);
    EXPECT_EQ(shape->GetPointIndex(MakeSharedObject<Point>()), -1);
    EXPECT_EQ(shape->GetPointIndex(nullptr), -1);

    std::vector<std::shared_ptr<Point>> points;
    std::vector<std::int32_t> kinds;
    shape->GetSequentialPoints(points, kinds);
    EXPECT_EQ(kinds, (std::vector<std::int32_t> {0, 0, 3, 3, 0, 0})) << "closed: no repeated end point";
    EXPECT_EQ(points[2], shape->GetLineList()[1]->GetControlPoint(0));

    const auto other = MakeSharedObject<Shape2D>();
    other->SetLocalMatrix(QueryTranslation(0, 40));
    EXPECT_EQ(shape->GetPositionFromShape(other, Vec2(5, 45)), Vec2(105, 5));
}

TEST(Shape2DOutlineQueriesTest, ReferencePointsOfTheBoxHandles)
{
    const Vec2 a(1, 2);
    const Vec2 b(5, 8);
    const std::vector<std::pair<std::int32_t, Vec2>> cases = {
        {1, Vec2(3, 5)}, {11, Vec2(3, 5)}, {3, b},         {7, b},  {4, Vec2(1, 8)},  {8, Vec2(1, 8)},
        {9, Vec2(1, 8)}, {5, Vec2(5, 2)},  {6, a},         {10, a}, {2, Vec2(0, 0)},  {12, Vec2(0, 0)},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(Shape2D::GetReferencePoint(code, a, b), expected) << code;
    }
}

TEST(Shape2DOutlineQueriesTest, HandleScaleFactors)
{
    BoundingRectangle box;
    box.SetMinMax(Vec2(0, 0), Vec2(10, 20));
    struct Case
    {
        std::int32_t code;
        float dx;
        float dy;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {3, 2, 2, Vec2(0.8f, 0.8f)},  {4, 2, 2, Vec2(0.9f, 0.9f)}, {5, -2, 4, Vec2(1.2f, 1.2f)},
        {6, 5, 10, Vec2(1.5f, 1.5f)}, {9, 3, 5, Vec2(1, 0.75f)},   {10, 3, 5, Vec2(1, 1.25f)},
        {8, 5, 3, Vec2(1.5f, 1)},     {7, 5, 3, Vec2(0.5f, 1)},    {0, 5, 3, Vec2(0.5f, 1)},
    };
    for (const Case& c : cases) {
        const Vec2 scale = Shape2D::GetHandleScale(box, c.code, c.dx, c.dy);
        EXPECT_NEAR(scale.x, c.expected.x, 1e-6f) << c.code;
        EXPECT_NEAR(scale.y, c.expected.y, 1e-6f) << c.code;
    }
    BoundingRectangle flat;
    flat.SetMinMax(Vec2(3, 0), Vec2(3, 20));
    EXPECT_EQ(Shape2D::GetHandleScale(flat, 3, 2, 2), Vec2(1, 1));
    EXPECT_EQ(Shape2D::GetHandleScale(flat, 8, 2, 2), Vec2(1, 1));
    EXPECT_NEAR(Shape2D::GetHandleScale(flat, 10, 2, 2).y, 1.1f, 1e-6f);
}

TEST(Shape2DOutlineQueriesTest, BisectorTurnedByAQuarter)
{
    EXPECT_EQ(Shape2D::GetBisectorDirection(Vec2(1, 0), Vec2(-1, 0)), Vec2(0, 0));
    const Vec2 right = Shape2D::GetBisectorDirection(Vec2(1, 0), Vec2(0, 1));
    EXPECT_NEAR(right.x, -0.7071068f, 1e-5f) << "45 degrees turned to 135";
    EXPECT_NEAR(right.y, 0.7071068f, 1e-5f);
    // 350 and 10 degrees meet over 0, not over 180 (the angles are cut to
    // whole degrees, so the answer may be off by one degree).
    const Vec2 across = Shape2D::GetBisectorDirection(Vec2(0.9848078f, -0.1736482f), Vec2(0.9848078f, 0.1736482f));
    EXPECT_NEAR(across.x, 0.0f, 0.02f);
    EXPECT_NEAR(across.y, 1.0f, 0.001f);
}

TEST(Shape2DOutlineQueriesTest, GeometryBoxesKeepBezierHandlesOutOfThePointBox)
{
    const auto shape = MakeQueryShape();
    shape->ComputeGeometryBoxes(false);
    EXPECT_EQ(shape->GetBoundingBox().GetMax().x, 130.0f) << "handles widen the full box";
    EXPECT_LT(shape->GetTransformedBoundingBox().GetMax().x, 126.0f) << "only what lies on the outline";
    EXPECT_GT(shape->GetTransformedBoundingBox().GetMax().x, 110.0f);
    EXPECT_EQ(shape->GetTransformedBoundingBox().GetMin(), Vec2(100, 0));

    shape->ComputeGeometryBoxes(true);
    EXPECT_TRUE(shape->GetBoundingBox().GetMin().x > shape->GetBoundingBox().GetMax().x) << "nothing selected";

    for (const std::shared_ptr<Line>& line : shape->GetLineList()) {
        line->Select();
    }
    for (const std::shared_ptr<Point>& point : shape->GetPointList()) {
        point->Select();
    }
    shape->ComputeGeometryBoxes(true);
    EXPECT_EQ(shape->GetBoundingBox().GetMax().x, 130.0f) << "a wholly selected shape counts everything";
}

TEST(Shape2DOutlineQueriesTest, SelectedPartBoxLeavesTheShapeBoxesAlone)
{
    const auto shape = MakeQueryShape();
    shape->ComputeGeometryBoxes(false);
    const BoundingRectangle before = shape->GetBoundingBox();
    const BoundingRectangle pointBefore = shape->GetTransformedBoundingBox();
    shape->GetLineList()[3]->Select();
    const BoundingRectangle selected = shape->GetSelectedPartBoundingBox();
    EXPECT_EQ(selected.GetMin(), Vec2(100, 0));
    EXPECT_EQ(selected.GetMax(), Vec2(100, 10));
    EXPECT_EQ(std::memcmp(&shape->GetBoundingBox().GetMin(), &before.GetMin(), sizeof(Vec2)), 0);
    EXPECT_EQ(shape->GetBoundingBox().GetMax(), before.GetMax());
    EXPECT_EQ(shape->GetTransformedBoundingBox().GetMax(), pointBefore.GetMax());
}

} // namespace
} // namespace Tessaro
