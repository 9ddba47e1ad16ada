#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/meshing/virtualseampoint.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "utility/tsassert.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// Pattern A's bottom line 0 runs from (0,0) to (100,0). Pattern B lies below
// it with its top line 0 running back from (100 + d, s) to (-d, s), so A's
// parameter p faces B's parameter 1 - p when d and s are 0.
struct LineVirtualSeamFixture
{
    explicit LineVirtualSeamFixture(float d = 0.0f, float s = 0.0f)
    {
        a = MakeOutlineTestShape<Pattern>({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        b = MakeOutlineTestShape<Pattern>({{100 + d, s}, {-d, s}, {-d, -100}, {100 + d, -100}}, true);
        lineA = a->GetLineList()[0];
        lineB = b->GetLineList()[0];
    }
    // A pair joining A at pa and B at pb, recorded on both lines; the first
    // end lies on B so that the line has to turn it round.
    void AddPair(float pa, float pb) { AddPair(pa, lineB, pb); }
    void AddPair(float pa, const std::shared_ptr<Line>& other, float pb)
    {
        pairs.push_back(std::make_unique<VirtualSeamPointPair>(
            VirtualSeamPoint(other->GetParentShape(), other, pb), VirtualSeamPoint(a, lineA, pa)));
        lineA->GetVirtualSeamPointPairs().push_back(pairs.back().get());
        other->GetVirtualSeamPointPairs().push_back(pairs.back().get());
    }
    SeamLinePairGroupList Make()
    {
        SeamLinePairGroupList groups;
        lineA->MakeSeamLinePairsFromVirtualSeamPoints(groups);
        return groups;
    }

    std::shared_ptr<Pattern> a;
    std::shared_ptr<Pattern> b;
    std::shared_ptr<Line> lineA;
    std::shared_ptr<Line> lineB;
    std::vector<std::unique_ptr<VirtualSeamPointPair>> pairs;
};

TEST(LineVirtualSeamTest, ConsecutivePairsBecomeGroupsOnce)
{
    LineVirtualSeamFixture fixture;
    // Out of order on purpose: the line sorts them.
    fixture.AddPair(1.0f, 0.0f);
    fixture.AddPair(0.0f, 1.0f);
    fixture.AddPair(0.5f, 0.5f);
    const SeamLinePairGroupList groups = fixture.Make();
    ASSERT_EQ(groups.size(), 2u);

    struct Side
    {
        std::shared_ptr<Shape2D> shape;
        float ratioStart;
        float ratioEnd;
        bool direction;
    };
    const Side expected[2][2] = {
        {{fixture.a, 0.0f, 0.5f, true}, {fixture.b, 1.0f, 0.5f, false}},
        {{fixture.a, 0.5f, 1.0f, true}, {fixture.b, 0.5f, 0.0f, false}},
    };
    for (std::size_t g = 0; g < 2; ++g) {
        EXPECT_EQ(groups[g]->GetSeamLinePairs().size(), 1u);
        for (int side = 0; side < 2; ++side) {
            const auto& lines = groups[g]->GetLineGroup(side).GetLines();
            ASSERT_EQ(lines.size(), 1u);
            const Side& e = expected[g][side];
            EXPECT_EQ(lines[0]->GetShape(), e.shape) << "group " << g << " side " << side;
            EXPECT_EQ(lines[0]->GetRatioStart(), e.ratioStart) << "group " << g << " side " << side;
            EXPECT_EQ(lines[0]->GetRatioEnd(), e.ratioEnd) << "group " << g << " side " << side;
            EXPECT_EQ(lines[0]->GetDirection(), e.direction) << "group " << g << " side " << side;
            EXPECT_EQ(lines[0]->GetSeamLinePairGroup(), groups[g]);
        }
    }
    for (const auto& pair : fixture.pairs) {
        EXPECT_TRUE(pair->IsUsed());
        EXPECT_EQ(pair->GetSeamPoint(0).GetLine(), fixture.lineA) << "turned to start on the line";
    }
    EXPECT_TRUE(fixture.Make().empty()) << "used pairs serve once";
}

TEST(LineVirtualSeamTest, StretchesMatchWithinLengthAndMidpointTolerances)
{
    // Lengths 100 against 100 + 2d; midpoints s apart.
    struct Case
    {
        float d;
        float s;
        std::size_t groups;
    };
    for (const Case& c : {Case {0.45f, 0.0f, 1}, Case {0.75f, 0.0f, 0}, Case {0.0f, 0.4f, 1}, Case {0.0f, 0.6f, 0}}) {
        LineVirtualSeamFixture fixture(c.d, c.s);
        fixture.AddPair(0.0f, 1.0f);
        fixture.AddPair(1.0f, 0.0f);
        EXPECT_EQ(fixture.Make().size(), c.groups) << "d = " << c.d << ", s = " << c.s;
        for (const auto& pair : fixture.pairs) {
            EXPECT_EQ(pair->IsUsed(), c.groups > 0);
        }
    }
}

TEST(LineVirtualSeamTest, PairsThatBoundNoStretchGiveNothing)
{
    LineVirtualSeamFixture apart;
    const auto c = MakeOutlineTestShape<Pattern>({{100, 0}, {0, 0}, {0, -50}}, true);
    apart.AddPair(0.0f, 1.0f);
    apart.AddPair(1.0f, c->GetLineList()[0], 0.0f);
    EXPECT_TRUE(apart.Make().empty()) << "second ends on different lines";

    LineVirtualSeamFixture same;
    same.AddPair(0.5f, 0.5f);
    same.AddPair(0.5f, 0.5f);
    EXPECT_TRUE(same.Make().empty()) << "both ends at the same parameters";

    // Same parameter on this line, 0.2 apart on the other: a stretch of
    // nothing here, which must be skipped rather than stop the program.
    TakeQuitRequestCount();
    LineVirtualSeamFixture pinched;
    pinched.AddPair(0.5f, 0.5f);
    pinched.AddPair(0.5f, 0.502f);
    EXPECT_TRUE(pinched.Make().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

} // namespace
} // namespace Tessaro
