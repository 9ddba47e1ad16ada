#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/stitch/thickparametricline.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;
using Test::MakeParametricLineTestOpenShape;
using Test::MakeParametricLineTestPattern;

// A group member whose placement a test writes directly.
using GroupTestMember = Test::ParametricLineTestProbeOf<ThickParametricLine>;

// A member on the shape from line `from` at ratioStart to line `to` at
// ratioEnd.
std::shared_ptr<ThickParametricLine> MakeGroupTestMember(const std::shared_ptr<Shape2D>& shape, std::size_t from,
    float ratioStart, std::size_t to, float ratioEnd, bool forward = true)
{
    auto member = MakeSharedObject<GroupTestMember>();
    member->Place(shape, shape->GetLineList()[from], ratioStart, shape->GetLineList()[to], ratioEnd, forward);
    return member;
}

// The closed square pattern of side 10 (lines 0-3) with an open inner
// outline of three lines.
class ParametricLineGroupMembersTest : public ::testing::Test
{
protected:
    std::shared_ptr<Pattern> pattern = MakeParametricLineTestPattern();
    std::shared_ptr<Shape2D> inner = MakeParametricLineTestOpenShape(pattern);
};

TEST_F(ParametricLineGroupMembersTest, MembersBecomeSeamLinesAndEveryEntryOfADeletedLineGoes)
{
    ParametricLineGroup group;
    auto a = MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f);
    auto b = MakeGroupTestMember(pattern, 1, 0.0f, 1, 1.0f);
    group.AddParametricLine(a);
    group.AddParametricLine(b);
    group.AddParametricLine(a);
    EXPECT_EQ(a->GetType(), ThickLineType::SeamLine);
    EXPECT_EQ(group.GetLineCount(), 3u);

    group.DeleteParametricLine(a);
    ASSERT_EQ(group.GetLineCount(), 1u);
    EXPECT_EQ(group.GetParametricLine(0), b);
    EXPECT_FALSE(group.GetParametricLine(1));
}

TEST_F(ParametricLineGroupMembersTest, AddingAndDeletingRebuildTheTable)
{
    ParametricLineGroup group;
    EXPECT_TRUE(group.GetLengthTable().empty());
    auto only = MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f);
    group.AddParametricLine(only);
    EXPECT_EQ(group.GetLengthTable(), (std::vector<float> {0.0f, 1.0f}));
    group.DeleteParametricLine(only);
    EXPECT_EQ(group.GetLengthTable(), (std::vector<float> {1.0f}));
}

TEST_F(ParametricLineGroupMembersTest, TableFollowsTheMembersMeshLengths)
{
    // On a pattern's own outline the mesh length is the section's length.
    auto large = MakeOutlineTestShape<Pattern>({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(large, 0, 0.0f, 0, 0.1f));
    group.AddParametricLine(MakeGroupTestMember(large, 1, 0.0f, 1, 0.3f));
    group.AddParametricLine(MakeGroupTestMember(large, 2, 0.0f, 2, 0.6f));
    ASSERT_NEAR(group.GetMeshLength(), 100.0f, 1e-3f);
    const std::vector<float> expected = {0.0f, 0.1f, 0.4f, 1.0f};
    ASSERT_EQ(group.GetLengthTable().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(group.GetLengthTable()[i], expected[i], 1e-5f) << i;
    }
    EXPECT_EQ(group.GetMemberIndexAt(0.4f), 1u);
}

TEST_F(ParametricLineGroupMembersTest, ShapeParamsAtAJunctionReportBothMembers)
{
    ParametricLineGroup group;
    std::vector<std::pair<std::shared_ptr<Shape2D>, float>> params;
    group.GetShapeParamsAt(0.5f, params);
    EXPECT_TRUE(params.empty());

    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 1, 0.5f));
    group.AddParametricLine(MakeGroupTestMember(inner, 1, 0.5f, 2, 1.0f));
    const float junction = group.GetLengthTable()[1];
    params.emplace_back(nullptr, -1.0f);
    group.GetShapeParamsAt(junction, params);
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[1].first, pattern);
    EXPECT_NEAR(params[1].second, 0.375f, 1e-5f);
    EXPECT_EQ(params[2].first, inner);
    EXPECT_NEAR(params[2].second, 0.5f, 1e-5f);

    params.clear();
    group.GetShapeParamsAt(junction / 2.0f, params);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].first, pattern);
}

TEST_F(ParametricLineGroupMembersTest, PositionOffTheMeshIsTheMarkerPoint)
{
    ParametricLineGroup group;
    const Vec3 marker(0.0f, -100.0f, 0.0f);
    EXPECT_EQ(group.Get3DPositionAt(0.5f), marker);
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 1, 0.5f));
    EXPECT_EQ(group.Get3DPositionAt(0.5f), marker);
    EXPECT_EQ(group.Get3DPositionAt(2.0f), marker);
}

TEST_F(ParametricLineGroupMembersTest, ShapePatternsAndLengthComeFromTheMembers)
{
    ParametricLineGroup group;
    EXPECT_FALSE(group.GetShape());
    EXPECT_EQ(group.GetLength(false), 0.0f);

    auto other = MakeParametricLineTestPattern();
    group.AddParametricLine(MakeGroupTestMember(inner, 0, 0.5f, 1, 1.0f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 2, 0.0f, 2, 0.5f));
    group.AddParametricLine(MakeGroupTestMember(other, 0, 0.0f, 0, 1.0f));
    EXPECT_EQ(group.GetShape(), inner);
    EXPECT_NEAR(group.GetLength(false), 15.0f + 5.0f + 10.0f, 1e-3f);

    std::set<std::shared_ptr<Pattern>> patterns;
    group.GetPatterns(patterns);
    EXPECT_EQ(patterns, (std::set<std::shared_ptr<Pattern>> {pattern, other}));
}

TEST_F(ParametricLineGroupMembersTest, ShortPairsLeaveBothSides)
{
    // Lengths 10 | 10, 0.4 | 10, 10 | 0.4, 10 | 10: the two middle pairs go,
    // whichever side holds the short member.
    ParametricLineGroup mine;
    ParametricLineGroup theirs;
    const float shortEnd = 0.04f;
    std::vector<std::shared_ptr<ThickParametricLine>> kept;
    kept.push_back(MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f));
    mine.AddParametricLine(kept.back());
    theirs.AddParametricLine(MakeGroupTestMember(pattern, 2, 0.0f, 2, 1.0f));
    mine.AddParametricLine(MakeGroupTestMember(pattern, 1, 0.0f, 1, shortEnd));
    theirs.AddParametricLine(MakeGroupTestMember(pattern, 3, 0.0f, 3, 1.0f));
    mine.AddParametricLine(MakeGroupTestMember(pattern, 1, 0.0f, 1, 1.0f));
    theirs.AddParametricLine(MakeGroupTestMember(pattern, 3, 0.0f, 3, shortEnd));
    kept.push_back(MakeGroupTestMember(pattern, 2, 0.0f, 2, 1.0f));
    mine.AddParametricLine(kept.back());
    theirs.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f));

    mine.DeleteShortLinePairs(theirs, 0.5f);
    EXPECT_EQ(mine.GetLines(), kept);
    EXPECT_EQ(theirs.GetLineCount(), 2u);
}

TEST_F(ParametricLineGroupMembersTest, ShortPairsOfUnevenSidesStopAtTheShorterSide)
{
    ParametricLineGroup mine;
    ParametricLineGroup theirs;
    mine.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f));
    mine.AddParametricLine(MakeGroupTestMember(pattern, 1, 0.0f, 1, 1.0f));
    theirs.AddParametricLine(MakeGroupTestMember(pattern, 2, 0.0f, 2, 1.0f));
    mine.DeleteShortLinePairs(theirs, 0.5f);
    EXPECT_EQ(mine.GetLineCount(), 2u);
    EXPECT_EQ(theirs.GetLineCount(), 1u);
}

TEST_F(ParametricLineGroupMembersTest, HasLineFindsTheLinesEachMemberCovers)
{
    // Member 0 lies within line 0; member 1 runs backward from line 3 over
    // line 2 to line 1 of the square.
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.2f, 0, 0.6f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 3, 0.5f, 1, 0.5f, false));
    const LineList& lines = pattern->GetLineList();
    EXPECT_TRUE(group.HasLine(lines[0]));
    EXPECT_TRUE(group.HasLine(lines[1]));
    EXPECT_TRUE(group.HasLine(lines[2]));
    EXPECT_TRUE(group.HasLine(lines[3]));
    EXPECT_FALSE(group.HasLine(inner->GetLineList()[0]));

    ParametricLineGroup wrapping;
    // Forward from line 3 over the closing corner to line 0.
    wrapping.AddParametricLine(MakeGroupTestMember(pattern, 3, 0.5f, 0, 0.5f));
    EXPECT_TRUE(wrapping.HasLine(lines[3]));
    EXPECT_TRUE(wrapping.HasLine(lines[0]));
    EXPECT_FALSE(wrapping.HasLine(lines[1]));
    EXPECT_FALSE(wrapping.HasLine(lines[2]));
}

TEST_F(ParametricLineGroupMembersTest, ClosedLoopNeedsTheEndToMeetTheStart)
{
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<ThickParametricLine>> members;
        bool closed;
    };
    const Case cases[] = {
        // The start at ratio 0 of line 2 is the corner where line 1 ends.
        {"corner start", {MakeGroupTestMember(pattern, 2, 0.0f, 3, 1.0f), MakeGroupTestMember(pattern, 0, 0.0f, 1, 1.0f)},
            true},
        {"within one line", {MakeGroupTestMember(pattern, 1, 0.3f, 1, 0.3f)}, true},
        {"gap", {MakeGroupTestMember(pattern, 2, 0.0f, 3, 1.0f), MakeGroupTestMember(pattern, 0, 0.0f, 1, 0.9f)},
            false},
        {"open outline", {MakeGroupTestMember(inner, 0, 0.0f, 2, 1.0f)}, false},
        {"no members", {}, false},
    };
    for (const Case& c : cases) {
        ParametricLineGroup group;
        for (const auto& member : c.members) {
            group.AddParametricLine(member);
        }
        EXPECT_EQ(group.IsClosedLoop(), c.closed) << c.name;
    }
}

TEST_F(ParametricLineGroupMembersTest, SamePlacementComparesMembersWithRatiosInEitherOrder)
{
    auto groupOf = [](std::vector<std::shared_ptr<ThickParametricLine>> members) {
        auto group = std::make_unique<ParametricLineGroup>();
        for (const auto& member : members) {
            group->AddParametricLine(member);
        }
        return group;
    };
    const auto base = groupOf({MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f)});
    const auto swapped = groupOf({MakeGroupTestMember(pattern, 0, 0.7f, 1, 0.2f, false)});
    const auto otherRatio = groupOf({MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.6f)});
    const auto otherLine = groupOf({MakeGroupTestMember(pattern, 0, 0.2f, 2, 0.7f)});
    const auto twice =
        groupOf({MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f), MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f)});
    const auto twiceAgain =
        groupOf({MakeGroupTestMember(pattern, 0, 0.7f, 1, 0.2f), MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f)});

    EXPECT_TRUE(base->IsSamePlacement(*swapped));
    EXPECT_TRUE(base->IsSameSinglePlacement(*swapped));
    EXPECT_FALSE(base->IsSamePlacement(*otherRatio));
    EXPECT_FALSE(base->IsSamePlacement(*otherLine));
    EXPECT_FALSE(base->IsSamePlacement(*twice));
    EXPECT_TRUE(twice->IsSamePlacement(*twiceAgain));
    EXPECT_FALSE(twice->IsSameSinglePlacement(*twiceAgain));
    EXPECT_TRUE(ParametricLineGroup().IsSamePlacement(ParametricLineGroup()));
    EXPECT_FALSE(ParametricLineGroup().IsSameSinglePlacement(ParametricLineGroup()));
}

TEST_F(ParametricLineGroupMembersTest, MinLengthLineIsTheFirstOfTheShortest)
{
    ParametricLineGroup group;
    EXPECT_EQ(group.MinLengthLine(), group.GetLines().end());
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 0, 0.5f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 1, 0.0f, 1, 0.3f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 2, 0.0f, 2, 0.3f));
    const auto shortest = group.MinLengthLine();
    ASSERT_NE(shortest, group.GetLines().end());
    EXPECT_EQ(*shortest, group.GetParametricLine(1));
}

TEST_F(ParametricLineGroupMembersTest, ReverseTurnsTheOrderAndEveryMember)
{
    ParametricLineGroup group;
    auto first = MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f);
    auto second = MakeGroupTestMember(inner, 1, 0.0f, 2, 0.5f);
    group.AddParametricLine(first);
    group.AddParametricLine(second);
    const std::vector<float> table = group.GetLengthTable();

    group.Reverse();
    EXPECT_EQ(group.GetLines(), (ParametricLineGroup::MemberVector {second, first}));
    EXPECT_EQ(first->GetStartLine(), pattern->GetLineList()[1]);
    EXPECT_EQ(first->GetRatioStart(), 0.7f);
    EXPECT_EQ(first->GetEndLine(), pattern->GetLineList()[0]);
    EXPECT_EQ(first->GetRatioEnd(), 0.2f);
    EXPECT_FALSE(first->GetDirection());
    EXPECT_FALSE(second->GetDirection());
    EXPECT_EQ(group.GetLengthTable(), table);
}

// A piece of a split: the lines and ratios it runs between.
struct GroupTestPiece
{
    std::size_t startLine;
    float ratioStart;
    std::size_t endLine;
    float ratioEnd;
};

void ExpectGroupPieces(const ParametricLineGroup& out, const std::shared_ptr<Shape2D>& shape, bool forward,
    const std::vector<GroupTestPiece>& expected)
{
    ASSERT_EQ(out.GetLineCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& line = out.GetParametricLine(static_cast<std::uint32_t>(i));
        EXPECT_EQ(line->GetShape(), shape) << i;
        EXPECT_EQ(line->GetStartLine(), shape->GetLineList()[expected[i].startLine]) << i;
        EXPECT_NEAR(line->GetRatioStart(), expected[i].ratioStart, 1e-4f) << i;
        EXPECT_EQ(line->GetEndLine(), shape->GetLineList()[expected[i].endLine]) << i;
        EXPECT_NEAR(line->GetRatioEnd(), expected[i].ratioEnd, 1e-4f) << i;
        EXPECT_EQ(line->GetDirection(), forward) << i;
        EXPECT_EQ(line->GetType(), ThickLineType::SeamLine) << i;
    }
}

TEST_F(ParametricLineGroupMembersTest, SplitCutsAMemberAtAParameterInsideIt)
{
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 1, 1.0f));
    ParametricLineGroup out;
    out.AddParametricLine(MakeGroupTestMember(pattern, 3, 0.0f, 3, 1.0f));
    ASSERT_TRUE(group.Split({0.25f}, false, out));
    // The piece ending at the middle of line 0 may name line 0 at ratio 0.5.
    ExpectGroupPieces(out, pattern, true, {{0, 0.0f, 0, 0.5f}, {0, 0.5f, 1, 1.0f}});

    ParametricLineGroup backward;
    backward.AddParametricLine(MakeGroupTestMember(pattern, 1, 1.0f, 0, 0.0f, false));
    ASSERT_TRUE(backward.Split({0.75f}, false, out));
    ExpectGroupPieces(out, pattern, false, {{1, 1.0f, 0, 0.5f}, {0, 0.5f, 0, 0.0f}});
}

TEST_F(ParametricLineGroupMembersTest, SplitOverAShortMiddleMemberStopsAfterTheFirstPiece)
{
    // Lengths 10, 0.3 and 10: the junctions 0.3 apart merge, and the piece
    // after the first would span two members.
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.0f, 0, 1.0f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 1, 0.0f, 1, 0.03f));
    group.AddParametricLine(MakeGroupTestMember(pattern, 2, 0.0f, 2, 1.0f));
    ParametricLineGroup out;
    EXPECT_FALSE(group.Split({}, false, out));
    ExpectGroupPieces(out, pattern, true, {{0, 0.0f, 0, 1.0f}});

    // A group without members has nothing to cut, and out is emptied.
    ParametricLineGroup empty;
    EXPECT_FALSE(empty.Split({0.5f}, true, out));
    EXPECT_EQ(out.GetLineCount(), 0u);
}

TEST_F(ParametricLineGroupMembersTest, CopyToPatternMovesOnlyTheMembersOfTheOldPattern)
{
    auto other = MakeParametricLineTestPattern();
    auto copy = MakeParametricLineTestPattern();
    auto copyInner = MakeParametricLineTestOpenShape(copy);
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(pattern, 0, 0.2f, 1, 0.7f));
    group.AddParametricLine(MakeGroupTestMember(inner, 1, 0.0f, 2, 0.5f));
    group.AddParametricLine(MakeGroupTestMember(other, 3, 0.5f, 3, 1.0f));

    std::vector<std::shared_ptr<ThickParametricLine>> lines;
    ASSERT_TRUE(group.CopyLinesToPattern(pattern, copy, lines));
    ASSERT_EQ(lines.size(), 3u);
    const std::shared_ptr<Shape2D> targets[] = {copy, copyInner, other};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& source = group.GetParametricLine(static_cast<std::uint32_t>(i));
        EXPECT_NE(lines[i], source) << i;
        EXPECT_EQ(lines[i]->GetShape(), targets[i]) << i;
        EXPECT_EQ(lines[i]->GetStartLineIndex(), source->GetStartLineIndex()) << i;
        EXPECT_EQ(lines[i]->GetEndLineIndex(), source->GetEndLineIndex()) << i;
        EXPECT_EQ(lines[i]->GetRatioStart(), source->GetRatioStart()) << i;
        EXPECT_EQ(lines[i]->GetRatioEnd(), source->GetRatioEnd()) << i;
        EXPECT_EQ(lines[i]->GetType(), ThickLineType::SeamLine) << i;
    }
    // The group itself stays where it was.
    EXPECT_EQ(group.GetShape(), pattern);
}

TEST_F(ParametricLineGroupMembersTest, CopyToPatternFailsWithoutTheOldPatternOrACounterpart)
{
    auto other = MakeParametricLineTestPattern();
    ParametricLineGroup group;
    group.AddParametricLine(MakeGroupTestMember(other, 0, 0.2f, 1, 0.7f));
    group.AddParametricLine(MakeGroupTestMember(inner, 1, 0.0f, 2, 0.5f));

    std::vector<std::shared_ptr<ThickParametricLine>> lines;
    EXPECT_FALSE(group.CopyLinesToPattern(MakeParametricLineTestPattern(), pattern, lines));
    EXPECT_TRUE(lines.empty());

    // The copy has no inner outline for the second member; the copy of the
    // first stays in the output.
    EXPECT_FALSE(group.CopyLinesToPattern(pattern, MakeParametricLineTestPattern(), lines));
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
} // namespace Tessaro
