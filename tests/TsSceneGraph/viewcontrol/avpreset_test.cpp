#include "scenegraph/viewcontrol/avpreset.h"

#include "utility/settingsstore.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

const QString kPreferenceSection = QStringLiteral("preference");
const QString kGroup = QStringLiteral("View Control/3D ViewControl/");

class AVPresetTest : public ::testing::Test
{
protected:
    void SetUp() override { RemoveSettingValue(kPreferenceSection, QStringLiteral("View Control")); }
    void TearDown() override { RemoveSettingValue(kPreferenceSection, QStringLiteral("View Control")); }
    static void Store(const char* key, const QVariant& value)
    {
        SetSettingValue(kPreferenceSection, kGroup + QLatin1String(key), value);
    }
};

TEST_F(AVPresetTest, ChoiceIndexesMapToCodesAndBack)
{
    const struct
    {
        int index;
        int keyCode;
        int mouseCode;
    } cases[] = {
        {0, AVPreset::kNoKey, AVPreset::kLeftButton},
        {1, AVPreset::kCtrlKey, AVPreset::kRightButton},
        {2, AVPreset::kAltKey, AVPreset::kMiddleButton},
        {3, AVPreset::kShiftKey, AVPreset::kNoButton},
        {4, AVPreset::kSpaceKey, 0},
        {5, 0, 0},
        {-1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AVPreset::KeyIndexToCode(c.index), c.keyCode) << c.index;
        EXPECT_EQ(AVPreset::MouseIndexToCode(c.index), c.mouseCode) << c.index;
    }
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(AVPreset::KeyCodeToIndex(AVPreset::KeyIndexToCode(index)), index);
    }
    EXPECT_EQ(AVPreset::KeyCodeToIndex(0x10000000), 0);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(AVPreset::MouseCodeToIndex(AVPreset::MouseIndexToCode(index)), index);
    }
    // "No button" is not in the dialog's list; it shows as the first choice.
    EXPECT_EQ(AVPreset::MouseCodeToIndex(AVPreset::kNoButton), 0);
    EXPECT_EQ(AVPreset::MouseCodeToIndex(0), 0);
}

TEST_F(AVPresetTest, DefaultsStandUntilTheFirstRead)
{
    const AVPreset preset;
    EXPECT_EQ(preset.GetPanningButton(), AVPreset::kMiddleButton);
    EXPECT_EQ(preset.GetSubPanningButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetRotationButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetPopupMenuButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetZoomButton(), AVPreset::kLeftButton | AVPreset::kRightButton);
    EXPECT_EQ(preset.GetSelectButton(), AVPreset::kLeftButton);
    EXPECT_EQ(preset.GetMultiSelectKey1(), AVPreset::kShiftKey);
    EXPECT_EQ(preset.GetMultiSelectKey2(), AVPreset::kCtrlKey);
    EXPECT_EQ(preset.GetPanningKeys() | preset.GetZoomKeys() | preset.GetRotationKeys() | preset.GetPopupMenuKeys(), 0);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);
    EXPECT_EQ(preset.GetZoomDirection(), 1);
}

TEST_F(AVPresetTest, AnEmptyStoreReadsAsLeftButtonsWithoutKeys)
{
    AVPreset preset;
    preset.Load();
    EXPECT_EQ(preset.GetPanningKeys() | preset.GetZoomKeys() | preset.GetRotationKeys() | preset.GetPopupMenuKeys()
            | preset.GetSelectKey1() | preset.GetSelectKey2() | preset.GetMultiSelectKey1()
            | preset.GetMultiSelectKey2(),
        0);
    for (int button : {preset.GetPanningButton(), preset.GetSubPanningButton(), preset.GetPopupMenuButton(),
             preset.GetRotationButton(), preset.GetZoomButton(), preset.GetSelectButton()}) {
        EXPECT_EQ(button, AVPreset::kLeftButton);
    }
    EXPECT_EQ(preset.GetAxisMovementKey(), AVPreset::kShiftKey);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);
    EXPECT_EQ(preset.GetZoomDirection(), 0);
}

TEST_F(AVPresetTest, StoredChoicesBecomeCodes)
{
    Store("AVPanning_key1", 4);
    Store("AVPanning_key2", 1);
    Store("AVPanning_mouse", 3);
    Store("AVPanning_sub_mouse", 2);
    Store("AVRotation_key1", 2);
    Store("AVRotation_mouse", 1);
    Store("AVZoom_key1", 5); // beyond the list: no key
    Store("AVZoom_key2", -2); // below the list: no key
    Store("AVZoom_mouse", 7); // beyond the list: no button bit
    Store("AVPopupMenu_key2", 3);
    Store("AVSelect_mouse", QStringLiteral("not a number"));
    Store("AVMultiSelect_key1", 1);
    Store("AxisMovementKey", 4);
    Store("ZoomIncrement", 2.5);
    Store("ZoomDirection", 7);

    AVPreset preset;
    preset.Load();
    EXPECT_EQ(preset.GetPanningKeys(), AVPreset::kSpaceKey | AVPreset::kCtrlKey);
    EXPECT_EQ(preset.GetPanningButton(), AVPreset::kNoButton);
    EXPECT_EQ(preset.GetSubPanningButton(), AVPreset::kMiddleButton);
    EXPECT_EQ(preset.GetRotationKeys(), AVPreset::kAltKey);
    EXPECT_EQ(preset.GetRotationButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetZoomKeys(), 0);
    EXPECT_EQ(preset.GetZoomButton(), 0);
    EXPECT_EQ(preset.GetPopupMenuKeys(), AVPreset::kShiftKey);
    EXPECT_EQ(preset.GetSelectButton(), AVPreset::kLeftButton);
    EXPECT_EQ(preset.GetMultiSelectKey1(), AVPreset::kCtrlKey);
    EXPECT_EQ(preset.GetAxisMovementKey(), AVPreset::kSpaceKey);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 2.5f);
    EXPECT_EQ(preset.GetZoomDirection(), 7);
}

TEST_F(AVPresetTest, AxisKeyChoices)
{
    const struct
    {
        QVariant stored;
        int code;
    } cases[] = {
        {0, AVPreset::kNoKey},
        {1, AVPreset::kCtrlKey},
        {2, AVPreset::kAltKey},
        {3, AVPreset::kShiftKey},
        {-1, AVPreset::kShiftKey},
        {4, AVPreset::kSpaceKey},
        {9, AVPreset::kNoKey},
        {QStringLiteral("Shift"), AVPreset::kNoKey},
    };
    for (const auto& c : cases) {
        Store("AxisMovementKey", c.stored);
        AVPreset preset;
        preset.Load();
        EXPECT_EQ(preset.GetAxisMovementKey(), c.code) << c.stored.toString().toStdString();
    }
}

TEST_F(AVPresetTest, ZoomIncrementThatIsNotAFiniteNumberReadsAsOne)
{
    for (const QVariant& stored : {QVariant(QStringLiteral("fast")), QVariant(QStringLiteral("nan")),
             QVariant(QStringLiteral("inf")), QVariant(QStringLiteral("1e300")), QVariant(QString())}) {
        Store("ZoomIncrement", stored);
        AVPreset preset;
        preset.SetZoomIncrement(5.0f);
        preset.Load();
        EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f) << stored.toString().toStdString();
    }
    Store("ZoomIncrement", QStringLiteral("0.5"));
    AVPreset preset;
    preset.Load();
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 0.5f);
}

} // namespace
} // namespace Tessaro
