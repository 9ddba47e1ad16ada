#include "interface/viewbase/viewcontrolinput.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "scenegraph/library.h"

namespace Tessaro {

namespace {

constexpr int kKnownKeys = AVPreset::kCtrlKey | AVPreset::kShiftKey | AVPreset::kAltKey | AVPreset::kSpaceKey;
constexpr int kLeftAndMiddle = AVPreset::kLeftButton | AVPreset::kMiddleButton;

bool IsPenPreset(int presetIndex)
{
    return presetIndex == 5 || presetIndex == 6;
}

} // namespace

bool MatchViewControlInput(int keys, int buttons, int gesture)
{
    Library* library = Library::GetInstance();
    // Modifier bits beyond the four keys (keypad, meta) take no part.
    int held = library->GetInputModifiers() & kKnownKeys;
    const int pressed = library->GetInputButtons();
    const bool penPreset = IsPenPreset(library->GetViewControlPresetIndex());

    if (penPreset && gesture == kGestureZoom && (pressed & kLeftAndMiddle) == kLeftAndMiddle) {
        return pressed == kLeftAndMiddle && held == 0;
    }
    if (buttons == AVPreset::kNoButton) {
        return false;
    }
    if (!penPreset && !(buttons & AVPreset::kLeftButton) && (pressed & AVPreset::kLeftButton)) {
        buttons |= AVPreset::kLeftButton;
    }
    const bool buttonsMatch = pressed == buttons;

    const AVPreset& preset = library->GetViewControlPreset();
    if (gesture == kGesturePanning) {
        held &= ~preset.GetAxisMovementKey();
    } else if (gesture == kGestureAxisMovement) {
        held &= ~preset.GetPanningKeys();
    }
    bool keysMatch = held == keys;
    if (!(keys & kKnownKeys)) {
        keysMatch = (held & ~(AVPreset::kCtrlKey | AVPreset::kShiftKey)) == 0;
    }
    return keysMatch && buttonsMatch;
}

bool IsPanningInput()
{
    const AVPreset& preset = Library::GetInstance()->GetViewControlPreset();
    return MatchViewControlInput(preset.GetPanningKeys(), preset.GetPanningButton(), kGesturePanning);
}

bool IsRotationInput()
{
    const AVPreset& preset = Library::GetInstance()->GetViewControlPreset();
    return MatchViewControlInput(preset.GetRotationKeys(), preset.GetRotationButton(), kGestureRotationOrPopupMenu);
}

bool IsZoomInput()
{
    const AVPreset& preset = Library::GetInstance()->GetViewControlPreset();
    return MatchViewControlInput(preset.GetZoomKeys(), preset.GetZoomButton(), kGestureZoom);
}

bool IsPopupMenuInput()
{
    const AVPreset& preset = Library::GetInstance()->GetViewControlPreset();
    return MatchViewControlInput(preset.GetPopupMenuKeys(), preset.GetPopupMenuButton(), kGestureRotationOrPopupMenu);
}

bool IsAxisMovementInput()
{
    const AVPreset& preset = Library::GetInstance()->GetViewControlPreset();
    const int axisKey = preset.GetAxisMovementKey();
    if (axisKey == AVPreset::kNoKey) {
        return false;
    }
    return MatchViewControlInput(axisKey, preset.GetPanningButton(), kGestureAxisMovement)
        || MatchViewControlInput(axisKey, preset.GetSubPanningButton(), kGestureAxisMovement);
}

bool IsToolClickInput()
{
    Library* library = Library::GetInstance();
    if (library->GetInputButtons() != AVPreset::kLeftButton) {
        return false;
    }
    const int held = library->GetInputModifiers() & kKnownKeys;
    if (held == 0) {
        return true;
    }
    const AVPreset& preset = library->GetViewControlPreset();
    return held != preset.GetPanningKeys() && held != preset.GetZoomKeys() && held != preset.GetRotationKeys()
        && held != preset.GetPopupMenuKeys();
}

bool IsMeasureOrLinePinMode(int mode)
{
    return (mode >= 2 && mode <= 8) || mode == 37;
}

bool IsCreateChalkShapeMode(int mode)
{
    return mode == 35;
}

bool IsFitSuitMode(int mode)
{
    return mode == 65;
}

} // namespace Tessaro
