#include "scenegraph/sceneobject/sceneobject.h"
#include "scenegraph/sceneobject/transformer.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

TEST(SceneObjectTest, DetachFromParentRemovesARenderShapeFromItsNode)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const auto shape = MakeSharedObject<SceneObject>();
    const auto other = MakeSharedObject<SceneObject>();
    node->AddMatShape(other);
    node->AddMatShape(shape);
    ASSERT_EQ(shape->GetParent(), node);

    shape->DetachFromParent();
    EXPECT_EQ(shape->GetParent(), nullptr);
    ASSERT_EQ(node->GetMatShapes().size(), 1u);
    EXPECT_EQ(node->GetMatShapes()[0], other);
}

TEST(SceneObjectTest, DetachFromParentWithoutAUsableParentChangesNothing)
{
    // No parent at all.
    const auto loose = MakeSharedObject<SceneObject>();
    loose->DetachFromParent();
    EXPECT_EQ(loose->GetParent(), nullptr);

    // A parent that is gone.
    const auto orphan = MakeSharedObject<SceneObject>();
    {
        const auto node = MakeSharedObject<Transformer3D>();
        node->AddMatShape(orphan);
    }
    orphan->DetachFromParent();
    EXPECT_EQ(orphan->GetParent(), nullptr);

    // A 3D parent that does not list it, and a parent that is no 3D node.
    const auto node = MakeSharedObject<Transformer3D>();
    const auto listed = MakeSharedObject<SceneObject>();
    node->AddMatShape(listed);
    const auto unlisted = MakeSharedObject<SceneObject>();
    unlisted->SetParent(node);
    unlisted->DetachFromParent();
    EXPECT_EQ(unlisted->GetParent(), node);
    EXPECT_EQ(node->GetMatShapes().size(), 1u);

    const auto plainNode = MakeSharedObject<Transformer>();
    const auto held = MakeSharedObject<SceneObject>();
    held->SetParent(plainNode);
    held->DetachFromParent();
    EXPECT_EQ(held->GetParent(), plainNode);
}

TEST(SceneObjectTest, RenderHooksGiveTheirPointersBack)
{
    const auto object = MakeSharedObject<SceneObject>();
    auto node = MakeSharedObject<Transformer3D>();
    object->RenderWithMatrix(node, true, 0);
    object->RenderShadow(node, false);
    EXPECT_EQ(node.use_count(), 1);
}

TEST(SceneObjectTest, OwnerSurvivesDetaching)
{
    const auto root = MakeSharedObject<Transformer>();
    const auto child = MakeSharedObject<Transformer>();
    root->AddChild(child);
    child->DetachFromParent();
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(child->GetOwner(), root);
    EXPECT_TRUE(root->GetChildren().empty());
}

} // namespace
} // namespace Tessaro
