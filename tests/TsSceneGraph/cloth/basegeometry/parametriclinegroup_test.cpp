#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

// A group whose table is built from given member lengths, without members.
class TableOnlyGroup : public ParametricLineGroup
{
public:
    explicit TableOnlyGroup(const std::vector<float>& lengths) { arrLengthTable = MakeLengthTable(lengths); }
};

TEST(ParametricLineGroupTableTest, TableRunsFromZeroToOneInProportionToTheLengths)
{
    struct Case
    {
        std::vector<float> lengths;
        std::vector<float> table;
    };
    const Case cases[] = {
        {{}, {1.0f}},
        {{7.0f}, {0.0f, 1.0f}},
        {{10.0f, 30.0f, 60.0f}, {0.0f, 0.1f, 0.4f, 1.0f}},
        // Nothing to share out: the members share the path evenly.
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {{0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> table = ParametricLineGroup::MakeLengthTable(c.lengths);
        ASSERT_EQ(table.size(), c.table.size()) << c.lengths.size() << " members";
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_FLOAT_EQ(table[i], c.table[i]) << "entry " << i << " of " << c.lengths.size() << " members";
        }
        EXPECT_EQ(table.back(), 1.0f);
    }
}

TEST(ParametricLineGroupTableTest, TheLastEntryIsExactlyOneWhateverTheRounding)
{
    const std::vector<float> lengths(7, 0.1f);
    const std::vector<float> table = ParametricLineGroup::MakeLengthTable(lengths);
    EXPECT_EQ(table.front(), 0.0f);
    EXPECT_EQ(table.back(), 1.0f);
}

TEST(ParametricLineGroupTableTest, MemberIndexIsTheFirstRangeReachingTheParameter)
{
    const TableOnlyGroup group({10.0f, 30.0f, 60.0f});
    struct Case
    {
        float u;
        std::uint32_t index;
    };
    // 0.4 closes member 1; beyond the table there is no member, which gives 0.
    const Case cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.1f, 0}, {0.25f, 1}, {0.4f, 1}, {0.41f, 2}, {1.0f, 2}, {1.5f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(group.GetMemberIndexAt(c.u), c.index) << c.u;
    }
}

TEST(ParametricLineGroupTableTest, MemberAtGivesTheLocalParameterOrNothing)
{
    const TableOnlyGroup group({10.0f, 30.0f, 60.0f});
    std::int32_t index = 7;
    float local = 7.0f;
    ASSERT_TRUE(group.GetMemberAt(0.25f, index, local));
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(local, 0.5f);

    EXPECT_FALSE(group.GetMemberAt(1.5f, index, local));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(local, 0.0f);

    // A table without a member range answers false and leaves the outputs.
    const TableOnlyGroup empty({});
    index = 7;
    local = 7.0f;
    EXPECT_FALSE(empty.GetMemberAt(0.5f, index, local));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(local, 7.0f);
}

struct SplitCase
{
    const char* name;
    std::vector<float> lengths;
    std::set<float> params;
    bool keepShort;
    bool result;
    std::vector<ParametricLineGroup::SplitPiece> pieces;
};

TEST(ParametricLineGroupSplitTest, PlanCutsAtJunctionsAndParameters)
{
    const SplitCase cases[] = {
        {"one piece per member", {10.0f, 20.0f}, {}, false, true, {{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}}},
        {"a parameter inside a member cuts it", {10.0f, 20.0f}, {0.5f}, false, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 0.25f}, {1, 0.25f, 1.0f}}},
        // The junctions 10 and 10.3 merge into the later one: the first piece
        // is the first member, the next would span two members.
        {"a short middle member", {10.0f, 0.3f, 10.0f}, {}, false, false, {{0, 0.0f, 1.0f}}},
        {"close parameters merge into the later one", {10.0f, 20.0f}, {0.5f, 0.51f}, false, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 0.265f}, {1, 0.265f, 1.0f}}},
        {"close parameters kept apart", {10.0f, 20.0f}, {0.5f, 0.51f}, true, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 0.25f}, {1, 0.25f, 0.265f}, {1, 0.265f, 1.0f}}},
        {"a parameter beside a junction merges into it", {10.0f, 20.0f}, {10.3f / 30.0f}, false, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}}},
        {"a parameter beside the start is dropped", {10.0f, 20.0f}, {0.2f / 30.0f}, false, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}}},
        {"parameters off the path are ignored", {10.0f, 20.0f}, {-0.5f, 1.5f}, false, true,
            {{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}}},
        {"no members", {}, {0.5f}, false, false, {}},
        {"no length", {0.0f, 0.0f}, {}, true, false, {}},
    };
    for (const SplitCase& c : cases) {
        std::vector<ParametricLineGroup::SplitPiece> pieces;
        EXPECT_EQ(ParametricLineGroup::PlanSplit(c.lengths, c.params, c.keepShort, pieces), c.result) << c.name;
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.name;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].member, c.pieces[i].member) << c.name << ", piece " << i;
            EXPECT_NEAR(pieces[i].from, c.pieces[i].from, 1e-5f) << c.name << ", piece " << i;
            EXPECT_NEAR(pieces[i].to, c.pieces[i].to, 1e-5f) << c.name << ", piece " << i;
        }
    }
}

} // namespace
} // namespace Tessaro
