#include "utility/widgets/widgetutility.h"

#include "utility/screenutility.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(WidgetUtilityTest, ScreenOfWidgetAndOfNoWidget)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    QWidget widget;
    widget.resize(200, 100);
    widget.show();
    EXPECT_EQ(GetScreenGeometryOfWidget(nullptr, true), primary->geometry());
    EXPECT_EQ(GetScreenGeometryOfWidget(nullptr, false), primary->availableGeometry());
    EXPECT_EQ(GetScreenGeometryOfWidget(&widget, true), widget.screen()->geometry());
    EXPECT_EQ(GetScreenNumber(nullptr), 0);
    EXPECT_EQ(GetScreenNumber(&widget), QGuiApplication::screens().indexOf(widget.screen()));
    // A null second widget counts as the primary screen.
    EXPECT_EQ(IsOnSameScreen(&widget, nullptr), GetScreenNumber(&widget) == 0);
}

TEST(WidgetUtilityTest, CentringOnTheWidgetsScreen)
{
    QWidget widget;
    widget.show();
    const QRect screen = GetScreenGeometryOfWidget(&widget, true);
    QPoint point;
    CenterOnWidgetScreen(&widget, QSize(300, 200), point);
    EXPECT_EQ(point, QPoint((screen.width() - 300) / 2 + screen.x(), (screen.height() - 200) / 2 + screen.y()));
    // Larger than the screen: a negative offset, nothing clamped.
    const QSize huge(screen.width() + 400, screen.height() + 200);
    CenterOnWidgetScreen(&widget, huge, point);
    EXPECT_EQ(point, QPoint(screen.x() - 200, screen.y() - 100));
}

TEST(WidgetUtilityTest, MoveToScreenOfWidgetLeavesAWindowOnTheSameScreen)
{
    QWidget widget;
    widget.show();
    QWidget target;
    target.move(17, 23);
    target.show();
    ASSERT_TRUE(IsOnSameScreen(&widget, &target));
    const QPoint before = target.pos();
    MoveToScreenOfWidget(&widget, QSize(100, 100), &target);
    EXPECT_EQ(target.pos(), before);
    MoveToScreenOfWidget(&widget, QSize(100, 100), nullptr); // nothing to move
}

TEST(WidgetUtilityTest, DevicePixelRatios)
{
    EXPECT_EQ(GetWidgetDevicePixelRatio(nullptr), 1.0);
    QWidget hidden;
    // No native window yet.
    EXPECT_EQ(GetWidgetDevicePixelRatio(&hidden), 1.0);
    QWidget shown;
    QWidget child(&shown);
    shown.show();
    EXPECT_EQ(GetWidgetDevicePixelRatio(&child), shown.windowHandle()->screen()->devicePixelRatio());
    const int ratio = GetDesktopDevicePixelRatio();
    EXPECT_GE(ratio, 1);
    EXPECT_EQ(GetDesktopDevicePixelRatio(), ratio);
}

TEST(WidgetUtilityTest, LabelPixmapAndToolButtonIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A non-ASCII path reaches the file through its UTF-8 text.
    const QString path = dir.path() + QStringLiteral("/b\u00e4d\u00e9.png");
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));

    QLabel label;
    SetLabelPixmap(&label, QSize(20, 20), path.toUtf8().constData(), true);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(20, 10)); // aspect ratio kept
    EXPECT_EQ(label.minimumSize(), QSize(20, 20));
    EXPECT_EQ(label.maximumSize(), QSize(20, 20));

    QLabel loose;
    SetLabelPixmap(&loose, QSize(20, 20), path.toUtf8().constData(), false);
    EXPECT_NE(loose.maximumSize(), QSize(20, 20));
    SetLabelPixmap(nullptr, QSize(20, 20), path.toUtf8().constData(), true);

    QToolButton button;
    SetToolButtonIcon(&button, QIcon(QPixmap::fromImage(image)), QSize(32, 24), true);
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.minimumSize(), QSize(32, 24));
    EXPECT_EQ(button.maximumSize(), QSize(32, 24));
    QToolButton free;
    SetToolButtonIcon(&free, QIcon(QPixmap::fromImage(image)), QSize(32, 24), false);
    EXPECT_TRUE(free.autoRaise());
    EXPECT_NE(free.maximumSize(), QSize(32, 24));
}

} // namespace
} // namespace Tessaro
