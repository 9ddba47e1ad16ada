#pragma once

#include <QString>

#include <memory>

class QOpenGLContext;
class QOffscreenSurface;

namespace Tessaro::Test {

// An OpenGL 2.1+ compatibility-profile context for tests, drawn by Mesa's
// software renderer without a screen. When the process has no X display, a
// private Xvfb server is started once and stopped at exit. GLEW is
// initialised, so the fixed-function pipeline and extension entry points are
// both available.
class TestGLContext
{
public:
    TestGLContext();
    ~TestGLContext();
    TestGLContext(const TestGLContext&) = delete;
    TestGLContext& operator=(const TestGLContext&) = delete;

    // Creates the context and makes it current; on failure returns false and
    // sets the reason.
    bool Create(QString* error);
    bool MakeCurrent();
    void DoneCurrent();
    QOpenGLContext* Context() const;

private:
    std::unique_ptr<QOpenGLContext> m_pContext;
    std::unique_ptr<QOffscreenSurface> m_pSurface;
};

// Makes sure an X display is available (the caller's, or a private Xvfb).
bool EnsureDisplay(QString* error);

} // namespace Tessaro::Test
