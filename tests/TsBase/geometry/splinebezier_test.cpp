#include "scenegraph/geometry/cubicbezier.h"
#include "scenegraph/geometry/splinetangents.h"

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using Test::ExpectNear;

TEST(SplineTangentsTest, TenSweepsLeaveTheirKnownError)
{
    const std::vector<Vec2> points = {{0, 0}, {1, 0}, {2, 0}};
    std::vector<Vec2> chords, start, end;
    ComputeSplineTangents2D(points, chords, start, end);
    ASSERT_EQ(start.size(), 3u);
    ASSERT_EQ(end.size(), 3u);
    // The exact tangent 1 plus the 1/2048 that ten sweeps from 1.5 leave.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(start[i], Vec2(1.00048828125f, 0.0f)) << i;
    }
    EXPECT_EQ(end[0], Vec2(1.00048828125f, 0.0f));
    EXPECT_EQ(end[1], Vec2(1.00048828125f, 0.0f));
    EXPECT_EQ(chords[0], Vec2(1, 0));
}

TEST(SplineTangentsTest, FewerThanThreePointsChangeNothing)
{
    std::vector<Vec2> chords = {{9, 9}};
    std::vector<Vec2> start;
    std::vector<Vec2> end = {{1, 1}, {2, 2}};
    ComputeSplineTangents2D({{0, 0}, {1, 1}}, chords, start, end);
    EXPECT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0], Vec2(9, 9));
    EXPECT_TRUE(start.empty());
    EXPECT_EQ(end.size(), 2u);
}

TEST(SplineTangentsTest, LastSegmentEndsWithTheLastTangentAndScales)
{
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}, {6, 1, 0}};
    std::vector<Vec3> chords, start, end;
    ComputeSplineTangents3D(points, chords, start, end);
    EXPECT_EQ(end[3], start[4]);

    std::vector<Vec3> scaled;
    for (const Vec3& p : points) {
        scaled.push_back(p * 2.0f);
    }
    std::vector<Vec3> chords2, start2, end2;
    ComputeSplineTangents3D(scaled, chords2, start2, end2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(start2[i].x, 2.0f * start[i].x, 1e-4f);
        EXPECT_NEAR(start2[i].y, 2.0f * start[i].y, 1e-4f);
        EXPECT_NEAR(start2[i].z, 2.0f * start[i].z, 1e-4f);
    }
}

TEST(SplineTangentsTest, EqualNeighbouringPointsGiveZeroTangents)
{
    const std::vector<Vec2> points = {{0, 0}, {1, 0}, {1, 0}, {2, 1}};
    std::vector<Vec2> chords, start, end;
    ComputeSplineTangents2D(points, chords, start, end);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(std::isfinite(start[i].x) && std::isfinite(start[i].y)) << i;
        EXPECT_TRUE(std::isfinite(end[i].x) && std::isfinite(end[i].y)) << i;
    }
    EXPECT_EQ(start[1], Vec2());
    EXPECT_EQ(end[1], Vec2());
}

TEST(CubicBezierTest, PowerAndBezierFormsConvert)
{
    const Vec2 coefficients[4] = {{1, 2}, {-3, 0.5f}, {4, -1}, {0.25f, 2}};
    Vec2 control[4];
    Vec2 back[4];
    ConvertCubicForm(coefficients, control, true);
    ConvertCubicForm(control, back, false);
    for (int i = 0; i < 4; ++i) {
        ExpectNear(back[i], coefficients[i], 1e-5f);
    }
    // Both forms describe the same curve.
    const float u = 0.3f;
    const Vec2 power
        = coefficients[0] + coefficients[1] * u + coefficients[2] * (u * u) + coefficients[3] * (u * u * u);
    ExpectNear(EvaluateCubicBezier(control, u), power, 1e-5f);
}

TEST(CubicBezierTest, ShortRunsFitExactly)
{
    Vec2 p[4];
    ASSERT_TRUE(FitCubicBezier2D({{0, 0}, {3, 1}}, p));
    EXPECT_EQ(p[0], Vec2(0, 0));
    EXPECT_EQ(p[1], Vec2(0, 0));
    EXPECT_EQ(p[2], Vec2(3, 1));
    EXPECT_EQ(p[3], Vec2(3, 1));
    ASSERT_TRUE(FitCubicBezier2D({{0, 0}, {1, 1}, {2, 0}}, p));
    EXPECT_EQ(p[1], Vec2(1, 1));
    EXPECT_EQ(p[2], Vec2(1, 1));
    EXPECT_FALSE(FitCubicBezier2D({}, p));
}

TEST(CubicBezierTest, PointsOnACubicAreReproduced)
{
    const Vec2 control[4] = {{0, 0}, {10, 20}, {30, 20}, {40, 0}};
    std::vector<Vec2> samples;
    for (int i = 0; i <= 20; ++i) {
        samples.push_back(EvaluateCubicBezier(control, static_cast<float>(i) / 20.0f));
    }
    Vec2 fit[4];
    ASSERT_TRUE(FitCubicBezier2D(samples, fit));
    for (int i = 0; i <= 20; ++i) {
        ExpectNear(EvaluateCubicBezier(fit, static_cast<float>(i) / 20.0f), samples[i], 0.5f);
    }
}

TEST(CubicBezierTest, CoincidingPointsFailWithOnlyTheEndsWritten)
{
    Vec2 p[4] = {{7, 7}, {8, 8}, {9, 9}, {10, 10}};
    EXPECT_FALSE(FitCubicBezier2D({{1, 1}, {1, 1}, {1, 1}, {1, 1}}, p));
    EXPECT_EQ(p[0], Vec2(1, 1));
    EXPECT_EQ(p[1], Vec2(8, 8));
    EXPECT_EQ(p[2], Vec2(9, 9));
    EXPECT_EQ(p[3], Vec2(1, 1));
}

TEST(CubicBezierTest, ExtendAndRefit)
{
    const Vec2 control[4] = {{0, 0}, {10, 10}, {20, 10}, {30, 0}};
    Vec2 same[4];
    ASSERT_TRUE(ExtendAndRefitCubicBezier2D(control, 40.0f, 0.0f, 1.0f, same));
    for (int i = 0; i <= 10; ++i) {
        const float u = static_cast<float>(i) / 10.0f;
        ExpectNear(EvaluateCubicBezier(same, u), EvaluateCubicBezier(control, u), 0.5f);
    }

    const Vec2 line[4] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    Vec2 longer[4];
    ASSERT_TRUE(ExtendAndRefitCubicBezier2D(line, 3.0f, -0.5f, 2.0f, longer));
    ExpectNear(longer[0], Vec2(-1.5f, 0.0f), 1e-5f);
    ExpectNear(longer[3], Vec2(6.0f, 0.0f), 1e-5f);
}

TEST(CubicBezierTest, HermiteSplineControlPolygon)
{
    const std::vector<Vec2> points = {{0, 0}, {1, 0}, {2, 0}};
    std::vector<Vec2> polygon = {{5, 5}};
    HermiteSplineToBezier({{0, 0}, {1, 1}}, polygon);
    EXPECT_EQ(polygon.size(), 1u);

    HermiteSplineToBezier(points, polygon);
    ASSERT_EQ(polygon.size(), 7u);
    EXPECT_EQ(polygon[0], Vec2(0, 0));
    EXPECT_EQ(polygon[3], Vec2(1, 0));
    EXPECT_EQ(polygon[6], Vec2(2, 0));
    const float third = 1.00048828125f / 3.0f;
    ExpectNear(polygon[1], Vec2(third, 0), 1e-6f);
    ExpectNear(polygon[2], Vec2(1.0f - third, 0), 1e-6f);
}

} // namespace
} // namespace Tessaro
