#include "scenegraph/cloth/pattern/meshing/ubp.h"

#include "scenegraph/cloth/pattern/meshing/lineedge.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(UBPTest, MergedPointsAnswerThroughTheirRepresentative)
{
    UBP root(Vec2(1, 2));
    UBP middle(Vec2(5, 5));
    UBP leaf(Vec2(9, 9));
    middle.SetParent(&root);
    leaf.SetParent(&middle);
    root.SetBoundaryFlag(true);
    leaf.SetBoundaryFlag(true);
    EXPECT_EQ(leaf.GetRoot(), &root);
    EXPECT_EQ(leaf.GetPosition().x, 1.0f);
    EXPECT_TRUE(root.IsTriangulationBoundaryPoint());
    EXPECT_FALSE(leaf.IsTriangulationBoundaryPoint());
    EXPECT_FALSE(middle.IsTriangulationBoundaryPoint());
}

TEST(UBPTest, ACircularParentChainEnds)
{
    UBP a;
    UBP b;
    a.SetParent(&b);
    b.SetParent(&a);
    const UBP* root = a.GetRoot();
    EXPECT_TRUE(root == &a || root == &b);
}

TEST(LineEdgeTest, PositionsAreStoredInTheMatrixFrame)
{
    Mat3 shift;
    shift[6] = 10.0f;
    const LineEdge edge(
        nullptr, Vec2(0, 0), Vec2(1, 0), 0.0f, 0.5f, {true, false}, nullptr, 2, 7, shift, true, false, true);
    EXPECT_EQ(edge.GetPositionA().x, 10.0f);
    EXPECT_EQ(edge.GetPositionB().x, 11.0f);
    EXPECT_TRUE(edge.IsFirstOfLine());
    EXPECT_FALSE(edge.IsNotch());

    const auto line = LineTestSupport::MakeLine(Vec2(0, 0), Vec2(4, 0));
    const LineEdge notch(nullptr, line, 0.25f, nullptr, 0, 8, shift);
    EXPECT_TRUE(notch.IsNotch());
    EXPECT_NEAR(notch.GetPositionA().x, 11.0f, 1e-4f);
}

} // namespace
} // namespace Tessaro
