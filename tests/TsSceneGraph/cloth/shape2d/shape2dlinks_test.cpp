#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/cloth/symmetry/symmetryinfos.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

class BindingTestShape : public Shape2D
{
public:
    bool IsBindingShape() const override { return true; }
};

template <class ShapeType = Shape2D>
std::shared_ptr<ShapeType> MakeLinkShape(std::size_t decorStitches)
{
    auto shape = Tessaro::Test::MakeOutlineTestShape<ShapeType>(
        {Vec2(0, 0), Vec2(10, 0), Vec2(15, 8), Vec2(5, 14), Vec2(-5, 8)}, true);
    for (std::size_t i = 0; i < decorStitches; ++i) {
        shape->GetDecorStitchList().push_back(MakeSharedObject<ThickParametricLine>());
    }
    shape->GetInstructionLineList().push_back(MakeSharedObject<ThickParametricLine>());
    return shape;
}

template <class A, class B>
bool SymmetricPair(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b)
{
    return a->GetSymmetricPartner().get() == static_cast<Symmetry*>(b.get());
}

TEST(Shape2DLinksTest, PartnersPairEqualListsByPosition)
{
    const auto a = MakeLinkShape(2);
    const auto b = MakeLinkShape(3);
    a->LinkSymmetricPartner(b);
    EXPECT_TRUE(SymmetricPair(a, b));
    EXPECT_TRUE(SymmetricPair(b, a));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(SymmetricPair(a->GetPointList()[i], b->GetPointList()[i])) << i;
        EXPECT_TRUE(SymmetricPair(a->GetLineList()[i], b->GetLineList()[i])) << i;
    }
    EXPECT_TRUE(SymmetricPair(a->GetInstructionLineList()[0], b->GetInstructionLineList()[0]))
        << "a list after a mismatched one is still paired";
    EXPECT_FALSE(a->GetDecorStitchList()[0]->GetSymmetricPartner()) << "2 and 3 decor stitches stay apart";

    SymmetryInfos infos;
    const std::shared_ptr<Symmetry> former = a->UnlinkSymmetricPartner(&infos);
    EXPECT_EQ(former.get(), static_cast<Symmetry*>(b.get()));
    EXPECT_EQ(infos.Count(), 1u);
    EXPECT_FALSE(b->GetSymmetricPartner());
    EXPECT_FALSE(b->GetPointList()[3]->GetSymmetricPartner()) << "both sides of each element link are cleared";
    EXPECT_FALSE(a->GetLineList()[1]->GetSymmetricPartner());
    EXPECT_FALSE(a->GetInstructionLineList()[0]->GetSymmetricPartner());

    SymmetryInfos none;
    EXPECT_FALSE(a->UnlinkSymmetricPartner(&none)) << "no partner: nothing to unlink";
    EXPECT_EQ(none.Count(), 0u);
}

TEST(Shape2DLinksTest, RelinkPairsPointsAddedOnBothSides)
{
    const auto a = MakeLinkShape(0);
    const auto b = MakeLinkShape(0);
    a->LinkSymmetricPartner(b);
    const auto extraA = Tessaro::Test::MakeOutlineTestPoint(a, Vec2(1, 1));
    const auto extraB = Tessaro::Test::MakeOutlineTestPoint(b, Vec2(1, 1));
    EXPECT_FALSE(extraA->GetSymmetricPartner());
    a->RelinkSymmetricPartner();
    EXPECT_TRUE(SymmetricPair(extraA, extraB));
    EXPECT_TRUE(SymmetricPair(a, b));
}

TEST(Shape2DLinksTest, BindingShapesLinkOnlyAsAWhole)
{
    const auto a = MakeLinkShape<BindingTestShape>(1);
    const auto b = MakeLinkShape<BindingTestShape>(1);
    a->LinkSymmetricPartner(b);
    a->LinkInstance(b);
    EXPECT_TRUE(SymmetricPair(a, b));
    EXPECT_FALSE(a->GetPointList()[0]->GetSymmetricPartner());
    EXPECT_FALSE(a->GetPointList()[0]->HasLinkedInstance());
}

TEST(Shape2DLinksTest, InstanceCopiesShareOutlineButNotDecorStitches)
{
    const auto a = MakeLinkShape(1);
    const auto b = MakeLinkShape(1);
    a->LinkInstance(b);
    EXPECT_EQ(a->GetPointList()[2]->GetNextInstance().get(), static_cast<Instance*>(b->GetPointList()[2].get()));
    EXPECT_EQ(a->GetLineList()[4]->GetNextInstance().get(), static_cast<Instance*>(b->GetLineList()[4].get()));
    EXPECT_TRUE(a->GetInstructionLineList()[0]->HasLinkedInstance());
    EXPECT_FALSE(a->GetDecorStitchList()[0]->HasLinkedInstance()) << "decor stitches stay independent";

    a->UnlinkInstance(false);
    EXPECT_FALSE(a->HasLinkedInstance());
    EXPECT_FALSE(b->GetPointList()[2]->HasLinkedInstance()) << "a ring of two falls apart";
    EXPECT_FALSE(b->GetInstructionLineList()[0]->HasLinkedInstance());
}

} // namespace
} // namespace Tessaro
