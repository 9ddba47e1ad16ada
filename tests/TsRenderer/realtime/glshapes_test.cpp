#include "renderer/realtime/glshapes.h"

#include "support/testframebuffer.h"
#include "support/testglcontext.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

constexpr int kGLShapesTestSize = 64;

int GLShapesTestRed(int x, int y)
{
    glFinish();
    std::vector<unsigned char> pixels(kGLShapesTestSize * kGLShapesTestSize * 4);
    glReadPixels(0, 0, kGLShapesTestSize, kGLShapesTestSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels[static_cast<std::size_t>((y * kGLShapesTestSize + x) * 4)];
}

TEST(GLShapes, DiscAndSphereFillTheirRadius)
{
    Tessaro::Test::TestGLContext gl;
    QString error;
    ASSERT_TRUE(gl.Create(&error)) << error.toStdString();
    Tessaro::Test::TestFramebuffer target;
    ASSERT_TRUE(target.Create(kGLShapesTestSize));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kGLShapesTestSize, 0, kGLShapesTestSize, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glColor3f(1.0f, 0.0f, 0.0f);

    // A disc of radius 10 about (16, 16); two segments become a triangle.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslatef(16.0f, 16.0f, 0.0f);
    DrawGLDisc(10.0f, 32, true);
    EXPECT_EQ(255, GLShapesTestRed(16, 16));
    EXPECT_EQ(255, GLShapesTestRed(24, 16));
    EXPECT_EQ(0, GLShapesTestRed(28, 16));
    EXPECT_EQ(0, GLShapesTestRed(23, 23));

    glClear(GL_COLOR_BUFFER_BIT);
    DrawGLDisc(10.0f, 2, false);
    EXPECT_EQ(255, GLShapesTestRed(17, 16));
    // A triangle leaves the disc's top right edge open.
    EXPECT_EQ(0, GLShapesTestRed(16, 24));

    // A sphere of radius 12 about (44, 44).
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(44.0f, 44.0f, 0.0f);
    DrawGLSphere(12.0f, 10, 10, true);
    EXPECT_EQ(255, GLShapesTestRed(44, 44));
    EXPECT_EQ(255, GLShapesTestRed(54, 44));
    EXPECT_EQ(0, GLShapesTestRed(58, 44));
    EXPECT_EQ(0, GLShapesTestRed(16, 16));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    target.Release();
}

} // namespace
} // namespace Tessaro
