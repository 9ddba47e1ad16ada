#include "interface/viewbase/viewcontrolinput.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "scenegraph/library.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

constexpr int kCtrl = AVPreset::kCtrlKey;
constexpr int kShift = AVPreset::kShiftKey;
constexpr int kAlt = AVPreset::kAltKey;
constexpr int kSpace = AVPreset::kSpaceKey;
constexpr int kLeft = AVPreset::kLeftButton;
constexpr int kRight = AVPreset::kRightButton;
constexpr int kMiddle = AVPreset::kMiddleButton;
constexpr int kNone = AVPreset::kNoButton;

// Sets the Library's input state and preset for one test and puts the
// previous state back afterwards.
class ViewControlInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = Library::GetInstance();
        m_savedPreset = m_library->GetViewControlPreset();
        m_savedIndex = m_library->GetViewControlPresetIndex();
        m_savedModifiers = m_library->GetInputModifiers();
        m_savedButtons = m_library->GetInputButtons();
        m_library->SetViewControlPresetIndex(1);
    }
    void TearDown() override
    {
        m_library->GetViewControlPreset() = m_savedPreset;
        m_library->SetViewControlPresetIndex(m_savedIndex);
        m_library->SetInputModifiers(m_savedModifiers);
        m_library->SetInputButtons(m_savedButtons);
    }
    void Hold(int modifiers, int buttons)
    {
        m_library->SetInputModifiers(modifiers);
        m_library->SetInputButtons(buttons);
    }
    AVPreset& Preset() { return m_library->GetViewControlPreset(); }

    Library* m_library = nullptr;
    AVPreset m_savedPreset;
    int m_savedIndex = 1;
    int m_savedModifiers = 0;
    int m_savedButtons = 0;
};

struct InputCase
{
    const char* what;
    int modifiers;
    int buttons;
    bool matches;
};

TEST_F(ViewControlInputTest, RotationOnTheRightButtonToleratesLeftCtrlAndShiftOnly)
{
    const InputCase cases[] = {
        {"right alone", 0, kRight, true},
        {"right with Shift", kShift, kRight, true},
        {"right with Ctrl", kCtrl, kRight, true},
        {"right with Ctrl and Shift", kCtrl | kShift, kRight, true},
        {"right and left", 0, kRight | kLeft, true},
        {"right with Alt", kAlt, kRight, false},
        {"right with Space", kSpace, kRight, false},
        {"right and middle", 0, kRight | kMiddle, false},
        {"left alone", 0, kLeft, false},
        {"nothing pressed", 0, 0, false},
    };
    for (const InputCase& c : cases) {
        Hold(c.modifiers, c.buttons);
        EXPECT_EQ(MatchViewControlInput(0, kRight, kGestureRotationOrPopupMenu), c.matches) << c.what;
    }
}

TEST_F(ViewControlInputTest, PanningWithSpaceIgnoresTheAxisKeyOnly)
{
    Preset().SetAxisMovementKey(3); // Shift
    const InputCase cases[] = {
        {"middle with Space", kSpace, kMiddle, true},
        {"middle alone", 0, kMiddle, false},
        {"middle with Space and the axis key", kSpace | kShift, kMiddle, true},
        {"middle with Space and Ctrl", kSpace | kCtrl, kMiddle, false},
        {"right with Space", kSpace, kRight, false},
    };
    for (const InputCase& c : cases) {
        Hold(c.modifiers, c.buttons);
        EXPECT_EQ(MatchViewControlInput(kSpace, kMiddle, kGesturePanning), c.matches) << c.what;
    }
    // Other gestures do not drop the axis key.
    Hold(kSpace | kShift, kMiddle);
    EXPECT_FALSE(MatchViewControlInput(kSpace, kMiddle, kGestureZoom));
}

TEST_F(ViewControlInputTest, KeyBindingsMatchExactlyTheHeldKeys)
{
    Hold(kShift | kSpace, kLeft);
    EXPECT_TRUE(MatchViewControlInput(kShift | kSpace, kLeft, kGestureZoom));
    Hold(kShift, kLeft);
    EXPECT_FALSE(MatchViewControlInput(kShift | kSpace, kLeft, kGestureZoom));
    Hold(kShift | kSpace | kCtrl, kLeft);
    EXPECT_FALSE(MatchViewControlInput(kShift | kSpace, kLeft, kGestureZoom));
    // Modifier bits other than the four keys take no part.
    Hold(kShift | kSpace | 0x20000000, kLeft);
    EXPECT_TRUE(MatchViewControlInput(kShift | kSpace, kLeft, kGestureZoom));
}

TEST_F(ViewControlInputTest, PenPresetsZoomWithLeftAndMiddleWithoutKeys)
{
    for (int presetIndex : {5, 6}) {
        m_library->SetViewControlPresetIndex(presetIndex);
        const InputCase cases[] = {
            {"left and middle", 0, kLeft | kMiddle, true},
            {"left and middle with Ctrl", kCtrl, kLeft | kMiddle, false},
            {"left, middle and right", 0, kLeft | kMiddle | kRight, false},
        };
        for (const InputCase& c : cases) {
            Hold(c.modifiers, c.buttons);
            // Whatever the zoom binding, even none.
            for (int binding : {kRight, kNone}) {
                EXPECT_EQ(MatchViewControlInput(kAlt, binding, kGestureZoom), c.matches)
                    << c.what << " preset " << presetIndex << " binding " << binding;
            }
        }
        // Without the pen rule a pressed left button is not tolerated.
        Hold(0, kRight | kLeft);
        EXPECT_FALSE(MatchViewControlInput(0, kRight, kGestureRotationOrPopupMenu)) << presetIndex;
        // Other gestures keep the ordinary rule.
        Hold(0, kLeft | kMiddle);
        EXPECT_TRUE(MatchViewControlInput(0, kLeft | kMiddle, kGesturePanning)) << presetIndex;
    }
    // Other presets follow the binding.
    m_library->SetViewControlPresetIndex(1);
    Hold(0, kLeft | kMiddle);
    EXPECT_FALSE(MatchViewControlInput(kAlt, kRight, kGestureZoom));
}

TEST_F(ViewControlInputTest, ABindingToNoButtonNeverMatches)
{
    for (int buttons : {0, kLeft, kRight, kMiddle, kLeft | kRight, kLeft | kRight | kMiddle, 0x63}) {
        for (int modifiers : {0, kSpace, kShift}) {
            Hold(modifiers, buttons);
            for (int gesture : {0, 1, 2, 3}) {
                EXPECT_FALSE(MatchViewControlInput(kSpace, kNone, gesture))
                    << buttons << " " << modifiers << " " << gesture;
                EXPECT_FALSE(MatchViewControlInput(0, kNone, gesture)) << buttons << " " << modifiers << " " << gesture;
            }
        }
    }
}

TEST_F(ViewControlInputTest, GesturesReadTheLibraryBindings)
{
    // Style CAD: pan with Space and no button, or the middle button; rotate
    // with the right button; zoom with Ctrl and the left button.
    AVPreset& preset = Preset();
    preset.SetPanningKey1(4);
    preset.SetPanningKey2(0);
    preset.SetPanningButton(3);
    preset.SetSubPanningButton(2);
    preset.SetAxisMovementKey(3);
    preset.SetRotationKey1(0);
    preset.SetRotationKey2(0);
    preset.SetRotationButton(1);
    preset.SetZoomKey1(1);
    preset.SetZoomKey2(0);
    preset.SetZoomButton(0);
    preset.SetPopupMenuKey1(0);
    preset.SetPopupMenuKey2(0);
    preset.SetPopupMenuButton(1);

    Hold(kSpace, kMiddle);
    EXPECT_FALSE(IsPanningInput()); // the panning button is none
    Hold(0, kRight);
    EXPECT_TRUE(IsRotationInput());
    EXPECT_TRUE(IsPopupMenuInput());
    EXPECT_FALSE(IsZoomInput());
    Hold(kCtrl, kLeft);
    EXPECT_TRUE(IsZoomInput());
    EXPECT_FALSE(IsToolClickInput()); // Ctrl alone is the zoom key set
    Hold(kAlt, kLeft);
    EXPECT_TRUE(IsToolClickInput());
    Hold(0, kLeft);
    EXPECT_TRUE(IsToolClickInput());
    Hold(0, kLeft | kRight);
    EXPECT_FALSE(IsToolClickInput());

    // Axis movement: the axis key with a panning button, panning keys ignored.
    Hold(kShift, kMiddle);
    EXPECT_TRUE(IsAxisMovementInput());
    Hold(kShift | kSpace, kMiddle);
    EXPECT_TRUE(IsAxisMovementInput());
    Hold(kShift, kRight);
    EXPECT_FALSE(IsAxisMovementInput());
    preset.SetAxisMovementKey(0);
    Hold(0, kMiddle);
    EXPECT_FALSE(IsAxisMovementInput());
}

TEST_F(ViewControlInputTest, ToolClickIsRefusedForTheRotationKeySet)
{
    Preset().SetRotationKey1(1); // Ctrl
    Preset().SetRotationKey2(0);
    Hold(kCtrl, kLeft);
    EXPECT_FALSE(IsToolClickInput());
}

TEST(ViewControlModeTest, ModeIdTests)
{
    for (int mode : {2, 3, 5, 8, 37}) {
        EXPECT_TRUE(IsMeasureOrLinePinMode(mode)) << mode;
    }
    for (int mode : {-1, 0, 1, 9, 35, 36, 38, 73}) {
        EXPECT_FALSE(IsMeasureOrLinePinMode(mode)) << mode;
    }
    EXPECT_TRUE(IsCreateChalkShapeMode(35));
    EXPECT_FALSE(IsCreateChalkShapeMode(46));
    EXPECT_TRUE(IsFitSuitMode(65));
    EXPECT_FALSE(IsFitSuitMode(64));
}

} // namespace
} // namespace Tessaro
