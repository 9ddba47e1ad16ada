#pragma once

namespace Tessaro {

// Whether the input now held is one of the camera gestures of the view
// controls (the tool then leaves it to the camera) or a plain click that
// belongs to the tool. Held keys and pressed buttons are the Library's input
// state of the current event; the bindings are the Library's view-control
// preset.

// Gesture kinds of MatchViewControlInput.
enum ViewControlGesture
{
    kGestureRotationOrPopupMenu = 0,
    kGesturePanning = 1,
    kGestureAxisMovement = 2,
    kGestureZoom = 3,
};

// Whether the held keys and pressed buttons match a binding of keys (Qt
// modifier bits and 0x20 for Space) and buttons (1 left, 2 right, 4 middle,
// 99 none). A pressed left button does not spoil a gesture bound to another
// button; held Ctrl and Shift do not spoil a binding without keys; panning
// ignores the axis-movement key and axis movement the panning keys. Under
// the pen presets (5, 6) zooming is exactly left + middle with no key held.
// A binding to no button (99) never matches.
bool MatchViewControlInput(int keys, int buttons, int gesture);

bool IsPanningInput();
bool IsRotationInput();
bool IsZoomInput();
bool IsPopupMenuInput();
// The axis-movement key is bound and held with one of the panning buttons.
bool IsAxisMovementInput();
// Only the left button is pressed, with no key or with keys that are not the
// key set of panning, zoom, rotation or the pop-up menu.
bool IsToolClickInput();

// Tests on 3D tool mode ids: the avatar measure modes (2 to 8) and the line
// pin (37); the chalk-shape creation (35); the fitting-suit tool (65).
bool IsMeasureOrLinePinMode(int mode);
bool IsCreateChalkShapeMode(int mode);
bool IsFitSuitMode(int mode);

} // namespace Tessaro
