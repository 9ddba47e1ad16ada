#include "linetestsupport.h"
#include "scenegraph/cloth/pattern/pattern.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

// Mesh vertices 0..5 along (0,0)-(10,0) at x = 0, 2, 4, 6, 8, 10, listed on
// the line in the order 10, 11, ... so that chain positions and vertex
// numbers differ.
struct MeshPointsFixture
{
    std::shared_ptr<Line> line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f));
    std::vector<Vec2> positions;

    MeshPointsFixture()
    {
        positions.resize(16);
        for (std::uint32_t i = 0; i < 6; ++i) {
            positions[10 + i] = Vec2(2.0f * static_cast<float>(i), 0.0f);
            line->GetMeshPointIndices().push_back(10 + i);
            line->GetMeshEdgeFlags().push_back(i > 0);
            line->GetMeshPointParams().push_back(0.2f * static_cast<float>(i));
        }
        line->GetSpringIndices() = {0, 1, 2, 3, 4};
    }
};

TEST(LineMeshPointsTest, NearestMeshParamIndex)
{
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f));
    line->GetMeshPointIndices() = {1, 2, 3, 4};
    line->GetMeshPointParams() = {0.0f, 0.25f, 0.75f, 1.0f};
    EXPECT_EQ(line->GetNearestMeshParamIndex(0.5f, false), 1);
    EXPECT_EQ(line->GetNearestMeshParamIndex(0.0f, false), 0);
    EXPECT_EQ(line->GetNearestMeshParamIndex(-2.0f, false), 0);
    EXPECT_EQ(line->GetNearestMeshParamIndex(1.0f, false), 3);
    // The first entry takes part in no search inside the line.
    EXPECT_EQ(line->GetNearestMeshParamIndex(0.01f, false), 1);
    line->GetAlternateMeshPointParams() = {0.0f, 0.25f, 0.75f, 1.0f};
    EXPECT_EQ(line->GetNearestMeshParamIndex(0.01f, true), 0);
}

TEST(LineMeshPointsTest, FindAndSegments)
{
    MeshPointsFixture f;
    EXPECT_EQ(f.line->FindMeshPointIndex(12), 2u);
    EXPECT_EQ(f.line->FindMeshPointIndex(3), Line::kNoMeshPoint);
    f.line->GetMeshPointIndices()[4] = 11;
    EXPECT_EQ(f.line->FindMeshPointIndex(11), 1u) << "the first of two";

    std::uint32_t a = 99;
    std::uint32_t b = 99;
    ASSERT_TRUE(f.line->GetMeshSegment(2, a, b));
    EXPECT_EQ(a, 12u);
    EXPECT_EQ(b, 13u);
    EXPECT_FALSE(f.line->GetMeshSegment(5, a, b));
    EXPECT_EQ(a, 12u);

    f.line->ClearMeshPoints();
    EXPECT_TRUE(f.line->GetMeshPointIndices().empty());
    EXPECT_TRUE(f.line->GetMeshEdgeFlags().empty());
    EXPECT_TRUE(f.line->GetSpringIndices().empty());
    EXPECT_EQ(f.line->GetMeshPointParams().size(), 6u);
    EXPECT_EQ(f.line->FindMeshPointIndex(12), Line::kNoMeshPoint);
}

TEST(LineMeshPointsTest, EdgeNormalsAndCompleteness)
{
    MeshPointsFixture f;
    const Vec2 first = f.line->GetFirstMeshEdgeNormal(f.positions);
    const Vec2 last = f.line->GetLastMeshEdgeNormal(f.positions);
    EXPECT_NEAR(first.x, 0.0f, 1e-6f);
    EXPECT_NEAR(first.y, -1.0f, 1e-6f);
    EXPECT_NEAR(last.y, -1.0f, 1e-6f);

    EXPECT_TRUE(f.line->IsMeshPolylineComplete(f.positions, Mat3::Identity()));
    f.line->GetMeshEdgeFlags()[0] = false;
    EXPECT_TRUE(f.line->IsMeshPolylineComplete(f.positions, Mat3::Identity())) << "flag 0 is not read";
    f.line->GetMeshEdgeFlags()[3] = false;
    EXPECT_FALSE(f.line->IsMeshPolylineComplete(f.positions, Mat3::Identity()));
    f.line->GetMeshEdgeFlags()[3] = true;
    f.positions[15] = Vec2(9.0f, 0.0f);
    EXPECT_FALSE(f.line->IsMeshPolylineComplete(f.positions, Mat3::Identity())) << "end not covered";

    // A chain naming vertices past the positions is not read there.
    f.line->GetMeshPointIndices() = {10, 4000};
    EXPECT_EQ(f.line->GetFirstMeshEdgeNormal(f.positions), Vec2(1.0f, 0.0f));
    EXPECT_FALSE(f.line->IsMeshPolylineComplete(f.positions, Mat3::Identity()));
}

TEST(LineMeshPointsTest, MeshPointNormal)
{
    MeshPointsFixture f;
    const auto expectNear = [](const Vec2& got, const Vec2& want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    };
    expectNear(f.line->GetMeshPointNormal(2, true, nullptr, nullptr, f.positions, true), Vec2(0, -1), "inner cw");
    expectNear(f.line->GetMeshPointNormal(2, false, nullptr, nullptr, f.positions, true), Vec2(0, 1), "inner ccw");

    // The previous line runs up the y axis into the first mesh point.
    auto previous = MakeLine(Vec2(0.0f, -2.0f), Vec2(0.0f, 0.0f));
    auto bare = MakeLine(Vec2(0.0f, -2.0f), Vec2(0.0f, 0.0f));
    f.positions[3] = Vec2(0.0f, -2.0f);
    previous->GetMeshPointIndices() = {3, 10};
    const float h = std::sqrt(0.5f);
    expectNear(f.line->GetMeshPointNormal(0, true, previous, nullptr, f.positions, true), Vec2(h, -h), "bisected");
    expectNear(f.line->GetMeshPointNormal(0, true, previous, nullptr, f.positions, false), Vec2(0, -1), "own edge");
    // A neighbour without mesh points does not count, even when bisecting.
    expectNear(f.line->GetMeshPointNormal(0, true, bare, nullptr, f.positions, true), Vec2(0, -1), "bare");
    expectNear(f.line->GetMeshPointNormal(5, true, nullptr, bare, f.positions, true), Vec2(0, -1), "last");

    // A very short edge weighs less than a long one: the normal stays within
    // 4 degrees of the long edge's (a plain bisector would tilt 22).
    f.positions[13] = Vec2(4.1f, 0.1f);
    const Vec2 bent = f.line->GetMeshPointNormal(3, true, nullptr, nullptr, f.positions, true);
    EXPECT_NEAR(bent.x, 0.0693f, 0.001f);
    EXPECT_NEAR(bent.y, -0.9976f, 0.001f);
}

TEST(LineMeshPointsTest, MeshRunStartParam)
{
    MeshPointsFixture f;
    struct Case
    {
        std::vector<std::uint32_t> vertices;
        std::uint32_t count;
        float expected;
    };
    const Case cases[] = {
        {{12, 13, 14}, 3, 0.4f}, {{14, 12, 13}, 3, 0.4f},  {{12, 14, 15}, 3, -1.0f},
        {{12, 13, 14}, 4, -1.0f}, {{12, 13, 14, 99}, 3, 0.4f}, {{13, 14, 15}, 3, 0.6f},
        {{12, 12, 13}, 3, -1.0f}, {{}, 0, -1.0f},          {{10, 11, 12, 13, 14, 15, 16}, 7, -1.0f},
    };
    for (const Case& c : cases) {
        std::uint32_t count = c.count;
        float out = 5.0f;
        f.line->GetMeshRunStartParam(c.vertices, count, out);
        EXPECT_FLOAT_EQ(out, c.expected) << "count " << c.count << " first " << (c.vertices.empty() ? 0 : c.vertices[0]);
    }
}

TEST(LineMeshPointsTest, MeshStretch)
{
    // Two triangles on each side of the chain (0,0)-(2,0)-(4,0).
    auto pattern = MakeSharedObject<Pattern>();
    const std::vector<Vec2> reference = {Vec2(0, 0), Vec2(2, 0), Vec2(4, 0), Vec2(1, 1), Vec2(3, 1), Vec2(1, -1)};
    pattern->SetMesh2D(reference, {0, 1, 3, 1, 2, 4, 0, 5, 1});
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(4.0f, 0.0f));
    line->GetMeshPointIndices() = {0, 1, 2};

    Vec2 stretch = line->ComputeMeshStretch(pattern, reference);
    EXPECT_NEAR(stretch.x, 1.0f, 1e-5f);
    EXPECT_NEAR(stretch.y, 1.0f, 1e-5f);

    // Everything doubled along x: along 2, across 1.
    std::vector<Vec2> wide = reference;
    for (Vec2& p : wide) {
        p.x *= 2.0f;
    }
    stretch = line->ComputeMeshStretch(pattern, wide);
    EXPECT_NEAR(stretch.x, 2.0f, 1e-5f);
    EXPECT_NEAR(stretch.y, 1.0f, 1e-5f);

    EXPECT_EQ(line->ComputeMeshStretch(nullptr, wide), Vec2(1.0f, 1.0f));
    line->GetMeshPointIndices() = {3, 4};
    EXPECT_EQ(line->ComputeMeshStretch(pattern, wide), Vec2(1.0f, 1.0f)) << "no triangle holds the edge";
    line->GetMeshPointIndices() = {0, 1};
    EXPECT_EQ(line->ComputeMeshStretch(pattern, {Vec2(0, 0)}), Vec2(1.0f, 1.0f)) << "positions too short";
}

} // namespace
} // namespace Tessaro
