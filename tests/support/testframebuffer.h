#pragma once

namespace Tessaro::Test {

// A square RGBA8 colour framebuffer for drawing tests: bound and set as the
// viewport by Create, released (and the default framebuffer bound) by the
// destructor. Needs a current GL context with GLEW initialised.
class TestFramebuffer
{
public:
    TestFramebuffer() = default;
    ~TestFramebuffer();
    TestFramebuffer(const TestFramebuffer&) = delete;
    TestFramebuffer& operator=(const TestFramebuffer&) = delete;

    // False when the framebuffer is not complete.
    bool Create(int size);
    void Release();

private:
    unsigned int m_fbo = 0;
    unsigned int m_colour = 0;
};

} // namespace Tessaro::Test
