#include "api/benefit/deforspring.h"
#include "linetestsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

void ExpectMeshParamTable(const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " entry " << i;
    }
}

Mat3 LineMeshParamsShift(float x)
{
    Mat3 m;
    m[6] = x;
    return m;
}

TEST(LineMeshParamsTest, ChainAlongTheLineIsMeasuredIn3DAndOnThe2DMesh)
{
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f));
    line->GetMeshPointIndices() = {0, 1, 2};
    line->GetMeshEdgeFlags() = {false, true, true};
    const std::vector<Vec3> positions3D = {Vec3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(1.0f, 3.0f, 0.0f)};
    const std::vector<Vec2> positions2D = {Vec2(0.0f, 0.0f), Vec2(4.0f, 0.0f), Vec2(10.0f, 0.0f)};

    line->UpdateMeshPointParams(positions3D, positions2D, Mat3::Identity());
    ExpectMeshParamTable(line->GetMeshPointParams(), {0.0f, 0.25f, 1.0f}, "3D");
    ExpectMeshParamTable(line->GetAlternateMeshPointParams(), {0.0f, 0.4f, 1.0f}, "2D");

    // A chain that collapsed to one 3D point has no 3D table, the 2D one stays.
    const std::vector<Vec3> collapsed(3, Vec3(5.0f, 5.0f, 5.0f));
    line->UpdateMeshPointParams(collapsed, positions2D, Mat3::Identity());
    EXPECT_TRUE(line->GetMeshPointParams().empty());
    ExpectMeshParamTable(line->GetAlternateMeshPointParams(), {0.0f, 0.4f, 1.0f}, "2D after collapse");
}

// Vertex 1 sits off the line at (2, 5): measured along the chain it would lie
// at 0.363 of the way, projected onto the line at 0.2.
TEST(LineMeshParamsTest, ChainOffTheLineTakesProjectedParameters)
{
    const std::vector<Vec3> positions3D = {Vec3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f)};
    struct Case
    {
        const char* name;
        std::vector<bool> flags;
        Mat3 matrix;
        Vec2 offset;
    };
    const Case cases[] = {
        {"first edge not on the line", {false, false, true}, Mat3::Identity(), Vec2(0.0f, 0.0f)},
        {"all edges flagged, ends not on the line", {false, true, true}, Mat3::Identity(), Vec2(0.0f, 0.5f)},
        {"mesh frame moved by the matrix", {false, false, true}, LineMeshParamsShift(100.0f),
            Vec2(100.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f));
        line->GetMeshPointIndices() = {0, 1, 2};
        line->GetMeshEdgeFlags() = c.flags;
        const std::vector<Vec2> positions2D = {c.offset, Vec2(2.0f, 5.0f) + c.offset, Vec2(10.0f, 0.0f) + c.offset};
        line->UpdateMeshPointParams(positions3D, positions2D, c.matrix);
        ExpectMeshParamTable(line->GetAlternateMeshPointParams(), {0.0f, 0.2f, 1.0f}, c.name);
    }
}

TEST(LineMeshParamsTest, EmptyOrOutOfRangeChainLeavesTablesEmpty)
{
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f));
    line->GetMeshPointParams() = {0.0f, 1.0f};
    line->GetAlternateMeshPointParams() = {0.0f, 1.0f};
    line->UpdateMeshPointParams({Vec3()}, {Vec2()}, Mat3::Identity());
    EXPECT_TRUE(line->GetMeshPointParams().empty());
    EXPECT_TRUE(line->GetAlternateMeshPointParams().empty());

    // Vertex 7 of a chain read from a file lies beyond both meshes.
    line->GetMeshPointIndices() = {0, 7};
    line->GetMeshEdgeFlags() = {false, true};
    line->UpdateMeshPointParams({Vec3(), Vec3(1.0f, 0.0f, 0.0f)}, {Vec2(), Vec2(10.0f, 0.0f)}, Mat3::Identity());
    EXPECT_TRUE(line->GetMeshPointParams().empty());
    EXPECT_TRUE(line->GetAlternateMeshPointParams().empty());
}

TEST(LineMeshParamsTest, SubdivisionInsertsMidpointsWithTheEdgeFlag)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> chain;
        std::vector<bool> flags;
        std::vector<std::uint32_t> expectedChain;
        std::vector<bool> expectedFlags;
    };
    const Case cases[] = {
        {"edge (9, 13)", {4, 9, 13}, {false, false, true}, {4, 9, 20, 13}, {false, false, true, true}},
        {"edge walked from 13 to 9", {13, 9, 4}, {false, true, false}, {13, 20, 9, 4}, {false, true, true, false}},
        {"both edges split", {4, 13, 9}, {false, true, true}, {4, 30, 13, 20, 9}, {false, true, true, true, true}},
        {"short flag list", {9, 13}, {}, {9, 20, 13}, {false, false, false}},
        {"single vertex", {9}, {false}, {9}, {false}},
        {"empty chain", {}, {}, {}, {}},
    };
    const Line::MeshMidpointMap midpoints = {{{9, 13}, 20}, {{4, 13}, 30}, {{1, 2}, 99}};
    for (const Case& c : cases) {
        auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f));
        line->GetMeshPointIndices() = c.chain;
        line->GetMeshEdgeFlags() = c.flags;
        line->SubdivideMeshPoints(midpoints);
        EXPECT_EQ(line->GetMeshPointIndices(), c.expectedChain) << c.name;
        EXPECT_EQ(line->GetMeshEdgeFlags(), c.expectedFlags) << c.name;
    }
}

// A rubber-band line over the chain (0,0)-(10,0)-(10,5) with springs 0 and 2
// of three; spring 1 belongs to no edge of the line.
struct RubberBandFixture
{
    std::shared_ptr<Line> line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 5.0f));
    std::vector<Vec2> positions = {Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f), Vec2(10.0f, 5.0f)};
    std::vector<DeforSpring> springs = std::vector<DeforSpring>(3);

    RubberBandFixture()
    {
        line->GetMeshPointIndices() = {0, 1, 2};
        line->GetMeshEdgeFlags() = {false, true, true};
        line->GetSpringIndices() = {0, 2};
        line->SetRubberBand(true);
        line->SetRubberBandRatio(0.8f);
        line->SetRubberBandK(500.0f);
        for (DeforSpring& spring : springs) {
            spring.stiffness = 100.0f;
            spring.restLength = 9.0f;
        }
    }

    void ApplyAll()
    {
        line->ApplyRubberBandFlag(&springs);
        line->ApplyRubberBandRatio(positions, &springs);
        line->ApplyRubberBandK(positions, &springs);
    }
};

TEST(LineMeshParamsTest, RubberBandReachesOnlyTheSpringsOfTheChain)
{
    RubberBandFixture f;
    f.springs[2].restLength = 3.0f;
    f.ApplyAll();
    // Edge 0 is 10 long: 9 is capped at 8. Edge 1 is 5 long: 3 stays below 4.
    EXPECT_FLOAT_EQ(f.springs[0].restLength, 8.0f);
    EXPECT_FLOAT_EQ(f.springs[2].restLength, 3.0f);
    EXPECT_FLOAT_EQ(f.springs[0].stiffness, 600.0f);
    EXPECT_FLOAT_EQ(f.springs[2].stiffness, 600.0f);
    EXPECT_EQ(f.springs[0].rubberBand, 1);
    EXPECT_EQ(f.springs[2].rubberBand, 1);

    EXPECT_FLOAT_EQ(f.springs[1].restLength, 9.0f);
    EXPECT_FLOAT_EQ(f.springs[1].stiffness, 100.0f);
    EXPECT_EQ(f.springs[1].rubberBand, 0);
}

TEST(LineMeshParamsTest, RubberBandLeavesSpringsAloneWhenOffOrWithoutSprings)
{
    RubberBandFixture f;
    f.line->SetRubberBand(false);
    f.ApplyAll();
    for (const DeforSpring& spring : f.springs) {
        EXPECT_FLOAT_EQ(spring.restLength, 9.0f);
        EXPECT_FLOAT_EQ(spring.stiffness, 100.0f);
        EXPECT_EQ(spring.rubberBand, 0);
    }

    RubberBandFixture g;
    g.line->ApplyRubberBandFlag(nullptr);
    g.line->ApplyRubberBandRatio(g.positions, nullptr);
    g.line->ApplyRubberBandK(g.positions, nullptr);
}

// Spring indices come from the garment file: one past the solver's springs
// is skipped, the others still take the rubber band.
TEST(LineMeshParamsTest, RubberBandSkipsSpringIndicesBeyondTheSprings)
{
    RubberBandFixture f;
    f.line->GetSpringIndices() = {3, 2};
    f.ApplyAll();
    EXPECT_FLOAT_EQ(f.springs[2].restLength, 4.0f);
    EXPECT_FLOAT_EQ(f.springs[2].stiffness, 600.0f);
    EXPECT_EQ(f.springs[2].rubberBand, 1);
    EXPECT_FLOAT_EQ(f.springs[0].stiffness, 100.0f);
    EXPECT_EQ(f.springs[0].rubberBand, 0);

    // More spring indices than chain edges: the extra one has no edge to
    // measure, so its rest length stays.
    RubberBandFixture g;
    g.line->GetSpringIndices() = {0, 2, 1};
    g.ApplyAll();
    EXPECT_FLOAT_EQ(g.springs[1].restLength, 9.0f);
    EXPECT_EQ(g.springs[1].rubberBand, 1);
}

} // namespace
} // namespace Tessaro
