#include "renderer/realtime/glpixelsize.h"

#include "support/testglcontext.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

// Restores the ratios a test changed, so that tests do not see each other.
class GlPixelSizeTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetGLViewPixelRatio(0, 1.0f);
        SetGLViewPixelRatio(1, 1.0f);
    }
};

TEST_F(GlPixelSizeTest, EachModeTakesItsViewsRatio)
{
    Tessaro::Test::TestGLContext gl;
    QString error;
    ASSERT_TRUE(gl.Create(&error)) << error.toStdString();
    SetGLViewPixelRatio(0, 2.0f);
    SetGLViewPixelRatio(1, 1.5f);

    struct Case
    {
        int mode;
        float expected;
    };
    for (const Case& c : {Case {0, 4.0f}, Case {1, 3.0f}, Case {7, 2.0f}}) {
        SetGLLineWidth(2.0f, c.mode);
        GLfloat width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_FLOAT_EQ(width, c.expected) << "line width, mode " << c.mode;

        SetGLPointSize(2.0f, c.mode);
        GLfloat size = 0.0f;
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_FLOAT_EQ(size, c.expected) << "point size, mode " << c.mode;
    }
}

TEST_F(GlPixelSizeTest, UnusableRatiosAreIgnored)
{
    SetGLViewPixelRatio(0, 2.0f);
    SetGLViewPixelRatio(0, 0.0f);
    SetGLViewPixelRatio(0, -1.0f);
    SetGLViewPixelRatio(0, std::nanf(""));
    SetGLViewPixelRatio(5, 3.0f);
    EXPECT_FLOAT_EQ(GetGLViewPixelRatio(0), 2.0f);
    EXPECT_FLOAT_EQ(GetGLViewPixelRatio(1), 1.0f);
    EXPECT_FLOAT_EQ(GetGLViewPixelRatio(5), 1.0f);
}

} // namespace
} // namespace Tessaro
