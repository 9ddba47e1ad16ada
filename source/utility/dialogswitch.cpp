#include "utility/dialogswitch.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace Tessaro {

namespace {
std::atomic<bool> g_bShowDialogsSwitch {true};
std::atomic<bool> g_bInteractiveSwitch {true};
} // namespace

bool DialogSwitch::IsShowDialogs()
{
    return g_bShowDialogsSwitch.load();
}

void DialogSwitch::SetShowDialogs(bool show)
{
    g_bShowDialogsSwitch.store(show);
}

bool DialogSwitch::IsInteractive()
{
    return g_bInteractiveSwitch.load();
}

void DialogSwitch::SetInteractive(bool interactive)
{
    g_bInteractiveSwitch.store(interactive);
}

void DialogSwitch::Reset()
{
    g_bShowDialogsSwitch.store(true);
    g_bInteractiveSwitch.store(true);
}

bool DialogSwitch::IsGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace Tessaro
