#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/transformer.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using NodePtr = std::shared_ptr<Transformer>;

// A leaf that answers picks with itself at a fixed distance.
class PickableNode : public Transformer
{
public:
    explicit PickableNode(float distance = 1.0f, bool hit = true) : m_distance(distance), m_hit(hit) {}

    std::shared_ptr<Element> Pick(const Vec2&, float, bool, int, std::shared_ptr<Element>, bool) override
    {
        ++pickCalls;
        return m_hit ? GetSharedPointer() : nullptr;
    }
    std::shared_ptr<Element> PickNearest(const Vec2&, float, float& distance, bool, bool, std::shared_ptr<Element>,
                                         int) override
    {
        distance = m_distance;
        return m_hit ? GetSharedPointer() : nullptr;
    }
    bool IsPickExcluded() const override { return excluded; }

    int pickCalls = 0;
    bool excluded = false;

private:
    float m_distance;
    bool m_hit;
};

NodePtr MakeNode(const std::wstring& name)
{
    NodePtr node = MakeSharedObject<Transformer>();
    node->SetNameW(name);
    return node;
}

std::wstring Names(const NodePtr& parent)
{
    std::wstring names;
    for (const NodePtr& child : parent->GetChildren()) {
        names += child->GetName();
    }
    return names;
}

// A node with the children named by the letters, those in selected selected.
NodePtr MakeFamily(const std::wstring& letters, const std::wstring& selected)
{
    NodePtr parent = MakeNode(L"P");
    for (const wchar_t letter : letters) {
        NodePtr child = MakeNode(std::wstring(1, letter));
        if (selected.find(letter) != std::wstring::npos) {
            child->Select();
        }
        parent->AddChild(child);
    }
    return parent;
}

TEST(TransformerTest, NewNodeIsATransformerWithoutChildren)
{
    const NodePtr node = MakeSharedObject<Transformer>();
    EXPECT_EQ(node->GetElementType(), 3);
    EXPECT_EQ(node->GetElementTypeName(), "TRANSFORMER");
    EXPECT_TRUE(node->GetChildren().empty());
    EXPECT_EQ(node->GetPickLayer(), 0);
}

TEST(TransformerTest, AddingAndRemovingChildrenKeepsOrderAndLinks)
{
    const NodePtr parent = MakeFamily(L"ABC", L"");
    parent->AddChild(nullptr);
    EXPECT_EQ(Names(parent), L"ABC");

    const NodePtr b = parent->GetChildren()[1];
    EXPECT_EQ(b->GetParent(), parent);
    EXPECT_EQ(b->GetOwner(), parent);
    EXPECT_EQ(b->GetIndexInParent(), 1u);

    parent->RemoveChild(MakeNode(L"X"));
    EXPECT_EQ(Names(parent), L"ABC");
    parent->RemoveChild(b);
    EXPECT_EQ(Names(parent), L"AC");
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_EQ(b->GetOwner(), parent);
    EXPECT_EQ(b->GetIndexInParent(), 0u);
}

TEST(TransformerTest, RemoveChildrenOfTypeKeepsTheOthersInOrder)
{
    const NodePtr parent = MakeFamily(L"ABC", L"");
    parent->GetChildren()[1]->SetElementType(15);
    parent->RemoveChildrenOfType(3);
    EXPECT_EQ(Names(parent), L"B");
}

TEST(TransformerTest, RemoveAllChildrenDismantlesTheSubtree)
{
    const NodePtr root = MakeFamily(L"AB", L"");
    const NodePtr a = root->GetChildren()[0];
    const NodePtr grandchild = MakeNode(L"G");
    a->AddChild(grandchild);
    root->RemoveAllChildren();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(grandchild->GetParent(), nullptr);
    EXPECT_EQ(a->GetOwner(), root);
}

TEST(TransformerTest, IndexOfANodeItsParentDoesNotListIsRecovered)
{
    const NodePtr parent = MakeNode(L"P");
    const NodePtr stray = MakeNode(L"S");
    stray->SetParent(parent);
    Tessaro::Test::FatalReportCapture reports;
    EXPECT_EQ(stray->GetIndexInParent(), 0u);
    EXPECT_EQ(reports.Count(), 0u) << "a recovered report, the program goes on";
}

TEST(TransformerTest, ReorderSelectedMovesSelectedChildrenByKind)
{
    struct Case
    {
        const wchar_t* children;
        const wchar_t* selected;
        int kind;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"ABCD", L"BD", 0, L"ACBD"}, {L"ABCD", L"BD", 1, L"ACBD"}, {L"ABCD", L"BD", 2, L"BADC"},
        {L"ABCD", L"BD", 3, L"BDAC"}, {L"ABCD", L"BC", 0, L"ADBC"}, {L"ABCD", L"BC", 2, L"BCAD"},
        {L"ABCD", L"", 0, L"ABCD"},   {L"ABCD", L"ABCD", 2, L"ABCD"}, {L"ABCD", L"D", 0, L"ABCD"},
        {L"ABCD", L"A", -1, L"ABCD"}, {L"ABCD", L"C", 7, L"CABD"},
    };
    for (const Case& c : cases) {
        const NodePtr parent = MakeFamily(c.children, c.selected);
        EXPECT_TRUE(parent->ReorderSelected(c.kind, false));
        EXPECT_EQ(Names(parent), c.expected) << "selected " << std::string(c.selected, c.selected + wcslen(c.selected))
                                             << " kind " << c.kind;
    }
}

TEST(TransformerTest, ReorderSelectedReachesEveryBranch)
{
    const NodePtr root = MakeFamily(L"XY", L"");
    const NodePtr x = root->GetChildren()[0];
    for (const wchar_t letter : std::wstring(L"abc")) {
        NodePtr child = MakeNode(std::wstring(1, letter));
        if (letter == L'c') {
            child->Select();
        }
        x->AddChild(child);
    }
    EXPECT_TRUE(root->ReorderSelected(3, false));
    EXPECT_EQ(Names(root), L"XY");
    EXPECT_EQ(Names(x), L"cab");

    const NodePtr leaf = MakeNode(L"L");
    EXPECT_FALSE(leaf->ReorderSelected(0, false));
}

TEST(TransformerTest, IndexCompareOrdersByIndexAndEmptiesFirst)
{
    const NodePtr parent = MakeFamily(L"AB", L"");
    parent->ReindexChildren();
    const NodePtr a = parent->GetChildren()[0];
    const NodePtr b = parent->GetChildren()[1];
    EXPECT_TRUE(Transformer::TransformerIndexCompare(a, b));
    EXPECT_FALSE(Transformer::TransformerIndexCompare(b, a));

    Tessaro::Test::FatalReportCapture reports;
    EXPECT_TRUE(Transformer::TransformerIndexCompare(nullptr, a));
    EXPECT_FALSE(Transformer::TransformerIndexCompare(a, nullptr));
    EXPECT_FALSE(Transformer::TransformerIndexCompare(nullptr, nullptr));
    EXPECT_EQ(reports.Count(), 0u) << "recovered reports, the program goes on";
}

TEST(TransformerTest, PickTriesChildrenFromTheLast)
{
    const NodePtr parent = MakeNode(L"P");
    const auto first = MakeSharedObject<PickableNode>();
    const auto last = MakeSharedObject<PickableNode>();
    const auto missing = MakeSharedObject<PickableNode>(1.0f, false);
    parent->AddChild(first);
    parent->AddChild(last);
    parent->AddChild(missing);
    EXPECT_EQ(parent->Pick(Vec2(), 10.0f, false, 0, nullptr, false), last);
    EXPECT_EQ(first->pickCalls, 0);
    EXPECT_EQ(missing->pickCalls, 1);
}

TEST(TransformerTest, EditorRootPicksLayerByLayer)
{
    const NodePtr root = MakeNode(L"R");
    root->SetElementType(1);
    const auto layer0 = MakeSharedObject<PickableNode>(1.0f, false);
    const auto layer1 = MakeSharedObject<PickableNode>();
    const auto layer2 = MakeSharedObject<PickableNode>();
    layer1->SetPickLayer(1);
    layer2->SetPickLayer(2);
    root->AddChild(layer1);
    root->AddChild(layer2);
    root->AddChild(layer0);
    EXPECT_EQ(root->Pick(Vec2(), 10.0f, false, 0, nullptr, false), layer1);
    EXPECT_EQ(layer2->pickCalls, 0);

    // Every child excluded: nothing is picked.
    for (const auto& child : {layer0, layer1, layer2}) {
        child->excluded = true;
    }
    EXPECT_EQ(root->Pick(Vec2(), 10.0f, false, 0, nullptr, false), nullptr);
}

TEST(TransformerTest, PickNearestKeepsTheEarlierChildOnATie)
{
    const NodePtr parent = MakeNode(L"P");
    float distance = 0.0f;
    EXPECT_EQ(parent->PickNearest(Vec2(), 1.0f, distance, false, false, nullptr, 0), nullptr);
    EXPECT_EQ(distance, std::numeric_limits<float>::max());

    const auto far = MakeSharedObject<PickableNode>(5.0f);
    const auto nearFirst = MakeSharedObject<PickableNode>(2.0f);
    const auto nearSecond = MakeSharedObject<PickableNode>(2.0f);
    parent->AddChild(far);
    parent->AddChild(nearFirst);
    parent->AddChild(nearSecond);
    EXPECT_EQ(parent->PickNearest(Vec2(), 1.0f, distance, false, false, nullptr, 0), nearFirst);
    EXPECT_FLOAT_EQ(distance, 2.0f);
}

TEST(TransformerTest, DeepestSelectedPrefersDepthThenTheEarlierBranch)
{
    // root: A* (a1), B (b1 (b2*)), C (c1 (c2*))
    const NodePtr root = MakeFamily(L"ABC", L"A");
    const NodePtr a1 = MakeNode(L"a1");
    root->GetChildren()[0]->AddChild(a1);
    a1->Select();
    NodePtr b2;
    for (const int branch : {1, 2}) {
        const NodePtr level1 = MakeNode(L"1");
        const NodePtr level2 = MakeNode(branch == 1 ? L"b2" : L"c2");
        level2->Select();
        level1->AddChild(level2);
        root->GetChildren()[branch]->AddChild(level1);
        if (branch == 1) {
            b2 = level2;
        }
    }
    EXPECT_EQ(root->GetDeepestSelected(), b2);
    EXPECT_EQ(a1->GetDeepestSelected(), a1);
    EXPECT_EQ(MakeNode(L"none")->GetDeepestSelected(), nullptr);
}

TEST(TransformerTest, AncestorQueriesWalkUpTheParents)
{
    const NodePtr root = MakeFamily(L"A", L"");
    const NodePtr a = root->GetChildren()[0];
    const NodePtr leaf = MakeNode(L"L");
    a->AddChild(leaf);

    EXPECT_TRUE(leaf->HasAncestorBefore(root, nullptr));
    EXPECT_FALSE(leaf->HasAncestorBefore(root, a));
    EXPECT_TRUE(a->HasAncestorBefore(a, root));
    EXPECT_FALSE(a->HasAncestorBefore(root, a));
    EXPECT_FALSE(leaf->HasAncestorBefore(MakeNode(L"X"), nullptr));

    EXPECT_TRUE(root->ContainsInSubtree(leaf));
    EXPECT_FALSE(leaf->ContainsInSubtree(root));

    root->Select();
    EXPECT_TRUE(leaf->IsSelectedOrAncestorSelected());
    root->Deselect();
    EXPECT_FALSE(leaf->IsSelectedOrAncestorSelected());
    leaf->Select();
    EXPECT_TRUE(root->IsSelectedOrDescendantSelected());
    EXPECT_EQ(root->FindFirstSelected(), leaf);
}

TEST(TransformerTest, PatternAncestorIsFoundThroughTheOwnerOfADetachedShape)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const NodePtr shape = MakeNode(L"S");
    pattern->AddChild(shape);
    EXPECT_EQ(shape->FindPatternAncestor(), pattern);
    pattern->RemoveChild(shape);
    EXPECT_EQ(shape->FindPatternAncestor(), pattern);
    EXPECT_EQ(MakeNode(L"X")->FindPatternAncestor(), nullptr);
}

TEST(TransformerTest, SelectInTreeSelectsThePathAndClearsSiblingBranches)
{
    Library::GetInstance()->DeselectAll();
    const NodePtr root = MakeFamily(L"AB", L"B");
    const NodePtr a = root->GetChildren()[0];
    const NodePtr b = root->GetChildren()[1];
    const NodePtr bChild = MakeNode(L"b");
    b->AddChild(bChild);
    bChild->Select();
    const NodePtr leaf = MakeNode(L"L");
    const NodePtr leafChild = MakeNode(L"l");
    a->AddChild(leaf);
    leaf->AddChild(leafChild);
    leafChild->Select();

    leaf->SelectInTree(true, true, true);
    EXPECT_TRUE(leaf->IsSelected());
    EXPECT_FALSE(leafChild->IsSelected());
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(root->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_FALSE(bChild->IsSelected());

    std::vector<std::shared_ptr<Element>> collected;
    root->CollectSelected(collected);
    EXPECT_EQ(collected, (std::vector<std::shared_ptr<Element>>{root, a, leaf}));

    std::vector<std::shared_ptr<Element>> all;
    std::vector<bool> bits;
    root->CollectWithSelection(all, bits);
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(bits, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST(TransformerTest, SelectOnlyClearsEverythingElse)
{
    const NodePtr root = MakeFamily(L"AB", L"A");
    const auto elsewhere = MakeSharedObject<Element>();
    elsewhere->Select();
    root->GetChildren()[1]->SelectOnly();
    EXPECT_FALSE(elsewhere->IsSelected());
    EXPECT_FALSE(root->GetChildren()[0]->IsSelected());
    EXPECT_TRUE(root->GetChildren()[1]->IsSelected());
    EXPECT_FALSE(root->IsSelected());
}

TEST(TransformerTest, PatternsAreSelectedWithoutTheInstanceRule)
{
    // A selected instance copy stops a plain Select, but a pattern in the tree
    // is selected through SelectIfSelectable.
    const auto pattern = MakeSharedObject<Pattern>();
    const auto copy = MakeSharedObject<Pattern>();
    pattern->LinkInstance(copy);
    copy->SelectIfSelectable();
    pattern->Select();
    ASSERT_FALSE(pattern->Element::IsSelected());

    pattern->SelectInTree(false, false, false);
    EXPECT_TRUE(pattern->Element::IsSelected());

    const auto locked = MakeSharedObject<Pattern>();
    locked->SetSelectable(false);
    locked->SelectInTree(false, false, false);
    EXPECT_FALSE(locked->Element::IsSelected());
}

TEST(TransformerTest, DeselectOutsideSubtreeKeepsOnlyTheSubtree)
{
    const NodePtr root = MakeFamily(L"AB", L"AB");
    root->Select();
    const NodePtr a = root->GetChildren()[0];
    const NodePtr aChild = MakeNode(L"a");
    a->AddChild(aChild);
    aChild->Select();

    a->DeselectOutsideSubtree();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(aChild->IsSelected());
    EXPECT_FALSE(root->IsSelected());
    EXPECT_FALSE(root->GetChildren()[1]->IsSelected());

    root->Select();
    root->DeselectOutsideSubtree();
    EXPECT_TRUE(root->IsSelected());
}

TEST(TransformerTest, FindByIdSearchesRenderShapesThenChildren)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto shape = MakeSharedObject<SceneObject>();
    root->AddMatShape(shape);
    const NodePtr child = MakeNode(L"C");
    root->AddChild(child);
    EXPECT_EQ(root->FindById(root->GetID()), root);
    EXPECT_EQ(root->FindById(shape->GetID()), shape);
    EXPECT_EQ(root->FindById(child->GetID()), child);
    EXPECT_EQ(root->FindById(0), nullptr);
}

TEST(TransformerTest, StateCodeRange)
{
    EXPECT_FALSE(Transformer::IsStateCodeInRange(2));
    EXPECT_TRUE(Transformer::IsStateCodeInRange(3));
    EXPECT_TRUE(Transformer::IsStateCodeInRange(11));
    EXPECT_FALSE(Transformer::IsStateCodeInRange(12));
}

} // namespace
} // namespace Tessaro
