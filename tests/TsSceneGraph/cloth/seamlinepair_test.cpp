#include "scenegraph/cloth/sewing/seamlinepair.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

std::shared_ptr<SeamLine> SeamLinePairTestLine(const std::shared_ptr<Shape2D>& shape, float from, float to,
                                               const Vec3& color)
{
    auto line = MakeSharedObject<SeamLine>();
    const auto outline = shape->GetLineList()[0];
    line->Initialize(shape, color, outline, outline, from, to, true);
    return line;
}

TEST(SeamLinePairTest, PairHoldsCopiesOfItsSeamLines)
{
    const auto shape = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto first = SeamLinePairTestLine(shape, 0.1f, 0.4f, Vec3(1, 0, 0));
    const auto second = SeamLinePairTestLine(shape, 0.6f, 0.9f, Vec3(0, 1, 0));
    first->GetMeshPointIndices() = {4, 9, 13};
    SeamLinePair pair(first, second);
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& source = side == 0 ? first : second;
        const auto& copy = pair.GetSeamLine(side);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, source);
        EXPECT_EQ(copy->GetType(), ThickLineType::SeamLine);
        EXPECT_EQ(copy->GetShape(), shape);
        EXPECT_EQ(copy->GetStartLine(), source->GetStartLine());
        EXPECT_EQ(copy->GetRatioStart(), source->GetRatioStart());
        EXPECT_EQ(copy->GetRatioEnd(), source->GetRatioEnd());
        EXPECT_EQ(copy->GetColor(), source->GetColor());
        EXPECT_EQ(copy->GetMeshPointIndices(), source->GetMeshPointIndices());
    }
}

TEST(SeamLinePairTest, GroupMadeFromOnePairOwnsItAlone)
{
    const auto shape = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    auto group = MakeSharedObject<SeamLinePairGroup>();
    auto* old = new SeamLinePair(SeamLinePairTestLine(shape, 0, 1, Vec3()), SeamLinePairTestLine(shape, 1, 0, Vec3()));
    group->GetSeamLinePairs().push_back(old);

    auto* pair = new SeamLinePair(SeamLinePairTestLine(shape, 0.2f, 0.5f, Vec3(0.5f, 0.25f, 1)),
                                  SeamLinePairTestLine(shape, 0.7f, 0.9f, Vec3(0, 0, 1)));
    pair->SetShowSeam(!pair->IsShowSeam());
    group->SetSeamLinePair(pair, false, true);

    ASSERT_EQ(group->GetSeamLinePairs().size(), 1u) << "the earlier pair is gone";
    EXPECT_EQ(group->GetSeamLinePairs()[0], pair);
    EXPECT_EQ(pair->GetOwnerGroup(), group);
    EXPECT_TRUE(group->IsAddedByUser());
    EXPECT_EQ(group->IsShowSeam(), pair->IsShowSeam()) << "the group takes the pair's options";
    EXPECT_EQ(group->GetColor(), Vec3(0.5f, 0.25f, 1));
    for (int side = 0; side < 2; ++side) {
        const auto& lines = group->GetLineGroup(side).GetLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0], pair->GetSeamLine(static_cast<std::size_t>(side)));
        EXPECT_EQ(lines[0]->GetRatioStart(), pair->GetSeamLine(static_cast<std::size_t>(side))->GetRatioStart());
        EXPECT_EQ(lines[0]->GetColor(), Vec3(0.5f, 0.25f, 1)) << "side lines wear the group colour";
        EXPECT_EQ(lines[0]->GetSeamLinePairGroup(), group);
    }

    group->ClearSeamLinePairs();
    EXPECT_TRUE(group->GetSeamLinePairs().empty());
    EXPECT_FALSE(group->HasUnfilteredSeamLinePairs());
}

} // namespace
} // namespace Tessaro
