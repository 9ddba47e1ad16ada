#include "parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using Test::ParametricLineTestProbe;

void ParametricLineMeshExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The open inner shape (0,0)-(10,0)-(10,10)-(0,10) of a pattern, meshed:
// line 0 runs over vertices 0, 1, 2, line 1 over 2, 3, 4, line 2 over 4, 5,
// 6, each vertex halfway along its line. Vertex 3 of the 2D mesh bulges out
// to (11, 5), so the mesh boundary of line 1 is longer than the line. The
// first edge of line 2 is no edge of the line. The 3D mesh is the 2D one
// lifted to z = 7 with vertex i at x + 100 i, so that each vertex is known
// by its x.
struct ParametricLineMeshFixture
{
    std::shared_ptr<Pattern> pattern = Tessaro::Test::MakeParametricLineTestPattern();
    std::shared_ptr<Shape2D> shape = Tessaro::Test::MakeParametricLineTestOpenShape(pattern);
    std::vector<Vec2> mesh2D
        = {Vec2(0, 0), Vec2(5, 0), Vec2(10, 0), Vec2(11, 5), Vec2(10, 10), Vec2(5, 10), Vec2(0, 10)};

    ParametricLineMeshFixture()
    {
        std::vector<Vec3> mesh3D;
        for (std::size_t i = 0; i < mesh2D.size(); ++i) {
            mesh3D.emplace_back(mesh2D[i].x + 100.0f * static_cast<float>(i), mesh2D[i].y, 7.0f);
        }
        pattern->SetMesh2D(mesh2D, {});
        pattern->SetPositions3DFromList(mesh3D);
        const std::vector<std::vector<std::uint32_t>> chains = {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}};
        for (std::size_t i = 0; i < 3; ++i) {
            Line(i).GetMeshPointIndices() = chains[i];
            Line(i).GetMeshEdgeFlags() = {false, i != 2, true};
            Line(i).GetAlternateMeshPointParams() = {0.0f, 0.5f, 1.0f};
            Line(i).GetMeshPointParams() = {0.0f, 0.5f, 1.0f};
        }
    }

    class Line& Line(std::size_t i) { return *shape->GetLineList()[i]; }
    std::shared_ptr<class Line> LinePtr(std::size_t i) { return shape->GetLineList()[i]; }

    // A section from ratio rs of line ls to ratio re of line le.
    std::shared_ptr<ParametricLineTestProbe> Section(std::size_t ls, float rs, std::size_t le, float re, bool forward)
    {
        auto section = MakeSharedObject<ParametricLineTestProbe>();
        section->Place(shape, LinePtr(ls), rs, LinePtr(le), re, forward);
        return section;
    }

    Vec3 Vertex3D(std::size_t i) const { return pattern->GetPositions3D()[i]; }
};

TEST(ParametricLineMeshTest, MeshLengthWalksTheMeshBoundary)
{
    ParametricLineMeshFixture f;
    const float bulge = Vec2(1.0f, 5.0f).Length();
    struct Case
    {
        const char* name;
        std::size_t ls;
        float rs;
        std::size_t le;
        float re;
        bool forward;
        float expected;
    };
    const Case cases[] = {
        // Fractions 0.25 to 0.75 of the first mesh edge, 5 long.
        {"within one edge", 0, 0.125f, 0, 0.375f, true, 2.5f},
        {"within one edge, backward", 0, 0.375f, 0, 0.125f, false, 2.5f},
        {"two edges of one line", 0, 0.25f, 0, 0.75f, true, 5.0f},
        {"over a line end onto the bulge", 0, 0.25f, 1, 0.75f, true, 2.5f + 5.0f + bulge + 0.5f * bulge},
        {"over a line end, backward", 1, 0.75f, 0, 0.25f, false, 0.5f * bulge + bulge + 5.0f + 2.5f},
        {"over an edge off the line", 1, 0.5f, 2, 1.0f, true, bulge + 5.0f + 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(f.Section(c.ls, c.rs, c.le, c.re, c.forward)->GetMeshLength(), c.expected, 1e-4f) << c.name;
    }
}

TEST(ParametricLineMeshTest, MeshLengthFallsBackToTheOutlineOrZero)
{
    {
        // The end edge lies behind the start on the start line: the walk
        // comes round to the start line first.
        ParametricLineMeshFixture f;
        auto section = f.Section(0, 0.875f, 0, 0.625f, true);
        EXPECT_FLOAT_EQ(section->GetMeshLength(), section->GetGlobalLength());
        EXPECT_GT(section->GetGlobalLength(), 0.0f);
    }
    {
        // Every chain edge on its line: the outline's own length (15, where
        // the bulging mesh measures more).
        ParametricLineMeshFixture f;
        f.Line(2).GetMeshEdgeFlags() = {false, true, true};
        EXPECT_NEAR(f.Section(0, 0.25f, 1, 0.75f, true)->GetMeshLength(), 15.0f, 1e-4f);
    }
    {
        // A section of the pattern's own outline.
        ParametricLineMeshFixture f;
        auto section = MakeSharedObject<ParametricLineTestProbe>();
        const LineList& outline = f.pattern->GetLineList();
        section->Place(f.pattern, outline[0], 0.25f, outline[1], 0.75f, true);
        EXPECT_NEAR(section->GetMeshLength(), 15.0f, 1e-4f);
    }
    {
        ParametricLineMeshFixture f;
        f.Line(1).GetMeshPointIndices().clear();
        f.Line(1).GetAlternateMeshPointParams().clear();
        EXPECT_EQ(f.Section(0, 0.25f, 1, 0.75f, true)->GetMeshLength(), 0.0f) << "end line without a chain";
        // A chain vertex read from a file past the mesh.
        f.Line(0).GetMeshPointIndices() = {0, 40, 2};
        EXPECT_EQ(f.Section(0, 0.125f, 0, 0.375f, true)->GetMeshLength(), 0.0f) << "vertex outside the mesh";
    }
    {
        auto orphan = Tessaro::Test::MakeOutlineTestShape({{0, 0}, {10, 0}}, false);
        auto section = MakeSharedObject<ParametricLineTestProbe>();
        section->Place(orphan, orphan->GetLineList()[0], 0.2f, orphan->GetLineList()[0], 0.8f, true);
        EXPECT_EQ(section->GetMeshLength(), 0.0f) << "shape without pattern";
    }
}

TEST(ParametricLineMeshTest, PositionsOnThe3DMesh)
{
    ParametricLineMeshFixture f;
    auto section = f.Section(0, 0.0f, 1, 1.0f, true);
    // Local 0.25 is ratio 0.5 of line 0: vertex 1 exactly.
    ParametricLineMeshExpectNear(section->Get3DPositionAt(0.25f), f.Vertex3D(1), "local 0.25");
    // Local 0.125: halfway between vertices 0 and 1.
    ParametricLineMeshExpectNear(
        section->Get3DPositionAt(0.125f), (f.Vertex3D(0) + f.Vertex3D(1)) * 0.5f, "local 0.125");
    ParametricLineMeshExpectNear(section->Get3DPositionAt(1.0f), f.Vertex3D(4), "the end");

    Vec3 point;
    std::int32_t a = -7;
    std::int32_t b = -7;
    // List parameter 5/12 is ratio 0.25 of line 1: halfway along its first edge.
    ASSERT_TRUE(section->Get3DPositionAtListParam(5.0f / 12.0f, point, a, b, true));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    ParametricLineMeshExpectNear(point, (f.Vertex3D(2) + f.Vertex3D(3)) * 0.5f, "list parameter 5/12");

    // 0.9 lies on line 2, outside the section: reported, outputs untouched.
    point = Vec3(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(section->Get3DPositionAtListParam(0.9f, point, a, b, true));
    ParametricLineMeshExpectNear(point, Vec3(1.0f, 2.0f, 3.0f), "outside the section");
}

TEST(ParametricLineMeshTest, PositionWithoutAMeshIsBelowTheFloor)
{
    const Vec3 none(0.0f, -100.0f, 0.0f);
    {
        auto pattern = Tessaro::Test::MakeParametricLineTestPattern();
        auto shape = Tessaro::Test::MakeParametricLineTestOpenShape(pattern);
        auto section = MakeSharedObject<ParametricLineTestProbe>();
        section->Place(shape, shape->GetLineList()[0], 0.0f, shape->GetLineList()[1], 1.0f, true);
        ParametricLineMeshExpectNear(section->Get3DPositionAt(0.3f), none, "no chains");
        std::vector<Vec3> samples;
        section->Sample3DPositions(samples, 2);
        ASSERT_EQ(samples.size(), 2u);
        ParametricLineMeshExpectNear(samples[0], Vec3(), "sample without a mesh");
    }
    {
        // The chains are there but the 3D mesh was never built.
        ParametricLineMeshFixture f;
        f.pattern->SetPositions3DFromList({});
        ParametricLineMeshExpectNear(f.Section(0, 0.0f, 1, 1.0f, true)->Get3DPositionAt(0.3f), none, "no 3D mesh");
    }
}

TEST(ParametricLineMeshTest, SamplesRunEvenlyFromStartToEnd)
{
    ParametricLineMeshFixture f;
    const Vec3 mid01 = (f.Vertex3D(0) + f.Vertex3D(1)) * 0.5f;
    const Vec3 mid34 = (f.Vertex3D(3) + f.Vertex3D(4)) * 0.5f;
    const Vec3 mid56 = (f.Vertex3D(5) + f.Vertex3D(6)) * 0.5f;
    struct Case
    {
        const char* name;
        std::size_t ls;
        float rs;
        std::size_t le;
        float re;
        bool forward;
        std::uint32_t count;
        std::vector<Vec3> expected;
    };
    const Case cases[] = {
        {"two: start and end", 0, 0.25f, 1, 0.75f, true, 2, {mid01, mid34}},
        {"three: the middle on the line joint", 0, 0.25f, 1, 0.75f, true, 3, {mid01, f.Vertex3D(2), mid34}},
        {"one: the start", 0, 0.25f, 1, 0.75f, true, 1, {mid01}},
        {"none", 0, 0.25f, 1, 0.75f, true, 0, {}},
        {"backward over list parameter 0", 0, 0.25f, 2, 0.75f, false, 3, {mid01, f.Vertex3D(0), mid56}},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> samples(1, Vec3(9.0f, 9.0f, 9.0f));
        f.Section(c.ls, c.rs, c.le, c.re, c.forward)->Sample3DPositions(samples, c.count);
        ASSERT_EQ(samples.size(), c.expected.size() + 1) << c.name;
        ParametricLineMeshExpectNear(samples[0], Vec3(9.0f, 9.0f, 9.0f), std::string(c.name) + ": earlier entry kept");
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ParametricLineMeshExpectNear(
                samples[i + 1], c.expected[i], std::string(c.name) + " sample " + std::to_string(i));
        }
    }
}

TEST(ParametricLineMeshTest, EndPositionsFollowTheChainTables)
{
    ParametricLineMeshFixture f;
    // The 3D table of line 0 puts vertex 1 at 0.25: ratio 0.125 lies halfway
    // to it there, a quarter of the way by the 2D table.
    f.Line(0).GetMeshPointParams() = {0.0f, 0.25f, 1.0f};
    auto section = f.Section(0, 0.125f, 1, 1.0f, true);
    Vec3 start;
    Vec3 end;
    section->Get3DEndPositions(start, end, false);
    ParametricLineMeshExpectNear(start, (f.Vertex3D(0) + f.Vertex3D(1)) * 0.5f, "start by the 3D table");
    ParametricLineMeshExpectNear(end, f.Vertex3D(4), "end");
    section->Get3DEndPositions(start, end, true);
    ParametricLineMeshExpectNear(start, f.Vertex3D(0) * 0.75f + f.Vertex3D(1) * 0.25f, "start by the 2D table");

    f.Line(1).GetMeshPointIndices().clear();
    start = end = Vec3(1.0f, 1.0f, 1.0f);
    section->Get3DEndPositions(start, end, true);
    ParametricLineMeshExpectNear(start, Vec3(1.0f, 1.0f, 1.0f), "untouched without an end chain");
    ParametricLineMeshExpectNear(end, Vec3(1.0f, 1.0f, 1.0f), "untouched without an end chain");
}

TEST(ParametricLineMeshTest, SampleSegmentAndFractionOnATable)
{
    ParametricLineMeshFixture f;
    const std::shared_ptr<Line> line = f.LinePtr(0);
    line->GetMeshPointParams() = {0.0f, 0.25f, 1.0f};
    struct Case
    {
        float x;
        std::uint32_t segment;
        float fraction;
    };
    const Case cases[] = {
        {-0.1f, 0, 0.0f},
        {0.0f, 0, 0.0f},
        {0.0002f, 0, 0.0f}, // within 0.001 of the segment start
        {0.125f, 0, 0.5f},
        {0.2499f, 0, 1.0f}, // within 0.001 of the segment end
        {0.25f + 5e-6f, 1, 0.0f}, // a table entry hit within 1e-5
        {0.625f, 1, 0.5f},
        {1.0f, 1, 1.0f},
        {1.5f, 1, 1.0f},
    };
    for (const Case& c : cases) {
        const std::uint32_t segment = ParametricLine::FindSampleSegment(c.x, line, false);
        EXPECT_EQ(segment, c.segment) << "x " << c.x;
        EXPECT_FLOAT_EQ(ParametricLine::GetSegmentFraction(segment, line, c.x, false), c.fraction) << "x " << c.x;
    }
    // Either table empty: nothing to place.
    line->GetAlternateMeshPointParams().clear();
    EXPECT_EQ(ParametricLine::FindSampleSegment(0.625f, line, false), 0u);
    EXPECT_EQ(ParametricLine::GetSegmentFraction(1, line, 0.625f, false), 0.0f);
}

TEST(ParametricLineMeshTest, AppendsChainPositionsInTravelOrder)
{
    ParametricLineMeshFixture f;
    const std::shared_ptr<Line> line = f.LinePtr(1);
    struct Case
    {
        const char* name;
        bool forward;
        std::uint32_t from;
        std::uint32_t to;
        bool bounded;
        std::vector<std::size_t> vertices;
    };
    const Case cases[] = {
        {"forward, end excluded", true, 0, 2, true, {2, 3}},
        {"forward to the chain end", true, 1, 0, false, {3}},
        {"forward, empty range", true, 2, 1, true, {}},
        {"backward, end included", false, 2, 1, true, {4, 3}},
        {"backward to the chain start", false, 2, 9, false, {4, 3, 2}},
        {"backward from past the chain", false, 7, 1, true, {4, 3}},
    };
    for (const Case& c : cases) {
        auto section = f.Section(1, 0.0f, 1, 1.0f, c.forward);
        std::vector<Vec3> out;
        section->Append3DSamples(c.from, c.to, out, c.bounded, line, f.pattern);
        ASSERT_EQ(out.size(), c.vertices.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            ParametricLineMeshExpectNear(out[i], f.Vertex3D(c.vertices[i]), c.name);
        }
        section->Append3DSamples(c.from, c.to, out, c.bounded, line, nullptr);
        EXPECT_EQ(out.size(), c.vertices.size()) << c.name << ": nothing without a pattern";
    }
}

// Segments of 3D length 1 and 3: the fraction table is 0, 0.25, 1.
TEST(ParametricLineMeshTest, SegmentAtAFractionOfA3DPolyline)
{
    ParametricLineMeshFixture f;
    const std::vector<Vec3> points = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 3, 0)};
    struct Case
    {
        float x;
        std::uint32_t backward;
        std::uint32_t forward;
    };
    const Case cases[] = {
        {0.1f, 0, 1},
        {0.25f, 1, 2},
        {0.5f, 1, 2},
        {1.0f, 2, 2},
        {1.5f, 0, 0},
    };
    auto backward = f.Section(0, 0.5f, 0, 0.0f, false);
    auto forward = f.Section(0, 0.0f, 0, 0.5f, true);
    for (const Case& c : cases) {
        EXPECT_EQ(backward->FindSegmentAtFraction(c.x, points), c.backward) << "x " << c.x;
        EXPECT_EQ(forward->FindSegmentAtFraction(c.x, points), c.forward) << "x " << c.x;
    }
    EXPECT_EQ(forward->FindSegmentAtFraction(0.5f, {Vec3(1, 1, 1)}), 0u);
    EXPECT_EQ(forward->FindSegmentAtFraction(0.5f, {Vec3(1, 1, 1), Vec3(1, 1, 1), Vec3(1, 1, 1)}), 0u) << "no length";
}

} // namespace
} // namespace Tessaro

namespace Tessaro {
namespace {

TEST(ParametricLineStroke3DTest, SegmentsFollowTheMeshChainEitherWayLiftedTowardsTheViewer)
{
    ParametricLineMeshFixture f;
    const Vec3 lift(0.0f, 0.0f, 1.0f);
    const auto at = [&](std::size_t i) { return f.Vertex3D(i) - lift; };
    const auto mid = [&](std::size_t i, std::size_t j) { return (f.Vertex3D(i) + f.Vertex3D(j)) * 0.5f - lift; };
    struct Case
    {
        const char* name;
        std::size_t ls;
        float rs;
        std::size_t le;
        float re;
        bool forward;
        std::vector<Vec3> expected;
    };
    const std::vector<Case> cases = {
        {"forward over two lines", 0, 0.25f, 1, 0.75f, true, {mid(0, 1), at(1), at(1), at(2), at(2), at(3), at(3), mid(3, 4)}},
        {"backward over two lines", 1, 0.75f, 0, 0.25f, false,
            {mid(3, 4), at(3), at(3), at(2), at(2), at(1), at(1), mid(0, 1)}},
        {"inside one mesh edge", 2, 0.1f, 2, 0.4f, true, {f.Vertex3D(4) * 0.8f + f.Vertex3D(5) * 0.2f - lift,
            f.Vertex3D(4) * 0.2f + f.Vertex3D(5) * 0.8f - lift}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec3> got = f.Section(c.ls, c.rs, c.le, c.re, c.forward)->Get3DStrokeSegments(lift);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            ParametricLineMeshExpectNear(got[i], c.expected[i], std::string(c.name) + " vertex " + std::to_string(i));
        }
    }
}

TEST(ParametricLineStroke3DTest, NothingWithoutMeshParametersOrPattern)
{
    {
        ParametricLineMeshFixture f;
        f.Line(1).GetMeshPointParams().clear();
        EXPECT_TRUE(f.Section(0, 0.25f, 1, 0.75f, true)->Get3DStrokeSegments(Vec3()).empty())
            << "a crossed line without parameters";
        EXPECT_FALSE(f.Section(2, 0.25f, 2, 0.75f, true)->Get3DStrokeSegments(Vec3()).empty())
            << "the other lines still draw";
    }
    auto shape = Tessaro::Test::MakeParametricLineTestPattern();
    auto section = MakeSharedObject<ParametricLineTestProbe>();
    section->Place(shape, shape->GetLineList()[0], 0.25f, shape->GetLineList()[1], 0.5f, true);
    EXPECT_TRUE(section->Get3DStrokeSegments(Vec3()).empty()) << "pattern without a mesh";
}

TEST(ParametricLineStroke3DTest, SelectedEndsAreDrawnLarger)
{
    const struct
    {
        std::int32_t state;
        float start;
        float end;
    } cases[] = {{0, 6, 6}, {1, 8, 6}, {2, 6, 8}, {3, 8, 8}};
    for (const auto& c : cases) {
        const Vec2 sizes = ParametricLine::Get3DEndPointSizes(c.state);
        EXPECT_EQ(sizes.x, c.start) << c.state;
        EXPECT_EQ(sizes.y, c.end) << c.state;
    }
}

} // namespace
} // namespace Tessaro
