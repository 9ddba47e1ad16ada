#pragma once

#include <QRect>

class QObject;
class QPoint;
class QSize;
class QString;

namespace Tessaro {

// Screens and small interface helpers that need no widget. Screens are
// numbered as in the application's screen list (0 the primary screen);
// geometry is in device-independent pixels, "full" covering the whole
// screen and "available" leaving out task bars and docks.

// The primary screen's full or available geometry; an empty rectangle when
// the application has no screen.
QRect GetPrimaryScreenGeometry(bool full);
// Full geometry of the screen at index, the index clamped to the list; an
// empty rectangle when the application has no screen.
QRect GetScreenGeometryByIndex(int index);
// The top-left corner that centres a window of size on the rectangle
// (integer division; a window larger than the screen gets a negative offset).
QPoint CenterInRect(const QRect& screen, const QSize& size);
// Centres a window of size on the screen whose number is stored under
// "Status" / "screenNumber" (0 when absent).
void CenterOnSavedScreen(const QSize& size, QPoint& point);
// Whether the font database lists a family of exactly this name (letter
// case counts).
bool IsFontFamilyInstalled(const QString& name);
// Connects (automatic connection) or disconnects a signal and a slot given
// as SIGNAL()/SLOT() texts. False when Qt refuses.
bool ConnectOrDisconnect(
    const QObject* sender, const char* signal, const QObject* receiver, const char* slot, bool connect);
// Item delegates and tool-button styles draw their hover images; always on.
bool IsHoverImageEnabled();

} // namespace Tessaro
