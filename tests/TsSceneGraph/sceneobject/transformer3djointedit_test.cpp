#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/avatar/joint.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace Tessaro {
namespace {

using Test::Translation;

using Test::RotationZ;

using Test::ExpectMatrixNear;
constexpr float kJointEditTolerance = 1e-5f;

// An avatar with a joint "spine" (and its child "chest") whose reference
// copy places the spine at (0, 50, 0) turned by 30 degrees.
struct AvatarWithSpine
{
    std::shared_ptr<AvatarRoot> avatar = MakeSharedObject<AvatarRoot>();
    std::shared_ptr<Joint> spine = MakeSharedObject<Joint>();
    std::shared_ptr<Joint> chest = MakeSharedObject<Joint>();
    Mat4 reference = Translation(0, 50, 0).Multiply(RotationZ(30));

    AvatarWithSpine()
    {
        spine->SetName(QStringLiteral("spine"));
        chest->SetName(QStringLiteral("chest"));
        avatar->AddChild(spine);
        spine->AddChild(chest);
        const auto copyRoot = MakeSharedObject<Transformer3D>(QStringLiteral("root"));
        const auto copySpine = MakeSharedObject<Transformer3D>(QStringLiteral("spine"));
        const auto copyChest = MakeSharedObject<Transformer3D>(QStringLiteral("chest"));
        copyRoot->AddChild(copySpine);
        copySpine->AddChild(copyChest);
        copySpine->SetMatrix(reference);
        copyChest->SetMatrix(Translation(0, 20, 0));
        avatar->SetJointRoot(copyRoot);
    }
};

TEST(Transformer3DJointEdit, DefaultEditGivesTheReferenceMatrix)
{
    AvatarWithSpine scene;
    scene.spine->SetMatrix(Translation(9, 9, 9));
    scene.spine->RebuildJointMatrix();
    ExpectMatrixNear(scene.reference, scene.spine->GetMatrix(), kJointEditTolerance);
    ExpectMatrixNear(scene.reference, scene.spine->GetGlobalMatrix(), kJointEditTolerance);

    // Translation is added to the reference translation; rotation applies
    // before the reference's own turn.
    scene.spine->SetJointTranslationX(5.0f);
    scene.spine->SetJointRotationZ(60.0f);
    scene.spine->RebuildJointMatrix();
    ExpectMatrixNear(Translation(5, 50, 0).Multiply(RotationZ(90)), scene.spine->GetMatrix(), 1e-4f);
}

TEST(Transformer3DJointEdit, ParentScaleIsUndoneForChildren)
{
    AvatarWithSpine scene;
    scene.spine->SetJointScaleX(2.0f);
    scene.spine->SetJointScaleY(2.0f);
    scene.spine->SetJointScaleZ(2.0f);
    EXPECT_EQ(Vec3(0.5f, 0.5f, 0.5f), scene.chest->GetInverseParentJointScale());
    scene.spine->RebuildJointMatrix();
    scene.spine->RebuildChildJoints();
    // The chest's own matrix undoes the parent's scale, so its global size
    // stays 1.
    EXPECT_NEAR(0.5f, scene.chest->GetMatrix().At(1, 1), 1e-6f);
    EXPECT_NEAR(1.0f, scene.chest->GetGlobalMatrix().Column3(1).Length(), 1e-5f);
}

TEST(Transformer3DJointEdit, UndoingTheRecordRestoresMatrixAndVectors)
{
    AvatarWithSpine scene;
    scene.spine->RebuildJointMatrix();
    scene.spine->StoreJointEditState();
    const Mat4 before = scene.spine->GetMatrix();

    UnReMultipleOperations step(nullptr, QStringLiteral("Edit joint"));
    scene.spine->EditJointRotationZ(45.0f, step);
    scene.spine->EditJointScaleY(3.0f, step);
    scene.spine->RebuildJointMatrix();
    ASSERT_EQ(2u, step.GetOperationCount());
    const Mat4 edited = scene.spine->GetMatrix();
    EXPECT_NE(before, edited);
    EXPECT_EQ(1.0f / 3.0f, scene.chest->GetInverseParentJointScale().y);

    step.Undo(nullptr);
    ExpectMatrixNear(before, scene.spine->GetMatrix(), kJointEditTolerance);
    EXPECT_EQ(Vec3(0, 0, 0), scene.spine->GetJointRotation());
    EXPECT_EQ(Vec3(1, 1, 1), scene.spine->GetJointScale());
    EXPECT_EQ(1.0f, scene.chest->GetInverseParentJointScale().y);

    step.Redo(nullptr);
    ExpectMatrixNear(edited, scene.spine->GetMatrix(), kJointEditTolerance);
    EXPECT_EQ(45.0f, scene.spine->GetJointRotationZ());
    EXPECT_EQ(3.0f, scene.spine->GetJointScaleY());
}

TEST(Transformer3DJointEdit, AnimationMatrixSlots)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const Mat4 m = Translation(1, 2, 3);
    node->SetAnimationMatrix(3, m, false);
    ASSERT_EQ(4u, node->GetAnimationMatrices().size());
    EXPECT_EQ(Mat4::Identity(), node->GetAnimationMatrices()[0]);
    EXPECT_EQ(Mat4::Identity(), node->GetAnimationMatrices()[1]);
    EXPECT_EQ(Mat4::Identity(), node->GetAnimationMatrices()[2]);
    EXPECT_EQ(m, node->GetAnimationMatrices()[3]);
    EXPECT_TRUE(node->IsReflectAM());
    EXPECT_FALSE(node->IsUseUnifiedAnimationMatrix());

    node->SetAnimationMatrix(1, m, false);
    EXPECT_EQ(m, node->GetAnimationMatrices()[1]);
    EXPECT_EQ(4u, node->GetAnimationMatrices().size());
    node->ResetAnimationMatrices();
    EXPECT_EQ(Mat4::Identity(), node->GetAnimationMatrices()[3]);
    EXPECT_EQ(4u, node->GetAnimationMatrices().size());

    node->SetAnimationMatrix(0, RotationZ(90), true);
    EXPECT_TRUE(node->IsUseUnifiedAnimationMatrix());
    EXPECT_EQ(RotationZ(90), node->GetUnifiedAnimationMatrix());
}

TEST(Transformer3DJointEdit, ApplyAnimationOncePerPendingMatrix)
{
    const auto node = MakeSharedObject<Transformer3D>();
    node->SetMatrix(Translation(1, 0, 0));
    node->ApplyAnimation({}, {}, nullptr);
    EXPECT_EQ(Translation(1, 0, 0), node->GetMatrix());

    node->SetAnimationMatrix(0, RotationZ(90), false);
    node->SetAnimationMatrix(1, Translation(0, 5, 0), false);
    node->ApplyAnimation({}, {}, nullptr);
    EXPECT_EQ(RotationZ(90).Multiply(Translation(0, 5, 0)), node->GetMatrix());
    node->SetMatrix(Translation(7, 0, 0));
    node->ApplyAnimation({}, {}, nullptr);
    EXPECT_EQ(Translation(7, 0, 0), node->GetMatrix());
}

TEST(Transformer3DJointEdit, AvatarMotionsMoveOnlyThePelvis)
{
    const auto avatar = MakeSharedObject<AvatarRoot>();
    avatar->SetAvatarID(QStringLiteral("003"));
    avatar->SetApplyAvatarScale(true);
    avatar->SetAvatarScale(2.0f);
    avatar->SetMatrix(Translation(0, 0, 10));
    const auto pelvis = MakeSharedObject<Joint>();
    const auto knee = MakeSharedObject<Joint>();
    avatar->AddChild(pelvis);
    pelvis->AddChild(knee);
    avatar->SetPelvisID(pelvis->GetID());
    knee->SetMatrix(Translation(0, -40, 0));

    pelvis->SetAnimationMatrix(0, Translation(1, 2, 3), true);
    pelvis->ApplyAnimation({}, {}, avatar);
    // The parent frame moves the point to (1, 2, 13), scaled by 2 and back.
    ExpectMatrixNear(Translation(2, 4, 16), pelvis->GetMatrix(), kJointEditTolerance);

    knee->SetAnimationMatrix(0, RotationZ(90).Multiply(Translation(5, 5, 5)), true);
    knee->ApplyAnimation({}, {}, avatar);
    ExpectMatrixNear(
        [&] {
            Mat4 expected = RotationZ(90);
            expected.SetTranslation(Vec3(0, -40, 0));
            return expected;
        }(),
        knee->GetMatrix(), kJointEditTolerance);
}

TEST(Transformer3DJointEdit, CollapseMatricesToNamed)
{
    const auto root = MakeSharedObject<Transformer3D>(QStringLiteral("root"));
    const auto side = MakeSharedObject<Transformer3D>(QStringLiteral("side"));
    const auto target = MakeSharedObject<Transformer3D>(QStringLiteral("target"));
    root->AddChild(side);
    root->AddChild(target);
    root->SetMatrix(Translation(1, 0, 0));
    side->SetMatrix(Translation(0, 1, 0));
    target->SetMatrix(Translation(0, 0, 1));

    Mat4 matrix;
    EXPECT_FALSE(root->CollapseMatricesToNamed(QStringLiteral("missing"), matrix));
    EXPECT_EQ(Mat4::Identity(), root->GetMatrix());
    EXPECT_EQ(Mat4::Identity(), side->GetMatrix());
    EXPECT_EQ(Mat4::Identity(), target->GetMatrix());

    root->SetMatrix(Translation(1, 0, 0));
    target->SetMatrix(Translation(0, 0, 1));
    matrix = Mat4::Identity();
    EXPECT_TRUE(root->CollapseMatricesToNamed(QStringLiteral("target"), matrix));
    EXPECT_EQ(Translation(0, 0, 1).Multiply(Translation(1, 0, 0)), target->GetMatrix());
    EXPECT_EQ(Mat4::Identity(), root->GetMatrix());
}

TEST(Transformer3DJointEdit, RotateJointFromReference)
{
    AvatarWithSpine scene;
    scene.spine->SetMatrix(Translation(3, 4, 5));
    scene.avatar->UpdateGlobalMatrix();
    scene.spine->RotateJointFromReference(90.0f);
    // The reference turn, then 90 degrees about the reference's x axis, at
    // the spine's own place.
    const Vec3 axisX = scene.reference.Column3(0);
    EXPECT_NEAR(axisX.x, scene.spine->GetMatrix().Column3(0).x, 1e-5f);
    EXPECT_NEAR(1.0f, scene.spine->GetMatrix().Column3(1).z, 1e-5f);
    EXPECT_NEAR(3.0f, scene.spine->GetGlobalPosition().x, 1e-5f);
    EXPECT_NEAR(5.0f, scene.spine->GetGlobalPosition().z, 1e-5f);
}

} // namespace
} // namespace Tessaro
