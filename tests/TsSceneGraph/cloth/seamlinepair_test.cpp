#include "scenegraph/cloth/sewing/seamlinepair.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

std::shared_ptr<SeamLine> SeamLinePairTestLine(
    const std::shared_ptr<Shape2D>& shape, float from, float to, const Vec3& color)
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

TEST(SeamLinePairTest, SewingMovesOntoTheCopyOfAPattern)
{
    const std::vector<Vec2> square {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const auto old = MakeOutlineTestShape<Pattern>(square, true);
    const auto other = MakeOutlineTestShape<Pattern>(square, true);
    const auto copy = MakeOutlineTestShape<Pattern>(square, true);
    const auto triangle = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);

    auto section = MakeSharedObject<SeamLine>();
    section->Initialize(old, Vec3(), old->GetLineList()[1], old->GetLineList()[3], 0.2f, 0.7f, true);
    auto moving = MakeSharedObject<SeamLinePairGroup>();
    moving->AddLine(section, 0);
    moving->AddLine(SeamLinePairTestLine(other, 0.1f, 0.6f, Vec3()), 1);
    moving->GetSeamLinePairs().push_back(new SeamLinePair());
    auto staying = MakeSharedObject<SeamLinePairGroup>();
    staying->AddLine(SeamLinePairTestLine(other, 0.1f, 0.3f, Vec3()), 0);
    staying->AddLine(SeamLinePairTestLine(other, 0.5f, 0.7f, Vec3()), 1);
    staying->GetSeamLinePairs().push_back(new SeamLinePair());
    SeamLinePairGroupList groups;
    groups.push_back(moving);
    groups.push_back(staying);

    EXPECT_TRUE(groups.CopyToPattern(old, copy, nullptr, nullptr, false));
    EXPECT_EQ(section->GetShape(), copy);
    EXPECT_EQ(section->GetStartLine(), copy->GetLineList()[1]);
    EXPECT_EQ(section->GetEndLine(), copy->GetLineList()[3]);
    EXPECT_EQ(section->GetRatioStart(), 0.2f);
    EXPECT_EQ(section->GetRatioEnd(), 0.7f);
    EXPECT_TRUE(section->GetDirection());
    EXPECT_EQ(moving->GetLineGroup(1).GetLines()[0]->GetShape(), other);
    EXPECT_TRUE(moving->GetSeamLinePairs().empty()) << "moved sewing derives its pairs anew";
    EXPECT_EQ(staying->GetSeamLinePairs().size(), 1u);

    // The triangle has no line 3: the section cannot follow and stays.
    EXPECT_FALSE(groups.CopyToPattern(copy, triangle, nullptr, nullptr, false));
    EXPECT_EQ(section->GetShape(), copy);
    EXPECT_EQ(section->GetEndLine(), copy->GetLineList()[3]);
    EXPECT_EQ(section->GetRatioEnd(), 0.7f);
}

} // namespace
} // namespace Tessaro
