#pragma once

#include <QRect>

class QIcon;
class QLabel;
class QPoint;
class QSize;
class QToolButton;
class QWidget;

namespace Tessaro {

// Screen placement and small conveniences for widgets. Screen numbers are
// the desktop's (0 the primary screen), the same numbering as the
// application's screen list.

// Full or available geometry of the screen that shows widget; the primary
// screen's for a null widget.
QRect GetScreenGeometryOfWidget(const QWidget* widget, bool full);
// The screen number of widget; 0 for a null widget, -1 without screens.
int GetScreenNumber(const QWidget* widget);
// Whether both widgets are on one screen (a null widget2 counts as screen 0;
// true without screens).
bool IsOnSameScreen(const QWidget* widget1, const QWidget* widget2);
// The top-left corner that centres a window of size on the full geometry of
// widget's screen.
void CenterOnWidgetScreen(const QWidget* widget, const QSize& size, QPoint& point);
// Moves target so that a window of size is centred on widget's screen, when
// the two are on different screens; nothing otherwise or for a null target.
void MoveToScreenOfWidget(const QWidget* widget, const QSize& size, QWidget* target);
// Device pixel ratio of the screen of widget's top-level window; 1 when that
// window has no native window or no screen. Views scale mouse and drop
// positions with it.
double GetWidgetDevicePixelRatio(const QWidget* widget);
// The desktop's integer device pixel ratio, asked once (thread-safe) and
// remembered.
int GetDesktopDevicePixelRatio();
// Shows the picture at path (UTF-8) scaled to size; fixes the label's size
// when fixSize.
void SetLabelPixmap(QLabel* label, const QSize& size, const char* path, bool fixSize);
// Sets the icon and auto-raise; fixes the button's size when fixSize.
void SetToolButtonIcon(QToolButton* button, const QIcon& icon, const QSize& size, bool fixSize);

} // namespace Tessaro
