#include "support/testglcontext.h"

#include "support/leakcheckpause.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Tessaro::Test {

bool InitialiseGlew(QString* error);
void WarmUpDriver();

namespace {

pid_t g_xvfbPid = 0;

void StopXvfb()
{
    if (g_xvfbPid > 0) {
        ::kill(g_xvfbPid, SIGTERM);
        ::waitpid(g_xvfbPid, nullptr, 0);
        g_xvfbPid = 0;
    }
}

// Starts "Xvfb -displayfd" and reads the display number it chooses.
bool StartXvfb(QString* error)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        *error = QStringLiteral("pipe failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        *error = QStringLiteral("fork failed");
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // Silence the server's own chatter; the test reports failures itself.
        if (int devnull = ::open("/dev/null", O_WRONLY); devnull >= 0) {
            ::dup2(devnull, STDOUT_FILENO);
            ::dup2(devnull, STDERR_FILENO);
        }
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') {
        number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
        ::waitpid(pid, nullptr, 0);
        *error = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    g_xvfbPid = pid;
    std::atexit(StopXvfb);
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

} // namespace

bool EnsureDisplay(QString* error)
{
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        return true;
    }
    return StartXvfb(error);
}

TestGLContext::TestGLContext() = default;

TestGLContext::~TestGLContext()
{
    if (m_pContext) {
        m_pContext->doneCurrent();
    }
}

bool TestGLContext::Create(QString* error)
{
    QString ignored;
    if (!error) {
        error = &ignored;
    }
    if (!EnsureDisplay(error)) {
        return false;
    }
    // Mesa and the X client library keep per-process state until exit.
    LeakCheckPause pause;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);

    m_pSurface = std::make_unique<QOffscreenSurface>();
    m_pSurface->setFormat(format);
    m_pSurface->create();
    m_pContext = std::make_unique<QOpenGLContext>();
    m_pContext->setFormat(format);
    if (!m_pContext->create()) {
        *error = QStringLiteral("QOpenGLContext::create failed");
        return false;
    }
    if (!MakeCurrent()) {
        *error = QStringLiteral("QOpenGLContext::makeCurrent failed");
        return false;
    }
    if (!InitialiseGlew(error)) {
        return false;
    }
    static const bool s_warmedUp = [] {
        WarmUpDriver();
        return true;
    }();
    Q_UNUSED(s_warmedUp);
    const QSurfaceFormat actual = m_pContext->format();
    if (qMakePair(actual.majorVersion(), actual.minorVersion()) < qMakePair(2, 1)) {
        *error = QStringLiteral("OpenGL %1.%2 is below 2.1").arg(actual.majorVersion()).arg(actual.minorVersion());
        return false;
    }
    return true;
}

bool TestGLContext::MakeCurrent()
{
    return m_pContext && m_pSurface && m_pContext->makeCurrent(m_pSurface.get());
}

void TestGLContext::DoneCurrent()
{
    if (m_pContext) {
        m_pContext->doneCurrent();
    }
}

QOpenGLContext* TestGLContext::Context() const
{
    return m_pContext.get();
}

} // namespace Tessaro::Test
