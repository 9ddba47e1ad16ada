#pragma once

namespace Tessaro {

// Keeps the caller's active texture unit across a drawing step: reads it on
// construction and makes it active again on destruction. Needs a current
// OpenGL context with GLEW initialised.
class ActiveTextureGuard
{
public:
    ActiveTextureGuard();
    ~ActiveTextureGuard();
    ActiveTextureGuard(const ActiveTextureGuard&) = delete;
    ActiveTextureGuard& operator=(const ActiveTextureGuard&) = delete;

private:
    // A GLint; GL_TEXTURE0 until read.
    int m_unit;
};

} // namespace Tessaro
