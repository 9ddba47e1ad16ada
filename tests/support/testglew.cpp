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

} // namespace Tessaro::Test
