#include "scenegraph/geometry/geometry2d.h"

#include "scenegraph/geometry/mat3.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using Test::Near;

constexpr float kDegrees = 180.0f / 3.1415927f;

::testing::AssertionResult SamePoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want)
{
    if (got.size() != want.size()) {
        return ::testing::AssertionFailure() << "got " << got.size() << " points, want " << want.size();
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (!Near(got[i], want[i], 1e-4f)) {
            return ::testing::AssertionFailure() << "point " << i << ": " << Near(got[i], want[i], 1e-4f).message();
        }
    }
    return ::testing::AssertionSuccess();
}

// --- The angle rule -------------------------------------------------------------

TEST(Geometry2DTest, AngleFromCosineQuadrantsAndBounds)
{
    const struct
    {
        float x;
        float y;
        float want;
    } cases[] = {
        {1, 0, 0},         // the y ≤ 0 branch gives 360, which becomes 0
        {0, 1, 90},        {-1, 0, 180},        {0, -1, 270},     {0.5f, -0.5f, 315},
        {0, 0, 0},         {1e-6f, -1e-6f, 0},  {3, 3, 45},       {-2, 2, 135},
        {-2, -2, 225},     {1, -0.1f, 354.28941f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        const float angle = AngleFromCosine(c.x, c.y);
        EXPECT_NEAR(angle, c.want, 1e-3f);
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

TEST(Geometry2DTest, AngleBetweenAndFromVertical)
{
    const Vec2 o(0, 0);
    EXPECT_NEAR(AngleBetween2D({1, 0}, o, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween2D({0, 1}, o, {1, 0}), 270.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween2D({2, 1}, {1, 1}, {0, 1}), 180.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween2D({3, 3}, o, {1, 1}), 0.0f, 1e-4f);

    const struct
    {
        Vec2 b;
        float want;
    } vertical[] = {
        {{0, 0}, 90}, {{1.5e-5f, 0}, 90}, {{0, 5}, 0}, {{0, -5}, 0}, {{3, 0}, 90}, {{1, 1}, 45}, {{-1, -1}, 45},
    };
    for (const auto& c : vertical) {
        SCOPED_TRACE(::testing::Message() << "(" << c.b.x << ", " << c.b.y << ")");
        EXPECT_NEAR(AngleFromVertical2D(o, c.b), c.want, 1e-4f);
    }
}

// --- Intersections --------------------------------------------------------------

struct SegmentCase
{
    const char* name;
    Vec2 p0, p1, q0, q1;
    bool lines;
    bool segments;
    float s;
    float u;
};

TEST(Geometry2DTest, SegmentIntersectionWindowsAndParallelCases)
{
    const SegmentCase cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, 0.5f, 0.5f},
        {"end to end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, true, true, 1.0f, 0.0f},
        {"touching P's start", {0, 0}, {1, 0}, {0, -1}, {0, 1}, true, true, 0.0f, 0.5f},
        {"missing by 1.00002", {0, 0}, {1, 0}, {1.00002f, -1}, {1.00002f, 1}, true, false, 1.00002f, 0.5f},
        {"inside 1.00001", {0, 0}, {1, 0}, {1.000005f, -1}, {1.000005f, 1}, true, true, 1.000005f, 0.5f},
        {"before the start", {0, 0}, {1, 0}, {-2e-5f, -1}, {-2e-5f, 1}, true, false, -2e-5f, 0.5f},
        {"inside the start window", {0, 0}, {1, 0}, {-5e-6f, -1}, {-5e-6f, 1}, true, true, -5e-6f, 0.5f},
        {"beyond Q's end", {0, 0}, {1, 0}, {0.5f, 1}, {0.5f, 3}, true, false, 0.5f, -0.5f},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, 0, 0},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, 0, 0},
        {"zero-length Q", {0, 0}, {2, 0}, {1, 0}, {1, 0}, false, false, 0, 0},
        {"unit directions within 1e-5", {0, 0}, {1, 0}, {0, 1}, {1, 1 + 5e-6f}, false, false, 0, 0},
        {"raw cross below 1e-5", {0, 0}, {0.001f, 0}, {0.0005f, -0.0005f}, {0.0005f, 0.0005f}, false, false, 0, 0},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        float s = 99.0f;
        float u = 99.0f;
        EXPECT_EQ(IntersectLines2D(c.p0, c.p1, c.q0, c.q1, s, u), c.lines);
        if (c.lines) {
            EXPECT_NEAR(s, c.s, 1e-6f);
            EXPECT_NEAR(u, c.u, 1e-6f);
        } else {
            EXPECT_EQ(s, 99.0f);
        }
        EXPECT_EQ(IntersectSegmentsParams2D(c.p0, c.p1, c.q0, c.q1, s, u), c.segments);
        Vec2 point(-7, -7);
        EXPECT_EQ(IntersectSegments2D(c.p0, c.p1, c.q0, c.q1, point), c.segments);
        if (c.segments) {
            EXPECT_TRUE(Near(point, c.p0 + (c.p1 - c.p0) * c.s));
        } else {
            EXPECT_EQ(point, Vec2(-7, -7));
        }
    }
}

TEST(Geometry2DTest, RaysAndLinesIntersectBeyondTheSegments)
{
    const Vec2 p0(0, 0);
    const Vec2 p1(1, 0);
    Vec2 point;
    float s = 0.0f;
    float u = 0.0f;

    ASSERT_TRUE(IntersectLinesPoint2D(p0, p1, {5, -1}, {5, 1}, point));
    EXPECT_TRUE(Near(point, {5, 0}));
    ASSERT_TRUE(IntersectLinesPoint2D(p0, p1, {-5, -1}, {-5, -3}, point));
    EXPECT_TRUE(Near(point, {-5, 0}));

    ASSERT_TRUE(IntersectRaysParams2D(p0, p1, {5, -1}, {5, 1}, s, u));
    EXPECT_NEAR(s, 5.0f, 1e-6f);
    EXPECT_NEAR(u, 0.5f, 1e-6f);
    EXPECT_TRUE(IntersectRays2D(p0, p1, {5, -1}, {5, 1}, point));
    EXPECT_TRUE(Near(point, {5, 0}));
    EXPECT_FALSE(IntersectRays2D(p0, p1, {-1, -1}, {-1, 1}, point));
    EXPECT_TRUE(IntersectRays2D(p0, p1, {-5e-6f, -1}, {-5e-6f, 1}, point));
    EXPECT_FALSE(IntersectRays2D(p0, p1, {5, 1}, {5, 3}, point));  // behind the second ray
}

TEST(Geometry2DTest, Circumcentre2DRefusesCollinearPoints)
{
    Vec2 centre(-7, -7);
    ASSERT_TRUE(Circumcentre2D({0, 0}, {2, 0}, {0, 2}, centre));
    EXPECT_TRUE(Near(centre, {1, 1}));
    ASSERT_TRUE(Circumcentre2D({1, 1}, {3, 1}, {1, 5}, centre));
    EXPECT_TRUE(Near(centre, {2, 3}));

    centre = Vec2(-7, -7);
    EXPECT_FALSE(Circumcentre2D({0, 0}, {1, 1}, {2, 2}, centre));
    EXPECT_FALSE(Circumcentre2D({0, 0}, {1, 0}, {2, 4e-6f}, centre));  // g = 8e-6
    EXPECT_EQ(centre, Vec2(-7, -7));
    EXPECT_TRUE(Circumcentre2D({0, 0}, {1, 0}, {2, 6e-6f}, centre));  // g = 1.2e-5
}

// --- Distances and projections ----------------------------------------------------

TEST(Geometry2DTest, ClosestPointOnSegment2DCases)
{
    const struct
    {
        const char* name;
        Vec2 a, b, p;
        Vec2 want;
        float t;
    } cases[] = {
        {"interior", {0, 0}, {4, 0}, {1, 3}, {1, 0}, 0.25f},
        {"before A", {0, 0}, {4, 0}, {-1, 1}, {0, 0}, 0.0f},
        {"beyond B", {0, 0}, {4, 0}, {5, 1}, {4, 0}, 1.0f},
        {"zero length, far point", {2, 2}, {2, 2}, {5, 5}, {2, 2}, 0.0f},
        {"zero length, point behind", {2, 2}, {2, 2}, {-1, 0}, {2, 2}, 0.0f},
        {"zero length, same point", {2, 2}, {2, 2}, {2, 2}, {2, 2}, 0.0f},
        {"shorter than 1e-6", {0, 0}, {5e-7f, 0}, {2.5e-7f, 1}, {0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float t = 99.0f;
        EXPECT_TRUE(Near(ClosestPointOnSegment2D(c.a, c.b, c.p, t), c.want));
        EXPECT_NEAR(t, c.t, 1e-6f);
    }
}

TEST(Geometry2DTest, DistancesAndCentres)
{
    EXPECT_NEAR(DistancePointToSegment2D({0, 0}, {4, 0}, {1, 3}), 3.0f, 1e-6f);
    EXPECT_NEAR(DistancePointToSegment2D({0, 0}, {4, 0}, {7, 4}), 5.0f, 1e-6f);
    // Crossing segments are not detected: the nearest end point counts.
    EXPECT_NEAR(SegmentDistance2D({0, 0}, {2, 2}, {0, 2}, {2, 0}), std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(SegmentDistance2D({0, 0}, {2, 0}, {1, 1}, {3, 1}), 1.0f, 1e-6f);

    EXPECT_TRUE(Near(ProjectPointOnLine2D({1, 1}, {0, 2}, {5, 3}), {1, 3}));
    EXPECT_TRUE(Near(ProjectPointOnLine2D({1, 1}, {0, 0}, {5, 3}), {5, 1}));  // (1, 0) fallback

    EXPECT_NEAR(Distance2D({1, 1}, {4, 5}), 5.0f, 1e-6f);
    EXPECT_TRUE(Near(Centroid2D({0, 0}, {3, 0}, {0, 6}), {1, 2}));
    EXPECT_NEAR(DistanceToCentroid2D({0, 0}, {3, 0}, {0, 6}, {1.0f / 3, 1.0f / 3, 1.0f / 3}), 0.0f, 1e-5f);
    EXPECT_NEAR(DistanceToCentroid2D({0, 0}, {3, 0}, {0, 6}, {1, 0, 0}), std::sqrt(5.0f), 1e-5f);

    EXPECT_EQ(BoundingBoxCentre2D({}), Vec2(0, 0));
    EXPECT_TRUE(Near(BoundingBoxCentre2D({{1, 5}, {3, -1}, {-1, 2}}), {1, 2}));
}

TEST(Geometry2DTest, PrincipalAxis2DDirections)
{
    const float h = std::sqrt(0.5f);
    const struct
    {
        const char* name;
        std::vector<Vec2> points;
        Vec2 direction;
        Vec2 centroid;
    } cases[] = {
        {"diagonal", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {h, h}, {1.5f, 1.5f}},
        {"horizontal", {{0, 1}, {4, 1}, {2, 1}}, {1, 0}, {2, 1}},
        {"vertical", {{2, 0}, {2, 1}, {2, 5}}, {0, 1}, {2, 2}},
        {"single point", {{3, 4}}, {1, 0}, {3, 4}},
        {"no points", {}, {1, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 direction(-7, -7);
        Vec2 centroid(-7, -7);
        PrincipalAxis2D(c.points, direction, centroid);
        EXPECT_TRUE(Near(direction, c.direction));
        EXPECT_TRUE(Near(centroid, c.centroid));
    }
}

// --- Curvature and spreads --------------------------------------------------------

TEST(Geometry2DTest, SignedCurvature2DCases)
{
    const struct
    {
        const char* name;
        Vec2 a, b, c;
        float want;
    } cases[] = {
        {"unit circle, counter-clockwise", {1, 0}, {0, 1}, {-1, 0}, 1.0f},
        {"unit circle, clockwise", {-1, 0}, {0, 1}, {1, 0}, -1.0f},
        {"radius 2", {2, 0}, {0, 2}, {-2, 0}, 0.5f},
        {"collinear", {0, 0}, {1, 1}, {3, 3}, 0.0f},
        {"short leg", {0, 0}, {5e-6f, 0}, {1, 1}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SignedCurvature2D(c.a, c.b, c.c), c.want, 1e-5f);
    }
}

TEST(Geometry2DTest, SpreadPivotAndAngle)
{
    const Vec2 p1(0, 0);
    const Vec2 p2(10, 0);
    const float opening = std::acos(0.995f) * kDegrees;

    EXPECT_TRUE(Near(ExternalSimilitudeCentre2D(p1, p2, 2, 1), {20, 0}));
    EXPECT_NEAR(SpreadAngle2D(p1, p2, 2, 1), opening, 1e-3f);
    EXPECT_TRUE(Near(ExternalSimilitudeCentre2D(p1, p2, 1, 2), {-10, 0}));
    EXPECT_NEAR(SpreadAngle2D(p1, p2, 1, 2), opening, 1e-3f);

    // Equal amounts spread in parallel: no pivot, no opening.
    EXPECT_EQ(ExternalSimilitudeCentre2D(p1, p2, 3, 3), p1);
    EXPECT_EQ(SpreadAngle2D(p1, p2, 3, 3), 0.0f);
    EXPECT_EQ(SpreadAngle2D(p1, p2, 3, 3 + 5e-6f), 0.0f);

    // Coincident points keep the angle finite.
    EXPECT_TRUE(std::isfinite(SpreadAngle2D(p1, p1, 2, 1)));
}

// --- Constructions ------------------------------------------------------------------

TEST(Geometry2DTest, NormalsApexAndReflections)
{
    EXPECT_TRUE(Near(SegmentNormal2D({0, 0}, {2, 0}), {0, -1}));
    EXPECT_TRUE(Near(SegmentNormal2D({1, 1}, {1, 1}), {1, 0}));

    EXPECT_TRUE(Near(PointOnEquilateralTriangle2D({0, 0}, {2, 0}, {0, 0, 1}), {1, std::sqrt(3.0f)}));
    EXPECT_TRUE(Near(PointOnEquilateralTriangle2D({0, 0}, {2, 0}, {0.5f, 0.5f, 0}), {1, 0}));

    const Mat3 across = ReflectionAcrossLine2D(1, 0, -2);  // x = 2
    EXPECT_TRUE(Near(across.TransformPoint({3, 5}), {1, 5}));
    EXPECT_EQ(across.m[2], 0.0f);
    EXPECT_EQ(across.m[8], 1.0f);

    const Mat3 through = ReflectionThroughPoints2D({0, 1}, {1, 2});  // y = x + 1
    EXPECT_TRUE(Near(through.TransformPoint({1, 0}), {-1, 2}));
    EXPECT_TRUE(Near(through.TransformPoint({0, 1}), {0, 1}));
    EXPECT_TRUE(Near(through.TransformPoint({1, 2}), {1, 2}));
}

TEST(Geometry2DTest, SquareAcuteCorner2D)
{
    EXPECT_TRUE(Near(SquareAcuteCorner2D({0, 0}, {4, 1}, {1, 4}), {1, 1}));
    EXPECT_TRUE(Near(SquareAcuteCorner2D({0, 0}, {4, 0}, {0, 4}), {0, 0}));  // already square
    EXPECT_EQ(SquareAcuteCorner2D({0, 0}, {1, 0}, {-1, 0.1f}), Vec2(0, 0));   // obtuse
}

TEST(Geometry2DTest, CircleSegmentParameter2DCases)
{
    const float e0 = std::sqrt(34.0f);
    const float e1 = std::sqrt(13.0f);
    const float m1 = std::sqrt(73.0f);
    const float m2 = std::sqrt(25.0025f);
    const float far = std::sqrt(185.0f);
    const struct
    {
        const char* name;
        Vec2 p;
        Vec2 a;
        Vec2 b;
        float x;
        float want;
    } cases[] = {
        {"foot inside, inside the foot distance", {5, 3}, {0, 0}, {10, 0}, 2, -1},
        {"foot inside, on the foot distance", {5, 3}, {0, 0}, {10, 0}, 3, -1},
        {"foot inside, towards A", {5, 3}, {0, 0}, {10, 0}, 4, (4 - e0) / (3 - e0) * 0.5f},
        {"foot inside, beyond both ends", {5, 3}, {0, 0}, {10, 0}, 6, -1},
        {"foot inside, towards B", {2, 3}, {0, 0}, {10, 0}, 5, 0.2f + 2 / (m1 - 3) * 0.8f},
        {"foot inside, near A", {2, 3}, {0, 0}, {10, 0}, 3.3f, (3.3f - e1) / (3 - e1) * 0.2f},
        {"centre on the segment", {5, 0.05f}, {0, 0}, {10, 0}, 2, 0.5f + 2 / m2 * 0.5f},
        {"centre on the segment, too far", {5, 0.05f}, {0, 0}, {10, 0}, 6, -1},
        {"foot at A, at A", {-3, 4}, {0, 0}, {10, 0}, 5, 0},
        {"foot at A, between", {-3, 4}, {0, 0}, {10, 0}, 9, 4 / (far - 5)},
        {"foot at A, at B", {-3, 4}, {0, 0}, {10, 0}, far, 1},
        {"foot at A, too short", {-3, 4}, {0, 0}, {10, 0}, 4, -1},
        {"foot at A, too long", {-3, 4}, {0, 0}, {10, 0}, 20, -1},
        {"foot at B, at B", {13, 4}, {0, 0}, {10, 0}, 5, 1},
        {"foot at B, between", {13, 4}, {0, 0}, {10, 0}, 9, (9 - far) / (5 - far)},
        {"foot at B, at A", {13, 4}, {0, 0}, {10, 0}, far, 0},
        {"foot at B, too short", {13, 4}, {0, 0}, {10, 0}, 4, -1},
        {"point segment, on the circle", {3, 4}, {0, 0}, {0, 0}, 5, 0},
        {"point segment, off the circle", {3, 4}, {0, 0}, {0, 0}, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CircleSegmentParameter2D(c.p, c.a, c.b, c.x), c.want, 1e-5f);
    }
}

TEST(Geometry2DTest, CutLoopAtSelfIntersection2D)
{
    const Vec2 x(10.0f - 5.0f * 2.0f / 3.0f, 0.0f);
    const struct
    {
        const char* name;
        std::vector<Vec2> polyline;
        bool crossing;
        std::vector<Vec2> loop;
    } cases[] = {
        {"crossing the first segment", {{0, 0}, {10, 0}, {10, 10}, {5, -5}}, true, {x, {10, 0}, {10, 10}}},
        // The closing edge always touches the first segment at the first
        // point; that must not hide a real crossing further on.
        {"crossing a later segment", {{-10, 0}, {0, 0}, {10, 0}, {10, 10}, {5, -5}}, true, {x, {10, 0}, {10, 10}}},
        {"no crossing, short steps dropped", {{0, 0}, {0.3f, 0}, {10, 0}, {10, 10}, {0, 10}}, false,
         {{0.3f, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"last point always kept", {{0, 0}, {10, 0}, {10, 10}, {10, 10.2f}}, false, {{0, 0}, {10, 0}, {10, 10.2f}}},
        {"no points", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> loop = {{-7, -7}};
        EXPECT_EQ(CutLoopAtSelfIntersection2D(c.polyline, loop), c.crossing);
        EXPECT_TRUE(SamePoints(loop, c.loop));
    }
}

// --- Barycentric weights and containment -------------------------------------------

TEST(Geometry2DTest, ComputeBarycentric2DCases)
{
    const struct
    {
        const char* name;
        Vec2 p0, p1, p2, q;
        bool ok;
        Vec3 want;
    } cases[] = {
        {"inside", {0, 0}, {4, 0}, {0, 4}, {1, 2}, true, {0.25f, 0.25f, 0.5f}},
        {"outside gives negative weights", {0, 0}, {4, 0}, {0, 4}, {-1, 1}, true, {1, -0.25f, 0.25f}},
        {"corner", {1, 1}, {5, 2}, {2, 6}, {5, 2}, true, {0, 1, 0}},
        {"zero edge", {0, 0}, {0, 0}, {0, 4}, {1, 1}, false, {1, 0, 0}},
        {"edges 0.005 rad apart", {0, 0}, {1, 0}, {1, 0.005f}, {0.5f, 0.001f}, false, {1, 0, 0}},
        {"edges 0.0102 rad apart", {0, 0}, {1, 0}, {1, 0.0102f}, {1, 0}, true, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 w(-7, -7, -7);
        EXPECT_EQ(ComputeBarycentric2D(c.p0, c.p1, c.p2, c.q, w), c.ok);
        EXPECT_TRUE(Near(w, c.want, 1e-4f));
    }
}

TEST(Geometry2DTest, BarycentricClampsAndWeightPairs)
{
    const Vec2 p0(0, 0);
    const Vec2 p1(4, 0);
    const Vec2 p2(0, 4);
    Vec3 w;
    ASSERT_TRUE(ComputeBarycentricClamped2D(p0, p1, p2, {-0.0001f, 2}, 1e-3f, w));
    EXPECT_EQ(w.y, 0.0f);
    ASSERT_TRUE(ComputeBarycentricClamped2D(p0, p1, p2, {-0.1f, 2}, 1e-3f, w));
    EXPECT_LT(w.y, 0.0f);  // beyond the tolerance

    Vec2 pair(-7, -7);
    EXPECT_FALSE(ComputeBarycentricWeights2D(p0, p0, p2, {1, 1}, 1e-3f, pair));
    EXPECT_EQ(pair, Vec2(1, 0));
    ASSERT_TRUE(ComputeBarycentricWeights2D(p0, p1, p2, {1, 2}, 1e-3f, pair));
    EXPECT_TRUE(Near(pair, {0.25f, 0.5f}));

    pair = Vec2(0.5004f, 0.5004f);
    ClampBarycentricWeights2D(1e-3f, pair);
    EXPECT_TRUE(Near(pair, {0.5f, 0.5f}, 2e-5f));

    ASSERT_TRUE(ComputeBarycentricEquilateral2D({0, 0}, {2, 0}, {1, std::sqrt(3.0f)}, w));
    EXPECT_TRUE(Near(w, {0, 0, 1}, 1e-5f));
    ASSERT_TRUE(ComputeBarycentricEquilateral2D({0, 0}, {2, 0}, {1, std::sqrt(3.0f) / 3}, w));
    EXPECT_TRUE(Near(w, {1.0f / 3, 1.0f / 3, 1.0f / 3}, 1e-5f));
}

TEST(Geometry2DTest, IsPointInPolygon2DCases)
{
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> notched = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    const struct
    {
        const char* name;
        const std::vector<Vec2>* polygon;
        Vec2 p;
        bool inside;
    } cases[] = {
        {"centre", &square, {5, 5}, true},
        {"2 to the right", &square, {12, 5}, false},
        {"2 to the left", &square, {-2, 5}, false},
        {"2 above", &square, {5, 12}, false},
        {"at a vertex height, inside", &square, {5, 1e-6f}, true},
        {"at a vertex height, outside", &square, {5, -1e-6f}, false},
        {"in the notch", &notched, {5, 5}, false},
        {"in the notch at a vertex height", &notched, {5, 3 + 5e-6f}, false},
        {"below the notch", &notched, {5, 2}, true},
        {"beside the notch", &notched, {1.5f, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPointInPolygon2D(*c.polygon, c.p), c.inside);
    }
    EXPECT_FALSE(IsPointInPolygon2D({}, {0, 0}));
}

TEST(Geometry2DTest, EdgeCrossingTestsAndTheirAmbiguityFlags)
{
    bool ambiguous = false;
    EXPECT_TRUE(EdgeCrossesHorizontalRay2D({0, -1}, {0, 1}, {1, 0}, ambiguous));
    EXPECT_FALSE(ambiguous);
    EXPECT_FALSE(EdgeCrossesHorizontalRay2D({0, -1}, {0, 1}, {-1, 0}, ambiguous));
    EXPECT_FALSE(EdgeCrossesHorizontalRay2D({0, 5e-6f}, {0, 1}, {1, 0}, ambiguous));
    EXPECT_TRUE(ambiguous);
    EXPECT_TRUE(EdgeCrossesHorizontalRay2D({0, -1}, {0, 1}, {1, 0}, ambiguous));
    EXPECT_TRUE(ambiguous);  // never cleared

    ambiguous = false;
    EXPECT_TRUE(EdgeCrossesVerticalRay2D({-1, 0}, {1, 0}, {0, 1}, ambiguous));
    EXPECT_FALSE(EdgeCrossesVerticalRay2D({-1, 0}, {1, 0}, {0, -1}, ambiguous));
    EXPECT_FALSE(EdgeCrossesVerticalRay2D({5e-6f, 0}, {1, 0}, {0, 1}, ambiguous));
    EXPECT_FALSE(ambiguous);  // only an exactly equal x counts
    EXPECT_TRUE(EdgeCrossesVerticalRay2D({0, 0}, {1, 0}, {0, 1}, ambiguous));
    EXPECT_TRUE(ambiguous);
}

TEST(Geometry2DTest, TrianglesOverlap2DCases)
{
    using Triangle = std::array<Vec2, 3>;
    const Triangle base = {Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)};
    const struct
    {
        const char* name;
        Triangle other;
        bool overlap;
    } cases[] = {
        {"overlapping", {Vec2(1, 1), Vec2(5, 1), Vec2(1, 5)}, true},
        {"disjoint", {Vec2(10, 10), Vec2(12, 10), Vec2(10, 12)}, false},
        {"sharing an edge", {Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)}, false},
        {"sharing an edge, pushed in by 0.2", {Vec2(3.8f, -0.2f), Vec2(3.8f, 3.8f), Vec2(-0.2f, 3.8f)}, true},
        {"contained", {Vec2(0.5f, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 1)}, true},
        {"touching at a corner", {Vec2(4, 0), Vec2(6, 0), Vec2(6, 2)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Triangle reversedBase = {base[2], base[1], base[0]};
        const Triangle reversedOther = {c.other[2], c.other[1], c.other[0]};
        EXPECT_EQ(TrianglesOverlap2D(base, c.other), c.overlap);
        EXPECT_EQ(TrianglesOverlap2D(c.other, base), c.overlap);
        EXPECT_EQ(TrianglesOverlap2D(reversedBase, reversedOther), c.overlap);  // clockwise
    }
}

} // namespace
} // namespace Tessaro
