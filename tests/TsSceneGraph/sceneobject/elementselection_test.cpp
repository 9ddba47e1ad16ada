#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/uidelement.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// Points carry both link kinds, symmetry and instance.
std::shared_ptr<Point> MakePoint()
{
    return MakeSharedObject<Point>();
}

class ElementSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearFlag(); }

    // Reading the selected-element list lowers the selection-changed flag.
    static void ClearFlag()
    {
        std::vector<SelectedElement> selected;
        Library::GetInstance()->GetSelectedElementList(selected);
        ASSERT_FALSE(Library::GetInstance()->IsSelectionOrderDirty());
    }
    static bool FlagRaised() { return Library::GetInstance()->IsSelectionOrderDirty(); }
};

TEST_F(ElementSelectionTest, SelectDoesNothingWhileAnInstanceCopyIsSelected)
{
    const auto a = MakePoint();
    const auto b = MakePoint();
    a->LinkInstance(b);
    b->SelectIfSelectable();
    ClearFlag();

    a->Select();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(FlagRaised());
    EXPECT_TRUE(a->IsInstanceSelected());

    a->SelectIfSelectable();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(FlagRaised());
}

TEST_F(ElementSelectionTest, SelectDoesNothingWhileTheSymmetryPartnerOrItsCopyIsSelected)
{
    const auto left = MakePoint();
    const auto right = MakePoint();
    const auto rightCopy = MakePoint();
    left->LinkSymmetricPartner(right);
    right->LinkInstance(rightCopy);

    right->SelectIfSelectable();
    EXPECT_TRUE(left->IsSymmetryPartnerSelected());
    left->Select();
    EXPECT_FALSE(left->IsSelected());

    right->Deselect();
    rightCopy->SelectIfSelectable();
    EXPECT_FALSE(left->IsSymmetryPartnerSelected());
    EXPECT_TRUE(left->IsPartnerInstanceSelected());
    left->Select();
    EXPECT_FALSE(left->IsSelected());

    rightCopy->Deselect();
    left->Select();
    EXPECT_TRUE(left->IsSelected());
}

TEST_F(ElementSelectionTest, SelectionChangedFlagRisesOnlyOnRealChanges)
{
    const auto element = MakeSharedObject<Element>();
    element->Deselect();
    EXPECT_FALSE(FlagRaised());

    element->Select();
    EXPECT_TRUE(FlagRaised());
    ClearFlag();

    element->Select();
    element->SelectIfSelectable();
    EXPECT_FALSE(FlagRaised());

    element->Deselect();
    EXPECT_TRUE(FlagRaised());
    ClearFlag();

    // The plain data operations do not notify.
    element->TsData::Select();
    EXPECT_FALSE(FlagRaised());
}

TEST_F(ElementSelectionTest, ForcedSelectableCanBeSelectedButNotHighlighted)
{
    const auto element = MakeSharedObject<Element>();
    element->SetSelectable(false);
    element->Select();
    EXPECT_FALSE(element->IsSelected());

    element->SetForceSelectable();
    element->SetSelecting();
    EXPECT_FALSE(element->IsSelecting());
    element->Select();
    EXPECT_TRUE(element->IsSelected());

    element->SetSelectable(true);
    element->SetSelecting();
    EXPECT_TRUE(element->IsSelecting());
    element->ClearSelecting();
    EXPECT_FALSE(element->IsSelecting());
}

TEST_F(ElementSelectionTest, CollectSelectedSkipsUnselectableElements)
{
    const auto element = MakeSharedObject<Element>();
    element->Select();
    element->SetSelectable(false);
    std::vector<std::shared_ptr<Element>> collected;
    element->CollectSelected(collected);
    std::vector<SelectedElement> records;
    element->CollectSelectedElements(records);
    EXPECT_TRUE(collected.empty());
    EXPECT_TRUE(records.empty());

    element->SetSelectable(true);
    element->CollectSelected(collected);
    element->CollectSelectedObjects(collected);
    element->CollectSelectedElements(records);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0], element);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetID(), element->GetID());
}

TEST_F(ElementSelectionTest, SelectedElementListIsRebuiltFromTheRegistry)
{
    Library* library = Library::GetInstance();
    library->DeselectAll();
    const auto shown = MakeSharedObject<Element>();
    const auto hidden = MakeSharedObject<Element>();
    auto transient = MakeSharedObject<Element>();
    hidden->SetHideFromSelectionList(true);
    shown->Select();
    hidden->Select();
    transient->Select();

    std::vector<SelectedElement> selected;
    library->GetSelectedElementList(selected);
    EXPECT_EQ(selected.size(), 2u);
    const auto listed = [&selected](const std::shared_ptr<Element>& element) {
        return std::any_of(selected.begin(), selected.end(),
                           [&element](const SelectedElement& record) { return record.GetElement() == element; });
    };
    EXPECT_TRUE(listed(shown));
    EXPECT_TRUE(listed(transient));
    EXPECT_FALSE(listed(hidden));

    // A destroyed element leaves the list without a rebuild.
    transient.reset();
    ASSERT_FALSE(library->IsSelectionOrderDirty());
    library->GetSelectedElementList(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].GetElement(), shown);
    EXPECT_EQ(UIDElement::GetInstance()->FindElement(selected[0]), shown);
}

TEST_F(ElementSelectionTest, DeselectAllDeselectsEveryRegisteredElement)
{
    const auto a = MakeSharedObject<Element>();
    const auto b = MakePoint();
    a->Select();
    b->Select();
    Library::GetInstance()->DeselectAll();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    std::vector<SelectedElement> selected;
    Library::GetInstance()->GetSelectedElementList(selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ElementSelectionTest, DetachLeavesTheElementDeselected)
{
    const auto element = MakeSharedObject<Element>();
    element->Select();
    element->Detach();
    EXPECT_FALSE(element->IsSelected());
    EXPECT_FALSE(element->IsAttached());
    element->Attach();
    EXPECT_TRUE(element->IsAttached());
}

TEST_F(ElementSelectionTest, AnUnownedElementSelectsWithoutItsLinkedSet)
{
    Element unowned;
    EXPECT_FALSE(unowned.IsLinkedSelected(true, true, true));
    unowned.Select();
    EXPECT_TRUE(unowned.IsSelected());
}

TEST_F(ElementSelectionTest, SameKindComparesTypeCodesOrPickExclusion)
{
    class Excluded : public Element
    {
    public:
        explicit Excluded(std::int32_t type) { enElementType = type; }
        bool IsPickExcluded() const override { return true; }
    };
    const auto pattern = MakeSharedObject<Element>();
    pattern->SetElementType(15);
    const auto shape = MakeSharedObject<Element>();
    shape->SetElementType(17);
    const auto otherPattern = MakeSharedObject<Element>();
    otherPattern->SetElementType(15);
    const auto excludedA = MakeSharedObject<Excluded>(15);
    const auto excludedB = MakeSharedObject<Excluded>(17);

    EXPECT_FALSE(pattern->IsSameKind(nullptr));
    EXPECT_FALSE(pattern->IsSameKind(shape));
    EXPECT_TRUE(pattern->IsSameKind(otherPattern));
    EXPECT_TRUE(excludedA->IsSameKind(excludedB));
    EXPECT_FALSE(shape->IsSameKind(excludedA));
}

TEST_F(ElementSelectionTest, BaseAnswersOfTheGeometryHooks)
{
    const auto element = MakeSharedObject<Element>();
    EXPECT_EQ(element->FindById(element->GetID()), element);
    EXPECT_EQ(element->FindById(element->GetID() + 1000), nullptr);
    EXPECT_EQ(element->GetNormal(), Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(element->GetAxis(2), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(element->TransformDirection(Vec3(0.0f, 2.0f, 0.0f)), Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(element->GetWorldMatrix(), Mat4::Identity());
    EXPECT_FLOAT_EQ(element->GetDisplaySize(), 500.0f);
    EXPECT_TRUE(element->IsGlueToOtherPatternPossible());
    EXPECT_FALSE(element->LoadPreset(QStringLiteral("missing.sst"))) << "the base element has no preset format";

    // PickByRay selects and gives its pointer back.
    auto context = MakeSharedObject<Element>();
    element->PickByRay(Vec3(), Vec3(0.0f, 0.0f, -1.0f), context);
    EXPECT_TRUE(element->IsSelected());
    EXPECT_EQ(context.use_count(), 1);
}

TEST(LinkedPrimitiveTest, LinkedSetIsTheRingThenThePartnersRing)
{
    const auto a = MakePoint();
    const auto aCopy = MakePoint();
    const auto b = MakePoint();
    const auto bCopy = MakePoint();
    a->LinkInstance(aCopy);
    b->LinkInstance(bCopy);
    a->LinkSymmetricPartner(b);

    std::vector<std::shared_ptr<Element>> both;
    UtilityForLinkedPrimitive::GetLinkedPrimitives<Element>(a, true, true, both);
    EXPECT_EQ(both, (std::vector<std::shared_ptr<Element>>{a, aCopy, b, bCopy}));

    std::vector<std::shared_ptr<Element>> symmetryOnly;
    UtilityForLinkedPrimitive::GetLinkedPrimitivesWithoutSelf<Element>(a, true, false, symmetryOnly);
    EXPECT_EQ(symmetryOnly, (std::vector<std::shared_ptr<Element>>{b}));

    // The copy has no partner of its own; it finds one through its ring.
    std::vector<std::shared_ptr<Element>> fromCopy;
    UtilityForLinkedPrimitive::CollectLinkedPrimitives<Element>(aCopy, fromCopy);
    EXPECT_EQ(fromCopy, (std::vector<std::shared_ptr<Element>>{aCopy, a, b, bCopy}));

    // An element that is no link mix-in stands alone.
    const auto plain = MakeSharedObject<Element>();
    std::vector<std::shared_ptr<Element>> none;
    UtilityForLinkedPrimitive::GetLinkedPrimitives<Element>(plain, true, false, none);
    EXPECT_TRUE(none.empty());
    UtilityForLinkedPrimitive::GetLinkedPrimitives<Element>(plain, false, false, none);
    EXPECT_EQ(none, (std::vector<std::shared_ptr<Element>>{plain}));
}

// Ring order following the next links.
std::vector<std::shared_ptr<Instance>> Ring(const std::shared_ptr<Instance>& start)
{
    std::vector<std::shared_ptr<Instance>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(start, ring);
    return ring;
}

TEST(InstanceTest, LinkingSplicesRingsAfterTheLinkingObject)
{
    const std::shared_ptr<Instance> a = MakePoint();
    const std::shared_ptr<Instance> x = MakePoint();
    const std::shared_ptr<Instance> b = MakePoint();
    const std::shared_ptr<Instance> y = MakePoint();
    a->LinkInstance(x);
    EXPECT_EQ(Ring(a), (std::vector<std::shared_ptr<Instance>>{a, x}));
    EXPECT_TRUE(x->HasLinkedInstance());

    b->LinkInstance(y);
    a->LinkInstance(b);
    EXPECT_EQ(Ring(a), (std::vector<std::shared_ptr<Instance>>{a, b, y, x}));
    a->LinkInstance(y); // already in the ring
    EXPECT_EQ(Ring(a), (std::vector<std::shared_ptr<Instance>>{a, b, y, x}));

    b->DetachInstance();
    EXPECT_EQ(Ring(a), (std::vector<std::shared_ptr<Instance>>{a, y, x}));
    EXPECT_FALSE(b->HasLinkedInstance());

    a->UnlinkInstance(true);
    for (const auto& member : {a, x, y}) {
        EXPECT_FALSE(member->HasLinkedInstance());
    }
}

TEST(InstanceTest, ASingleObjectLinkedIntoARingFollowsTheOther)
{
    const std::shared_ptr<Instance> a = MakePoint();
    const std::shared_ptr<Instance> b = MakePoint();
    const std::shared_ptr<Instance> y = MakePoint();
    b->LinkInstance(y);
    a->LinkInstance(b);
    EXPECT_EQ(Ring(b), (std::vector<std::shared_ptr<Instance>>{b, a, y}));
}

} // namespace
} // namespace Tessaro
