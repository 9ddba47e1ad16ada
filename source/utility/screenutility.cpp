#include "utility/screenutility.h"

#include "utility/settingsstore.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace Tessaro {

QRect GetPrimaryScreenGeometry(bool full)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return QRect();
    }
    return full ? screen->geometry() : screen->availableGeometry();
}

QRect GetScreenGeometryByIndex(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return QRect();
    }
    return screens.at(std::clamp(index, 0, screens.size() - 1))->geometry();
}

QPoint CenterInRect(const QRect& screen, const QSize& size)
{
    return QPoint((screen.width() - size.width()) / 2 + screen.x(), (screen.height() - size.height()) / 2 + screen.y());
}

void CenterOnSavedScreen(const QSize& size, QPoint& point)
{
    const int number = GetSettingValue(QStringLiteral("Status"), QStringLiteral("screenNumber"), 0).toInt();
    point = CenterInRect(GetScreenGeometryByIndex(number), size);
}

bool IsFontFamilyInstalled(const QString& name)
{
    return QFontDatabase().families().contains(name, Qt::CaseSensitive);
}

bool ConnectOrDisconnect(
    const QObject* sender, const char* signal, const QObject* receiver, const char* slot, bool connect)
{
    if (connect) {
        return static_cast<bool>(QObject::connect(sender, signal, receiver, slot, Qt::AutoConnection));
    }
    return QObject::disconnect(sender, signal, receiver, slot);
}

bool IsHoverImageEnabled()
{
    return true;
}

} // namespace Tessaro
