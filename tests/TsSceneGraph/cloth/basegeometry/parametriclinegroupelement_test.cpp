#include "scenegraph/cloth/basegeometry/parametriclinegroupelement.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

using Test::MakeParametricLineTestOpenShape;
using Test::MakeParametricLineTestPattern;

// A member on the shape from line `from` at ratioStart to line `to` at
// ratioEnd, forward.
std::shared_ptr<ThickParametricLine> MakeElementTestMember(
    const std::shared_ptr<Shape2D>& shape, std::size_t from, float ratioStart, std::size_t to, float ratioEnd)
{
    auto member = MakeSharedObject<ThickParametricLine>();
    member->Reinitialize(shape, shape->GetLineList()[from], shape->GetLineList()[to], ratioStart, ratioEnd, true);
    return member;
}

// A garment of two square patterns and five seam-line pair groups, set as
// the Library's pattern editor for the test.
class ParametricLineGroupElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            editor->GetPatternList().push_back(MakeParametricLineTestPattern());
        }
        for (int i = 0; i < 5; ++i) {
            Groups().push_back(MakeSharedObject<SeamLinePairGroup>());
        }
        Library::GetInstance()->SetPatternEditor(editor);
    }

    void TearDown() override { Library::GetInstance()->SetPatternEditor(nullptr); }

    SeamLinePairGroupList& Groups() { return editor->GetSeamLinePairGroupList(); }
    std::shared_ptr<Pattern> PatternAt(std::size_t index) { return editor->GetPatternList()[index]; }

    // A record holding only the group indices.
    static TsMap GroupRecord(const std::vector<std::uint32_t>& indices)
    {
        TsVariantArray array;
        for (std::uint32_t index : indices) {
            array.Append(TsVariant(index));
        }
        TsMap map;
        map.Set("arrPipingSeamLinePairGroup", TsVariant(array));
        return map;
    }

    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST_F(ParametricLineGroupElementTest, NewAndReinitialisedElementsStartClean)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    EXPECT_EQ(element->GetQStringName(), QStringLiteral("ParametricLineGroupElement"));
    EXPECT_TRUE(element->IsLoaded());
    EXPECT_FALSE(element->IsPositionInitialized());
    EXPECT_FALSE(element->GetHide());
    EXPECT_EQ(element->GetSelectState(), 0);

    element->SetName(QStringLiteral("Piping 1"));
    element->SetHide(true);
    element->SetPositionInitialized(true);
    element->SetSelectState(2);
    element->GetPipingSeamLinePairGroups().push_back(Groups()[0]);
    element->Initialize();
    EXPECT_EQ(element->GetQStringName(), QStringLiteral("ParametricLineGroupElement"));
    EXPECT_FALSE(element->GetHide());
    EXPECT_FALSE(element->IsPositionInitialized());
    EXPECT_EQ(element->GetSelectState(), 0);
    EXPECT_TRUE(element->GetPipingSeamLinePairGroups().empty());
    // The garment keeps its groups.
    EXPECT_EQ(Groups().size(), 5u);
}

TEST_F(ParametricLineGroupElementTest, OnlyAZipperTapeGoesWithoutSewingPartners)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    EXPECT_TRUE(element->UsesSewingPartners());
    element->SetElementType(49);
    EXPECT_TRUE(element->UsesSewingPartners());
    element->SetElementType(ToCode(ElementTypeCode::ZipperTeeth));
    EXPECT_FALSE(element->UsesSewingPartners());
    EXPECT_FALSE(static_cast<const ParametricLineGroup&>(*element).UsesSewingPartners());
}

TEST_F(ParametricLineGroupElementTest, SelectingOrDeselectingPicksNoEnd)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->SetSelectState(1);
    element->Select();
    EXPECT_TRUE(element->IsSelected());
    EXPECT_EQ(element->GetSelectState(), 0);

    element->SetSelectState(2);
    element->Deselect();
    EXPECT_FALSE(element->IsSelected());
    EXPECT_EQ(element->GetSelectState(), 0);
}

TEST_F(ParametricLineGroupElementTest, SharedPointerOnlyWhileOwned)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    EXPECT_EQ(element->GetSharedFromThis(), element);
    ParametricLineGroupElement unowned;
    EXPECT_FALSE(unowned.GetSharedFromThis());
}

TEST_F(ParametricLineGroupElementTest, GroupIndicesAreSavedAsPositionsInTheGarment)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->GetPipingSeamLinePairGroups().push_back(Groups()[3]);
    element->GetPipingSeamLinePairGroups().push_back(Groups()[1]);
    TsMap map;
    element->Save(map, true);
    TsVariantArray saved;
    ASSERT_TRUE(map.GetArray("arrPipingSeamLinePairGroup", saved));
    ASSERT_EQ(saved.Count(), 2u);
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    ASSERT_TRUE(saved.At(0).toUInt(first));
    ASSERT_TRUE(saved.At(1).toUInt(second));
    EXPECT_EQ(first, 3u);
    EXPECT_EQ(second, 1u);

    auto loaded = MakeSharedObject<ParametricLineGroupElement>();
    loaded->Load(map, 0, editor, false, 0);
    EXPECT_EQ(loaded->GetPipingSeamLinePairGroups(), element->GetPipingSeamLinePairGroups());
}

TEST_F(ParametricLineGroupElementTest, NoGroupKeyWithoutGroupsOrWhenAGroupLeftTheGarment)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    TsMap unsewn;
    element->Save(unsewn, false);
    EXPECT_FALSE(unsewn.Contains("arrPipingSeamLinePairGroup"));

    auto gone = MakeSharedObject<SeamLinePairGroup>();
    element->GetPipingSeamLinePairGroups().push_back(Groups()[0]);
    element->GetPipingSeamLinePairGroups().push_back(gone);
    EXPECT_FALSE(element->IsValidPipingSeamLinePairGroups());
    TsMap stale;
    element->Save(stale, false);
    EXPECT_FALSE(stale.Contains("arrPipingSeamLinePairGroup"));

    // Reading a record without the key leaves the list as it was.
    auto loaded = MakeSharedObject<ParametricLineGroupElement>();
    loaded->GetPipingSeamLinePairGroups().push_back(Groups()[2]);
    loaded->Load(stale, 0, editor, false, 0);
    ASSERT_EQ(loaded->GetPipingSeamLinePairGroups().size(), 1u);
    EXPECT_EQ(loaded->GetPipingSeamLinePairGroups()[0], Groups()[2]);
}

TEST_F(ParametricLineGroupElementTest, LoadedGroupIndicesCountFromTheGroupOffset)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> indices;
        std::int32_t offset;
        std::vector<std::size_t> linked;
    };
    // A bad index empties the list, the group held before the load included.
    const Case cases[] = {
        {"offset 3", {0, 1}, 3, {3, 4}},
        {"plain", {2, 0}, 0, {2, 0}},
        {"beyond the garment", {0, 5}, 0, {}},
        {"offset past the end", {0, 1}, 4, {}},
        {"below the garment", {0}, -1, {}},
    };
    // Kept to the end: a destroyed item takes its groups out of the garment.
    std::vector<std::shared_ptr<ParametricLineGroupElement>> elements;
    for (const Case& c : cases) {
        auto element = elements.emplace_back(MakeSharedObject<ParametricLineGroupElement>());
        element->GetPipingSeamLinePairGroups().push_back(Groups()[1]);
        element->Load(GroupRecord(c.indices), 0, editor, false, c.offset);
        SeamLinePairGroupList expected;
        expected.push_back(Groups()[1]);
        for (std::size_t index : c.linked) {
            expected.push_back(Groups()[index]);
        }
        if (c.linked.empty()) {
            expected.Clear();
        }
        EXPECT_EQ(element->GetPipingSeamLinePairGroups(), expected) << c.name;
    }
}

TEST_F(ParametricLineGroupElementTest, AnEmptyGroupEntryUnlinksTheItem)
{
    Groups()[2] = nullptr;
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->Load(GroupRecord({1, 2}), 0, editor, false, 0);
    EXPECT_TRUE(element->GetPipingSeamLinePairGroups().empty());
}

TEST_F(ParametricLineGroupElementTest, NamesAndUuidTravelWithTheRecord)
{
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->SetName(QStringLiteral("Piping 2"));
    element->SetItemNo(QStringLiteral("P-100"));
    element->SetPositionInitialized(true);
    ASSERT_TRUE(element->GetExtraText1().isEmpty());
    TsMap map;
    element->Save(map, false);
    // Saving gave the element a uuid of its own.
    const QString uuid = element->GetExtraText1();
    EXPECT_FALSE(uuid.isEmpty());
    EXPECT_FALSE(map.Contains("uiID"));

    auto loaded = MakeSharedObject<ParametricLineGroupElement>();
    loaded->Load(map, 0, editor, false, 0);
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Piping 2"));
    EXPECT_EQ(loaded->GetItemNo(), QStringLiteral("P-100"));
    EXPECT_EQ(loaded->GetExtraText1(), uuid);
    EXPECT_TRUE(loaded->IsPositionInitialized());

    // Absent texts clear the name and the item number; a missing uuid is
    // made anew.
    auto bare = MakeSharedObject<ParametricLineGroupElement>();
    bare->SetItemNo(QStringLiteral("old"));
    bare->Load(TsMap(), 0, editor, false, 0);
    EXPECT_TRUE(bare->GetQStringName().isEmpty());
    EXPECT_TRUE(bare->GetItemNo().isEmpty());
    EXPECT_FALSE(bare->GetExtraText1().isEmpty());
    EXPECT_NE(bare->GetExtraText1(), uuid);
}

TEST_F(ParametricLineGroupElementTest, MembersLoadAsNewSeamLinesOnTheGarment)
{
    auto inner = MakeParametricLineTestOpenShape(PatternAt(1));
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->AddParametricLine(MakeElementTestMember(PatternAt(1), 0, 0.25f, 2, 0.5f));
    element->AddParametricLine(MakeElementTestMember(inner, 1, 0.0f, 2, 1.0f));
    editor->ReindexChildren();
    TsMap map;
    element->Save(map, false);

    auto loaded = MakeSharedObject<ParametricLineGroupElement>();
    loaded->Load(map, 0, editor, false, 0);
    ASSERT_TRUE(loaded->IsLoaded());
    ASSERT_EQ(loaded->GetLineCount(), 2u);
    for (std::uint32_t i = 0; i < 2; ++i) {
        const auto& source = element->GetParametricLine(i);
        const auto& line = loaded->GetParametricLine(i);
        EXPECT_NE(line, source);
        EXPECT_EQ(line->GetShape(), source->GetShape()) << i;
        EXPECT_EQ(line->GetStartLine(), source->GetStartLine()) << i;
        EXPECT_EQ(line->GetEndLine(), source->GetEndLine()) << i;
        EXPECT_EQ(line->GetRatioStart(), source->GetRatioStart()) << i;
        EXPECT_EQ(line->GetRatioEnd(), source->GetRatioEnd()) << i;
        EXPECT_EQ(line->GetType(), ThickLineType::SeamLine) << i;
    }
    EXPECT_EQ(loaded->GetLengthTable().size(), 3u);

    // Appended behind one pattern of another garment, the path lands on the
    // next pattern: here there is none, so the item is not loaded.
    auto shifted = MakeSharedObject<ParametricLineGroupElement>();
    shifted->AddParametricLine(MakeElementTestMember(PatternAt(0), 0, 0.0f, 0, 1.0f));
    map.Remove("bPositionInitialized");
    map.Set("bPositionInitialized", TsVariant(true));
    shifted->Load(map, 1, editor, false, 0);
    EXPECT_FALSE(shifted->IsLoaded());
    EXPECT_EQ(shifted->GetLineCount(), 0u);
    EXPECT_EQ(shifted->GetLengthTable(), (std::vector<float> {1.0f}));
    // The keys after the members are still read.
    EXPECT_TRUE(shifted->IsPositionInitialized());
}

TEST_F(ParametricLineGroupElementTest, DestroyingAnItemTakesItsGroupsOutOfTheGarment)
{
    const SeamLinePairGroupList before = Groups();
    {
        auto element = MakeSharedObject<ParametricLineGroupElement>();
        element->GetPipingSeamLinePairGroups().push_back(before[3]);
        element->GetPipingSeamLinePairGroups().push_back(before[1]);
        EXPECT_TRUE(element->IsValidPipingSeamLinePairGroups());
    }
    SeamLinePairGroupList expected;
    for (std::size_t i : {0, 2, 4}) {
        expected.push_back(before[i]);
    }
    EXPECT_EQ(Groups(), expected);

    // Without a garment the item just lets go of its groups.
    Library::GetInstance()->SetPatternEditor(nullptr);
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->GetPipingSeamLinePairGroups().push_back(before[0]);
    EXPECT_TRUE(element->IsValidPipingSeamLinePairGroups());
    element->ClearPipingSeamLinePairGroups();
    EXPECT_TRUE(element->GetPipingSeamLinePairGroups().empty());
    EXPECT_EQ(Groups().size(), 3u);
}

TEST_F(ParametricLineGroupElementTest, ConnectedShapesAreThoseOfBothSidesOfItsGroups)
{
    auto inner = MakeParametricLineTestOpenShape(PatternAt(1));
    Groups()[0]->AddLine(MakeElementTestMember(PatternAt(0), 0, 0.0f, 0, 1.0f), 0);
    Groups()[0]->AddLine(MakeElementTestMember(inner, 0, 0.0f, 0, 1.0f), 1);
    Groups()[1]->AddLine(MakeElementTestMember(PatternAt(1), 0, 0.0f, 0, 1.0f), 1);
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->GetPipingSeamLinePairGroups().push_back(Groups()[0]);
    element->GetPipingSeamLinePairGroups().push_back(Groups()[1]);
    std::set<std::shared_ptr<Shape2D>> shapes;
    element->GetConnectedShapes(shapes);
    EXPECT_EQ(shapes, (std::set<std::shared_ptr<Shape2D>> {PatternAt(0), PatternAt(1), inner}));
}

TEST_F(ParametricLineGroupElementTest, CopyToPatternMovesTheMembersAndTheGroups)
{
    auto copy = MakeParametricLineTestPattern();
    auto element = MakeSharedObject<ParametricLineGroupElement>();
    element->AddParametricLine(MakeElementTestMember(PatternAt(0), 0, 0.25f, 1, 0.5f));
    auto seam = MakeElementTestMember(PatternAt(0), 2, 0.0f, 2, 1.0f);
    Groups()[0]->AddLine(seam, 0);
    element->GetPipingSeamLinePairGroups().push_back(Groups()[0]);

    std::vector<std::shared_ptr<ThickParametricLine>> lines;
    EXPECT_FALSE(element->CopyToPattern(PatternAt(1), copy, nullptr, nullptr, lines, false));
    EXPECT_TRUE(lines.empty());

    ASSERT_TRUE(element->CopyToPattern(PatternAt(0), copy, nullptr, nullptr, lines, false));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetShape(), copy);
    EXPECT_EQ(lines[0]->GetRatioStart(), 0.25f);
    EXPECT_EQ(Groups()[0]->GetLineGroup(0).GetParametricLine(0)->GetShape(), copy);
}

} // namespace
} // namespace Tessaro
