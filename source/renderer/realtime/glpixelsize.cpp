#include "renderer/realtime/glpixelsize.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaro {

namespace {
// The GUI thread owns the views and all drawing, so plain values suffice.
float g_glViewPixelRatio[2] = {1.0f, 1.0f};

float GLPixelSizeScale(int mode)
{
    return (mode == 0 || mode == 1) ? g_glViewPixelRatio[mode] : 1.0f;
}
} // namespace

void SetGLPointSize(float size, int mode)
{
    glPointSize(size * GLPixelSizeScale(mode));
}

void SetGLLineWidth(float width, int mode)
{
    glLineWidth(width * GLPixelSizeScale(mode));
}

void SetGLViewPixelRatio(int mode, float ratio)
{
    if ((mode == 0 || mode == 1) && std::isfinite(ratio) && ratio > 0.0f) {
        g_glViewPixelRatio[mode] = ratio;
    }
}

float GetGLViewPixelRatio(int mode)
{
    return GLPixelSizeScale(mode);
}

} // namespace Tessaro
