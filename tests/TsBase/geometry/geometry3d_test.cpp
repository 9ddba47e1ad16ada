#include "scenegraph/geometry/geometry3d.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace Tessaro {

void PrintTo(const Vec3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

void PrintTo(const Vec2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace {

using Test::Near;

constexpr float kTol = 1e-5f;

const Vec3 kV0(0.0f, 0.0f, 0.0f);
const Vec3 kV1(1.0f, 0.0f, 0.0f);
const Vec3 kV2(0.0f, 1.0f, 0.0f);

// --- Barycentric clamps -------------------------------------------------------

struct ClampCase
{
    const char* name;
    float epsilon;
    Vec3 in;
    Vec3 want;
};

TEST(Geometry3DTest, ClampBarycentricToleranceSnapsOnlyInsideTheWindow)
{
    const ClampCase cases[] = {
        {"both snaps", 1e-3f, {1.0004f, 0.0f, -0.0004f}, {1.0f, 0.0f, 0.0f}},
        {"negative beyond tolerance", 1e-3f, {0.6f, 0.6f, -0.1f}, {0.6f, 0.6f, -0.1f}},
        {"slight excess divided", 1e-3f, {0.5004f, 0.5004f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {"lower bound is strict", 1e-3f, {-1e-3f, 0.5f, 0.501f}, {-1e-3f, 0.5f, 0.501f}},
        {"weight above one blocks the division", 1e-3f, {1.2f, -0.1995f, 0.0f}, {1.2f, -0.1995f, 0.0f}},
        {"sum beyond tolerance untouched", 1e-3f, {0.6f, 0.6f, 0.0f}, {0.6f, 0.6f, 0.0f}},
        {"inside untouched", 1e-3f, {0.2f, 0.3f, 0.5f}, {0.2f, 0.3f, 0.5f}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 w = c.in;
        ClampBarycentricTolerance(c.epsilon, w);
        // A division may leave a rounding excess, taken off with 1e-5.
        EXPECT_TRUE(Near(w, c.want, 2e-5f));
    }
}

TEST(Geometry3DTest, ClampBarycentricForcesWeightsIntoTheTriangle)
{
    const ClampCase cases[] = {
        {"inside with a small sum", 0.0f, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}},
        {"w0 negative", 0.0f, {-1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.5f}},
        {"w0 and w1 negative", 0.0f, {-1.0f, -1.0f, 0.5f}, {0.0f, 0.0f, 1.0f}},
        {"w0 and w2 negative", 0.0f, {-1.0f, 0.5f, -1.0f}, {0.0f, 1.0f, 0.0f}},
        {"w1 and w2 negative", 0.0f, {0.5f, -1.0f, -1.0f}, {1.0f, 0.0f, 0.0f}},
        {"w1 negative", 0.0f, {0.3f, -0.2f, 0.9f}, {0.25f, 0.0f, 0.75f}},
        {"w2 negative", 0.0f, {0.6f, 0.6f, -0.2f}, {0.5f, 0.5f, 0.0f}},
        {"excess off the largest, tie to w0", 0.0f, {0.5f, 0.5f, 0.1f}, {0.39999f, 0.5f, 0.1f}},
        {"excess off w2", 0.0f, {0.1f, 0.2f, 0.8f}, {0.1f, 0.2f, 0.69999f}},
        {"other two zero share evenly", 0.0f, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.5f}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 w = c.in;
        ClampBarycentric(w);
        EXPECT_TRUE(Near(w, c.want, 2e-5f));
    }
}

TEST(Geometry3DTest, ClampBarycentricNeverLeavesANegativeWeight)
{
    // Taking an excess of 0.8 off the largest weight would make it negative.
    Vec3 w(0.6f, 0.6f, 0.6f);
    ClampBarycentric(w);
    EXPECT_GE(w.x, 0.0f);
    EXPECT_GE(w.y, 0.0f);
    EXPECT_GE(w.z, 0.0f);
    EXPECT_LE(w.x + w.y + w.z, 1.0f);
    EXPECT_NEAR(w.y, 1.0f / 3.0f, 1e-6f);
}

// --- Ray and triangle ---------------------------------------------------------

struct RayCase
{
    const char* name;
    Vec3 origin;
    Vec3 direction;
    bool hit;
    Vec2 weights;
    float t;
};

TEST(Geometry3DTest, IntersectRayTriangleBoundaryParallelAndBehind)
{
    const Vec3 down(0.0f, 0.0f, -1.0f);
    const RayCase cases[] = {
        {"inside", {0.25f, 0.25f, 1.0f}, down, true, {0.25f, 0.25f}, 1.0f},
        {"on the long edge", {0.5f, 0.5f, 2.0f}, down, true, {0.5f, 0.5f}, 2.0f},
        {"on a corner", {1.0f, 0.0f, 1.0f}, down, true, {1.0f, 0.0f}, 1.0f},
        {"on the first edge", {0.5f, 0.0f, 1.0f}, down, true, {0.5f, 0.0f}, 1.0f},
        {"outside", {0.6f, 0.6f, 1.0f}, down, false, {}, 1.0f},
        {"behind the origin", {0.25f, 0.25f, -1.0f}, down, false, {}, -1.0f},
        {"slanted hit", {-1.0f, 0.25f, 2.5e-5f}, {1.0f, 0.0f, -2e-5f}, true, {0.25f, 0.25f}, 1.25f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 out(-7.0f, -7.0f, -7.0f);
        EXPECT_EQ(IntersectRayTriangle(kV0, kV1, kV2, c.origin, c.direction, out), c.hit);
        EXPECT_NEAR(out.z, c.t, 1e-5f);  // written once the plane is met
        if (c.hit) {
            EXPECT_TRUE(Near(Vec2(out.x, out.y), c.weights));
        } else {
            EXPECT_EQ(out.x, -7.0f);
        }
    }
}

TEST(Geometry3DTest, IntersectRayTriangleRefusesParallelRaysAndTinyTriangles)
{
    Vec3 out(-7.0f, -7.0f, -7.0f);
    // n·D = −1e-5 lies on the inclusive parallel bound.
    EXPECT_FALSE(IntersectRayTriangle(kV0, kV1, kV2, {-1.0f, 0.25f, 1.25e-5f}, {1.0f, 0.0f, -1e-5f}, out));
    EXPECT_EQ(out.z, -7.0f);

    // Doubled area 0.0099 is below 0.01; 0.011 is above.
    EXPECT_FALSE(IntersectRayTriangle(kV0, {0.1f, 0.0f, 0.0f}, {0.0f, 0.099f, 0.0f}, {0.02f, 0.02f, 1.0f},
                                      {0.0f, 0.0f, -1.0f}, out));
    EXPECT_TRUE(IntersectRayTriangle(kV0, {0.1f, 0.0f, 0.0f}, {0.0f, 0.11f, 0.0f}, {0.02f, 0.02f, 1.0f},
                                     {0.0f, 0.0f, -1.0f}, out));
}

TEST(Geometry3DTest, IntersectRayMeshTriangleReadsIndicesAndChecksBounds)
{
    const std::vector<float> positions = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const std::vector<std::uint32_t> indices = {0, 1, 2, 1, 3, 2};
    const Vec3 origin(0.75f, 0.75f, -1.0f);
    const Vec3 down(0.0f, 0.0f, -1.0f);
    Vec3 out;

    EXPECT_FALSE(IntersectRayMeshTriangle(positions, indices, 0, origin, down, out, true, 1e-5f));
    ASSERT_TRUE(IntersectRayMeshTriangle(positions, indices, 1, origin, down, out, true, 1e-5f));
    EXPECT_NEAR(out.z, -1.0f, 1e-6f);
    EXPECT_TRUE(Near(Vec2(out.x, out.y), {0.5f, 0.25f}));  // weights of corners 3 and 2
    EXPECT_FALSE(IntersectRayMeshTriangle(positions, indices, 1, origin, down, out, false, 1e-5f));

    EXPECT_FALSE(IntersectRayMeshTriangle(positions, indices, 2, origin, down, out, true, 1e-5f));
    const std::vector<std::uint32_t> broken = {0, 1, 9};
    EXPECT_FALSE(IntersectRayMeshTriangle(positions, broken, 0, origin, down, out, true, 1e-5f));
}

TEST(Geometry3DTest, IntersectRayTrianglePlaneIgnoresTheTriangleBounds)
{
    Vec3 hit;
    ASSERT_TRUE(IntersectRayTrianglePlane(kV0, kV1, kV2, {5.0f, 5.0f, 2.0f}, {0.0f, 0.0f, -2.0f}, false, hit));
    EXPECT_TRUE(Near(hit, {5.0f, 5.0f, 0.0f}));
    EXPECT_FALSE(IntersectRayTrianglePlane(kV0, kV1, kV2, {5.0f, 5.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, false, hit));
    ASSERT_TRUE(IntersectRayTrianglePlane(kV0, kV1, kV2, {5.0f, 5.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, true, hit));
    EXPECT_TRUE(Near(hit, {5.0f, 5.0f, 0.0f}));
    EXPECT_FALSE(IntersectRayTrianglePlane(kV0, kV1, kV2, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, true, hit));
}

// --- Plane and segment, plane and triangle ------------------------------------

struct PlaneSegmentCase
{
    const char* name;
    Vec3 a;
    Vec3 b;
    bool ok;
    float t;
    Vec3 point;
};

TEST(Geometry3DTest, IntersectPlaneSegmentSnapsNearTheEnds)
{
    const Vec3 n(0.0f, 0.0f, 1.0f);
    const PlaneSegmentCase cases[] = {
        {"middle", {0, 0, 1}, {2, 0, -1}, true, 0.5f, {1, 0, 0}},
        // The point stays the one at t = −0.05.
        {"just before A", {0, 0, 0.05f}, {1, 0, 1.05f}, true, 0.0f, {-0.05f, 0, 0}},
        {"just after B", {0, 0, -1.05f}, {1, 0, -0.05f}, true, 1.0f, {1.05f, 0, 0}},
        {"too far before A", {0, 0, 0.2f}, {1, 0, 1.2f}, false, -0.2f, {-0.2f, 0, 0}},
    };
    for (const PlaneSegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 point;
        float t = 99.0f;
        EXPECT_EQ(IntersectPlaneSegment(n, 0.0f, c.a, c.b, point, t), c.ok);
        EXPECT_NEAR(t, c.t, 1e-5f);
        EXPECT_TRUE(Near(point, c.point));
    }

    Vec3 point(7, 7, 7);
    float t = 99.0f;
    EXPECT_FALSE(IntersectPlaneSegment(n, 0.0f, {0, 0, 1}, {1, 0, 1}, point, t));
    EXPECT_EQ(t, 99.0f);
    EXPECT_EQ(point, Vec3(7, 7, 7));
}

struct PlaneTriangleCase
{
    const char* name;
    Vec3 normal;
    float d;
    int count;
    bool inPlane;
    Vec3 first;
    Vec3 second;
};

TEST(Geometry3DTest, IntersectPlaneTriangleCases)
{
    const float h = std::sqrt(0.5f);
    const PlaneTriangleCase cases[] = {
        {"triangle in the plane", {0, 0, 1}, 0.0f, 0, true, {}, {}},
        {"edge in the plane", {1, 0, 0}, 0.0f, 2, true, {0, 0, 1}, {1, 0, 0}},
        {"two edges cut", {1, 0, 0}, -0.5f, 2, false, {0.5f, 0.5f, 0}, {0, 0.5f, 0.5f}},
        {"corner and opposite edge", {h, -h, 0}, 0.0f, 2, false, {0, 0.5f, 0.5f}, {1, 0, 0}},
        {"touches one corner", {1, 0, 0}, -1.0f, 1, false, {0, 1, 0}, {0, 1, 0}},
        {"misses", {0, 0, 1}, -1.0f, 0, false, {}, {}},
    };
    for (const PlaneTriangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 first;
        Vec3 second;
        bool inPlane = !c.inPlane;
        EXPECT_EQ(IntersectPlaneTriangle(kV0, kV1, kV2, c.normal, c.d, first, second, inPlane), c.count);
        EXPECT_EQ(inPlane, c.inPlane);
        if (c.count > 0) {
            EXPECT_TRUE(Near(first, c.first));
            EXPECT_TRUE(Near(second, c.second));
        }
    }
}

// --- Distances and closest points ---------------------------------------------

TEST(Geometry3DTest, ClosestPointsOnLinesSegmentsAndRays)
{
    const Vec3 a(0, 0, 0);
    const Vec3 b(2, 0, 0);
    float t = 99.0f;

    EXPECT_TRUE(Near(ClosestPointOnLine3D(a, b, {3, 1, 0}, t), {3, 0, 0}));
    EXPECT_NEAR(t, 1.5f, 1e-6f);
    EXPECT_TRUE(Near(ClosestPointOnSegment3D(a, b, {3, 1, 0}, t), b));
    EXPECT_EQ(t, 1.0f);
    EXPECT_TRUE(Near(ClosestPointOnSegment3D(a, b, {-1, 1, 0}, t), a));
    EXPECT_EQ(t, 0.0f);
    EXPECT_TRUE(Near(ClosestPointOnSegment3D(a, b, {0.5f, 1, 3}, t), {0.5f, 0, 0}));
    EXPECT_NEAR(t, 0.25f, 1e-6f);

    EXPECT_FALSE(ProjectParameterOnSegment3D(a, b, {3, 1, 0}, t));
    EXPECT_NEAR(t, 1.5f, 1e-6f);
    EXPECT_TRUE(ProjectParameterOnSegment3D(a, b, {1, 5, 0}, t));
    EXPECT_NEAR(t, 0.5f, 1e-6f);

    // Shorter than 1e-6: A, and the projection refuses without writing t.
    t = 99.0f;
    EXPECT_EQ(ClosestPointOnLine3D(a, {5e-7f, 0, 0}, {3, 1, 0}, t), a);
    EXPECT_EQ(t, 0.0f);
    t = 99.0f;
    EXPECT_FALSE(ProjectParameterOnSegment3D(a, {5e-7f, 0, 0}, {0, 0, 0}, t));
    EXPECT_EQ(t, 99.0f);

    EXPECT_EQ(ClosestPointOnRay3D(a, {1, 0, 0}, {-2, 3, 0}), a);
    EXPECT_TRUE(Near(ClosestPointOnRay3D(a, {1, 0, 0}, {2, 3, 0}), {2, 0, 0}));

    EXPECT_NEAR(DistancePointToLine3D({2, 3, 4}, a, {1, 0, 0}, t), 5.0f, 1e-6f);
    EXPECT_NEAR(t, 2.0f, 1e-6f);
}

TEST(Geometry3DTest, ClosestPointsOfLinesParallelWithinTolerance)
{
    float t1 = 0.0f;
    float t2 = 0.0f;
    ASSERT_TRUE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {2, -3, 1}, {0, 1, 0}, t1, t2));
    EXPECT_NEAR(t1, 2.0f, 1e-6f);
    EXPECT_NEAR(t2, 3.0f, 1e-6f);

    EXPECT_FALSE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, t1, t2));
    EXPECT_EQ(t1, kNoDistance);
    EXPECT_EQ(t2, kNoDistance);

    // cos(0.004) > 0.99999 counts as parallel; cos(0.005) does not.
    EXPECT_FALSE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {std::cos(0.004f), std::sin(0.004f), 0},
                                        t1, t2));
    EXPECT_TRUE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {std::cos(0.005f), std::sin(0.005f), 0},
                                       t1, t2));
}

struct LineSegmentCase
{
    const char* name;
    Vec3 a;
    Vec3 b;
    float distance;
    float s;
    float t;
};

TEST(Geometry3DTest, DistanceLineToSegment3DCases)
{
    const LineSegmentCase cases[] = {
        {"crossing above", {1, 1, -1}, {1, 1, 1}, 1.0f, 1.0f, 0.5f},
        {"A nearest", {0, 1, 1}, {0, 1, 3}, std::sqrt(2.0f), 0.0f, 0.0f},
        {"B nearest", {0, 1, -3}, {0, 1, -1}, std::sqrt(2.0f), 0.0f, 1.0f},
        {"parallel takes B", {0, 1, 0}, {2, 1, 0}, 1.0f, 2.0f, 1.0f},
        {"point segment", {3, 2, 0}, {3, 2, 0}, 2.0f, 3.0f, 0.0f},
    };
    for (const LineSegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        float s = 99.0f;
        float t = 99.0f;
        EXPECT_NEAR(DistanceLineToSegment3D({0, 0, 0}, {1, 0, 0}, c.a, c.b, s, t), c.distance, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(t, c.t, 1e-5f);
    }
}

struct PointTriangleCase
{
    const char* name;
    Vec3 p;
    float distance;
    float s;
    float t;
};

TEST(Geometry3DTest, DistancePointToTriangle3DRegions)
{
    const Vec3 v0(0, 0, 0);
    const Vec3 v1(3, 0, 0);
    const Vec3 v2(0, 3, 0);
    const float third = 1.0f / 3.0f;
    const PointTriangleCase cases[] = {
        {"above the centroid", {1, 1, 5}, 5.0f, third, third},
        {"beyond V0", {-1, -1, 0}, std::sqrt(2.0f), 0.0f, 0.0f},
        {"beside edge V0 V2", {-1, 1, 0}, 1.0f, 0.0f, third},
        {"beyond V1", {5, -1, 0}, std::sqrt(5.0f), 1.0f, 0.0f},
        {"beside edge V0 V1", {1, -2, 0}, 2.0f, third, 0.0f},
        {"beyond edge V1 V2", {2, 2, 0}, std::sqrt(0.5f), 0.5f, 0.5f},
        {"beyond V2", {-1, 5, 0}, std::sqrt(5.0f), 0.0f, 1.0f},
    };
    for (const PointTriangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        float s = 99.0f;
        float t = 99.0f;
        EXPECT_NEAR(DistancePointToTriangle3D(v0, v1, v2, c.p, s, t), c.distance, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(t, c.t, 1e-5f);
    }

    float s = 99.0f;
    float t = 99.0f;
    EXPECT_EQ(DistancePointToTriangle3D(v0, v1, {6, 0, 0}, {1, 1, 1}, s, t), kNoDistance);
    EXPECT_EQ(DistancePointToTriangle3D(v0, {5e-7f, 0, 0}, v2, {1, 1, 1}, s, t), kNoDistance);
    EXPECT_EQ(s, 99.0f);
    EXPECT_EQ(t, 99.0f);
}

// --- Barycentric tests ----------------------------------------------------------

TEST(Geometry3DTest, BarycentricInTriangle3DProjectsAndRefusesDegenerateTriangles)
{
    const Vec3 v1(3, 0, 0);
    const Vec3 v2(0, 3, 0);
    Vec2 w;
    ASSERT_TRUE(BarycentricInTriangle3D(kV0, v1, v2, {1, 1, 7}, w));
    EXPECT_TRUE(Near(w, {1.0f / 3.0f, 1.0f / 3.0f}));
    EXPECT_TRUE(BarycentricInTriangle3D(kV0, v1, v2, {1.5f, 1.5f, 0}, w));  // on the edge
    EXPECT_FALSE(BarycentricInTriangle3D(kV0, v1, v2, {2, 2, 0}, w));
    EXPECT_FALSE(BarycentricInTriangle3D(kV0, v1, v2, {-0.1f, 1, 0}, w));

    EXPECT_FALSE(BarycentricInTriangleWithTolerance3D(kV0, v1, v2, {1, 1, 0.5f}, 0.4f, w));
    EXPECT_TRUE(BarycentricInTriangleWithTolerance3D(kV0, v1, v2, {1, 1, 0.5f}, 0.6f, w));

    const Vec2 before(-3, -3);
    w = before;
    EXPECT_FALSE(BarycentricInTriangle3D(kV0, {5e-7f, 0, 0}, v2, {0, 0, 0}, w));
    // Edges 0.005 rad apart: 1 − cos² < 1e-4.
    EXPECT_FALSE(BarycentricInTriangle3D(kV0, {1, 0, 0}, {1, 0.005f, 0}, {0.9f, 0.001f, 0}, w));
    EXPECT_EQ(w, before);
}

TEST(Geometry3DTest, IsTriangleWellShaped3D)
{
    EXPECT_TRUE(IsTriangleWellShaped3D(kV0, kV1, kV2));
    EXPECT_FALSE(IsTriangleWellShaped3D(kV0, kV0, kV2));
    EXPECT_FALSE(IsTriangleWellShaped3D(kV0, kV1, {2, 0, 0}));
    EXPECT_FALSE(IsTriangleWellShaped3D(kV0, kV1, {0.5f, 1e-7f, 0}));
}

// --- Triangle measures ----------------------------------------------------------

TEST(Geometry3DTest, TriangleMeasures)
{
    const Vec3 a(0, 0, 0);
    const Vec3 b(4, 0, 0);
    const Vec3 c(0, 3, 0);
    EXPECT_NEAR(TriangleArea3D(a, b, c), 6.0f, 1e-5f);
    EXPECT_NEAR(TriangleArea3D({1, 1, 1}, {5, 1, 1}, {1, 4, 1}), 6.0f, 1e-5f);  // off the origin
    EXPECT_NEAR(TrianglePerimeter3D(a, b, c), 12.0f, 1e-5f);

    Vec3 centre;
    EXPECT_NEAR(Circumcentre3D(a, b, c, centre), 2.5f, 1e-5f);
    EXPECT_TRUE(Near(centre, {2.0f, 1.5f, 0.0f}));
    EXPECT_NEAR(Incentre3D(a, b, c, centre), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(centre, {1.0f, 1.0f, 0.0f}));
}

TEST(Geometry3DTest, DegenerateTrianglesGiveFixedFallbacks)
{
    const Vec3 a(1, 2, 3);
    Vec3 centre;
    EXPECT_EQ(Incentre3D(a, {2, 2, 3}, {3, 2, 3}, centre), 0.0f);
    EXPECT_EQ(centre, a);
    EXPECT_EQ(Circumcentre3D(a, {2, 2, 3}, {3, 2, 3}, centre), kNoDistance);
    EXPECT_EQ(centre, a);
    EXPECT_EQ(Circumcentre3D(a, a, a, centre), kNoDistance);

    EXPECT_EQ(DeformationGradient(a, a, {2, 2, 3}, kV0, kV1, kV2), Mat3::Identity());
    EXPECT_TRUE(Near(TriangleStretch({0, 0}, {1, 1}, {2, 2}, kV0, kV1, kV2), {1, 1}));
    EXPECT_TRUE(Near(TriangleStretchAlongDirection2D({0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {0, 1}, 1, 0), {1, 1}));
    EXPECT_TRUE(Near(MapDirectionToUV(kV0, kV1, {2, 0, 0}, {1, 0, 0}, {0, 0}, {1, 0}, {0, 1}), {1, 0}));
}

TEST(Geometry3DTest, DeformationGradientMapsRestEdgesOntoDeformedEdges)
{
    const Vec3 v0(1, 1, 0);
    const Vec3 v1(3, 1, 0);
    const Vec3 v2(1, 4, 0);
    const Mat3 same = DeformationGradient(v0, v1, v2, v0, v1, v2);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(same.m[i], Mat3::Identity().m[i], 1e-6f) << "element " << i;
    }

    // Stretching x by 2 doubles the normal, whose root-scaled corner grows by √2.
    const Mat3 f = DeformationGradient(v0, v1, v2, {2, 1, 0}, {6, 1, 0}, {2, 4, 0});
    EXPECT_TRUE(Near(f.Transform({2, 0, 0}), {4, 0, 0}));
    EXPECT_TRUE(Near(f.Transform({0, 3, 0}), {0, 3, 0}));
    EXPECT_NEAR(f.At(2, 2), std::sqrt(2.0f), 1e-5f);

    // A collapsed deformed triangle still gives finite numbers.
    const Mat3 flat = DeformationGradient(v0, v1, v2, kV0, kV1, {2, 0, 0});
    for (float value : flat.m) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

TEST(Geometry3DTest, TriangleStretchColumns)
{
    EXPECT_TRUE(Near(TriangleStretch({0, 0}, {1, 0}, {0, 1}, kV0, {2, 0, 0}, {0, 3, 0}), {2, 3}));
    EXPECT_TRUE(Near(TriangleStretch({5, 5}, {5, 7}, {3, 5}, kV0, {0, 0, 4}, {1, 0, 0}), {0.5f, 2.0f}));

    // Unit triangle onto one stretched by 2 along x.
    const Vec2 p0(0, 0), p1(1, 0), p2(0, 1), q1(2, 0);
    EXPECT_TRUE(Near(TriangleStretchAlongDirection2D(p0, p1, p2, p0, q1, p2, 1, 0), {1, 2}));
    EXPECT_TRUE(Near(TriangleStretchAlongDirection2D(p0, p1, p2, p0, q1, p2, -1, 0), {1, 2}));
    EXPECT_TRUE(Near(TriangleStretchAlongDirection2D(p0, p1, p2, p0, q1, p2, 0, 1), {2, 1}));
}

// --- Frames and constructions ---------------------------------------------------

struct PerpendicularCase
{
    const char* name;
    Vec3 n;
    Vec3 v;
    Vec3 want;
};

TEST(Geometry3DTest, PerpendicularUnitVectorFallsThroughItsCandidates)
{
    const float h = std::sqrt(0.5f);
    const PerpendicularCase cases[] = {
        {"from v", {0, 0, 1}, {1, 1, 5}, {h, h, 0}},
        {"v along n = z takes y", {0, 0, 1}, {0, 0, 3}, {0, 1, 0}},
        {"v along n = x takes z", {1, 0, 0}, {2, 0, 0}, {0, 0, 1}},
        {"zero v", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}},
    };
    for (const PerpendicularCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(PerpendicularUnitVector(c.n, c.v), c.want));
    }
}

void ExpectRightHandedOrthonormal(const Mat4& m)
{
    const Vec3 x = m.Column3(0);
    const Vec3 y = m.Column3(1);
    const Vec3 z = m.Column3(2);
    EXPECT_NEAR(x.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(y.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(z.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(Dot(x, y), 0.0f, 1e-5f);
    EXPECT_NEAR(Dot(y, z), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(Cross(x, y), z));
    EXPECT_EQ(m.m[3], 0.0f);
    EXPECT_EQ(m.m[7], 0.0f);
    EXPECT_EQ(m.m[11], 0.0f);
    EXPECT_EQ(m.m[15], 1.0f);
}

TEST(Geometry3DTest, FramesOnPointsAndTriangles)
{
    const Mat4 frame = Frame::FromPointNormal({1, 2, 3}, {0, 0, 5}, {1, 1, 0});
    ExpectRightHandedOrthonormal(frame);
    EXPECT_TRUE(Near(frame.Column3(2), {0, 0, 1}));
    EXPECT_TRUE(Near(frame.Column3(1), {std::sqrt(0.5f), std::sqrt(0.5f), 0}));
    EXPECT_TRUE(Near(frame.GetTranslation(), {1, 2, 3}));

    const Vec3 v0(1, 0, 0);
    const Vec3 v1(3, 0, 0);
    const Vec3 v2(2, 2, 1);
    const Vec3 w(0.5f, 0.25f, 0.25f);
    const Mat4 triangle = TriangleFrame(v0, v1, v2, w);
    ExpectRightHandedOrthonormal(triangle);
    EXPECT_TRUE(Near(triangle.Column3(0), {1, 0, 0}));
    EXPECT_TRUE(Near(triangle.GetTranslation(), v0 * 0.5f + v1 * 0.25f + v2 * 0.25f));
    const Mat4 product = TriangleFrameInverse(v0, v1, v2, w).Multiply(triangle);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(product.m[i], Mat4::Identity().m[i], 1e-5f) << "element " << i;
    }

    EXPECT_TRUE(Near(PointFromTriangleLocal(kV0, {2, 0, 0}, {0, 2, 0}, {0.5f, 0.25f, 3}), {1, 0.5f, 3}));
}

TEST(Geometry3DTest, FlattenTriangleKeepsLengthsAndSide)
{
    const Vec3 a(1, 1, 1);
    const Vec3 b(1, 4, 5);
    const Vec3 c(3, 2, 1);
    Vec2 fa;
    Vec2 fb;
    Vec2 fc;
    FlattenTriangleTo2D(a, b, c, fa, fb, fc);
    EXPECT_EQ(fa, Vec2(0, 0));
    EXPECT_NEAR(fb.x, 5.0f, 1e-5f);
    EXPECT_EQ(fb.y, 0.0f);
    EXPECT_NEAR((fc - fa).Length(), (c - a).Length(), 1e-5f);
    EXPECT_NEAR((fc - fb).Length(), (c - b).Length(), 1e-5f);
    EXPECT_GT(fc.y, 0.0f);
}

TEST(Geometry3DTest, VectorConstructions)
{
    EXPECT_TRUE(Near(EdgeNormal3D({2, 0, 0}, {0, 0, 0}, {0, 0, 1}), {0, -1, 0}));
    EXPECT_TRUE(Near(EdgeNormal3D({1, 0, 0}, {1, 0, 0}, {0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(ReflectVector3D({0, 0, 1}, {1, 2, 3}), {-1, -2, 3}));
    Vec3 out;
    RejectFromUnit3D({0, 0, 1}, {1, 2, 3}, out);
    EXPECT_EQ(out, Vec3(1, 2, 0));
    Vec3 v(1, 2, 3);
    RejectFromUnit3D({1, 0, 0}, v);
    EXPECT_EQ(v, Vec3(0, 2, 3));
}

TEST(Geometry3DTest, SlerpDirection3DEndsAndMiddle)
{
    const Vec3 a(1, 0, 0);
    const Vec3 b(0, 1, 0);
    const float h = std::sqrt(0.5f);
    EXPECT_EQ(SlerpDirection3D(a, b, 0.0f), a);
    EXPECT_EQ(SlerpDirection3D(a, b, 5e-6f), a);
    EXPECT_EQ(SlerpDirection3D(a, b, 1.0f), b);
    EXPECT_TRUE(Near(SlerpDirection3D(a, b, 0.5f), {h, h, 0}));
    EXPECT_TRUE(Near(SlerpDirection3D(a, b, 1.0f / 3.0f), {std::cos(0.5235988f), std::sin(0.5235988f), 0}));
    EXPECT_EQ(SlerpDirection3D(a, {-1, 0, 0}, 0.5f), a);  // no axis
}

TEST(Geometry3DTest, BuildAlignTransformTurnsAndMovesTheFrame)
{
    const Vec3 pivot(1, 2, 3);
    const Vec3 a1(0, 0, 2);
    const Vec3 h1(1, 0, 0);
    const Vec3 target(10, 0, 0);
    const Vec3 a2(0, 2, 0);
    const Vec3 h2(0, 0, 1);
    const Mat4 m = BuildAlignTransform(pivot, a1, h1, target, a2, h2, 1.5f);

    EXPECT_TRUE(Near(m.TransformPoint(pivot), target + a2 * 1.5f));
    EXPECT_TRUE(Near(m.TransformVector({0, 0, 1}), {0, 1, 0}));
    EXPECT_TRUE(Near(m.TransformVector({1, 0, 0}), {0, 0, 1}));  // hint onto hint
    EXPECT_TRUE(Near(m.TransformPoint(pivot + Vec3(0, 0, 1)), target + a2 * 1.5f + Vec3(0, 1, 0)));
}

TEST(Geometry3DTest, MapPointByCornerDistancesRecoversAConsistentPoint)
{
    const Vec3 v0(0, 0, 0);
    const Vec3 v1(4, 0, 0);
    const Vec3 v2(0, 4, 0);
    const Vec3 w(0.25f, 0.25f, 0.5f);
    const Vec2 q(1, 2);  // the same point in a 2D copy of the triangle
    EXPECT_TRUE(Near(MapPointByCornerDistances(v0, v1, v2, w, q, {0, 0}, {4, 0}, {0, 4}), {1, 2, 0}, 1e-5f));
}

TEST(Geometry3DTest, MapDirectionToUVFollowsTheTextureLayout)
{
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(MapDirectionToUV(kV0, {2, 0, 0}, {0, 2, 0}, {1, 1, 0}, {0, 0}, {1, 0}, {0, 1}), {h, h}));
    EXPECT_TRUE(Near(MapDirectionToUV(kV0, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 0}, {0, 1}, {1, 0}), {0, 1}));
    EXPECT_TRUE(Near(MapDirectionToUV(kV0, {2, 0, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0}, {1, 0}, {0, 1}), {1, 0}));
}

Vec3 RowOf(const Mat3& m, int row)
{
    return {m.At(row, 0), m.At(row, 1), m.At(row, 2)};
}

TEST(Geometry3DTest, TangentFrameRowsAndReferenceSide)
{
    Mat3 frame = Mat3::Zero();
    TangentFrame(kV0, {2, 0, 0}, {0, 3, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 0, 1}, frame);
    EXPECT_TRUE(Near(RowOf(frame, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(RowOf(frame, 1), {0, 1, 0}));
    EXPECT_TRUE(Near(RowOf(frame, 2), {0, 0, 1}));

    TangentFrame(kV0, {2, 0, 0}, {0, 3, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 0, -1}, frame);
    EXPECT_TRUE(Near(RowOf(frame, 1), {0, 1, 0}));  // kept
    EXPECT_TRUE(Near(RowOf(frame, 2), {0, 0, -1}));

    // UVs without area: the rows already there are orthonormalised.
    Mat3 previous = Mat3::Zero();
    previous.At(0, 1) = 2.0f;
    previous.At(1, 0) = -5.0f;
    TangentFrame(kV0, kV1, kV2, {0, 0}, {1, 1}, {2, 2}, {0, 0, 1}, previous);
    EXPECT_TRUE(Near(RowOf(previous, 0), {0, 1, 0}));
    EXPECT_TRUE(Near(RowOf(previous, 1), {-1, 0, 0}));
    EXPECT_TRUE(Near(RowOf(previous, 2), {0, 0, 1}));
}

} // namespace
} // namespace Tessaro
