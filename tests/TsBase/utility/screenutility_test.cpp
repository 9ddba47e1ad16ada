#include "utility/screenutility.h"

#include "utility/settingsstore.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(ScreenUtilityTest, ScreenGeometries)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_FALSE(screens.isEmpty());
    const QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(GetPrimaryScreenGeometry(true), primary->geometry());
    EXPECT_EQ(GetPrimaryScreenGeometry(false), primary->availableGeometry());
    // The index is clamped to the screen list.
    EXPECT_EQ(GetScreenGeometryByIndex(-3), screens.first()->geometry());
    EXPECT_EQ(GetScreenGeometryByIndex(0), screens.first()->geometry());
    EXPECT_EQ(GetScreenGeometryByIndex(screens.size() + 5), screens.last()->geometry());
}

TEST(ScreenUtilityTest, CentringUsesIntegerDivisionAndIsNotClamped)
{
    const QRect screen(100, 50, 1001, 800);
    EXPECT_EQ(CenterInRect(screen, QSize(300, 201)), QPoint(100 + 350, 50 + 299));
    // A window larger than the screen starts before the screen's corner.
    EXPECT_EQ(CenterInRect(screen, QSize(1201, 1000)), QPoint(100 - 100, 50 - 100));
}

TEST(ScreenUtilityTest, CenterOnSavedScreenFallsBackToAScreenThatExists)
{
    const QRect last = QGuiApplication::screens().last()->geometry();
    const QRect first = QGuiApplication::screens().first()->geometry();
    QPoint point;
    RemoveSettingValue(QStringLiteral("Status"), QStringLiteral("screenNumber"));
    CenterOnSavedScreen(QSize(200, 100), point);
    EXPECT_EQ(point, CenterInRect(first, QSize(200, 100)));
    // A screen that is no longer attached.
    SetSettingValue(QStringLiteral("Status"), QStringLiteral("screenNumber"), 12);
    CenterOnSavedScreen(QSize(200, 100), point);
    EXPECT_EQ(point, CenterInRect(last, QSize(200, 100)));
    RemoveSettingValue(QStringLiteral("Status"), QStringLiteral("screenNumber"));
}

TEST(ScreenUtilityTest, FontFamiliesAreComparedWithLetterCase)
{
    const QStringList families = QFontDatabase().families();
    if (families.isEmpty()) {
        GTEST_SKIP() << "no fonts installed";
    }
    const QString family = families.first();
    EXPECT_TRUE(IsFontFamilyInstalled(family));
    if (family.toLower() != family && !families.contains(family.toLower())) {
        EXPECT_FALSE(IsFontFamilyInstalled(family.toLower()));
    }
    if (family.toUpper() != family && !families.contains(family.toUpper())) {
        EXPECT_FALSE(IsFontFamilyInstalled(family.toUpper()));
    }
    EXPECT_FALSE(IsFontFamilyInstalled(QStringLiteral("No Such Font Family 7f3a")));
}

TEST(ScreenUtilityTest, ConnectOrDisconnectBySwitch)
{
    QObject sender;
    QTimer receiver;
    receiver.setSingleShot(true);
    receiver.setInterval(60000);
    EXPECT_TRUE(ConnectOrDisconnect(&sender, SIGNAL(objectNameChanged(QString)), &receiver, SLOT(start()), true));
    sender.setObjectName(QStringLiteral("first"));
    EXPECT_TRUE(receiver.isActive());
    receiver.stop();
    EXPECT_TRUE(ConnectOrDisconnect(&sender, SIGNAL(objectNameChanged(QString)), &receiver, SLOT(start()), false));
    sender.setObjectName(QStringLiteral("second"));
    EXPECT_FALSE(receiver.isActive());
    EXPECT_TRUE(IsHoverImageEnabled());
}

} // namespace
} // namespace Tessaro
