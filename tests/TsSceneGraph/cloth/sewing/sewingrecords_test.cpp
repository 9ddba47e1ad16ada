#include "scenegraph/cloth/sewing/autosewing/sewingedge.h"
#include "scenegraph/cloth/sewing/autosewing/sewingnode.h"
#include "scenegraph/cloth/sewing/autosewing/sewingsegment.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/stitch/seamlinestitch/seamlinestitch.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(SewingRecordsTest, NodeSetRefusesANodeAtTheSamePlace)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto other = MakeSharedObject<Shape2D>();
    SewingNode a(shape, 0.25f, {});
    SewingNode same(shape, 0.25f + 1e-7f, {});
    SewingNode later(shape, 0.5f, {});
    SewingNode elsewhere(other, 0.25f, {});
    SewingNodeSet nodes;
    EXPECT_TRUE(nodes.insert(&later).second);
    EXPECT_TRUE(nodes.insert(&a).second);
    EXPECT_FALSE(nodes.insert(&same).second);
    EXPECT_TRUE(nodes.insert(&elsewhere).second);
    EXPECT_EQ(nodes.size(), 3u);
}

TEST(SewingRecordsTest, EdgeEndsFollowSegmentDirectionsAndPatternsAreDistinct)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const auto inner = MakeSharedObject<Shape2D>();
    inner->SetParentPattern(pattern);
    SewingNode n0(pattern, 0.0f, {});
    SewingNode n1(pattern, 0.3f, {});
    SewingNode n2(inner, 0.6f, {});
    SewingSegment forward(&n0, &n1, true);
    SewingSegment backward(&n1, &n2, false);
    SewingEdge edge({&forward, &backward});
    EXPECT_EQ(edge.GetFirstNode(), &n0);
    EXPECT_EQ(edge.GetLastNode(), &n1);

    PatternList patterns;
    edge.GetPatterns(patterns);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0], pattern);

    const SewingEdge empty;
    EXPECT_EQ(empty.GetFirstNode(), nullptr);
}

TEST(SewingRecordsTest, StitchTypeReachesEveryStitchOfBothSides)
{
    SeamLineStitchPair pair;
    pair.GetSide(0).push_back(MakeSharedObject<SeamLineStitch>());
    pair.GetSide(1).push_back(MakeSharedObject<SeamLineStitch>());
    pair.GetSide(1).push_back(MakeSharedObject<SeamLineStitch>());
    pair.SetStitchType(8);
    EXPECT_EQ(pair.GetStitchType(), 8u);
    for (std::size_t side : {0u, 1u}) {
        for (const auto& stitch : pair.GetSide(side)) {
            EXPECT_EQ(stitch->GetStitchType(), 8u);
        }
    }
    EXPECT_EQ(&pair.GetSide(5), &pair.GetSide(0));
}

} // namespace
} // namespace Tessaro
