#include "utility/widgets/widgetutility.h"

#include "utility/imageutility.h"
#include "utility/screenutility.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

namespace Tessaro {

namespace {

const QScreen* ScreenOf(const QWidget* widget)
{
    return widget ? widget->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QRect GetScreenGeometryOfWidget(const QWidget* widget, bool full)
{
    const QScreen* screen = ScreenOf(widget);
    if (!screen) {
        return QRect();
    }
    return full ? screen->geometry() : screen->availableGeometry();
}

int GetScreenNumber(const QWidget* widget)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return -1;
    }
    if (!widget) {
        return 0;
    }
    const int number = screens.indexOf(widget->screen());
    return number < 0 ? 0 : number;
}

bool IsOnSameScreen(const QWidget* widget1, const QWidget* widget2)
{
    if (QGuiApplication::screens().isEmpty()) {
        return true;
    }
    return GetScreenNumber(widget1) == GetScreenNumber(widget2);
}

void CenterOnWidgetScreen(const QWidget* widget, const QSize& size, QPoint& point)
{
    point = CenterInRect(GetScreenGeometryOfWidget(widget, true), size);
}

void MoveToScreenOfWidget(const QWidget* widget, const QSize& size, QWidget* target)
{
    if (!target || IsOnSameScreen(widget, target)) {
        return;
    }
    QPoint point;
    CenterOnWidgetScreen(widget, size, point);
    target->move(point);
}

double GetWidgetDevicePixelRatio(const QWidget* widget)
{
    if (!widget) {
        return 1.0;
    }
    const QWindow* window = widget->window()->windowHandle();
    if (!window || !window->screen()) {
        return 1.0;
    }
    return window->screen()->devicePixelRatio();
}

int GetDesktopDevicePixelRatio()
{
    // Static initialisation runs once, also with concurrent first calls.
    static const int ratio = QApplication::desktop() ? QApplication::desktop()->devicePixelRatio() : 1;
    return ratio;
}

void SetLabelPixmap(QLabel* label, const QSize& size, const char* path, bool fixSize)
{
    if (!label) {
        return;
    }
    label->setPixmap(GetScaledPixmap(size, QString::fromUtf8(path ? path : "")));
    if (fixSize) {
        label->setFixedSize(size);
    }
}

void SetToolButtonIcon(QToolButton* button, const QIcon& icon, const QSize& size, bool fixSize)
{
    if (!button) {
        return;
    }
    button->setIcon(icon);
    button->setAutoRaise(true);
    if (fixSize) {
        button->setFixedSize(size);
    }
}

} // namespace Tessaro
