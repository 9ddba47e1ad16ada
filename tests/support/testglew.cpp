// GLEW lives in its own file: its header must not meet Qt's OpenGL headers.
#include <GL/glew.h>

#include "support/testframebuffer.h"

#include <QString>

namespace Tessaro::Test {

bool InitialiseGlew(QString* error)
{
    glewExperimental = GL_TRUE;
    const GLenum result = glewInit();
    // GLEW reports a missing GLX display when the surface is not a window;
    // the GL entry points are loaded all the same.
    if (result != GLEW_OK && result != GLEW_ERROR_NO_GLX_DISPLAY) {
        *error = QStringLiteral("glewInit failed: %1")
                     .arg(QString::fromLatin1(reinterpret_cast<const char*>(glewGetErrorString(result))));
        return false;
    }
    return true;
}

// Draws once into a small framebuffer object so that the driver sets up its
// one-time tables (which it keeps until exit) while the caller pauses leak
// tracking.
void WarmUpDriver()
{
    TestFramebuffer target;
    target.Create(4);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    target.Release();
    while (glGetError() != GL_NO_ERROR) {
    }
}

TestFramebuffer::~TestFramebuffer()
{
    Release();
}

bool TestFramebuffer::Create(int size)
{
    Release();
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGenRenderbuffers(1, &m_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glViewport(0, 0, size, size);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void TestFramebuffer::Release()
{
    if (m_fbo == 0 && m_colour == 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &m_colour);
    glDeleteFramebuffers(1, &m_fbo);
    m_fbo = 0;
    m_colour = 0;
}

} // namespace Tessaro::Test
