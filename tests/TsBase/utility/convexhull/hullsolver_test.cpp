#include "utility/convexhull/hullsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

template <typename T>
using Points = std::vector<HullPoint<T>>;

template <typename T>
Points<T> CubeCorners(T size = 1, T offset = 0)
{
    Points<T> points;
    for (int i = 0; i < 8; ++i) {
        points.push_back({offset + ((i & 1) ? size : -size), offset + ((i & 2) ? size : -size),
                          offset + ((i & 4) ? size : -size)});
    }
    return points;
}

template <typename T>
Points<T> RandomBall(size_t count, unsigned seed, double radius = 1.0, double offset = 0.0)
{
    std::mt19937 generator(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Points<T> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        double x = normal(generator), y = normal(generator), z = normal(generator);
        const double length = std::sqrt(x * x + y * y + z * z);
        const double r = radius * std::cbrt(uniform(generator)) / length;
        points.push_back({T(offset + x * r), T(offset + y * r), T(offset + z * r)});
    }
    return points;
}

// Checks the closed half-edge structure of a compact hull and returns a
// description of the first fault, or an empty text.
template <typename T>
std::string EdgeMeshFault(const HullEdgeMesh<T>& mesh)
{
    const uint64_t edgeCount = mesh.halfEdges.size();
    if (edgeCount != 3 * mesh.faces.size()) {
        return "half-edge count is not three per face";
    }
    for (uint64_t h = 0; h < edgeCount; ++h) {
        const HullHalfEdge& edge = mesh.halfEdges[h];
        if (edge.opposite >= edgeCount || edge.next >= edgeCount || edge.face >= mesh.faces.size()
            || edge.endVertex >= mesh.vertices.size()) {
            return "index out of range at half-edge " + std::to_string(h);
        }
        if (mesh.halfEdges[edge.opposite].opposite != h) {
            return "opposite(opposite(h)) != h at " + std::to_string(h);
        }
        // The twin runs the other way: it ends where h starts.
        uint64_t previous = edge.next;
        previous = mesh.halfEdges[previous].next;
        if (mesh.halfEdges[edge.opposite].endVertex != mesh.halfEdges[previous].endVertex) {
            return "twin does not run the other way at " + std::to_string(h);
        }
    }
    for (uint64_t f = 0; f < mesh.faces.size(); ++f) {
        const uint64_t start = mesh.faces[f];
        uint64_t h = start;
        for (int step = 0; step < 3; ++step) {
            if (mesh.halfEdges[h].face != f) {
                return "half-edge of face " + std::to_string(f) + " names another face";
            }
            h = mesh.halfEdges[h].next;
        }
        if (h != start) {
            return "three next steps do not return to the start of face " + std::to_string(f);
        }
    }
    return {};
}

// Largest distance of any input point in front of any triangle plane,
// relative to the cloud's size; a convex hull keeps it near zero.
template <typename T>
double WorstOutsideDistance(const HullTriangles<T>& triangles, const Points<T>& cloud, double size)
{
    double worst = 0;
    for (size_t t = 0; t + 2 < triangles.indices.size(); t += 3) {
        const HullPoint<T>& a = triangles.vertices[triangles.indices[t]];
        const HullPoint<T>& b = triangles.vertices[triangles.indices[t + 1]];
        const HullPoint<T>& c = triangles.vertices[triangles.indices[t + 2]];
        const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
        const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (length == 0) {
            continue;
        }
        for (const HullPoint<T>& p : cloud) {
            const double d = (nx * (p.x - a.x) + ny * (p.y - a.y) + nz * (p.z - a.z)) / length;
            worst = std::max(worst, d / size);
        }
    }
    return worst;
}

template <typename T>
class HullSolverTest : public ::testing::Test
{
};

using Precisions = ::testing::Types<float, double>;
TYPED_TEST_SUITE(HullSolverTest, Precisions);

TYPED_TEST(HullSolverTest, CubeWithInteriorPointsGivesTwelveTrianglesOverTheCorners)
{
    using T = TypeParam;
    Points<T> cloud = RandomBall<T>(200, 7, 0.9);
    const Points<T> corners = CubeCorners<T>();
    // Corners in the middle of the list, so that the walk does not start on them.
    cloud.insert(cloud.begin() + 100, corners.begin(), corners.end());

    HullSolver<T> solver;
    const HullTriangles<T> compact = solver.GetHullTriangles(cloud, false, false, T(0.0001));
    ASSERT_EQ(compact.indices.size(), 36u);
    ASSERT_TRUE(compact.ownVertices);
    ASSERT_EQ(compact.ownVertices->size(), 8u);
    EXPECT_EQ(compact.vertices.count, 8u);
    for (const HullPoint<T>& v : *compact.ownVertices) {
        EXPECT_EQ(std::abs(v.x), T(1));
        EXPECT_EQ(std::abs(v.y), T(1));
        EXPECT_EQ(std::abs(v.z), T(1));
    }
    // Counter-clockwise seen from outside: the normal points away from the centre.
    for (size_t t = 0; t < compact.indices.size(); t += 3) {
        const HullPoint<T>& a = compact.vertices[compact.indices[t]];
        const HullPoint<T>& b = compact.vertices[compact.indices[t + 1]];
        const HullPoint<T>& c = compact.vertices[compact.indices[t + 2]];
        const HullPoint<T> n = TriangleNormal(a, b, c);
        EXPECT_GT(HullDot(n, HullPoint<T>{a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z}), 0);
    }
    EXPECT_EQ(solver.GetDiagnostics().failedHorizons, 0u);

    const HullTriangles<T> input = solver.GetHullTriangles(cloud, false, true, T(0.0001));
    EXPECT_FALSE(input.ownVertices);
    EXPECT_EQ(input.vertices.points, cloud.data());
    EXPECT_EQ(input.vertices.count, cloud.size());
    const std::set<uint64_t> used(input.indices.begin(), input.indices.end());
    EXPECT_EQ(used, (std::set<uint64_t>{100, 101, 102, 103, 104, 105, 106, 107}));

    const HullTriangles<T> reversed = solver.GetHullTriangles(cloud, true, true, T(0.0001));
    ASSERT_EQ(reversed.indices.size(), input.indices.size());
    for (size_t t = 0; t < input.indices.size(); t += 3) {
        EXPECT_EQ(reversed.indices[t], input.indices[t]);
        EXPECT_EQ(reversed.indices[t + 1], input.indices[t + 2]);
        EXPECT_EQ(reversed.indices[t + 2], input.indices[t + 1]);
    }

    const HullEdgeMesh<T> edgeMesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
    EXPECT_EQ(edgeMesh.vertices.size(), 8u);
    EXPECT_EQ(edgeMesh.faces.size(), 12u);
    EXPECT_EQ(EdgeMeshFault(edgeMesh), "");
}

TYPED_TEST(HullSolverTest, RandomCloudGivesAClosedConvexHalfEdgeMesh)
{
    using T = TypeParam;
    const Points<T> cloud = RandomBall<T>(5000, 11);
    HullSolver<T> solver;
    const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
    EXPECT_GT(mesh.faces.size(), 4u);
    EXPECT_EQ(EdgeMeshFault(mesh), "");
    // Euler: a closed triangulated sphere has V − E + F = 2.
    EXPECT_EQ(int64_t(mesh.vertices.size()) - int64_t(mesh.halfEdges.size() / 2) + int64_t(mesh.faces.size()), 2);

    const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, true, T(0.0001));
    EXPECT_EQ(triangles.indices.size(), 3 * mesh.faces.size());
    EXPECT_LT(WorstOutsideDistance(triangles, cloud, 1.0), 1e-3);
    EXPECT_EQ(solver.GetDiagnostics().failedHorizons, 0u);
}

TYPED_TEST(HullSolverTest, CoplanarCloudSetsThePlanarFlagAndNeverShowsTheExtraPoint)
{
    using T = TypeParam;
    Points<T> cloud;
    std::mt19937 generator(3);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int i = 0; i < 300; ++i) {
        const double u = uniform(generator), v = uniform(generator);
        // The plane x + 2y − z = 0.5, tilted against every axis.
        cloud.push_back({T(u), T(v), T(u + 2 * v - 0.5)});
    }
    HullSolver<T> solver;
    solver.BuildHull(PointCloudView<T>(cloud.data(), cloud.size()), T(0.0001));
    EXPECT_TRUE(solver.IsPlanar());
    EXPECT_EQ(solver.GetCloud().points, cloud.data());
    EXPECT_EQ(solver.GetCloud().count, cloud.size());

    const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, true, T(0.0001));
    ASSERT_FALSE(triangles.indices.empty());
    bool hasPointZero = false;
    for (uint64_t index : triangles.indices) {
        EXPECT_LT(index, cloud.size());
        hasPointZero = hasPointZero || index == 0;
    }
    EXPECT_TRUE(hasPointZero);

    const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
    EXPECT_EQ(EdgeMeshFault(mesh), "");

    // A later non-flat build on the same solver clears the flag.
    solver.BuildHull(PointCloudView<T>(&CubeCorners<T>()[0].x, 8), T(0.0001));
    EXPECT_FALSE(solver.IsPlanar());
}

TYPED_TEST(HullSolverTest, SmallAndDegenerateCloudsGiveTheFourFaceMesh)
{
    using T = TypeParam;
    HullSolver<T> solver;

    // Empty cloud: empty mesh, also after an earlier result.
    const Points<T> cube = CubeCorners<T>();
    solver.BuildHull(PointCloudView<T>(cube.data(), cube.size()), T(0.0001));
    ASSERT_FALSE(solver.GetMesh().faces.empty());
    solver.BuildHull(PointCloudView<T>(), T(0.0001));
    EXPECT_TRUE(solver.GetMesh().faces.empty());
    EXPECT_TRUE(solver.GetMesh().halfEdges.empty());
    const HullTriangles<T> none = solver.GetHullTriangles(PointCloudView<T>(), false, false, T(0.0001));
    EXPECT_TRUE(none.indices.empty());
    EXPECT_EQ(none.vertices.count, 0u);
    const HullEdgeMesh<T> noMesh = solver.GetHullEdgeMesh(nullptr, 0, T(0.0001));
    EXPECT_TRUE(noMesh.faces.empty());
    EXPECT_TRUE(noMesh.vertices.empty());

    // 1 to 3 points: four faces over repeated indices.
    const Points<T> few = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const size_t expectedVertices[] = {1, 2, 3};
    for (size_t n = 1; n <= 3; ++n) {
        const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&few[0].x, n, T(0.0001));
        EXPECT_EQ(mesh.faces.size(), 4u) << n;
        EXPECT_EQ(mesh.halfEdges.size(), 12u) << n;
        EXPECT_EQ(mesh.vertices.size(), expectedVertices[n - 1]) << n;
        EXPECT_EQ(EdgeMeshFault(mesh), "") << n;
    }

    // Four points: the tetrahedron on 0..3, with 0 and 1 exchanged when point 3
    // lies on or in front of the plane of 0, 1, 2.
    const Points<T> below = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    const Points<T> above = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    solver.BuildHull(PointCloudView<T>(below.data(), 4), T(0.0001));
    EXPECT_EQ(solver.GetMesh().GetFaceVertices(0), (std::array<uint64_t, 3>{1, 2, 0}));
    solver.BuildHull(PointCloudView<T>(above.data(), 4), T(0.0001));
    EXPECT_EQ(solver.GetMesh().GetFaceVertices(0), (std::array<uint64_t, 3>{0, 2, 1}));
    const HullTriangles<T> tetra = solver.GetHullTriangles(above, false, false, T(0.0001));
    EXPECT_EQ(tetra.indices.size(), 12u);

    // Coinciding points: the mesh of (0, 1, 2, 3), no failure.
    const Points<T> same(10, HullPoint<T>{2, 3, 4});
    solver.BuildHull(PointCloudView<T>(same.data(), same.size()), T(0.0001));
    EXPECT_EQ(solver.GetMesh().faces.size(), 4u);
    EXPECT_EQ(solver.GetMesh().GetFaceVertices(0), (std::array<uint64_t, 3>{1, 2, 0}));
    EXPECT_EQ(solver.GetDiagnostics().failedHorizons, 0u);

    // Collinear points: a flat four-face mesh that is never expanded.
    Points<T> line;
    for (int i = 0; i < 20; ++i) {
        line.push_back({T(i), T(2 * i), T(-i)});
    }
    const HullEdgeMesh<T> flat = solver.GetHullEdgeMesh(&line[0].x, line.size(), T(0.0001));
    EXPECT_EQ(flat.faces.size(), 4u);
    EXPECT_EQ(EdgeMeshFault(flat), "");
}

TYPED_TEST(HullSolverTest, DuplicatedPointsBecomeOneVertex)
{
    using T = TypeParam;
    Points<T> cloud;
    for (int copy = 0; copy < 4; ++copy) {
        const Points<T> corners = CubeCorners<T>();
        cloud.insert(cloud.end(), corners.begin(), corners.end());
    }
    const Points<T> inside = RandomBall<T>(50, 5, 0.5);
    for (int copy = 0; copy < 3; ++copy) {
        cloud.insert(cloud.end(), inside.begin(), inside.end());
    }
    HullSolver<T> solver;
    const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, false, T(0.0001));
    EXPECT_EQ(triangles.indices.size(), 36u);
    ASSERT_TRUE(triangles.ownVertices);
    EXPECT_EQ(triangles.ownVertices->size(), 8u);

    // A random cloud given twice has the same hull vertices as given once.
    const Points<T> once = RandomBall<T>(2000, 17);
    Points<T> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    const HullEdgeMesh<T> single = solver.GetHullEdgeMesh(&once[0].x, once.size(), T(0.0001));
    const HullEdgeMesh<T> doubled = solver.GetHullEdgeMesh(&twice[0].x, twice.size(), T(0.0001));
    EXPECT_EQ(doubled.vertices.size(), single.vertices.size());
    EXPECT_EQ(EdgeMeshFault(doubled), "");
}

TYPED_TEST(HullSolverTest, NonFiniteCoordinatesAreRefused)
{
    using T = TypeParam;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    const struct
    {
        size_t index;
        int axis;
        T value;
    } cases[] = {{0, 0, nan}, {5, 1, nan}, {8, 2, nan}, {3, 0, inf}, {7, 2, -inf}};
    HullSolver<T> solver;
    for (const auto& c : cases) {
        Points<T> cloud = CubeCorners<T>();
        cloud.push_back({0, 0, 0});
        (&cloud[c.index].x)[c.axis] = c.value;
        const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, false, T(0.0001));
        EXPECT_TRUE(triangles.indices.empty()) << c.index;
        EXPECT_EQ(solver.GetDiagnostics().nonFinitePoints, 1u) << c.index;
        const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
        EXPECT_TRUE(mesh.faces.empty()) << c.index;
    }
    // A tolerance that is not a number accepts no point and ends at once.
    const Points<T> ball = RandomBall<T>(100, 9);
    const HullEdgeMesh<T> degenerate = solver.GetHullEdgeMesh(&ball[0].x, ball.size(), nan);
    EXPECT_EQ(EdgeMeshFault(degenerate), "");

    // The solver builds normally again afterwards.
    const Points<T> cube = CubeCorners<T>();
    EXPECT_EQ(solver.GetHullTriangles(cube, false, false, T(0.0001)).indices.size(), 36u);
    EXPECT_EQ(solver.GetDiagnostics().nonFinitePoints, 0u);
}

TYPED_TEST(HullSolverTest, CloudsFarFromTheOriginNeitherCrashNorHang)
{
    using T = TypeParam;
    HullSolver<T> solver;

    // A moderate offset keeps the cube intact.
    const Points<T> near = CubeCorners<T>(T(1), T(100));
    EXPECT_EQ(solver.GetHullTriangles(near, false, false, T(0.0001)).indices.size(), 36u);

    // The scale is measured from the origin, so the same shape far away gets
    // a larger epsilon.
    const Points<T> unit = CubeCorners<T>();
    solver.BuildHull(PointCloudView<T>(unit.data(), unit.size()), T(0.0001));
    const T nearEpsilon = solver.GetEpsilon();
    solver.BuildHull(PointCloudView<T>(near.data(), near.size()), T(0.0001));
    EXPECT_GT(solver.GetEpsilon(), nearEpsilon);

    // Far offsets, up to where squared distances overflow: any mesh is fine as
    // long as the call returns a closed mesh over the input.
    const double offsets[] = {1e6, 1e12, 1e20, 1e30, -1e35};
    for (double offset : offsets) {
        if (offset > double(std::numeric_limits<T>::max()) || -offset > double(std::numeric_limits<T>::max())) {
            continue;
        }
        const Points<T> cloud = RandomBall<T>(3000, 23, 1.0, offset);
        const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
        EXPECT_GE(mesh.faces.size(), 4u) << offset;
        EXPECT_EQ(EdgeMeshFault(mesh), "") << offset;
        const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, true, T(0.0001));
        for (uint64_t index : triangles.indices) {
            ASSERT_LT(index, cloud.size()) << offset;
        }
    }
}

TYPED_TEST(HullSolverTest, LatticeWithManyCoplanarPointsStaysClosedAndConvex)
{
    using T = TypeParam;
    Points<T> cloud;
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 12; ++y) {
            for (int z = 0; z < 12; ++z) {
                cloud.push_back({T(x), T(y), T(z)});
            }
        }
    }
    HullSolver<T> solver;
    const HullEdgeMesh<T> mesh = solver.GetHullEdgeMesh(&cloud[0].x, cloud.size(), T(0.0001));
    EXPECT_EQ(EdgeMeshFault(mesh), "");
    for (const HullPoint<T>& v : mesh.vertices) {
        const bool onBoundary = v.x == 0 || v.x == 11 || v.y == 0 || v.y == 11 || v.z == 0 || v.z == 11;
        EXPECT_TRUE(onBoundary);
    }
    const HullTriangles<T> triangles = solver.GetHullTriangles(cloud, false, true, T(0.0001));
    EXPECT_LT(WorstOutsideDistance(triangles, cloud, 11.0), 1e-3);
}

TEST(HullSolverStepsTest, IndexListsArePooledUnlessMostlyEmpty)
{
    HullSolver<double> solver;
    HullIndexListPtr small = solver.TakeIndexList();
    small->assign(10, 1);
    HullIndexList* const smallAddress = small.get();
    solver.ReturnIndexList(std::move(small));
    HullIndexListPtr again = solver.TakeIndexList();
    EXPECT_EQ(again.get(), smallAddress);
    EXPECT_TRUE(again->empty());

    // Capacity far above the size: freed, not pooled.
    HullIndexListPtr large = std::make_unique<HullIndexList>();
    large->reserve(1000);
    solver.ReturnIndexList(std::move(large));
    HullIndexListPtr next = solver.TakeIndexList();
    EXPECT_EQ(next->capacity(), 0u);
}

TEST(HullSolverStepsTest, OrderHorizonChainsEdgesOrFails)
{
    HullSolver<double> solver;
    // The tetrahedron's face 0 edges as seen from its neighbours: a loop.
    const std::vector<HullPoint<double>> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    solver.BuildHull(PointCloudView<double>(points.data(), 4), 0.0001);
    const HullWorkMesh<double>& mesh = solver.GetMesh();
    std::vector<uint64_t> loop = {2, 1, 0}; // shuffled edges of face 0
    ASSERT_TRUE(solver.OrderHorizon(loop));
    for (size_t i = 0; i < loop.size(); ++i) {
        EXPECT_EQ(mesh.GetEdgeVertices(loop[(i + 1) % loop.size()]).first, mesh.halfEdges[loop[i]].endVertex);
    }
    std::vector<uint64_t> empty;
    EXPECT_FALSE(solver.OrderHorizon(empty));
    std::vector<uint64_t> broken = {0, 3}; // edges of two faces that do not chain
    EXPECT_FALSE(solver.OrderHorizon(broken));
}

} // namespace
} // namespace Tessaro
