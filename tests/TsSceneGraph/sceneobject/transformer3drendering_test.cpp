#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/printoverlaymatmesh.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "sceneobjecttestsupport.h"
#include "support/testframebuffer.h"
#include "support/testglcontext.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

constexpr int kRenderViewSize = 64;

using Test::Translation;

// A triangle covering the square [x0, x0 + 0.8] x [y0, y0 + 0.8] below its
// diagonal, in clip coordinates.
std::shared_ptr<MatShape> Triangle(float x0, float y0, std::shared_ptr<MatMesh> mesh = nullptr)
{
    auto geometry = MakeSharedObject<Shape>();
    geometry->SetGeometry({Vec3(x0, y0, 0), Vec3(x0 + 0.8f, y0, 0), Vec3(x0, y0 + 0.8f, 0)}, {0, 1, 2});
    auto shape = MakeMatShape();
    shape->SetShape(geometry);
    shape->AddMatMesh(mesh ? mesh : MakeSharedObject<MatMesh>());
    return shape;
}

class RecordingAvatarManager : public AvatarManager
{
public:
    void RenderOverlays(int renderPass, glShader* /*shader*/) override { passes.push_back(renderPass); }
    std::vector<int> passes;
};

// Draws into a 64 x 64 framebuffer with identity matrices, so scene
// coordinates are clip coordinates.
class Transformer3DRendering : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_gl.Create(&error)) << error.toStdString();
        ASSERT_TRUE(m_target.Create(kRenderViewSize));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
        Library::GetInstance()->SetAvatarManager(m_avatars);
    }

    void TearDown() override
    {
        Library::GetInstance()->SetAvatarManager(nullptr);
        Library::GetInstance()->SetCurrent3DMode(73);
        m_target.Release();
    }

    static void Clear()
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 0, 0, 1);
    }

    // Red at the pixel of a clip-space point.
    static bool IsDrawn(float x, float y)
    {
        glFinish();
        std::array<unsigned char, 4> pixel {};
        const int px = static_cast<int>((x + 1.0f) * 0.5f * kRenderViewSize);
        const int py = static_cast<int>((y + 1.0f) * 0.5f * kRenderViewSize);
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel[0] > 128;
    }

    static GLint ModelViewDepth()
    {
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        return depth;
    }

    Tessaro::Test::TestGLContext m_gl;
    Tessaro::Test::TestFramebuffer m_target;
    std::shared_ptr<RecordingAvatarManager> m_avatars = std::make_shared<RecordingAvatarManager>();
};

TEST_F(Transformer3DRendering, HiddenNodesDrawNothingButTheCurrentAvatarsOverlays)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer3D>();
    const auto grandChild = MakeSharedObject<Transformer3D>();
    root->AddChild(child);
    child->AddChild(grandChild);
    root->AddMatShape(Triangle(0.1f, 0.1f));
    child->AddMatShape(Triangle(-0.9f, -0.9f));
    grandChild->AddMatShape(Triangle(0.1f, -0.9f));
    child->SetVisible(false);

    root->Render(1, nullptr);
    EXPECT_TRUE(IsDrawn(0.2f, 0.2f));
    EXPECT_FALSE(IsDrawn(-0.8f, -0.8f));
    EXPECT_FALSE(IsDrawn(0.2f, -0.8f));
    EXPECT_EQ(1, ModelViewDepth());

    Clear();
    root->SetVisible(false);
    root->Render(1, nullptr);
    root->RenderPicking(1, nullptr, 0);
    root->RenderGeometryOnly();
    root->RenderShadow(nullptr, false);
    root->RenderWithMatrix(nullptr, false, 0);
    EXPECT_FALSE(IsDrawn(0.2f, 0.2f));
    EXPECT_TRUE(m_avatars->passes.empty());

    const auto avatar = MakeSharedObject<AvatarRoot>();
    avatar->AddMatShape(Triangle(0.1f, 0.1f));
    avatar->SetVisible(false);
    const auto otherAvatar = MakeSharedObject<AvatarRoot>();
    m_avatars->AddAvatar(avatar);
    m_avatars->AddAvatar(otherAvatar);
    avatar->Render(3, nullptr);
    avatar->RenderPicking(5, nullptr, 0);
    otherAvatar->Render(3, nullptr);
    EXPECT_FALSE(IsDrawn(0.2f, 0.2f));
    EXPECT_EQ((std::vector<int> {3, 5}), m_avatars->passes);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(Transformer3DRendering, EachNodeDrawsWithItsOwnGlobalMatrix)
{
    const auto parent = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer3D>();
    parent->AddChild(child);
    parent->SetMatrix(Translation(1.0f, 0.0f, 0.0f));
    child->SetMatrix(Translation(0.0f, 1.0f, 0.0f));
    parent->UpdateGlobalMatrix();
    child->AddMatShape(Triangle(-0.9f, -0.9f));
    parent->Render(0, nullptr);
    // Drawn once, at parent x child, not at the parent's place.
    EXPECT_TRUE(IsDrawn(0.15f, 0.15f));
    EXPECT_FALSE(IsDrawn(0.15f, -0.85f));
    EXPECT_FALSE(IsDrawn(-0.85f, -0.85f));
    EXPECT_EQ(1, ModelViewDepth());
}

TEST_F(Transformer3DRendering, AccessoriesAreLeftOutInEditingModesButStillPicked)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto accessory = MakeSharedObject<Transformer3D>();
    root->AddChild(accessory);
    accessory->SetAccessoryTree(true);
    accessory->AddMatShape(Triangle(0.1f, 0.1f));
    const int modes[] = {2, 5, 8, 37};
    for (int mode : modes) {
        Clear();
        Library::GetInstance()->SetCurrent3DMode(mode);
        root->Render(0, nullptr);
        EXPECT_FALSE(IsDrawn(0.2f, 0.2f)) << "mode " << mode;
        root->RenderPicking(0, nullptr, 0);
        EXPECT_TRUE(IsDrawn(0.2f, 0.2f)) << "mode " << mode;
    }
    Clear();
    Library::GetInstance()->SetCurrent3DMode(9);
    root->Render(0, nullptr);
    EXPECT_TRUE(IsDrawn(0.2f, 0.2f));
}

TEST_F(Transformer3DRendering, GeometryOnlySkipsPrintOverlays)
{
    const auto node = MakeSharedObject<Transformer3D>();
    node->AddMatShape(Triangle(0.1f, 0.1f, MakeSharedObject<PrintOverlayMatMesh>()));
    node->AddMatShape(Triangle(-0.9f, -0.9f));
    node->AddMatShape(MakeMatShape());
    node->RenderGeometryOnly();
    EXPECT_FALSE(IsDrawn(0.2f, 0.2f));
    EXPECT_TRUE(IsDrawn(-0.8f, -0.8f));
}

TEST_F(Transformer3DRendering, MarkerStateIsRestored)
{
    const auto node = MakeSharedObject<Transformer3D>();
    node->SetTransformerShapeRender(true);
    node->AddMatShape(Triangle(0.1f, 0.1f));
    node->RenderChildren();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE1);
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);

    node->RenderLit(0, nullptr, false);

    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(GL_TEXTURE1, unit);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glActiveTexture(GL_TEXTURE0);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    std::array<GLfloat, 4> colour {};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_FLOAT_EQ(0.25f, colour[0]);
    EXPECT_FLOAT_EQ(0.75f, colour[2]);
    EXPECT_EQ(1, ModelViewDepth());
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(Transformer3DRendering, RenderModeTreeReachesEveryShape)
{
    const auto root = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer3D>();
    root->AddChild(child);
    const auto a = Triangle(0.1f, 0.1f);
    const auto b = Triangle(-0.9f, -0.9f);
    root->AddMatShape(a);
    child->AddMatShape(b);
    root->SetShapeRenderModeTree(0, 2);
    EXPECT_EQ(0, b->GetRenderMode());
    EXPECT_EQ(2, b->GetRenderFlag());
    root->Render(0, nullptr);
    EXPECT_FALSE(IsDrawn(0.2f, 0.2f));

    Tessaro::Test::FatalReportCapture reports;
    child->AddMatShape(MakeSharedObject<SceneObject>());
    root->SetShapeRenderModeTree(GL_FILL, 0);
    EXPECT_EQ(0u, reports.Count()) << "a recovered report, the program goes on";
    EXPECT_EQ(GL_FILL, b->GetRenderMode());
}

// Skin smoothing needs no drawing; it lives here with the rest of the
// node's render-state operations.
class Transformer3DSkinSmoothing : public testing::Test
{
protected:
    // Two triangles sharing the edge 1-2; vertex i is weighted 1.0 on joint
    // jointOf[i].
    void Build(const std::vector<std::uint32_t>& jointOf, std::uint32_t jointCount)
    {
        auto geometry = MakeSharedObject<Shape>();
        geometry->SetGeometry({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0)}, {0, 1, 2, 1, 3, 2});
        m_shape = MakeMatShape();
        m_shape->SetShape(geometry);
        m_mesh = MakeSharedObject<MatMesh>();
        m_shape->AddMatMesh(m_mesh);
        m_node->AddMatShape(m_shape);
        m_controller = MakeSharedObject<SkinController>();
        m_controller->SetJointCount(jointCount);
        ASSERT_TRUE(m_controller->BindMatMesh(m_mesh));
        std::vector<JointWeight> weights(4);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            weights[i].uiInfluenceCount = 1;
            weights[i].arrJointIndex = {jointOf[i]};
            weights[i].arrWeight = {1.0f};
        }
        m_controller->SetJointWeights(weights);
        m_controller->SetSkinOffset(7.5f);
        m_node->AddController(m_controller);
    }

    // What the caller does with the result: the new controller replaces the
    // old one.
    std::shared_ptr<SkinController> Switch(bool smoothing)
    {
        std::vector<std::shared_ptr<SkinController>> created;
        m_node->SetSkinSmoothing(smoothing, created);
        if (created.size() != 1) {
            return nullptr;
        }
        m_node->RemoveController(m_controller);
        m_controller = created[0];
        return m_controller;
    }

    std::shared_ptr<Transformer3D> m_node = MakeSharedObject<Transformer3D>();
    std::shared_ptr<MatShape> m_shape;
    std::shared_ptr<MatMesh> m_mesh;
    std::shared_ptr<SkinController> m_controller;
};

TEST_F(Transformer3DSkinSmoothing, NewVerticesAverageTheirEdgeVertices)
{
    Build({0, 2, 5, 0}, 6);
    const auto smoothed = Switch(true);
    ASSERT_TRUE(smoothed);
    EXPECT_EQ(7.5f, smoothed->GetSkinOffset());
    EXPECT_EQ(m_node, smoothed->GetParent());
    const std::vector<JointWeight>& weights = smoothed->GetJointWeights();
    ASSERT_EQ(m_shape->GetVertexCount(), weights.size());
    ASSERT_EQ(9u, weights.size());
    // Find the vertex that splits the edge 1-2: joints 2 and 5, half each.
    bool found = false;
    for (const auto& [entry, vertices] : m_shape->GetSubdivisionMap()) {
        for (const auto& [vertex, edge] : vertices) {
            if (edge == std::vector<std::uint32_t> {1, 2}) {
                found = true;
                EXPECT_EQ(2u, weights[vertex].uiInfluenceCount);
                EXPECT_EQ((std::vector<std::uint32_t> {2, 5}), weights[vertex].arrJointIndex);
                EXPECT_EQ((std::vector<float> {0.5f, 0.5f}), weights[vertex].arrWeight);
            }
            if (edge == std::vector<std::uint32_t> {0, 1}) {
                EXPECT_EQ((std::vector<std::uint32_t> {0, 2}), weights[vertex].arrJointIndex);
            }
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(std::vector<std::uint32_t> {5}, weights[2].arrJointIndex);
}

TEST_F(Transformer3DSkinSmoothing, SingleJointSkinsCopyVertexZero)
{
    Build({3, 3, 3, 3}, 1);
    const auto smoothed = Switch(true);
    ASSERT_TRUE(smoothed);
    for (std::size_t v = 4; v < smoothed->GetJointWeights().size(); ++v) {
        EXPECT_EQ(std::vector<std::uint32_t> {3}, smoothed->GetJointWeights()[v].arrJointIndex);
        EXPECT_EQ(std::vector<float> {1.0f}, smoothed->GetJointWeights()[v].arrWeight);
    }
}

TEST_F(Transformer3DSkinSmoothing, OnOffOnReusesTheFirstBackup)
{
    Build({0, 1, 2, 3}, 4);
    ASSERT_TRUE(Switch(true));
    ASSERT_NE(nullptr, m_node->GetSkinWeightBackup(0));
    ASSERT_TRUE(Switch(false));
    EXPECT_EQ(4u, m_controller->GetJointWeights().size());
    EXPECT_EQ(std::vector<std::uint32_t> {3}, m_controller->GetJointWeights()[3].arrJointIndex);

    // Edited after the first smoothing: the backup is not taken again.
    std::vector<JointWeight> edited = m_controller->GetJointWeights();
    edited[3].arrJointIndex = {1};
    m_controller->SetJointWeights(edited);
    ASSERT_TRUE(Switch(true));
    EXPECT_EQ(std::vector<std::uint32_t> {3}, (*m_node->GetSkinWeightBackup(0))[3].arrJointIndex);
    ASSERT_TRUE(Switch(false));
    EXPECT_EQ(std::vector<std::uint32_t> {3}, m_controller->GetJointWeights()[3].arrJointIndex);

    // A shape that does not change state gets no new controller.
    std::vector<std::shared_ptr<SkinController>> created;
    m_node->SetSkinSmoothing(false, created);
    EXPECT_TRUE(created.empty());
}

TEST_F(Transformer3DSkinSmoothing, ControllersSwitchOnAndOff)
{
    Build({0, 0, 0, 0}, 1);
    const auto child = MakeSharedObject<Transformer3D>();
    m_node->AddChild(child);
    const auto second = MakeSharedObject<SkinController>();
    child->AddController(second);
    m_node->SetSkinControllersActive(false);
    EXPECT_FALSE(m_controller->IsSimulating());
    EXPECT_FALSE(second->IsSimulating());
    m_node->SetSkinControllersActive(true);
    EXPECT_TRUE(second->IsSimulating());
}

} // namespace
} // namespace Tessaro
