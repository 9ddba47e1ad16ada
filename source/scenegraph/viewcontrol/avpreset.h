#pragma once

namespace Tessaro {

// The view-control bindings: which modifier keys and mouse button pan,
// rotate, zoom, open the pop-up menu and select in the views, the key that
// constrains a move to an axis, and how the wheel zooms. The Library keeps
// the one record that the views read; the settings hold the bindings as the
// indexes of the preferences dialog's choice lists (group "View Control" /
// "3D ViewControl" of section "preference").
//
// Key codes are Qt's modifier bits plus the space key; mouse codes are Qt's
// button bits, with 99 as a choice that matches no button.
class AVPreset
{
public:
    static constexpr int kNoKey = 0;
    static constexpr int kCtrlKey = 0x4000000;
    static constexpr int kAltKey = 0x8000000;
    static constexpr int kShiftKey = 0x2000000;
    static constexpr int kSpaceKey = 0x20;
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;
    static constexpr int kNoButton = 99;

    AVPreset();
    virtual ~AVPreset();

    // The bindings in force until the settings are first read.
    void SetDefaults();
    // Reads the bindings from the settings store (ReadViewControlSettings).
    void Load();

    // Choice index <-> code. Indexes outside the lists give no key (0) and
    // code 0; codes outside the lists give the first choice.
    static int KeyIndexToCode(int index);
    static int KeyCodeToIndex(int code);
    static int MouseIndexToCode(int index);
    static int MouseCodeToIndex(int code);

    int GetPanningKey1() const { return m_panningKey1; }
    int GetPanningKey2() const { return m_panningKey2; }
    int GetPopupMenuKey1() const { return m_popupMenuKey1; }
    int GetPopupMenuKey2() const { return m_popupMenuKey2; }
    int GetRotationKey1() const { return m_rotationKey1; }
    int GetRotationKey2() const { return m_rotationKey2; }
    int GetSelectKey1() const { return m_selectKey1; }
    int GetSelectKey2() const { return m_selectKey2; }
    int GetMultiSelectKey1() const { return m_multiSelectKey1; }
    int GetMultiSelectKey2() const { return m_multiSelectKey2; }
    int GetZoomKey1() const { return m_zoomKey1; }
    int GetZoomKey2() const { return m_zoomKey2; }
    float GetZoomIncrement() const { return m_zoomIncrement; }
    int GetZoomDirection() const { return m_zoomDirection; }
    int GetPanningButton() const { return m_panningButton; }
    int GetSubPanningButton() const { return m_subPanningButton; }
    int GetPopupMenuButton() const { return m_popupMenuButton; }
    int GetRotationButton() const { return m_rotationButton; }
    int GetZoomButton() const { return m_zoomButton; }
    int GetSelectButton() const { return m_selectButton; }
    int GetAxisMovementKey() const { return m_axisMovementKey; }

    // Both keys of a gesture together.
    int GetPanningKeys() const { return m_panningKey1 | m_panningKey2; }
    int GetPopupMenuKeys() const { return m_popupMenuKey1 | m_popupMenuKey2; }
    int GetRotationKeys() const { return m_rotationKey1 | m_rotationKey2; }
    int GetZoomKeys() const { return m_zoomKey1 | m_zoomKey2; }

    // Setters take the choice index of the preferences' lists.
    void SetPanningKey1(int index) { m_panningKey1 = KeyIndexToCode(index); }
    void SetPanningKey2(int index) { m_panningKey2 = KeyIndexToCode(index); }
    void SetPopupMenuKey1(int index) { m_popupMenuKey1 = KeyIndexToCode(index); }
    void SetPopupMenuKey2(int index) { m_popupMenuKey2 = KeyIndexToCode(index); }
    void SetRotationKey1(int index) { m_rotationKey1 = KeyIndexToCode(index); }
    void SetRotationKey2(int index) { m_rotationKey2 = KeyIndexToCode(index); }
    void SetSelectKey1(int index) { m_selectKey1 = KeyIndexToCode(index); }
    void SetSelectKey2(int index) { m_selectKey2 = KeyIndexToCode(index); }
    void SetMultiSelectKey1(int index) { m_multiSelectKey1 = KeyIndexToCode(index); }
    void SetMultiSelectKey2(int index) { m_multiSelectKey2 = KeyIndexToCode(index); }
    void SetZoomKey1(int index) { m_zoomKey1 = KeyIndexToCode(index); }
    void SetZoomKey2(int index) { m_zoomKey2 = KeyIndexToCode(index); }
    void SetPanningButton(int index) { m_panningButton = MouseIndexToCode(index); }
    void SetSubPanningButton(int index) { m_subPanningButton = MouseIndexToCode(index); }
    void SetPopupMenuButton(int index) { m_popupMenuButton = MouseIndexToCode(index); }
    void SetRotationButton(int index) { m_rotationButton = MouseIndexToCode(index); }
    void SetZoomButton(int index) { m_zoomButton = MouseIndexToCode(index); }
    void SetSelectButton(int index) { m_selectButton = MouseIndexToCode(index); }
    void SetAxisMovementKey(int index) { m_axisMovementKey = KeyIndexToCode(index); }
    void SetZoomIncrement(float increment) { m_zoomIncrement = increment; }
    void SetZoomDirection(int direction) { m_zoomDirection = direction; }

private:
    int m_panningKey1 = 0;
    int m_panningKey2 = 0;
    int m_popupMenuKey1 = 0;
    int m_popupMenuKey2 = 0;
    int m_rotationKey1 = 0;
    int m_rotationKey2 = 0;
    int m_selectKey1 = 0;
    int m_selectKey2 = 0;
    int m_multiSelectKey1 = 0;
    int m_multiSelectKey2 = 0;
    int m_zoomKey1 = 0;
    int m_zoomKey2 = 0;
    float m_zoomIncrement = 1.0f;
    int m_zoomDirection = 1;
    int m_panningButton = 0;
    int m_subPanningButton = 0;
    int m_popupMenuButton = 0;
    int m_rotationButton = 0;
    int m_zoomButton = 0;
    int m_selectButton = 0;
    int m_axisMovementKey = kShiftKey;
};

// Fills the record from the settings store: every binding from its stored
// choice index (a missing or unreadable index is 0), a missing
// "AxisMovementKey" as Shift, a "ZoomIncrement" that is not a number as 1,
// a missing "ZoomDirection" as 0.
void ReadViewControlSettings(AVPreset& preset);

} // namespace Tessaro
