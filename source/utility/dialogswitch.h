#pragma once

namespace Tessaro {

// Process switches that every layer reads before it shows something: the
// message dialogs are shown only while ShowDialogs is on (on by default;
// off in background runs and in tests), and the 3D view draws only while
// Interactive is on (lowered while a modal message or a progress display is
// shown). Callable from any thread. The Library forwards its switches here
// and turns both on again when it is destroyed.
class DialogSwitch
{
public:
    static bool IsShowDialogs();
    static void SetShowDialogs(bool show);
    static bool IsInteractive();
    static void SetInteractive(bool interactive);
    // Both switches on.
    static void Reset();
    // Whether the caller runs on the application's thread, the only one
    // that may show a dialog.
    static bool IsGuiThread();
};

} // namespace Tessaro
