#include "scenegraph/camera/camera.h"
#include "scenegraph/cloth/shape2d/annotation2d.h"
#include "support/testframebuffer.h"
#include "support/testglcontext.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

constexpr int kMemoViewSize = 64;

class Annotation2DDrawing : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_gl.Create(&error)) << error.toStdString();
        ASSERT_TRUE(m_target.Create(kMemoViewSize));
        ASSERT_TRUE(Text::GetShared2D().IsUsable()) << "no font for the shared 2D text object on this machine";
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // One world unit per pixel, the world origin in the middle.
        m_camera.SetViewport(0, 0, kMemoViewSize, kMemoViewSize);
        m_camera.SetOrthoExtents(kMemoViewSize / 2.0f, kMemoViewSize / 2.0f);
    }
    void TearDown() override { m_target.Release(); }

    // The column range of the dark pixels; (size, -1) when there are none.
    static void DarkColumns(int& first, int& last)
    {
        glFinish();
        std::vector<unsigned char> pixels(kMemoViewSize * kMemoViewSize * 4);
        glReadPixels(0, 0, kMemoViewSize, kMemoViewSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        first = kMemoViewSize;
        last = -1;
        for (int y = 0; y < kMemoViewSize; ++y) {
            for (int x = 0; x < kMemoViewSize; ++x) {
                if (pixels[(y * kMemoViewSize + x) * 4] < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
    }

    Tessaro::Test::TestGLContext m_gl;
    Tessaro::Test::TestFramebuffer m_target;
    Camera m_camera;
};

TEST_F(Annotation2DDrawing, MemoDrawsFromItsAnchorTurnedWithItAndRestoresTheState)
{
    const auto memo = MakeSharedObject<Annotation2D>();
    // The anchor lands on window column 32.
    memo->Init(nullptr, QStringLiteral("LL\nLL"), Vec2(0, 8));
    GLint projectionDepth = 0;
    GLint modelViewDepth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelViewDepth);

    memo->SetVisible(false);
    memo->Draw(m_camera, Mat3());
    int first = 0;
    int last = 0;
    DarkColumns(first, last);
    EXPECT_EQ(last, -1) << "a hidden memo draws nothing";

    memo->SetVisible(true);
    memo->Draw(m_camera, Mat3());
    DarkColumns(first, last);
    ASSERT_GE(last, 0);
    EXPECT_GE(first, 32);

    // Half a turn about the anchor: the text runs to the left of it.
    glClear(GL_COLOR_BUFFER_BIT);
    memo->RotateAround(180.0f, Vec2(0, 8));
    memo->Draw(m_camera, Mat3());
    DarkColumns(first, last);
    ASSERT_GE(last, 0);
    EXPECT_LE(last, 32);

    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, modelViewDepth);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

} // namespace
} // namespace Tessaro
