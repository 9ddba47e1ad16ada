#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/controller/clothcontroller.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Source = ParametricLineGroup::SurfaceSource;
using SewnKey = std::pair<std::int32_t, std::int32_t>;

void ExpectFrameNear(const Vec3& expected, const Vec3& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

// Meshes given triangle by triangle, vertex numbers shared by all patterns.
// Pattern 0 holds the edge 0-1 along x with its triangle (0, 1, 2) in the
// plane z = 0; pattern 1 is sewn to it with the triangle (10, 12, 11), whose
// normal is +y; pattern 2 with (20, 21, 22), whose normal is (0, 1, -1)/√2.
class FakeSurfaceSource : public Source
{
public:
    FakeSurfaceSource()
    {
        positions = {{0, Vec3(0, 0, 0)}, {1, Vec3(1, 0, 0)}, {2, Vec3(0.5f, 1, 0)}, {3, Vec3(0.5f, -1, 1)},
            {10, Vec3(0, 0, 0)}, {11, Vec3(1, 0, 0)}, {12, Vec3(0.5f, 0, 1)}, {20, Vec3(0, 0, 0)},
            {21, Vec3(1, 0, 0)}, {22, Vec3(0.5f, -1, -1)}};
        triangles[0] = {{0, 1, 2}};
        triangles[1] = {{10, 12, 11}};
        triangles[2] = {{20, 21, 22}};
        sewn[0] = {{0, 0}, {1, 10}, {2, 20}};
        sewn[1] = {{0, 1}, {1, 11}, {2, 21}};
    }

    std::int32_t GetPatternIndex(const std::shared_ptr<Pattern>&) const override { return 0; }
    Vec3 GetVertexPosition(std::int32_t, std::int32_t vertex) const override { return positions.at(vertex); }
    std::vector<std::int32_t> GetTrianglesAround(std::int32_t pattern, std::int32_t vertex) const override
    {
        std::vector<std::int32_t> around;
        const auto& list = triangles.at(pattern);
        for (std::size_t t = 0; t < list.size(); ++t) {
            if (list[t][0] == vertex || list[t][1] == vertex || list[t][2] == vertex) {
                around.push_back(static_cast<std::int32_t>(t));
            }
        }
        return around;
    }
    Vec3 GetTriangleNormal(std::int32_t pattern, std::int32_t triangle) const override
    {
        const auto& t = triangles.at(pattern)[static_cast<std::size_t>(triangle)];
        Vec3 n = Cross(positions.at(t[1]) - positions.at(t[0]), positions.at(t[2]) - positions.at(t[0]));
        NormalizeVec3(n);
        return n;
    }
    std::int32_t GetThirdVertex(std::int32_t pattern, std::int32_t triangle, std::int32_t a, std::int32_t b) const override
    {
        for (std::int32_t v : triangles.at(pattern)[static_cast<std::size_t>(triangle)]) {
            if (v != a && v != b) {
                return v;
            }
        }
        return -1;
    }
    bool GetSewnKeys(std::int32_t, std::int32_t vertex, std::set<SewnKey>& out) const override
    {
        const auto found = sewn.find(vertex);
        if (found == sewn.end()) {
            return false;
        }
        out = found->second;
        return true;
    }
    bool IsTrimPattern(std::int32_t pattern) const override { return trims.count(pattern) != 0; }

    std::map<std::int32_t, Vec3> positions;
    std::map<std::int32_t, std::vector<std::array<std::int32_t, 3>>> triangles;
    std::map<std::int32_t, std::set<SewnKey>> sewn;
    std::set<std::int32_t> trims;
};

TEST(ParametricLineGroupFrame, OffsetDirectionInsideOnAFreeEdgeAndAtASeam)
{
    const Vec3 tangent(1, 0, 0);
    const float r = 0.70710678f;
    struct Case
    {
        const char* what;
        void (*arrange)(FakeSurfaceSource&);
        bool useSewing;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {"inside the mesh: the mean of both triangle normals",
            [](FakeSurfaceSource& s) { s.triangles[0].push_back({1, 0, 3}); }, true, Vec3(0, 0.38268f, 0.92388f)},
        {"a free edge: away from its triangle", [](FakeSurfaceSource& s) { s.sewn.clear(); }, true, Vec3(0, -1, 0)},
        {"sewn to two patterns: the mean of the normals met there", [](FakeSurfaceSource&) {}, true,
            Vec3(0, 0.98560f, 0.16910f)},
        {"a piping lends no normal", [](FakeSurfaceSource& s) { s.trims = {2}; }, true, Vec3(0, r, r)},
        {"one matching pattern keeps the free-edge direction", [](FakeSurfaceSource& s) { s.trims = {1, 2}; }, true,
            Vec3(0, -1, 0)},
        {"a zipper tape never asks the seam", [](FakeSurfaceSource&) {}, false, Vec3(0, -1, 0)},
        {"one end not sewn", [](FakeSurfaceSource& s) { s.sewn.erase(1); }, true, Vec3(0, -1, 0)},
        {"no triangle on the edge", [](FakeSurfaceSource& s) { s.triangles[0].clear(); }, true, Vec3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        FakeSurfaceSource source;
        c.arrange(source);
        ExpectFrameNear(c.expected, ParametricLineGroup::ComputeSurfaceOffset(source, 0, 0, 1, tangent, c.useSewing),
            c.what);
    }
}

// The closed square pattern of side 10 meshed as a fan round its centre
// (vertex 8): outline line i runs over vertices 2i, 2i + 1, 2i + 2 (the
// last back to 0). The 3D mesh is the 2D one at z = 0. The group's one
// member runs from the start of line 0 to the end of line 1.
struct ParametricLineGroupFrameFixture
{
    std::shared_ptr<Pattern> pattern = ::Tessaro::Test::MakeParametricLineTestPattern();
    std::shared_ptr<ClothController> controller = MakeSharedObject<ClothController>();
    ParametricLineGroup group;

    ParametricLineGroupFrameFixture()
    {
        const std::vector<Vec2> mesh2D = {Vec2(0, 0), Vec2(5, 0), Vec2(10, 0), Vec2(10, 5), Vec2(10, 10),
            Vec2(5, 10), Vec2(0, 10), Vec2(0, 5), Vec2(5, 5)};
        std::vector<std::uint32_t> fan;
        std::vector<Vec3> mesh3D;
        for (std::uint32_t v = 0; v < 8; ++v) {
            fan.insert(fan.end(), {v, (v + 1) % 8, 8});
        }
        for (const Vec2& p : mesh2D) {
            mesh3D.emplace_back(p.x, p.y, 0.0f);
        }
        pattern->SetMesh2D(mesh2D, fan);
        pattern->SetPositions3DFromList(mesh3D);
        for (std::uint32_t i = 0; i < 4; ++i) {
            Line& line = *pattern->GetLineList()[i];
            line.GetMeshPointIndices() = {2 * i, 2 * i + 1, (2 * i + 2) % 8};
            line.GetMeshEdgeFlags() = {false, true, true};
            line.GetMeshPointParams() = {0.0f, 0.5f, 1.0f};
            line.GetAlternateMeshPointParams() = {0.0f, 0.5f, 1.0f};
        }
        controller->GetPatternList().push_back(pattern);
        auto member = MakeSharedObject<ThickParametricLine>();
        member->Reinitialize(pattern, pattern->GetLineList()[0], pattern->GetLineList()[1], 0.0f, 1.0f, true);
        group.AddParametricLine(member);
    }
};

TEST(ParametricLineGroupFrame, FrameOnTheSimulatedPatternClampsTheParameter)
{
    ParametricLineGroupFrameFixture f;
    struct Frame
    {
        bool found = false;
        Vec3 point;
        Vec3 offset;
        Vec3 tangent;
    };
    const auto frameAt = [&](float u) {
        Frame frame;
        frame.found = f.group.GetSurfaceFrameAt(f.controller, u, frame.point, frame.offset, frame.tangent);
        return frame;
    };

    const Frame start = frameAt(0.0f);
    ASSERT_TRUE(start.found);
    ExpectFrameNear(Vec3(0, 0, 0), start.point, "start point");
    ExpectFrameNear(Vec3(1, 0, 0), start.tangent, "start tangent");
    ExpectFrameNear(Vec3(0, -1, 0), start.offset, "away from the fan across the bottom edge");
    const Frame end = frameAt(1.0f);
    ASSERT_TRUE(end.found);
    ExpectFrameNear(Vec3(10, 10, 0), end.point, "end point");
    ExpectFrameNear(Vec3(0, 1, 0), end.tangent, "end tangent");
    ExpectFrameNear(Vec3(1, 0, 0), end.offset, "away from the fan across the right edge");

    const std::vector<std::pair<float, const Frame*>> clamped = {{-0.2f, &start}, {3.0f, &end}};
    for (const auto& [u, expected] : clamped) {
        const Frame frame = frameAt(u);
        ASSERT_TRUE(frame.found) << u;
        ExpectFrameNear(expected->point, frame.point, "point at " + std::to_string(u));
        ExpectFrameNear(expected->offset, frame.offset, "offset at " + std::to_string(u));
        ExpectFrameNear(expected->tangent, frame.tangent, "tangent at " + std::to_string(u));
    }
}

TEST(ParametricLineGroupFrame, NoFrameWithoutASimulatedPosition)
{
    ParametricLineGroupFrameFixture f;
    Vec3 point(7, 7, 7);
    Vec3 offset;
    Vec3 tangent;
    EXPECT_FALSE(ParametricLineGroup().GetSurfaceFrameAt(f.controller, 0.5f, point, offset, tangent)) << "empty group";
    EXPECT_FALSE(f.group.GetSurfaceFrameAt(nullptr, 0.5f, point, offset, tangent)) << "no cloth controller";
    f.pattern->SetPositions3DFromList({});
    EXPECT_FALSE(f.group.GetSurfaceFrameAt(f.controller, 0.5f, point, offset, tangent)) << "no 3D mesh";
    ExpectFrameNear(Vec3(7, 7, 7), point, "outputs untouched");
}

} // namespace
} // namespace Tessaro
