#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "support/nearvectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Tessaro {
namespace {

using Test::ExpectNear;

using Test::Translation;

using Test::RotationZ;

std::shared_ptr<MatShape> ShapeWithCorners(const Vec3& a, const Vec3& b)
{
    auto geometry = MakeSharedObject<Shape>();
    geometry->SetGeometry({a, b, Vec3(a.x, b.y, a.z)}, {0, 1, 2});
    auto shape = MakeMatShape();
    shape->SetShape(geometry);
    return shape;
}

TEST(Transformer3DNode, DefaultsAndNamedConstruction)
{
    const auto node = MakeSharedObject<Transformer3D>(QStringLiteral("  left \t  arm "));
    EXPECT_EQ(QStringLiteral("left arm"), node->GetQStringName());
    EXPECT_EQ(ToCode(ElementTypeCode::Transformer), node->GetElementType());
    EXPECT_TRUE(node->IsMatrixChanged());
    EXPECT_TRUE(node->HasAnimatedParent());
    EXPECT_TRUE(node->HasAnimatedChild());
    EXPECT_EQ(0u, node->GetSelfID());
    EXPECT_EQ(1.0f, node->GetScale());
    const GlueData glue = node->GetGlueData();
    EXPECT_EQ(0u, glue.uiGluedPatternID);
    EXPECT_EQ(-1, glue.iGluedPatternTriangleIndex);
    EXPECT_EQ(Vec3(1.0f, 0.0f, 0.0f), glue.v3GluedPatternTriangleABC);
    EXPECT_TRUE(node->IsGlueToOtherPatternPossible());
    EXPECT_FALSE(node->IsGlueIndexValid());
}

TEST(Transformer3DNode, GlobalMatrixUpdates)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto middle = MakeSharedObject<Transformer3D>();
    const auto leaf = MakeSharedObject<Transformer3D>();
    root->AddChild(middle);
    middle->AddChild(leaf);

    // Without a parent both updates take the local matrix.
    const auto lone = MakeSharedObject<Transformer3D>();
    lone->SetMatrix(Translation(1, 2, 3));
    lone->UpdateGlobalMatrix();
    EXPECT_EQ(Translation(1, 2, 3), lone->GetGlobalMatrix());
    lone->SetMatrix(Translation(4, 5, 6));
    lone->UpdateGlobalMatrixFromRoot();
    EXPECT_EQ(Translation(4, 5, 6), lone->GetGlobalMatrix());

    root->SetMatrix(Translation(10, 0, 0));
    middle->SetMatrix(Translation(0, 10, 0));
    leaf->SetMatrix(Translation(0, 0, 10));
    // The root's cache is stale: UpdateGlobalMatrix on middle uses it as it is.
    middle->UpdateGlobalMatrix();
    ExpectNear(middle->GetGlobalPosition(), Vec3(0, 10, 0));
    ExpectNear(leaf->GetGlobalPosition(), Vec3(0, 10, 10));
    // From the root the fresh product, but the children stay stale.
    middle->UpdateGlobalMatrixFromRoot();
    ExpectNear(middle->GetGlobalPosition(), Vec3(10, 10, 0));
    ExpectNear(leaf->GetGlobalPosition(), Vec3(0, 10, 10));
    root->UpdateGlobalMatrix();
    ExpectNear(leaf->GetGlobalPosition(), Vec3(10, 10, 10));
    EXPECT_EQ(leaf->GetGlobalMatrix(), leaf->GetWorldMatrix());
    ExpectNear(leaf->GetPosition(), Vec3(10, 10, 10));

    root->ResetGlobalMatrix();
    EXPECT_EQ(Mat4::Identity(), root->GetGlobalMatrix());
    ExpectNear(middle->GetGlobalPosition(), Vec3(0, 10, 0));
    ExpectNear(leaf->GetGlobalPosition(), Vec3(0, 10, 10));
}

TEST(Transformer3DNode, EffectiveMatrixFollowsAnimationState)
{
    const auto node = MakeSharedObject<Transformer3D>();
    node->SetMatrix(Translation(1, 0, 0));
    node->SetUnifiedAnimationMatrix(Translation(0, 2, 0));
    node->SetReflectAM(true);
    EXPECT_EQ(Translation(0, 2, 0), node->GetEffectiveMatrix());
    EXPECT_EQ(Translation(1, 0, 0), node->GetEffectiveMatrix());

    // The list is applied in order: A x B, not B x A.
    node->SetAnimationMatrix(0, RotationZ(90), false);
    node->SetAnimationMatrix(1, Translation(5, 0, 0), false);
    const Mat4 effective = node->GetEffectiveMatrix();
    EXPECT_EQ(RotationZ(90).Multiply(Translation(5, 0, 0)), effective);
    EXPECT_NE(Translation(5, 0, 0).Multiply(RotationZ(90)), effective);
}

TEST(Transformer3DNode, AxesAndDirectionsFallBackForZeroVectors)
{
    const auto node = MakeSharedObject<Transformer3D>();
    Mat4 matrix = RotationZ(90);
    matrix.At(0, 1) = 0.0f;
    matrix.At(1, 1) = 0.0f;
    node->SetMatrix(matrix);
    node->UpdateGlobalMatrix();
    ExpectNear(node->GetAxis(0), Vec3(0, 1, 0));
    EXPECT_EQ(Vec3(1, 0, 0), node->GetAxis(1));

    node->SetMatrix(RotationZ(90).Multiply(Translation(3, 3, 3)));
    node->UpdateGlobalMatrix();
    ExpectNear(node->TransformDirection(Vec3(2, 0, 0)), Vec3(0, 1, 0));
    EXPECT_EQ(Vec3(1, 0, 0), node->TransformDirection(Vec3(0, 0, 0)));
}

TEST(Transformer3DNode, CenterIsTheMeanOfRenderShapePositions)
{
    const auto node = MakeSharedObject<Transformer3D>();
    EXPECT_EQ(Vec3(0, 0, 0), node->GetCenter());
    node->SetMatrix(Translation(0, 0, 100));
    node->UpdateGlobalMatrix();
    node->AddMatShape(ShapeWithCorners(Vec3(0, 0, 0), Vec3(2, 2, 0)));
    node->AddMatShape(ShapeWithCorners(Vec3(4, 0, 0), Vec3(6, 2, 0)));
    ExpectNear(node->GetCenter(), Vec3(3, 1, 100));
}

TEST(Transformer3DNode, RenderShapeAndControllerLists)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const auto a = MakeMatShape();
    const auto b = MakeMatShape();
    const auto c = MakeMatShape();
    const auto other = MakeSharedObject<SceneObject>();
    node->AddMatShape(a);
    node->AddMatShape(other);
    node->AddMatShape(b);
    node->AddMatShape(c);
    EXPECT_EQ(node, a->GetParent());

    EXPECT_EQ(3u, node->RemoveMatShapesOfType(ToCode(ElementTypeCode::MatShape)));
    ASSERT_EQ(1u, node->GetMatShapes().size());
    EXPECT_EQ(other, node->GetMatShapes()[0]);
    EXPECT_FALSE(a->GetParent());
    EXPECT_FALSE(node->RemoveMatShape(a));
    EXPECT_TRUE(node->RemoveMatShape(other));
    EXPECT_FALSE(other->GetParent());

    const auto controller = MakeSharedObject<SkinController>();
    node->AddController(controller);
    node->AddController(controller);
    EXPECT_EQ(node, controller->GetParent());
    // Detaching takes out the first entry only.
    controller->DetachFromParent();
    EXPECT_EQ(1u, node->GetControllers().size());
    EXPECT_FALSE(controller->GetParent());
    controller->DetachFromParent();
    EXPECT_EQ(1u, node->GetControllers().size());

    node->AddMatShape(a);
    node->AddController(controller);
    node->ClearMatShapesAndControllers();
    EXPECT_TRUE(node->GetMatShapes().empty());
    EXPECT_TRUE(node->GetControllers().empty());
    EXPECT_FALSE(a->GetParent());
}

TEST(Transformer3DNode, RemoveAllChildrenKeepsSliderSubtreesAndVisitsEveryChild)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto slider = MakeSharedObject<Transformer3D>();
    slider->SetElementType(ToCode(ElementTypeCode::ZipperSlider));
    const auto sliderPart = MakeSharedObject<Transformer3D>();
    slider->AddChild(sliderPart);
    const auto afterSlider = MakeSharedObject<Transformer3D>();
    const auto grandChild = MakeSharedObject<Transformer3D>();
    afterSlider->AddChild(grandChild);
    root->AddChild(slider);
    root->AddChild(afterSlider);

    root->RemoveAllChildren();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_FALSE(slider->GetParent());
    ASSERT_EQ(1u, slider->GetChildren().size());
    EXPECT_EQ(slider, sliderPart->GetParent());
    // The child after the slider is dismantled too.
    EXPECT_FALSE(afterSlider->GetParent());
    EXPECT_TRUE(afterSlider->GetChildren().empty());
    EXPECT_FALSE(grandChild->GetParent());
}

TEST(Transformer3DNode, DestroyTreeEmptiesTheHolder)
{
    const auto parent = MakeSharedObject<Transformer3D>();
    std::shared_ptr<Transformer3D> holder = MakeSharedObject<Transformer3D>();
    const std::weak_ptr<Transformer3D> watch = holder;
    parent->AddChild(holder);
    holder->AddChild(MakeSharedObject<Transformer3D>());
    holder->AddMatShape(MakeMatShape());
    Transformer3D::DestroyTree(holder);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_TRUE(watch.expired());
}

TEST(Transformer3DNode, ZipperSliderRootWithinTwoSteps)
{
    const auto slider = MakeSharedObject<Transformer3D>();
    slider->SetElementType(ToCode(ElementTypeCode::ZipperSlider));
    const auto sliderNode = MakeSharedObject<Transformer3D>();
    sliderNode->SetElementType(ToCode(ElementTypeCode::ZipperSliderNode));
    const auto puller = MakeSharedObject<Transformer3D>();
    puller->SetElementType(ToCode(ElementTypeCode::ZipperPullerNode));
    slider->AddChild(sliderNode);
    sliderNode->AddChild(puller);
    const auto stopper = MakeSharedObject<Transformer3D>();
    stopper->SetElementType(ToCode(ElementTypeCode::ZipperStopperNode));

    EXPECT_EQ(slider, slider->FindZipperSliderRoot());
    EXPECT_EQ(slider, sliderNode->FindZipperSliderRoot());
    EXPECT_EQ(slider, puller->FindZipperSliderRoot());
    EXPECT_EQ(stopper, stopper->FindZipperSliderRoot());
    EXPECT_FALSE(MakeSharedObject<Transformer3D>()->FindZipperSliderRoot());
    const auto loose = MakeSharedObject<Transformer3D>();
    loose->SetElementType(ToCode(ElementTypeCode::ZipperPullerNode));
    EXPECT_FALSE(loose->FindZipperSliderRoot());

    EXPECT_TRUE(IsZipperPartType(stopper));
    EXPECT_FALSE(IsZipperSliderType(stopper));
    EXPECT_TRUE(IsZipperSliderType(puller));
    EXPECT_TRUE(IsZipperStopperType(stopper));
    EXPECT_FALSE(IsZipperPartType(MakeSharedObject<Transformer3D>()));
}

TEST(Transformer3DNode, GlueIndexValidity)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    const auto pattern = MakeSharedObject<Pattern>();
    pattern->SetMesh2D({Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}, {0, 1, 2, 1, 3, 2});
    editor->GetPatternList().push_back(pattern);

    const auto node = MakeSharedObject<Transformer3D>();
    GlueData record;
    record.uiGluedPatternID = pattern->GetID();
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
    for (const auto& [index, valid] : cases) {
        record.iGluedPatternTriangleIndex = index;
        node->SetGlueData(record);
        EXPECT_EQ(valid, node->IsGlueIndexValid()) << "triangle " << index;
    }
    // A pattern outside the current garment counts as not glued.
    editor->GetPatternList().clear();
    record.iGluedPatternTriangleIndex = 0;
    node->SetGlueData(record);
    EXPECT_FALSE(node->IsGlueIndexValid());
    Library::GetInstance()->SetPatternEditor(nullptr);
}

TEST(Transformer3DNode, CollectSelectedVisitsShapesControllersAndChildren)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const auto shape = MakeMatShape();
    const auto controller = MakeSharedObject<SkinController>();
    const auto child = MakeSharedObject<Transformer3D>();
    node->AddMatShape(shape);
    node->AddController(controller);
    node->AddChild(child);
    node->TsData::Select();
    shape->TsData::Select();
    controller->TsData::Select();
    child->TsData::Select();
    std::vector<std::shared_ptr<Element>> selected;
    node->CollectSelected(selected);
    ASSERT_EQ(4u, selected.size());
    EXPECT_EQ(node, selected[0]);
    EXPECT_EQ(shape, selected[1]);
    EXPECT_EQ(controller, selected[2]);
    EXPECT_EQ(child, selected[3]);
}

} // namespace
} // namespace Tessaro
