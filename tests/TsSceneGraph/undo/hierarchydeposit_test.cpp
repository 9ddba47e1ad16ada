#include "scenegraph/library.h"
#include "scenegraph/sceneobject/transformer.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/undo/hierarchydeposit.h"
#include "utility/dialogpresenter.h"
#include "utility/tsassert.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// Records the error messages a restore shows.
class DepositMessageRecorder : public DialogPresenter
{
public:
    DepositMessageRecorder()
        : m_previousShowDialogs(Library::GetInstance()->IsShowDialogs())
    {
        Library::GetInstance()->SetShowDialogs(true);
        SetDialogPresenter(this);
    }
    ~DepositMessageRecorder() override
    {
        SetDialogPresenter(nullptr);
        Library::GetInstance()->SetShowDialogs(m_previousShowDialogs);
    }
    int ShowMessage(const MessageDialogRequest& request) override
    {
        texts.append(request.text);
        return 0;
    }
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    QString GetLinkColor() const override { return QStringLiteral("#000000"); }

    QStringList texts;

private:
    bool m_previousShowDialogs;
};

// A root with children A, B, C; B has children B1, B2.
struct DepositTree
{
    DepositTree()
    {
        for (auto* node : {&root, &a, &b, &c, &b1, &b2}) {
            *node = MakeSharedObject<Transformer>();
        }
        root->AddChild(a);
        root->AddChild(b);
        root->AddChild(c);
        b->AddChild(b1);
        b->AddChild(b2);
    }

    static void Reorder(const std::shared_ptr<Transformer>& node, const std::vector<std::shared_ptr<Transformer>>& order)
    {
        node->ClearChildList();
        for (const std::shared_ptr<Transformer>& child : order) {
            node->AddChild(child);
        }
    }

    std::shared_ptr<Transformer> root, a, b, c, b1, b2;
};

using DepositChildren = std::vector<std::shared_ptr<Transformer>>;

TEST(HierarchyDepositTest, RestoringGivesTheDepositedOrderAtEveryLevel)
{
    DepositTree tree;
    const HierarchyDeposit deposit(tree.root);
    EXPECT_EQ(deposit.GetChildCount(), 3u);

    const auto d = MakeSharedObject<Transformer>();
    DepositTree::Reorder(tree.root, {tree.c, tree.a, tree.b, d});
    DepositTree::Reorder(tree.b, {tree.b2, tree.b1});
    tree.b1->SetParent(nullptr);

    for (int pass = 0; pass < 2; ++pass) {
        deposit.Restore();
        EXPECT_EQ(tree.root->GetChildren(), (DepositChildren{tree.a, tree.b, tree.c})) << pass;
        EXPECT_EQ(tree.b->GetChildren(), (DepositChildren{tree.b1, tree.b2})) << pass;
        EXPECT_EQ(tree.b1->GetParent(), tree.b) << pass;
        EXPECT_EQ(tree.c->GetParent(), tree.root) << pass;
    }
}

TEST(HierarchyDepositTest, ALeafDepositEmptiesTheNodesChildren)
{
    const auto leaf = MakeSharedObject<Transformer>();
    const HierarchyDeposit deposit(leaf);
    leaf->AddChild(MakeSharedObject<Transformer>());
    deposit.Restore();
    EXPECT_TRUE(leaf->GetChildren().empty());
}

TEST(HierarchyDepositTest, ANodeThatIsGoneIsReportedAndSkipped)
{
    DepositTree tree;
    const HierarchyDeposit deposit(tree.root);
    DepositTree::Reorder(tree.root, {tree.c, tree.a});
    tree.b.reset();
    ASSERT_EQ(deposit.GetChildCount(), 3u);

    DepositMessageRecorder recorder;
    deposit.Restore();
    EXPECT_EQ(tree.root->GetChildren(), (DepositChildren{tree.a, tree.c}));
    EXPECT_EQ(recorder.texts, QStringList{QStringLiteral("HierarchyDeposit has been corrupted")});
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

TEST(HierarchyDepositTest, AMissingExpectedDepositIsReportedNotFollowed)
{
    DepositMessageRecorder recorder;
    EXPECT_FALSE(HierarchyDeposit::RestoreExpected(nullptr));
    EXPECT_EQ(recorder.texts, QStringList{QStringLiteral("HierarchyDeposit is missing")});
    EXPECT_TRUE(TakeFatalErrorRecords().empty());

    DepositTree tree;
    const HierarchyDeposit deposit(tree.root);
    DepositTree::Reorder(tree.root, {tree.c});
    EXPECT_TRUE(HierarchyDeposit::RestoreExpected(&deposit));
    EXPECT_EQ(tree.root->GetChildren().size(), 3u);
}

} // namespace
} // namespace Tessaro
