#include "api/benefit/deforspring.h"
#include "linetestsupport.h"
#include "scenegraph/avatar/measure.h"
#include "scenegraph/value/tsvariantarray.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

// A chain of two edges (0,0)-(10,0)-(10,5) over mesh vertices 0, 1, 2 with
// springs 0 and 1.
struct MeshChainFixture
{
    std::shared_ptr<Line> line = MakeLine(Vec2(0.0f, 0.0f), Vec2(10.0f, 5.0f));
    std::vector<Vec2> positions = {Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f), Vec2(10.0f, 5.0f)};
    std::vector<DeforSpring> springs = std::vector<DeforSpring>(2);

    MeshChainFixture()
    {
        line->GetMeshPointIndices() = {0, 1, 2};
        line->GetMeshEdgeFlags() = {false, true, true};
        line->GetSpringIndices() = {0, 1};
    }
};

TEST(LineMeshChainTest, PrintsCountAndIndices)
{
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f));
    line->GetMeshPointIndices() = {4, 9, 13};
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    line->PrintMeshPointIndices(file);
    std::rewind(file);
    char buffer[64] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, read), "3 4 9 13 ");
}

TEST(LineMeshChainTest, AppendsIndicesAndFlagsInOrder)
{
    MeshChainFixture f;
    f.line->GetMeshPointIndices() = {7, 3, 11};
    TsVariantArray indices;
    TsVariantArray flags;
    f.line->AppendMeshPointIndices(indices);
    f.line->AppendMeshEdgeFlags(flags);
    ASSERT_EQ(indices.Count(), 3u);
    ASSERT_EQ(flags.Count(), 3u);
    const std::uint32_t expectedIndices[] = {7, 3, 11};
    const bool expectedFlags[] = {false, true, true};
    for (std::size_t i = 0; i < 3; ++i) {
        std::uint32_t index = 0;
        bool flag = true;
        ASSERT_TRUE(indices[i].toUInt(index));
        ASSERT_TRUE(flags[i].toBool(flag));
        EXPECT_EQ(index, expectedIndices[i]);
        EXPECT_EQ(flag, expectedFlags[i]);
    }

    auto empty = MakeLine(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f));
    empty->AppendMeshPointIndices(indices);
    empty->AppendMeshEdgeFlags(flags);
    EXPECT_EQ(indices.Count(), 3u);
    EXPECT_EQ(flags.Count(), 3u);
}

TEST(LineMeshChainTest, RubberBandRatioFromWantedLength)
{
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(200.0f, 0.0f));
    EXPECT_EQ(line->GetRubberBandRatioPercent(), 80);
    EXPECT_FLOAT_EQ(line->SetRubberBandRatioByLength(150.0f, Mat3::Identity()), 200.0f);
    EXPECT_FLOAT_EQ(line->GetRubberBandRatio(), 0.75f);
    EXPECT_EQ(line->GetRubberBandRatioPercent(), 75);

    // A line of no length divides by 1e-5 instead of 0.
    auto dot = MakeLine(Vec2(3.0f, 3.0f), Vec2(3.0f, 3.0f));
    EXPECT_EQ(dot->SetRubberBandRatioByLength(1.0f, Mat3::Identity()), 0.0f);
    EXPECT_FLOAT_EQ(dot->GetRubberBandRatio(), 1.0e5f);

    line->SetRubberBand(true);
    line->ResetRubberBand();
    EXPECT_FALSE(line->IsRubberBand());
}

TEST(LineMeshChainTest, ClampOnlyShortensTheEdgeSpring)
{
    MeshChainFixture f;
    f.springs[0].restLength = 9.0f;
    EXPECT_TRUE(f.line->ClampSpringsToRubberBand(f.positions, 0, 0.75f, &f.springs));
    EXPECT_FLOAT_EQ(f.springs[0].restLength, 7.5f);

    f.springs[0].restLength = 6.0f;
    EXPECT_TRUE(f.line->ClampSpringsToRubberBand(f.positions, 0, 0.75f, &f.springs));
    EXPECT_FLOAT_EQ(f.springs[0].restLength, 6.0f);

    // The second edge is 5 long and owns spring 1.
    f.springs[1].restLength = 5.0f;
    EXPECT_TRUE(f.line->ClampSpringsToRubberBand(f.positions, 1, 0.5f, &f.springs));
    EXPECT_FLOAT_EQ(f.springs[1].restLength, 2.5f);
    EXPECT_FLOAT_EQ(f.springs[0].restLength, 6.0f);
}

// Chains and spring indices come from garment files: indices outside the
// arrays change nothing instead of writing past them.
TEST(LineMeshChainTest, ClampRefusesIndicesOutsideTheArrays)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> chain;
        std::vector<std::uint32_t> springIndices;
        std::uint32_t edge;
        bool withSprings;
    };
    const Case cases[] = {
        {"no spring array", {0, 1, 2}, {0, 1}, 0, false},
        {"spring index at the count", {0, 1, 2}, {2, 1}, 0, true},
        {"huge spring index", {0, 1, 2}, {0xFFFFFFFFu, 1}, 0, true},
        {"edge past the chain", {0, 1, 2}, {0, 1}, 2, true},
        {"edge without a spring index", {0, 1, 2}, {0}, 1, true},
        {"mesh vertex past the positions", {0, 7, 2}, {0, 1}, 0, true},
    };
    for (const Case& c : cases) {
        MeshChainFixture f;
        f.line->GetMeshPointIndices() = c.chain;
        f.line->GetSpringIndices() = c.springIndices;
        f.springs[0].restLength = 9.0f;
        f.springs[1].restLength = 9.0f;
        EXPECT_FALSE(f.line->ClampSpringsToRubberBand(f.positions, c.edge, 0.1f, c.withSprings ? &f.springs : nullptr))
            << c.name;
        EXPECT_EQ(f.springs[0].restLength, 9.0f) << c.name;
        EXPECT_EQ(f.springs[1].restLength, 9.0f) << c.name;
    }
}

TEST(LineMeshChainTest, AvatarTapeLinkFollowsTheTape)
{
    auto tape = std::make_shared<Measure>();
    // (0, 0.05) is too short to count; the second list continues the first.
    tape->GetPointLists() = {{Vec3(0.0f, 0.0f, 0.0f), Vec3(0.05f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)},
                             {Vec3(1.0f, 0.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f)}};
    EXPECT_EQ(tape->CountDistinctPoints(), 3u);
    EXPECT_EQ(Measure().CountDistinctPoints(), 1u);

    const std::vector<std::shared_ptr<Measure>> tapes = {tape, nullptr};
    auto line = MakeLine(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f));
    EXPECT_EQ(line->GetAvatarTapeIndex(), -1);
    EXPECT_FALSE(line->IsValidAvatarTape(tapes));

    line->SetAvatarTape(0, 3);
    EXPECT_TRUE(line->IsValidAvatarTape(tapes));
    tape->GetPointLists()[1].push_back(Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(line->IsValidAvatarTape(tapes)) << "the tape changed";
    line->SetAvatarTape(1, 1);
    EXPECT_FALSE(line->IsValidAvatarTape(tapes)) << "empty entry";
    line->SetAvatarTape(2, 1);
    EXPECT_FALSE(line->IsValidAvatarTape(tapes)) << "past the list";
    EXPECT_EQ(line->GetAvatarTapeVertexCount(), 1u);
}

} // namespace
} // namespace Tessaro
