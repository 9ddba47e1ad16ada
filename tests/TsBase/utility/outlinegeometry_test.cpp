#include "utility/outlinegeometry.h"

#include "scenegraph/geometry/geometry2d.h"

#include "TsBase/utility/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

constexpr float kNaN = Test::kOutlineNaN;
constexpr float kPiF = Test::kOutlinePi;
using Test::ExpectNearVec2;

// --- Drawn shapes ----------------------------------------------------------------

TEST(OutlineGeometryTest, CirclePointsCountByRadiusWithFourCorners)
{
    const struct
    {
        float radius;
        int count;
    } cases[] = {{0.0f, 12}, {4.9f, 12}, {5.0f, 16}, {9.99f, 16}, {10.0f, 20}, {250.0f, 20}};
    for (const auto& c : cases) {
        std::vector<Vec2> points;
        std::vector<int> kinds;
        MakeCirclePoints(Vec2(3.0f, -2.0f), c.radius, points, kinds);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.count)) << "radius " << c.radius;
        ASSERT_EQ(kinds.size(), points.size());
        int corners = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(Distance2D(points[i], Vec2(3.0f, -2.0f)), c.radius, 1e-3f);
            corners += kinds[i] == kOutlineCorner ? 1 : 0;
            EXPECT_TRUE(kinds[i] == kOutlineCorner || kinds[i] == kOutlineCurvePoint);
        }
        EXPECT_EQ(corners, 4) << "radius " << c.radius;
        ExpectNearVec2(points.front(), Vec2(3.0f, -2.0f + c.radius));
        // Counter-clockwise: the next point lies to the left of the top.
        EXPECT_LT(points[1].x, 3.0f + 1e-4f);
    }
}

TEST(OutlineGeometryTest, CircleDraggedFromCornerFillsTheSquareTowardsTheEnd)
{
    std::vector<Vec2> points;
    std::vector<int> kinds;
    const float step = MakeCirclePointsFromDrag(Vec2(0.0f, 0.0f), Vec2(10.0f, 4.0f), points, kinds, true, false);
    ASSERT_EQ(points.size(), 16u);
    EXPECT_NEAR(step, 2.0f * kPiF / 16.0f, 1e-6f);
    for (const Vec2& p : points) {
        EXPECT_NEAR(Distance2D(p, Vec2(5.0f, 5.0f)), 5.0f, 1e-4f);
    }
    ExpectNearVec2(points.front(), Vec2(5.0f, 10.0f));

    // Dragging towards negative x and y grows the square the other way.
    points.clear();
    kinds.clear();
    MakeCirclePointsFromDrag(Vec2(0.0f, 0.0f), Vec2(-4.0f, -12.0f), points, kinds, true, false);
    ASSERT_EQ(points.size(), 16u);
    ExpectNearVec2(points.front(), Vec2(-6.0f, 0.0f));
}

TEST(OutlineGeometryTest, EllipseDraggedFromCentreUsesTheDragAsRadii)
{
    std::vector<Vec2> points;
    std::vector<int> kinds;
    MakeCirclePointsFromDrag(Vec2(1.0f, 1.0f), Vec2(7.0f, 4.0f), points, kinds, false, true);
    ASSERT_EQ(points.size(), 16u); // |d| = 6.7
    ExpectNearVec2(points[0], Vec2(1.0f, 4.0f));
    ExpectNearVec2(points[4], Vec2(-5.0f, 1.0f));
    ExpectNearVec2(points[8], Vec2(1.0f, -2.0f));
    EXPECT_EQ(kinds[0], kOutlineCorner);
    EXPECT_EQ(kinds[1], kOutlineCurvePoint);
    EXPECT_EQ(kinds[4], kOutlineCorner);

    // A drag that does not move still gives the 12 points of a dot.
    points.clear();
    kinds.clear();
    MakeCirclePointsFromDrag(Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), points, kinds, false, false);
    EXPECT_EQ(points.size(), 12u);
}

TEST(OutlineGeometryTest, RectanglesFromDrags)
{
    const struct
    {
        Vec2 start;
        Vec2 end;
        bool square;
        bool fromCenter;
        std::vector<Vec2> expected;
    } cases[] = {
        {{0, 0}, {10, 4}, false, false, {{0, 0}, {0, 4}, {10, 4}, {10, 0}}},
        {{0, 0}, {10, -4}, true, false, {{0, 0}, {0, -10}, {10, -10}, {10, 0}}},
        {{0, 0}, {-3, 8}, true, false, {{0, 0}, {0, 8}, {-8, 8}, {-8, 0}}},
        {{0, 0}, {2, 3}, false, true, {{-2, -3}, {-2, 3}, {2, 3}, {2, -3}}},
        {{0, 0}, {2, 3}, true, true, {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}}},
        {{5, 5}, {5, 5}, true, false, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}},
    };
    for (const auto& c : cases) {
        std::vector<Vec2> points;
        MakeRectanglePoints(c.start, c.end, points, c.square, c.fromCenter);
        ASSERT_EQ(points.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            ExpectNearVec2(points[i], c.expected[i]);
        }
    }
}

TEST(OutlineGeometryTest, FinishOutlinePoints)
{
    const struct
    {
        const char* name;
        std::vector<Vec2> points;
        std::vector<int> kinds;
        std::size_t lists;
        bool closedIn;
        std::size_t countOut;
        std::size_t listsOut;
        bool closedOut;
        std::vector<int> kindsOut;
    } cases[] = {
        {"end repeats start", {{0, 0}, {10, 0}, {10, 10}, {0.03f, 0.04f}}, {2, 2, 2, 2}, 4, false, 3, 3, true,
            {0, 2, 2}},
        {"end is a Bezier control", {{0, 0}, {10, 0}, {10, 10}, {0.03f, 0.04f}}, {0, 0, 0, 3}, 4, false, 4, 4, true,
            {0, 0, 0, 3}},
        {"lists of another count stay", {{0, 0}, {10, 0}, {0, 0}}, {2, 2, 2}, 1, false, 2, 1, true, {0, 2}},
        {"open outline ends in a corner", {{0, 0}, {10, 0}, {10, 10}}, {2, 2, 2}, 0, false, 3, 0, false, {0, 2, 0}},
        {"already closed keeps its end", {{0, 0}, {10, 0}, {10, 10}}, {2, 2, 2}, 0, true, 3, 0, true, {0, 2, 2}},
        {"single point stays", {{4, 4}}, {2}, 1, false, 1, 1, false, {0}},
        {"no kinds: nothing", {{0, 0}, {0, 0}}, {}, 0, false, 2, 0, false, {}},
        {"not a number never closes", {{kNaN, 0}, {10, 0}, {kNaN, 0}}, {2, 2, 2}, 0, false, 3, 0, false, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        std::vector<Vec2> points = c.points;
        std::vector<int> kinds = c.kinds;
        std::vector<std::vector<Vec2>> lists(c.lists, std::vector<Vec2> {Vec2(1, 1)});
        bool closed = c.closedIn;
        FinishOutlinePoints(points, kinds, lists, closed);
        EXPECT_EQ(points.size(), c.countOut) << c.name;
        EXPECT_EQ(lists.size(), c.listsOut) << c.name;
        EXPECT_EQ(closed, c.closedOut) << c.name;
        EXPECT_EQ(kinds, c.kindsOut) << c.name;
    }

    std::vector<Vec2> none;
    std::vector<int> noKinds;
    std::vector<std::vector<Vec2>> noLists;
    bool closed = false;
    FinishOutlinePoints(none, noKinds, noLists, closed);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(closed);
}

// --- Resampling -------------------------------------------------------------------

TEST(OutlineGeometryTest, ResampleStraightRunByDensity)
{
    const std::vector<Vec2> points {{0, 0}, {10, 0}, {25, 0}};
    const std::vector<int> kinds {0, 2, 0};
    const struct
    {
        float density;
        std::vector<Vec2> expected;
    } cases[] = {
        {1.0f, {{0, 0}, {25, 0}}}, {0.0f, {{0, 0}, {25, 0}}}, // clamped to 1
        {kNaN, {{0, 0}, {25, 0}}}, {100.0f, {{0, 0}, {8.3333f, 0}, {16.6667f, 0}, {25, 0}}},
        {1000.0f, {{0, 0}, {8.3333f, 0}, {16.6667f, 0}, {25, 0}}}, // clamped to 100
    };
    for (const auto& c : cases) {
        std::vector<Vec2> result;
        std::vector<int> resultKinds;
        ResampleOutlineByCurvature(points, kinds, result, resultKinds, c.density, false);
        ASSERT_EQ(result.size(), c.expected.size()) << "density " << c.density;
        for (std::size_t i = 0; i < result.size(); ++i) {
            ExpectNearVec2(result[i], c.expected[i], 1e-3f);
            const bool end = i == 0 || i + 1 == result.size();
            EXPECT_EQ(resultKinds[i], end ? kOutlineCorner : kOutlineCurvePoint);
        }
    }
}

TEST(OutlineGeometryTest, ResampleArcSpacesPointsEvenlyAndDropsNearCorners)
{
    // Half circle of radius 10 from (10, 0) to (-10, 0): mean radius 10, arc
    // length about 31.4; density 2 gives ceil(31.4 / 5) = 7 parts.
    std::vector<Vec2> points;
    std::vector<int> kinds;
    for (int i = 0; i <= 36; ++i) {
        const float a = kPiF * static_cast<float>(i) / 36.0f;
        points.emplace_back(10.0f * std::cos(a), 10.0f * std::sin(a));
        kinds.push_back(i == 0 || i == 36 ? kOutlineCorner : kOutlineCurvePoint);
    }
    // A corner 0.05 after the last one is dropped.
    points.emplace_back(-10.0f, -0.05f);
    kinds.push_back(kOutlineCorner);
    std::vector<Vec2> result;
    std::vector<int> resultKinds;
    ResampleOutlineByCurvature(points, kinds, result, resultKinds, 2.0f, false);
    ASSERT_EQ(result.size(), 8u);
    for (std::size_t i = 1; i + 1 < result.size(); ++i) {
        EXPECT_NEAR(result[i].Length(), 10.0f, 0.05f);
        EXPECT_NEAR(Distance2D(result[i], result[i - 1]), Distance2D(result[i + 1], result[i]), 0.05f);
    }
    ExpectNearVec2(result.back(), Vec2(-10, 0), 1e-3f);
}

TEST(OutlineGeometryTest, ResampleClosedOutlineDropsTheClosingCopy)
{
    const std::vector<Vec2> triangle {{0, 0}, {10, 0}, {0, 10}};
    const std::vector<int> kinds {0, 0, 0};
    std::vector<Vec2> result {{99, 99}};
    std::vector<int> resultKinds {0};
    ResampleOutlineByCurvature(triangle, kinds, result, resultKinds, 1.0f, true);
    ASSERT_EQ(result.size(), 4u); // appended after what was there
    ExpectNearVec2(result[1], Vec2(0, 0));
    ExpectNearVec2(result[2], Vec2(10, 0));
    ExpectNearVec2(result[3], Vec2(0, 10));
}

TEST(OutlineGeometryTest, ResampleSurvivesDegenerateInput)
{
    std::vector<Vec2> result;
    std::vector<int> resultKinds;
    ResampleOutlineByCurvature({}, {}, result, resultKinds, 10.0f, true);
    ResampleOutlineByCurvature({{1, 1}, {2, 2}}, {0}, result, resultKinds, 10.0f, true);
    EXPECT_TRUE(result.empty());

    ResampleOutlineByCurvature({{1, 1}}, {0}, result, resultKinds, 10.0f, true);
    EXPECT_EQ(result.size(), 1u);

    result.clear();
    resultKinds.clear();
    ResampleOutlineByCurvature({{0, 0}, {kNaN, 1}, {2, 2}, {3, 0}}, {0, 2, 2, 0}, result, resultKinds, 100.0f, false);
    EXPECT_EQ(result.size(), resultKinds.size());
    EXPECT_LE(result.size(), 3u);

    // A zig-zag of 0.1 mm legs has a tiny radius: the run is capped instead
    // of flooding memory.
    std::vector<Vec2> zigzag {{0, 0}};
    std::vector<int> zigKinds {0};
    for (int i = 1; i < 200; ++i) {
        zigzag.emplace_back(static_cast<float>(i) * 0.05f, (i % 2) * 0.1f);
        zigKinds.push_back(kOutlineCurvePoint);
    }
    zigzag.emplace_back(5000.0f, 0.0f);
    zigKinds.push_back(kOutlineCorner);
    result.clear();
    resultKinds.clear();
    ResampleOutlineByCurvature(zigzag, zigKinds, result, resultKinds, 100.0f, false);
    EXPECT_LE(result.size(), static_cast<std::size_t>(kMaxResampledRunParts) + 1);
    ExpectNearVec2(result.back(), Vec2(5000, 0), 1e-2f);
}

// --- 3D helpers -------------------------------------------------------------------

TEST(OutlineGeometryTest, HullMeshOfACubeIsTwelveTriangles)
{
    std::vector<float> xyz;
    for (int i = 0; i < 8; ++i) {
        xyz.insert(xyz.end(), {float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    }
    // An inner point is not on the hull.
    xyz.insert(xyz.end(), {0.5f, 0.5f, 0.5f});
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    MakeHullMesh(9, xyz.data(), vertices, indices);
    EXPECT_EQ(vertices.size(), 8u);
    ASSERT_EQ(indices.size(), 36u);
    std::set<std::uint32_t> used(indices.begin(), indices.end());
    EXPECT_EQ(used.size(), 8u);
    // The triangles enclose the cube: signed volume 1.
    float volume = 0.0f;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const Vec3& a = vertices[indices[t]];
        const Vec3& b = vertices[indices[t + 1]];
        const Vec3& c = vertices[indices[t + 2]];
        EXPECT_TRUE(indices[t] != indices[t + 1] && indices[t + 1] != indices[t + 2] && indices[t] != indices[t + 2]);
        volume += Dot(a, Cross(b, c)) / 6.0f;
    }
    EXPECT_NEAR(std::abs(volume), 1.0f, 1e-4f);

    // Outputs are replaced, not appended to.
    MakeHullMesh(9, xyz.data(), vertices, indices);
    EXPECT_EQ(vertices.size(), 8u);
    EXPECT_EQ(indices.size(), 36u);
}

TEST(OutlineGeometryTest, HullMeshOfDegenerateCloudsIsConsistent)
{
    const struct
    {
        const char* name;
        std::vector<float> xyz;
    } cases[] = {
        {"none", {}},
        {"one", {1, 2, 3}},
        {"two", {0, 0, 0, 1, 0, 0}},
        {"coincident", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"collinear", {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}},
        {"planar", {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}},
        {"not a number", {0, 0, 0, 1, 0, 0, kNaN, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<Vec3> vertices {Vec3(9, 9, 9)};
        std::vector<std::uint32_t> indices {7, 7, 7};
        MakeHullMesh(c.xyz.size() / 3, c.xyz.empty() ? nullptr : c.xyz.data(), vertices, indices);
        EXPECT_EQ(indices.size() % 3, 0u) << c.name;
        for (const std::uint32_t index : indices) {
            EXPECT_LT(index, vertices.size()) << c.name;
        }
    }
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    MakeHullMesh(5, nullptr, vertices, indices);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(indices.empty());
}

TEST(OutlineGeometryTest, ExtendBoundingBoxPerAxis)
{
    Vec3 min(0, 0, 0);
    Vec3 max(1, 1, 1);
    ExtendBoundingBox(Vec3(-2, 0.5f, 3), min, max);
    EXPECT_EQ(min, Vec3(-2, 0, 0));
    EXPECT_EQ(max, Vec3(1, 1, 3));
    ExtendBoundingBox(Vec3(kNaN, 5, kNaN), min, max);
    EXPECT_EQ(min, Vec3(-2, 0, 0));
    EXPECT_EQ(max, Vec3(1, 5, 3));
}

TEST(OutlineGeometryTest, SegmentsTouch)
{
    const struct
    {
        const char* name;
        Vec2 a, b, c, d;
        bool expected;
    } cases[] = {
        {"joined and folding back", {0, 0}, {10, 0}, {10, 0}, {-5, 0}, true},
        {"joined and going on", {0, 0}, {10, 0}, {10.05f, 0}, {20, 0}, false},
        {"joined at the other ends, c on ab", {0, 0}, {10, 0}, {5, 0}, {0, 0.05f}, true},
        {"joined at the other ends, c off ab", {0, 0}, {10, 0}, {5, 5}, {0, 0}, false},
        {"apart, a on cd", {5, 0.05f}, {5, 10}, {0, 0}, {10, 0}, true},
        {"apart, c on ab", {0, 0}, {10, 0}, {5, 0.05f}, {5, 10}, true},
        {"apart and crossing only", {0, -5}, {0, 5}, {-5, 0}, {5, 0}, false},
        {"far apart", {0, 0}, {1, 0}, {0, 5}, {1, 5}, false},
        {"not a number", {kNaN, 0}, {1, 0}, {0, 0}, {1, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentsTouch(c.a, c.b, c.c, c.d), c.expected) << c.name;
    }
}

TEST(OutlineGeometryTest, ExtractRotationMatrixDropsScaleAndTranslation)
{
    // Rotation of 90 degrees about z, scaled by (2, 3, 4), moved by (5, 6, 7).
    Mat4 m;
    m.m[0] = 0;
    m.m[1] = 2;
    m.m[4] = -3;
    m.m[5] = 0;
    m.m[10] = 4;
    m.m[12] = 5;
    m.m[13] = 6;
    m.m[14] = 7;
    const Mat4 r = ExtractRotationMatrix(m);
    const float expected[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(r.m[i], expected[i], 1e-5f) << "element " << i;
    }

    // An axis of zero length has no rotation: identity.
    Mat4 flat;
    flat.m[10] = 0;
    flat.m[12] = 3;
    const Mat4 identity;
    const Mat4 fallback = ExtractRotationMatrix(flat);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(fallback.m[i], identity.m[i]) << "element " << i;
    }
    Mat4 broken;
    broken.m[0] = kNaN;
    EXPECT_EQ(ExtractRotationMatrix(broken).m[0], 1.0f);
}

TEST(OutlineGeometryTest, MirroringAxisMappings)
{
    const struct
    {
        int x, y, z;
        bool ix, iy, iz;
        bool expected;
    } cases[] = {
        {0, 1, 2, false, false, false, false},
        {0, 2, 1, false, false, false, true},
        {1, 0, 2, false, false, false, true},
        {1, 2, 0, false, false, false, false},
        {2, 0, 1, false, false, false, false},
        {2, 1, 0, false, false, false, true},
        {0, 1, 2, false, false, true, true},
        {0, 1, 2, true, true, false, false},
        {0, 1, 2, true, true, true, true},
        {0, 2, 1, true, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsMirroringAxisMapping(c.x, c.y, c.z, c.ix, c.iy, c.iz), c.expected)
            << c.x << c.y << c.z << " " << c.ix << c.iy << c.iz;
    }
}

} // namespace
} // namespace Tessaro
