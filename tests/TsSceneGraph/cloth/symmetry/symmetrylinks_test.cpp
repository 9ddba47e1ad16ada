#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/symmetry/symmetryinfos.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

TEST(SymmetryLinkTest, UnlinkRecordsThePairAndUndoRelinksIt)
{
    const auto a = MakeSharedObject<Point>();
    const auto b = MakeSharedObject<Point>();
    a->LinkSymmetricPartner(b);
    b->InvertPartnerStatus();
    EXPECT_EQ(a->GetSymmetryStatus(), FIRST);
    EXPECT_EQ(b->GetSymmetryStatus(), SECOND);

    SymmetryInfos infos;
    EXPECT_EQ(a->UnlinkSymmetricPartner(&infos), b);
    EXPECT_FALSE(a->GetSymmetricPartner());
    EXPECT_FALSE(b->GetSymmetricPartner());
    EXPECT_EQ(a->GetSymmetryStatus(), NONE);
    EXPECT_EQ(b->GetSymmetryStatus(), NONE);
    ASSERT_EQ(infos.Count(), 1u);
    EXPECT_TRUE(infos.GetInfos()[0].bStatusesDiffer);
    EXPECT_EQ(a->UnlinkSymmetricPartner(nullptr), nullptr);

    infos.RelinkAll();
    EXPECT_EQ(a->GetSymmetricPartner(), b);
    SymmetryInfos broken;
    infos.UnlinkAll(&broken);
    EXPECT_FALSE(b->GetSymmetricPartner());
    EXPECT_EQ(broken.Count(), 1u);
}

TEST(SymmetryLinkTest, StatusesFromThePartner)
{
    const auto a = MakeSharedObject<Point>();
    const auto b = MakeSharedObject<Point>();
    b->SetSymmetryStatus(SECOND);
    a->LinkMirroredSymmetricPartner(b);
    EXPECT_EQ(a->GetSymmetryStatus(), FIRST);
    a->CopyPartnerStatus();
    EXPECT_EQ(a->GetSymmetryStatus(), SECOND);
    a->RelinkSymmetricPartner();
    EXPECT_EQ(a->GetSymmetryStatus(), FIRST);
    EXPECT_EQ(b->GetSymmetryStatus(), FIRST);

    a->UnlinkSymmetricPartner(nullptr);
    a->SetSymmetryStatus(FIRST);
    a->CopyPartnerStatus();
    EXPECT_EQ(a->GetSymmetryStatus(), NONE) << "no partner, no side";

    // The other side of NONE is a reported bug with NONE as the answer.
    TakeFatalErrorRecords();
    EXPECT_EQ(!NONE, NONE);
    EXPECT_EQ(TakeFatalErrorRecords().size(), 1u);
    EXPECT_EQ(!FIRST, SECOND);

    SymmetryInfos unchecked;
    unchecked.PushBack(a, b, true);
    EXPECT_EQ(TakeFatalErrorRecords().size(), 1u) << "a pair without statuses";
    EXPECT_EQ(unchecked.Count(), 1u);
    EXPECT_TRUE(Symmetry::IsOnSymmetryAxis(Vec2(0.0005f, 3), 0.001f));
    EXPECT_FALSE(Symmetry::IsOnSymmetryAxis(Vec2(0.001f, 3), 0.001f));
}

TEST(SymmetryLinkTest, PerSideListsTheRingThenThePartnersRingOnce)
{
    const auto a = MakeSharedObject<Point>();
    const auto aCopy = MakeSharedObject<Point>();
    const auto b = MakeSharedObject<Point>();
    const auto bCopy = MakeSharedObject<Point>();
    a->LinkInstance(aCopy);
    b->LinkInstance(bCopy);
    aCopy->LinkSymmetricPartner(b);

    std::vector<std::shared_ptr<Point>> same = {bCopy};
    std::vector<std::shared_ptr<Point>> other;
    UtilityForLinkedPrimitive::CollectLinkedPrimitivesPerSide(a, same, other);
    EXPECT_EQ(same, (std::vector<std::shared_ptr<Point>> {a, aCopy}));
    EXPECT_EQ(other, (std::vector<std::shared_ptr<Point>> {b, bCopy}));

    const auto alone = MakeSharedObject<Point>();
    UtilityForLinkedPrimitive::CollectLinkedPrimitivesPerSide(alone, same, other);
    EXPECT_EQ(same, (std::vector<std::shared_ptr<Point>> {alone}));
    EXPECT_TRUE(other.empty());
}

} // namespace
} // namespace Tessaro
