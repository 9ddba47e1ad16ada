#pragma once

#include <memory>

namespace Tessaro {

class AVPreset;

// View-control bindings and the input state of the current event.
class ViewControlService
{
public:
    // Reads the stored preset index ("AVPresetComboBox", 1 when absent).
    ViewControlService();
    ~ViewControlService();
    ViewControlService(const ViewControlService&) = delete;
    ViewControlService& operator=(const ViewControlService&) = delete;

    // The bindings that the views read; filled from the settings by
    // ReloadViewControlPreset.
    AVPreset& GetViewControlPreset();
    void ReloadViewControlPreset();
    // Index of the preset chosen in the preferences' list. 5 and 6 are the
    // pen presets.
    int GetViewControlPresetIndex() const { return m_viewControlPresetIndex; }
    void SetViewControlPresetIndex(int index) { m_viewControlPresetIndex = index; }
    // Input state of the current event, rewritten by the views: the modifier
    // word (Qt's Ctrl 0x4000000, Shift 0x2000000 and Alt 0x8000000 bits, and
    // 0x20 while Space is held) and the button word (left 1, right 2,
    // middle 4).
    int GetInputModifiers() const { return m_inputModifiers; }
    void SetInputModifiers(int modifiers) { m_inputModifiers = modifiers; }
    int GetInputButtons() const { return m_inputButtons; }
    void SetInputButtons(int buttons) { m_inputButtons = buttons; }

private:
    std::unique_ptr<AVPreset> m_pViewControlPreset;
    int m_viewControlPresetIndex = 1;
    int m_inputModifiers = 0;
    int m_inputButtons = 0;
};

} // namespace Tessaro
