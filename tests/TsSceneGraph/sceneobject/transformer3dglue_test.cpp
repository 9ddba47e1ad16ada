#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"
#include "interface/editor/patterneditor.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::Translation;

using Test::RotationZ;

using Test::ExpectMatrixNear;
constexpr float kGlueTolerance = 1e-4f;

std::shared_ptr<MatShape> Box(const Vec3& size)
{
    auto geometry = MakeSharedObject<Shape>();
    geometry->SetGeometry({Vec3(0, 0, 0), size}, {});
    auto shape = MakeMatShape();
    shape->SetShape(geometry);
    return shape;
}

// A square pattern of 10 x 10 whose 3D mesh lies flat in z = 0.
class Transformer3DGlue : public testing::Test
{
protected:
    void SetUp() override
    {
        Library::GetInstance()->SetPatternEditor(m_editor);
        m_pattern->SetMesh2D(m_corners, {0, 1, 2, 1, 3, 2});
        SetFlat3D(Mat4::Identity());
        m_editor->GetPatternList().push_back(m_pattern);
    }
    void TearDown() override
    {
        Library::GetInstance()->SetPatternEditor(nullptr);
        Library::GetInstance()->SetMainFrame(nullptr);
    }

    void SetFlat3D(const Mat4& placement)
    {
        std::vector<Vec3> positions;
        for (const Vec2& corner : m_corners) {
            positions.push_back(placement.TransformPoint(Vec3(corner.x, corner.y, 0.0f)));
        }
        m_pattern->SetPositions3DFromList(positions);
    }

    std::shared_ptr<PatternEditor> m_editor = std::make_shared<PatternEditor>();
    std::shared_ptr<Pattern> m_pattern = MakeSharedObject<Pattern>();
    std::vector<Vec2> m_corners = {Vec2(0, 0), Vec2(10, 0), Vec2(0, 10), Vec2(10, 10)};
};

TEST_F(Transformer3DGlue, GluedNodeFollowsItsTriangle)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const Mat4 start = Translation(6, 2, 5).Multiply(RotationZ(30));
    node->SetMatrix(start);
    node->UpdateGlobalMatrix();
    GlueData old;
    EXPECT_EQ(node, node->GlueTo(m_pattern, 0, Vec3(0.2f, 0.6f, 0.2f), old));
    EXPECT_EQ(0u, old.uiGluedPatternID);
    EXPECT_TRUE(node->IsGlueIndexValid());
    const GlueData record = node->GetGlueData();
    EXPECT_NEAR(6.0f, record.v2LocalPositionOnGluedPattern.x, 1e-5f);
    EXPECT_NEAR(2.0f, record.v2LocalPositionOnGluedPattern.y, 1e-5f);
    EXPECT_EQ(Vec2(1, 0), record.v2LocalAxisXOnGluedPattern);
    // Gluing does not move the node.
    node->FollowGlue();
    ExpectMatrixNear(start, node->GetGlobalMatrix(), kGlueTolerance);

    const Mat4 moved = Translation(0, 0, 100).Multiply(RotationZ(90));
    SetFlat3D(moved);
    node->FollowGlue();
    ExpectMatrixNear(moved.Multiply(start), node->GetGlobalMatrix(), kGlueTolerance);

    // A move re-records the place on the triangle, so following keeps it.
    node->Transform(Vec3(1, 0, 0));
    const Mat4 afterMove = node->GetGlobalMatrix();
    ExpectMatrixNear(Translation(1, 0, 0).Multiply(moved).Multiply(start), afterMove, kGlueTolerance);
    node->FollowGlue();
    ExpectMatrixNear(afterMove, node->GetGlobalMatrix(), kGlueTolerance);

    // Ungluing keeps the other fields.
    node->GlueTo(nullptr, 1, Vec3(1, 0, 0), old);
    EXPECT_EQ(m_pattern->GetID(), old.uiGluedPatternID);
    EXPECT_EQ(0u, node->GetGlueData().uiGluedPatternID);
    EXPECT_EQ(0, node->GetGlueData().iGluedPatternTriangleIndex);
    EXPECT_FALSE(node->IsGlueIndexValid());
}

TEST_F(Transformer3DGlue, ReanchorFindsTheNewTriangleAndKeepsThePlace)
{
    const auto node = MakeSharedObject<Transformer3D>();
    const Mat4 start = Translation(6, 2, 5).Multiply(RotationZ(30));
    node->SetMatrix(start);
    node->UpdateGlobalMatrix();
    GlueData old;
    node->GlueTo(m_pattern, 0, Vec3(0.2f, 0.6f, 0.2f), old);

    // Remeshed along the other diagonal; the glue point (6, 2) now lies in
    // triangle 0 = (10,0) (10,10) (0,0), whose first edge points along +y.
    m_pattern->SetMesh2D(m_corners, {1, 3, 0, 0, 3, 2});
    node->ReanchorGlue();
    const GlueData record = node->GetGlueData();
    EXPECT_EQ(0, record.iGluedPatternTriangleIndex);
    const Vec2 point = m_pattern->GetMesh2DPosition(0, record.v3GluedPatternTriangleABC);
    EXPECT_NEAR(6.0f, point.x, 1e-4f);
    EXPECT_NEAR(2.0f, point.y, 1e-4f);
    EXPECT_NEAR(0.0f, record.v2LocalAxisXOnGluedPattern.x, 1e-6f);
    EXPECT_NEAR(1.0f, record.v2LocalAxisXOnGluedPattern.y, 1e-6f);
    ExpectMatrixNear(start, node->GetGlobalMatrix(), kGlueTolerance);

    // The 2D glue point follows the weights; an index outside changes nothing.
    node->UpdateGluePosition2D();
    EXPECT_NEAR(6.0f, node->GetGlueData().v2LocalPositionOnGluedPattern.x, 1e-4f);
    GlueData outside = node->GetGlueData();
    outside.iGluedPatternTriangleIndex = 2;
    outside.v2LocalPositionOnGluedPattern = Vec2(-1, -1);
    node->SetGlueData(outside);
    node->UpdateGluePosition2D();
    EXPECT_EQ(Vec2(-1, -1), node->GetGlueData().v2LocalPositionOnGluedPattern);

    // A point outside the new mesh leaves the node unglued in place.
    outside.iGluedPatternTriangleIndex = 0;
    outside.v2LocalPositionOnGluedPattern = Vec2(50, 50);
    node->SetGlueData(outside);
    const Mat4 before = node->GetGlobalMatrix();
    node->ReanchorGlue();
    EXPECT_EQ(-1, node->GetGlueData().iGluedPatternTriangleIndex);
    EXPECT_EQ(before, node->GetGlobalMatrix());
}

TEST_F(Transformer3DGlue, SetMatrixTracksChanges)
{
    const auto node = MakeSharedObject<Transformer3D>();
    node->SetMatrix(Mat4::Identity());
    EXPECT_FALSE(node->IsMatrixChanged());
    Mat4 changed;
    changed.m[7] = 0.5f;
    node->SetMatrix(changed);
    EXPECT_TRUE(node->IsMatrixChanged());
    EXPECT_EQ(changed, node->GetMatrix());
    node->ResetAnimationTree();
    EXPECT_FALSE(node->HasAnimatedChild());
}

TEST_F(Transformer3DGlue, ScalingInFramesAndGlobally)
{
    const auto inFrame = MakeSharedObject<Transformer3D>();
    inFrame->ScaleInFrame(2.0f, Mat3::Identity(), 3);
    EXPECT_EQ(Vec3(2, 2, 1), inFrame->GetMatrix().GetDiagonal());
    const auto global = MakeSharedObject<Transformer3D>();
    global->ScaleGlobal(2.0f, 3);
    EXPECT_EQ(Vec3(2, 2, 2), global->GetMatrix().GetDiagonal());
    const auto around = MakeSharedObject<Transformer3D>();
    around->ScaleAroundPoint(Vec3(1, 0, 0), 3.0f, 3);
    EXPECT_EQ(Vec3(3, 3, 3), around->GetMatrix().GetDiagonal());
    EXPECT_EQ(Vec3(-2, 0, 0), around->GetMatrix().GetTranslation());
    around->ScaleAroundPoint(Vec3(0, 0, 0), 2.0f, 1);
    EXPECT_EQ(Vec3(3, 6, 3), around->GetMatrix().GetDiagonal());
}

TEST_F(Transformer3DGlue, LocalMovesReturnTheVectorInTheParentFrame)
{
    const auto parent = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer3D>();
    parent->SetMatrix(RotationZ(90));
    parent->UpdateGlobalMatrix();
    parent->AddChild(child);

    Vec3 offset(1, 0, 0);
    child->MoveLocal(offset, Mat4::Identity());
    EXPECT_NEAR(0.0f, offset.x, 1e-6f);
    EXPECT_NEAR(-1.0f, offset.y, 1e-6f);
    EXPECT_NEAR(-1.0f, child->GetLocalPosition().y, 1e-6f);

    Vec3 axis(1, 0, 0);
    child->RotateLocal(axis, 3.1415927f / 2.0f, Mat4::Identity());
    EXPECT_NEAR(-1.0f, axis.y, 1e-6f);
    // A turn about the local -y axis maps local z to x.
    EXPECT_NEAR(-1.0f, child->GetMatrix().At(0, 2), 1e-5f);

    const auto rotated = MakeSharedObject<Transformer3D>();
    rotated->SetMatrix(Translation(2, 0, 0));
    rotated->UpdateGlobalMatrix();
    rotated->RotateAroundAxis(Vec3(0, 0, 1), 3.1415927f / 2.0f, Vec3(1, 0, 0));
    EXPECT_NEAR(1.0f, rotated->GetGlobalPosition().x, 1e-5f);
    EXPECT_NEAR(1.0f, rotated->GetGlobalPosition().y, 1e-5f);

    child->SetGlobalPositionX(7.0f);
    EXPECT_NEAR(7.0f, child->GetGlobalPositionX(), 1e-5f);
}

TEST_F(Transformer3DGlue, SetScaleRefusesSizesOutsideTheRange)
{
    struct Case
    {
        const char* name;
        Vec3 size;
        float factor;
        int axis;
        Vec3 expectedDiagonal;
        float expectedScale;
    };
    const Case cases[] = {
        {"below 1 mm", Vec3(10, 10, 10), 0.05f, 0, Vec3(1, 1, 1), 1.0f},
        {"above 10000 mm", Vec3(10, 10, 10), 2000.0f, 0, Vec3(1, 1, 1), 1.0f},
        {"inside", Vec3(10, 10, 10), 2.0f, 0, Vec3(2, 1, 1), 2.0f},
        {"all axes, last refused", Vec3(10, 10, 1000), 20.0f, 3, Vec3(20, 20, 1), 1.0f},
    };
    for (const Case& c : cases) {
        const auto node = MakeSharedObject<Transformer3D>();
        node->AddMatShape(Box(c.size));
        node->SetScale(Vec3(0, 0, 0), c.factor, c.axis);
        EXPECT_EQ(c.expectedDiagonal, node->GetMatrix().GetDiagonal()) << c.name;
        EXPECT_EQ(c.expectedScale, node->GetScale()) << c.name;
    }
}

class CountingMainFrame : public MainFrameBase
{
public:
    void UpdatePropertyFromSelection() override { calls.push_back("property"); }
    void RefreshPropertyWidget() override { calls.push_back("widget"); }
    void RefreshObjectBrowser() override { calls.push_back("browser"); }
    std::vector<std::string> calls;
};

TEST_F(Transformer3DGlue, SizeChangesKeepTheAspectWhenLocked)
{
    CountingMainFrame mainFrame;
    Library::GetInstance()->SetMainFrame(&mainFrame);
    const auto node = MakeSharedObject<Transformer3D>();
    node->AddMatShape(Box(Vec3(10, 20, 40)));
    node->UpdateGlobalMatrix();
    node->SetSizeX(20.0f);
    EXPECT_EQ(Vec3(2, 2, 2), node->GetMatrix().GetDiagonal());
    EXPECT_EQ((std::vector<std::string> {"property", "widget", "browser"}), mainFrame.calls);

    node->SetLockAspectRatio(false);
    // The extent is the geometry's, before the node's own scale.
    node->SetSizeY(10.0f);
    EXPECT_EQ(Vec3(2, 1, 2), node->GetMatrix().GetDiagonal());
    EXPECT_EQ(3u, mainFrame.calls.size());

    // A size of 0 typed into the field changes nothing and quits nothing.
    Tessaro::Test::FatalReportCapture reports;
    node->SetSizeZ(0.0f);
    EXPECT_EQ(Vec3(2, 1, 2), node->GetMatrix().GetDiagonal());
    EXPECT_EQ(0u, reports.Count());
    EXPECT_EQ(0, TakeQuitRequestCount());
}

} // namespace
} // namespace Tessaro
