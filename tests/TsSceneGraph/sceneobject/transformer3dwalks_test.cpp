#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/avatar/clothjoint.h"
#include "scenegraph/avatar/joint.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Tessaro {
namespace {

using Test::Translation;

using Test::RotationZ;

std::shared_ptr<MatShape> BoxShape(float size, std::shared_ptr<Material> material = nullptr)
{
    auto geometry = MakeSharedObject<Shape>();
    geometry->SetGeometry({Vec3(0, 0, 0), Vec3(size, 0, 0), Vec3(0, size, size)}, {0, 1, 2});
    auto shape = MakeMatShape();
    shape->SetShape(geometry);
    auto mesh = MakeSharedObject<MatMesh>();
    mesh->SetMaterial(std::move(material));
    shape->AddMatMesh(mesh);
    return shape;
}

std::shared_ptr<Transformer3D> Node(const char* name)
{
    return MakeSharedObject<Transformer3D>(QString::fromLatin1(name));
}

class Transformer3DWalks : public testing::Test
{
protected:
    void TearDown() override { Library::GetInstance()->SetAvatarManager(nullptr); }
};

TEST_F(Transformer3DWalks, AccessoryShapesComeChildFirstAndFilterByPart)
{
    const auto root = Node("root");
    const auto parent = Node("parent");
    const auto child = Node("child");
    root->AddChild(parent);
    parent->AddChild(child);
    parent->SetAccessoryTree(true);
    parent->SetAccessoryPart(3);
    const auto parentShape = BoxShape(1);
    const auto childShape = BoxShape(1);
    parent->AddMatShape(parentShape);
    child->AddMatShape(childShape);
    root->AddMatShape(BoxShape(1));

    std::vector<std::shared_ptr<MatShape>> shapes;
    root->CollectAccessoryMatShapes(shapes, false, 0);
    ASSERT_EQ(2u, shapes.size());
    EXPECT_EQ(childShape, shapes[0]);
    EXPECT_EQ(parentShape, shapes[1]);

    shapes.clear();
    root->CollectAccessoryMatShapes(shapes, false, 3);
    ASSERT_EQ(1u, shapes.size());
    EXPECT_EQ(parentShape, shapes[0]);

    // Visible only: the owner must be an avatar's accessory and visible.
    shapes.clear();
    root->CollectAccessoryMatShapes(shapes, true, 0);
    EXPECT_TRUE(shapes.empty());
    const auto avatar = MakeSharedObject<AvatarRoot>();
    avatar->AddChild(root);
    child->SetVisible(false);
    root->CollectAccessoryMatShapes(shapes, true, 0);
    ASSERT_EQ(1u, shapes.size());
    EXPECT_EQ(parentShape, shapes[0]);
}

TEST_F(Transformer3DWalks, SceneAndNonAccessoryShapeCollectors)
{
    const auto root = Node("root");
    const auto a = Node("a");
    const auto b = Node("b");
    const auto accessory = Node("acc");
    const auto underAccessory = Node("under");
    root->AddChild(a);
    root->AddChild(b);
    root->AddChild(accessory);
    accessory->AddChild(underAccessory);
    const auto shapeA = BoxShape(1);
    const auto shapeB = BoxShape(1);
    a->AddMatShape(shapeA);
    b->AddMatShape(shapeB);
    underAccessory->AddMatShape(BoxShape(1));
    // Only the accessory node itself is marked.
    accessory->SetAccessoryTree(true);
    underAccessory->SetAccessoryTree(false);

    std::vector<std::shared_ptr<MatShape>> shapes;
    root->CollectSceneMatShapes(shapes);
    ASSERT_EQ(2u, shapes.size());
    EXPECT_EQ(shapeB, shapes[0]);
    EXPECT_EQ(shapeA, shapes[1]);

    shapes.clear();
    root->CollectNonAccessoryMatShapes(shapes);
    ASSERT_EQ(2u, shapes.size());
    EXPECT_EQ(shapeA, shapes[0]);

    std::vector<std::shared_ptr<Transformer>> nodes;
    root->CollectNonAccessoryTransformers(nodes);
    ASSERT_EQ(4u, nodes.size());
    EXPECT_EQ(underAccessory, nodes[3]);

    nodes.clear();
    root->CollectAccessoryRoots(nodes);
    ASSERT_EQ(1u, nodes.size());
    EXPECT_EQ(accessory, nodes[0]);

    // Started on an avatar root or an accessory node: nothing.
    shapes.clear();
    accessory->CollectSceneMatShapes(shapes);
    const auto avatar = MakeSharedObject<AvatarRoot>();
    avatar->AddMatShape(BoxShape(1));
    avatar->CollectSceneMatShapes(shapes);
    EXPECT_TRUE(shapes.empty());
}

TEST_F(Transformer3DWalks, ShapesByIdSkinControllersAndRenderable)
{
    const auto root = Node("root");
    const auto child = Node("child");
    root->AddChild(child);
    const auto empty = MakeMatShape();
    root->AddMatShape(empty);
    const auto shape = BoxShape(1);
    child->AddMatShape(shape);
    child->SetEnableExportOBJ(false);
    EXPECT_EQ(shape, root->FindFirstRenderableMatShape());

    std::map<std::uint32_t, std::shared_ptr<MatShape>> byId;
    root->CollectMatShapesById(byId, true);
    EXPECT_EQ(1u, byId.size());
    root->CollectMatShapesById(byId, false);
    EXPECT_EQ(2u, byId.size());
    std::map<std::uint32_t, std::shared_ptr<Shape>> geometry;
    root->CollectShapesById(geometry);
    ASSERT_EQ(1u, geometry.size());
    EXPECT_EQ(shape->GetShape(), geometry.begin()->second);

    const auto shared = MakeSharedObject<SkinController>();
    root->AddController(shared);
    child->AddController(shared);
    child->AddController(MakeSharedObject<SkinController>());
    std::vector<std::shared_ptr<SkinController>> controllers;
    root->CollectSkinControllers(controllers);
    ASSERT_EQ(2u, controllers.size());
    EXPECT_EQ(shared, controllers[0]);
}

TEST_F(Transformer3DWalks, BlendedMaterialsAndShapeExtent)
{
    const auto root = Node("root");
    const auto child = Node("child");
    root->AddChild(child);
    EXPECT_TRUE(root->HasNoBlendedMaterial(false));
    EXPECT_EQ(1.0f, root->GetShapeExtent(0));

    struct Case
    {
        int opaqueMode;
        float alpha;
        Vec4 blend;
        bool blended;
    };
    const Case cases[] = {
        {0, 1.0f, Vec4(0, 0, 0, 1), false},
        {0, 0.5f, Vec4(0, 0, 0, 1), true},
        {0, 0.0f, Vec4(0, 0, 0, 1), false},
        {1, 1.0f, Vec4(0.5f, 0, 0, 1), true},
        {2, 1.0f, Vec4(0, 0, 0, 1), false},
        {2, 0.5f, Vec4(0, 0, 0, 1), true},
        {3, 1.0f, Vec4(1, 1, 1, 1), false},
        {3, 1.0f, Vec4(1, 0.5f, 1, 1), true},
    };
    for (const Case& c : cases) {
        auto material = MakeSharedObject<Material>();
        material->SetOpaqueMode(c.opaqueMode);
        material->SetBaseColor(Vec4(1, 1, 1, c.alpha));
        material->SetBlendColor(c.blend);
        child->RemoveAllMatShapes();
        child->AddMatShape(BoxShape(1, material));
        EXPECT_EQ(!c.blended, root->HasNoBlendedMaterial(false)) << "mode " << c.opaqueMode << " alpha " << c.alpha;
    }
    // Shape type 5 can be passed over.
    const auto shape = std::dynamic_pointer_cast<MatShape>(child->GetMatShapes()[0]);
    shape->SetShapeType(5);
    EXPECT_TRUE(root->HasNoBlendedMaterial(true));

    Library::GetInstance()->SetDisplayUnit(3);
    child->RemoveAllMatShapes();
    child->AddMatShape(BoxShape(5));
    EXPECT_EQ(1.0f, child->GetShapeExtentX());
    child->AddMatShape(BoxShape(123.4567f));
    EXPECT_FLOAT_EQ(12.345f, child->GetShapeExtentZ());
    child->AddMatShape(BoxShape(123.4567f * 2));
    EXPECT_FLOAT_EQ(24.691f, child->GetShapeExtentY());
    Library::GetInstance()->SetDisplayUnit(4);
}

TEST_F(Transformer3DWalks, MarkNodesAndLookups)
{
    const auto root = Node("root");
    const auto a = Node("same");
    const auto accessory = Node("acc");
    const auto b = Node("same");
    root->AddChild(a);
    root->AddChild(accessory);
    accessory->AddChild(b);
    accessory->SetAccessoryTree(true);
    b->SetAccessoryTree(false);
    root->SetSelfID(900);

    std::vector<bool> flags;
    root->MarkNodesById(flags, 900u, false, false);
    EXPECT_EQ((std::vector<bool> {false, true, true}), flags);
    flags.clear();
    root->MarkNodesById(flags, std::vector<std::uint32_t> {a->GetID()}, false, true);
    EXPECT_EQ((std::vector<bool> {false, false, false}), flags);

    EXPECT_EQ(a, root->FindChildByName(QStringLiteral("same")));
    EXPECT_FALSE(root->FindChildByName(QStringLiteral("root")));
    EXPECT_EQ(b, accessory->FindChildByName(QStringLiteral("same")));

    std::map<QString, std::shared_ptr<Transformer>> byName;
    root->CollectByName(byName);
    EXPECT_EQ(b, byName[QStringLiteral("same")]);

    // Accessory children are counted out on this side only.
    const auto other = Node("other");
    other->AddChild(Node("x"));
    bool same = true;
    root->IsSameHierarchy(other, same);
    EXPECT_TRUE(same);
    other->AddChild(Node("y"));
    root->IsSameHierarchy(other, same);
    EXPECT_FALSE(same);
}

TEST_F(Transformer3DWalks, CopiesOfTrees)
{
    const auto root = MakeSharedObject<Joint>();
    root->SetName(QStringLiteral("hips"));
    root->SetMatrix(Translation(0, 90, 0));
    const auto plain = Node("plain");
    const auto joint = MakeSharedObject<Joint>();
    const auto accessory = Node("hat");
    root->AddChild(plain);
    plain->AddChild(joint);
    root->AddChild(accessory);
    accessory->SetAccessoryTree(true);
    plain->AddMatShape(BoxShape(1));

    std::shared_ptr<Transformer3D> copy;
    root->CreateHierarchyCopy(copy);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(std::dynamic_pointer_cast<Joint>(copy));
    EXPECT_EQ(root->GetID(), copy->GetSelfID());
    ASSERT_EQ(1u, copy->GetChildren().size());
    const auto plainCopy = std::dynamic_pointer_cast<Transformer3D>(copy->GetChildren()[0]);
    // At the first level the root's type decides: the plain node's copy is a
    // joint class, but keeps the plain node's type code.
    EXPECT_TRUE(std::dynamic_pointer_cast<Joint>(plainCopy));
    EXPECT_EQ(plain->GetID(), plainCopy->GetSelfID());
    EXPECT_TRUE(plainCopy->GetMatShapes().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<Joint>(plainCopy->GetChildren()[0]));
    std::shared_ptr<Transformer3D> kept = copy;
    root->CreateHierarchyCopy(copy);
    EXPECT_EQ(kept, copy);

    const auto under = Node("under");
    std::map<std::shared_ptr<Transformer3D>, std::shared_ptr<Transformer3D>> table;
    const auto second = MakeSharedObject<Transformer3D>();
    second->CopyHierarchy(plain, under, &table);
    EXPECT_EQ(second, table[plain]);
    EXPECT_EQ(2u, table.size());
    EXPECT_EQ(under, second->GetParent());

    const auto parent = Node("clone parent");
    root->CloneTree(parent, false);
    ASSERT_EQ(1u, parent->GetChildren().size());
    const auto clone = std::dynamic_pointer_cast<Transformer3D>(parent->GetChildren()[0]);
    EXPECT_EQ(Translation(0, 90, 0), clone->GetMatrix());
    EXPECT_EQ(1u, std::dynamic_pointer_cast<Transformer3D>(clone->GetChildren()[0])->GetMatShapes().size());
    // A type-5 shape drops that branch of the clone.
    std::dynamic_pointer_cast<MatShape>(plain->GetMatShapes()[0])->SetShapeType(5);
    const auto parent2 = Node("clone parent 2");
    root->CloneTree(parent2, true);
    const auto clone2 = std::dynamic_pointer_cast<Transformer3D>(parent2->GetChildren()[0]);
    EXPECT_EQ(1u, clone2->GetChildren().size());
}

TEST_F(Transformer3DWalks, MatrixCopiesAndRelativePose)
{
    const auto source = Node("s");
    source->AddChild(Node("s1"));
    Mat4 scaledTurn = RotationZ(90);
    for (int i = 0; i < 3; ++i) {
        scaledTurn.At(i, 0) *= 2.0f;
        scaledTurn.At(i, 1) *= 2.0f;
        scaledTurn.At(i, 2) *= 2.0f;
    }
    source->SetMatrix(scaledTurn);
    const auto target = Node("t");
    target->AddChild(Node("t1"));
    target->AddChild(Node("t2"));
    target->SetMatrix(Translation(5, 6, 7));
    target->CopyRotations(source);
    EXPECT_NEAR(1.0f, target->GetMatrix().At(1, 0), 1e-6f);
    EXPECT_NEAR(0.0f, target->GetMatrix().At(0, 0), 1e-6f);
    EXPECT_EQ(Vec3(5, 6, 7), target->GetMatrix().GetTranslation());

    std::dynamic_pointer_cast<Transformer3D>(source->GetChildren()[0])->SetMatrix(Translation(1, 1, 1));
    target->CopyLocalMatrices(source);
    EXPECT_EQ(Translation(1, 1, 1), std::dynamic_pointer_cast<Transformer3D>(target->GetChildren()[0])->GetMatrix());

    const auto a = Node("a");
    const auto b = Node("b");
    const auto c = Node("c");
    const auto d = Node("d");
    a->SetMatrix(RotationZ(30));
    b->SetMatrix(RotationZ(45).Multiply(Translation(1, 2, 3)));
    d->SetMatrix(Translation(7, 8, 9));
    ApplyRelativePose(a, b, c, d);
    Mat4 expected = b->GetMatrix();
    expected.SetTranslation(Vec3(7, 8, 9));
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(expected.m[i], c->GetMatrix().m[i], 1e-5f) << i;
    }
}

TEST_F(Transformer3DWalks, ReleaseClothJointsReleasesAdjacentJoints)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    const auto node = Node("n");
    const auto first = MakeSharedObject<ClothJoint>();
    const auto second = MakeSharedObject<ClothJoint>();
    const auto other = Node("o");
    node->AddChild(first);
    node->AddChild(second);
    node->AddChild(other);
    first->SetMatrix(Translation(1, 2, 3));
    node->SetMatrix(Translation(100, 0, 0));
    node->UpdateGlobalMatrix();
    node->ReleaseClothJoints();
    ASSERT_EQ(1u, node->GetChildren().size());
    EXPECT_EQ(other, node->GetChildren()[0]);
    EXPECT_FALSE(first->GetParent());
    EXPECT_EQ(2u, editor->GetClothJoints().size());
    EXPECT_EQ(Translation(1, 2, 3), first->GetGlobalMatrix());
    Library::GetInstance()->SetPatternEditor(nullptr);
}

TEST_F(Transformer3DWalks, ReferencePoseQueries)
{
    const auto avatar = MakeSharedObject<AvatarRoot>();
    const auto joint = MakeSharedObject<Joint>();
    joint->SetName(QStringLiteral("spine"));
    avatar->AddChild(joint);
    const auto loose = MakeSharedObject<Joint>();
    loose->SetName(QStringLiteral("spine"));
    EXPECT_EQ(Mat4::Identity(), loose->GetReferenceLocalMatrix());
    EXPECT_EQ(0.0f, loose->GetAngleToReference());

    const auto reference = Node("ref root");
    const auto referenceSpine = Node("spine");
    reference->AddChild(referenceSpine);
    referenceSpine->SetMatrix(Translation(0, 50, 0));
    avatar->SetJointRoot(reference);
    EXPECT_EQ(Translation(0, 50, 0), joint->GetReferenceLocalMatrix());
    joint->SetMatrix(RotationZ(90));
    EXPECT_NEAR(90.0f, joint->GetAngleToReference(), 1e-3f);
}

TEST_F(Transformer3DWalks, EulerAngles)
{
    const Vec3 forward = EulerAnglesFromForward(Vec3(0, 0, -1), Vec3(0, 1, 0));
    EXPECT_NEAR(0.0f, forward.x, 1e-6f);
    EXPECT_NEAR(0.0f, forward.y, 1e-6f);
    EXPECT_NEAR(0.0f, forward.z, 1e-6f);
    const Vec3 back = EulerAnglesFromForward(Vec3(0, 0, 1), Vec3(0, 1, 0));
    EXPECT_NEAR(3.1415927f, back.z, 1e-6f);
    const Vec3 frame = EulerAnglesFromFrame(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0));
    EXPECT_NEAR(0.0f, frame.z, 1e-6f);
    const Vec3 wrapped = EulerAnglesFromFrameWrapped(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0));
    EXPECT_NEAR(0.0f, wrapped.z, 1e-6f);
}

} // namespace
} // namespace Tessaro
