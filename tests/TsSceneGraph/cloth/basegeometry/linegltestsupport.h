#pragma once

#include "support/testframebuffer.h"
#include "support/testglcontext.h"

#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Tessaro::Test {

// Line drawing read back from a square framebuffer of size x size pixels,
// one unit a pixel (orthographic, origin at the bottom left), cleared to
// transparent black.
class LineGLTest : public ::testing::Test
{
protected:
    explicit LineGLTest(int size)
        : m_size(size)
    {
    }

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_gl.Create(&error)) << error.toStdString();
        ASSERT_TRUE(m_target.Create(m_size));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, m_size, 0, m_size, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void TearDown() override { m_target.Release(); }

    // The framebuffer's RGBA bytes, row by row from the bottom.
    std::vector<unsigned char> Pixels() const
    {
        glFinish();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(m_size * m_size * 4));
        glReadPixels(0, 0, m_size, m_size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Channel c of pixel (x, y).
    int At(const std::vector<unsigned char>& pixels, int x, int y, int c) const
    {
        return pixels[static_cast<std::size_t>((y * m_size + x) * 4 + c)];
    }

private:
    int m_size;
    TestGLContext m_gl;
    TestFramebuffer m_target;
};

} // namespace Tessaro::Test
