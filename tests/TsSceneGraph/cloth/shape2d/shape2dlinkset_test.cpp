#include "scenegraph/cloth/shape2d/shape2d.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/cloth/symmetry/symmetryinfos.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using LineTestSupport::MakePoint;

std::vector<std::shared_ptr<ThickParametricLine>> MakeLinkSetThickLines(std::size_t count)
{
    std::vector<std::shared_ptr<ThickParametricLine>> lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(MakeSharedObject<ThickParametricLine>());
    }
    return lines;
}

// For each line the index of its partner in the list, -1 without one.
std::vector<int> PartnerIndices(const std::vector<std::shared_ptr<ThickParametricLine>>& lines)
{
    std::vector<int> result;
    for (const auto& line : lines) {
        const std::shared_ptr<Symmetry> partner = line->GetSymmetricPartner();
        int index = -1;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (partner && partner == std::static_pointer_cast<Symmetry>(lines[j])) {
                index = static_cast<int>(j);
            }
        }
        result.push_back(index);
    }
    return result;
}

TsMap MakeIndexMap(const std::vector<std::int32_t>& values)
{
    TsVariantArray array;
    for (std::int32_t value : values) {
        array.Append(TsVariant(value));
    }
    TsMap map;
    map.Set("arrHalfSymmetryDecorStitchIndex", TsVariant(array));
    return map;
}

TEST(Shape2DLinkSetTest, HalfSymmetryIndicesAreSavedOnlyForAHalfSymmetricShape)
{
    const auto lines = MakeLinkSetThickLines(3);
    lines[0]->LinkSymmetricPartner(lines[2]);

    const auto plain = MakeSharedObject<Pattern>();
    TsMap untouched;
    plain->SaveHalfSymmetryIndices(lines, untouched, "arrHalfSymmetryDecorStitchIndex");
    EXPECT_TRUE(untouched.IsEmpty());

    const auto pattern = MakeSharedObject<Pattern>();
    pattern->EnableHalfSymmetry(false);
    TsMap map;
    pattern->SaveHalfSymmetryIndices(lines, map, "arrHalfSymmetryDecorStitchIndex");
    TsVariantArray saved;
    ASSERT_TRUE(map.GetArray("arrHalfSymmetryDecorStitchIndex", saved));
    std::vector<std::int32_t> values;
    for (const TsVariant& value : saved) {
        std::int32_t v = 0;
        ASSERT_TRUE(value.toInt(v));
        values.push_back(v);
    }
    EXPECT_EQ(values, (std::vector<std::int32_t> {2, -1, 0}));
}

TEST(Shape2DLinkSetTest, LoadedIndicesLinkOnlyPairsOfTwoLinesOfTheList)
{
    struct Case
    {
        const char* what;
        std::vector<std::int32_t> stored;
        std::vector<int> partners;
    };
    const Case cases[] = {
        {"saved pair", {2, -1, 0}, {2, -1, 0}},
        {"one side only", {-1, -1, 1}, {-1, 2, 1}},
        {"index past the list", {7, -1, -1}, {-1, -1, -1}},
        {"line named as its own partner", {0, 1, -1}, {-1, -1, -1}},
        {"more entries than lines", {1, 0, -1, 2, 0}, {1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pattern = MakeSharedObject<Pattern>();
        pattern->EnableHalfSymmetry(false);
        const auto lines = MakeLinkSetThickLines(3);
        pattern->LoadHalfSymmetryIndices(lines, MakeIndexMap(c.stored), "arrHalfSymmetryDecorStitchIndex");
        EXPECT_EQ(PartnerIndices(lines), c.partners);
    }

    // A shape that is not half-symmetric reads nothing.
    const auto plain = MakeSharedObject<Pattern>();
    const auto lines = MakeLinkSetThickLines(3);
    plain->LoadHalfSymmetryIndices(lines, MakeIndexMap({2, -1, 0}), "arrHalfSymmetryDecorStitchIndex");
    EXPECT_EQ(PartnerIndices(lines), (std::vector<int> {-1, -1, -1}));
}

TEST(Shape2DLinkSetTest, EachSymmetricPairIsRecordedOnce)
{
    const auto a = MakePoint(Vec2(1, 0));
    const auto b = MakePoint(Vec2(-1, 0));
    const auto alone = MakePoint(Vec2(0, 5));
    a->LinkSymmetricPartner(b);
    const auto lineA = LineTestSupport::MakeLine(Vec2(0, 0), Vec2(1, 1));
    const auto lineB = LineTestSupport::MakeLine(Vec2(0, 0), Vec2(-1, 1));
    lineA->LinkSymmetricPartner(lineB);
    const auto fabric = MakeSharedObject<Fabric>();

    struct Case
    {
        const char* what;
        std::vector<std::shared_ptr<Element>> elements;
        std::size_t pairs;
    };
    const Case cases[] = {
        {"both partners listed", {a, alone, b}, 1},
        {"only one partner listed", {b}, 1},
        {"points and lines", {lineB, a, b, lineA, fabric}, 2},
        {"nothing linked", {alone, fabric}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SymmetryInfos infos;
        Shape2D::CollectSymmetryPairs(c.elements, infos);
        EXPECT_EQ(infos.Count(), c.pairs);
    }
    SymmetryInfos infos;
    Shape2D::CollectSymmetryPairs({b, a}, infos);
    ASSERT_EQ(infos.Count(), 1u);
    EXPECT_EQ(infos.GetInfos()[0].first, std::static_pointer_cast<Symmetry>(b));
}

std::shared_ptr<Shape2D> MakeLinkSetShape(std::size_t pointCount)
{
    auto shape = MakeSharedObject<Shape2D>();
    for (std::size_t i = 0; i < pointCount; ++i) {
        shape->GetPointList().push_back(MakePoint(Vec2(static_cast<float>(i), 0)));
    }
    return shape;
}

bool InSameRing(const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b)
{
    return Shape2D::IsLinkedPrimitive(a, b, false, true);
}

TEST(Shape2DLinkSetTest, RefreshCarriesInstanceAndSymmetryLinksToNewPoints)
{
    const auto first = MakeLinkSetShape(2);
    const auto copy = MakeLinkSetShape(2);
    first->LinkInstance(copy);
    EXPECT_TRUE(InSameRing(first->GetPointList()[1], copy->GetPointList()[1]));

    const auto mirror = MakeLinkSetShape(2);
    first->LinkSymmetricPartner(mirror);
    EXPECT_EQ(first->GetPointList()[0]->GetSymmetricPartner(),
              std::static_pointer_cast<Symmetry>(mirror->GetPointList()[0]));

    // A point inserted into every shape of the family is unlinked until the
    // refresh.
    for (const auto& shape : {first, copy, mirror}) {
        shape->GetPointList().push_back(MakePoint(Vec2(9, 9)));
    }
    EXPECT_FALSE(InSameRing(first->GetPointList()[2], copy->GetPointList()[2]));
    Shape2D::RefreshSymmetryLinks(copy);
    EXPECT_TRUE(InSameRing(first->GetPointList()[2], copy->GetPointList()[2]));
    EXPECT_EQ(first->GetPointList()[2]->GetSymmetricPartner(),
              std::static_pointer_cast<Symmetry>(mirror->GetPointList()[2]));
    EXPECT_TRUE(Shape2D::IsLinkedPrimitive(copy, mirror, true, true));
    EXPECT_FALSE(Shape2D::IsLinkedPrimitive(copy, mirror, false, true));
}

TEST(Shape2DLinkSetTest, RefreshOfAnUnlinkedShapeChangesNothing)
{
    const auto shape = MakeLinkSetShape(3);
    Shape2D::RefreshSymmetryLinks(shape);
    for (const auto& point : shape->GetPointList()) {
        EXPECT_FALSE(point->HasLinkedInstance());
        EXPECT_FALSE(point->GetSymmetricPartner());
    }
    EXPECT_FALSE(shape->HasLinkedInstance());
}

TEST(Shape2DLinkSetTest, SharedFabricIsACopyWithItsOwnId)
{
    const auto source = MakeSharedObject<Fabric>();
    source->SetName(QStringLiteral("Denim"));
    source->GetPhysicalProperty().SetName(QStringLiteral("Stiff"));
    const std::shared_ptr<Fabric> made = MakeSharedFabric(source, false);
    ASSERT_TRUE(made);
    EXPECT_NE(made->GetID(), source->GetID());
    EXPECT_EQ(made->GetQStringName(), QStringLiteral("Denim"));
    EXPECT_EQ(made->GetPhysicalProperty().GetName(), QStringLiteral("Stiff"));
    EXPECT_EQ(made->GetSharedPointer(), made);
}

} // namespace
} // namespace Tessaro
