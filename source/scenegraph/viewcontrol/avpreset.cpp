#include "scenegraph/viewcontrol/avpreset.h"

#include "utility/settingsstore.h"

#include <QSettings>
#include <QString>

#include <cmath>
#include <memory>

namespace Tessaro {

namespace {

// Choice lists of the preferences dialog, by index.
constexpr int kKeyCodes[]
    = {AVPreset::kNoKey, AVPreset::kCtrlKey, AVPreset::kAltKey, AVPreset::kShiftKey, AVPreset::kSpaceKey};
constexpr int kMouseCodes[]
    = {AVPreset::kLeftButton, AVPreset::kRightButton, AVPreset::kMiddleButton, AVPreset::kNoButton, 0};
constexpr int kChoiceCount = 5;

int ReadIndex(QSettings& settings, const char* key)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

AVPreset::AVPreset()
{
    SetDefaults();
}

AVPreset::~AVPreset() = default;

void AVPreset::SetDefaults()
{
    m_panningKey1 = m_panningKey2 = kNoKey;
    m_popupMenuKey1 = m_popupMenuKey2 = kNoKey;
    m_rotationKey1 = m_rotationKey2 = kNoKey;
    m_selectKey1 = m_selectKey2 = kNoKey;
    // Shift and Ctrl, as the stored defaults "AVMultiSelect_key1" 3 and
    // "AVMultiSelect_key2" 1 read.
    m_multiSelectKey1 = kShiftKey;
    m_multiSelectKey2 = kCtrlKey;
    m_zoomKey1 = m_zoomKey2 = kNoKey;
    m_zoomIncrement = 1.0f;
    m_zoomDirection = 1;
    m_panningButton = kMiddleButton;
    m_subPanningButton = kRightButton;
    m_popupMenuButton = kRightButton;
    m_rotationButton = kRightButton;
    m_zoomButton = kLeftButton | kRightButton;
    m_selectButton = kLeftButton;
}

void AVPreset::Load()
{
    ReadViewControlSettings(*this);
}

int AVPreset::KeyIndexToCode(int index)
{
    return index >= 0 && index < kChoiceCount ? kKeyCodes[index] : kNoKey;
}

int AVPreset::KeyCodeToIndex(int code)
{
    for (int index = 0; index < kChoiceCount; ++index) {
        if (kKeyCodes[index] == code) {
            return index;
        }
    }
    return 0;
}

int AVPreset::MouseIndexToCode(int index)
{
    return index >= 0 && index < kChoiceCount ? kMouseCodes[index] : 0;
}

int AVPreset::MouseCodeToIndex(int code)
{
    // 99 (no button) and 0 are not in the dialog's lists.
    for (int index = 0; index < 3; ++index) {
        if (kMouseCodes[index] == code) {
            return index;
        }
    }
    return 0;
}

void ReadViewControlSettings(AVPreset& preset)
{
    std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
    settings->beginGroup(QStringLiteral("View Control"));
    settings->beginGroup(QStringLiteral("3D ViewControl"));

    preset.SetPanningKey1(ReadIndex(*settings, "AVPanning_key1"));
    preset.SetPanningKey2(ReadIndex(*settings, "AVPanning_key2"));
    preset.SetPanningButton(ReadIndex(*settings, "AVPanning_mouse"));
    preset.SetSubPanningButton(ReadIndex(*settings, "AVPanning_sub_mouse"));
    preset.SetPopupMenuKey1(ReadIndex(*settings, "AVPopupMenu_key1"));
    preset.SetPopupMenuKey2(ReadIndex(*settings, "AVPopupMenu_key2"));
    preset.SetPopupMenuButton(ReadIndex(*settings, "AVPopupMenu_mouse"));
    preset.SetRotationKey1(ReadIndex(*settings, "AVRotation_key1"));
    preset.SetRotationKey2(ReadIndex(*settings, "AVRotation_key2"));
    preset.SetRotationButton(ReadIndex(*settings, "AVRotation_mouse"));
    preset.SetSelectKey1(ReadIndex(*settings, "AVSelect_key1"));
    preset.SetSelectKey2(ReadIndex(*settings, "AVSelect_key2"));
    preset.SetSelectButton(ReadIndex(*settings, "AVSelect_mouse"));
    preset.SetMultiSelectKey1(ReadIndex(*settings, "AVMultiSelect_key1"));
    preset.SetMultiSelectKey2(ReadIndex(*settings, "AVMultiSelect_key2"));
    preset.SetZoomKey1(ReadIndex(*settings, "AVZoom_key1"));
    preset.SetZoomKey2(ReadIndex(*settings, "AVZoom_key2"));
    preset.SetZoomButton(ReadIndex(*settings, "AVZoom_mouse"));

    // An absent axis key means Shift.
    bool ok = false;
    const int axisIndex = settings->value(QStringLiteral("AxisMovementKey"), -1).toInt(&ok);
    preset.SetAxisMovementKey(!ok ? 0 : (axisIndex == -1 ? 3 : axisIndex));

    // Not a number, or too large for a float, reads as 1: the wheel zoom
    // turns the increment into an integer step.
    double increment = 1.0;
    if (!GetSettingDouble(*settings, QStringLiteral("ZoomIncrement"), increment)
        || !std::isfinite(static_cast<float>(increment))) {
        increment = 1.0;
    }
    preset.SetZoomIncrement(static_cast<float>(increment));
    preset.SetZoomDirection(ReadIndex(*settings, "ZoomDirection"));

    settings->endGroup();
    settings->endGroup();
}

} // namespace Tessaro
