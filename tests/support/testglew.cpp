// GLEW lives in its own file: its header must not meet Qt's OpenGL headers.
#include <GL/glew.h>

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
    GLuint fbo = 0;
    GLuint color = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glViewport(0, 0, 4, 4);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &fbo);
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace Tessaro::Test
