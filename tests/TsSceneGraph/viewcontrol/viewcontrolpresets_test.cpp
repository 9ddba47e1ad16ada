#include "scenegraph/viewcontrol/viewcontrolpresets.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "scenegraph/library.h"
#include "utility/settingsstore.h"

#include <QMap>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

using Values = QMap<QString, int>;

// The stored choice indexes of a preset, "ZoomIncrement" left out.
Values MakeValues(int panKey1, int panMouse, int panSubMouse, int axisKey, int rotKey1, int rotMouse, int multi1,
    int multi2, int zoomKey1, int zoomKey2, int zoomMouse, int zoomDirection, int comboIndex)
{
    Values values {{"AVPanning_key1", panKey1}, {"AVPanning_key2", 0}, {"AVPanning_mouse", panMouse},
        {"AVPanning_sub_mouse", panSubMouse}, {"AVPopupMenu_key1", 0}, {"AVPopupMenu_key2", 0},
        {"AVPopupMenu_mouse", 1}, {"AVRotation_key1", rotKey1}, {"AVRotation_key2", 0}, {"AVRotation_mouse", rotMouse},
        {"AVSelect_key1", 0}, {"AVSelect_key2", 0}, {"AVSelect_mouse", 0}, {"AVMultiSelect_key1", multi1},
        {"AVMultiSelect_key2", multi2}, {"AVZoom_key1", zoomKey1}, {"AVZoom_key2", zoomKey2},
        {"AVZoom_mouse", zoomMouse}, {"ZoomDirection", zoomDirection}, {"AVPresetComboBox", comboIndex}};
    if (axisKey >= 0) {
        values.insert("AxisMovementKey", axisKey);
    }
    return values;
}

class ViewControlPresetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = Library::GetInstance();
        m_savedIndex = m_library->GetViewControlPresetIndex();
        m_savedPreset = m_library->GetViewControlPreset();
        RemoveSettingValue(QStringLiteral("preference"), QStringLiteral("View Control"));
    }
    void TearDown() override
    {
        RemoveSettingValue(QStringLiteral("preference"), QStringLiteral("View Control"));
        m_library->GetViewControlPreset() = m_savedPreset;
        m_library->SetViewControlPresetIndex(m_savedIndex);
    }

    // A settings object placed as the preferences dialog places it.
    static std::unique_ptr<QSettings> OpenViewControl()
    {
        std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
        settings->beginGroup(QStringLiteral("View Control"));
        return settings;
    }

    // The stored keys of the group, read through a fresh settings object.
    static Values StoredValues(double& zoomIncrement, QStringList& keys)
    {
        std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
        settings->beginGroup(QStringLiteral("View Control/3D ViewControl"));
        keys = settings->childKeys();
        Values values;
        for (const QString& key : keys) {
            if (key != QLatin1String("ZoomIncrement")) {
                values.insert(key, settings->value(key).toInt());
            }
        }
        zoomIncrement = settings->value(QStringLiteral("ZoomIncrement")).toDouble();
        return values;
    }

    Library* m_library = nullptr;
    int m_savedIndex = 1;
    AVPreset m_savedPreset;
};

TEST_F(ViewControlPresetsTest, EachPresetWritesExactlyItsColumn)
{
    const struct
    {
        const char* name;
        void (*apply)(QSettings&);
        Values expected;
    } presets[] = {
        {"magic mouse", ApplyMagicMousePreset, MakeValues(2, 0, 0, -1, 0, 1, 3, 1, 0, 0, 2, 1, 6)},
        {"regular mouse", ApplyRegularMousePreset, MakeValues(0, 2, 2, 3, 0, 1, 3, 1, 2, 0, 0, 1, 1)},
        {"maya", ApplyMayaPreset, MakeValues(2, 2, 2, 3, 2, 0, 3, 0, 2, 0, 1, 0, 2)},
        {"3ds max", Apply3dsMaxPreset, MakeValues(0, 2, 2, 3, 2, 2, 1, 0, 1, 2, 2, 0, 3)},
        {"style cad", ApplyStyleCadPreset, MakeValues(4, 3, 2, 3, 0, 1, 1, 0, 1, 0, 0, 1, 4)},
        {"pen tablet", ApplyPenTabletPreset, MakeValues(0, 2, 2, 3, 0, 1, 3, 1, 2, 0, 0, 1, 1)},
    };
    for (const auto& preset : presets) {
        RemoveSettingValue(QStringLiteral("preference"), QStringLiteral("View Control"));
        preset.apply(*OpenViewControl());
        double zoomIncrement = 0.0;
        QStringList keys;
        const Values stored = StoredValues(zoomIncrement, keys);
        EXPECT_EQ(stored, preset.expected) << preset.name;
        EXPECT_EQ(keys.size(), preset.expected.size() + 1) << preset.name;
        EXPECT_TRUE(keys.contains(QStringLiteral("ZoomIncrement"))) << preset.name;
        EXPECT_DOUBLE_EQ(zoomIncrement, 1.0) << preset.name;
    }
}

TEST_F(ViewControlPresetsTest, PresetsReloadTheLibraryBindings)
{
    ApplyStyleCadPreset(*OpenViewControl());
    const AVPreset& preset = m_library->GetViewControlPreset();
    // Panning needs the space bar and no mouse button.
    EXPECT_EQ(preset.GetPanningKeys(), AVPreset::kSpaceKey);
    EXPECT_EQ(preset.GetPanningButton(), AVPreset::kNoButton);
    EXPECT_EQ(preset.GetSubPanningButton(), AVPreset::kMiddleButton);
    EXPECT_EQ(preset.GetZoomKeys(), AVPreset::kCtrlKey);
    EXPECT_EQ(preset.GetZoomButton(), AVPreset::kLeftButton);
    EXPECT_EQ(preset.GetMultiSelectKey1(), AVPreset::kCtrlKey);
    EXPECT_EQ(preset.GetMultiSelectKey2(), AVPreset::kNoKey);
    EXPECT_EQ(preset.GetAxisMovementKey(), AVPreset::kShiftKey);
    EXPECT_EQ(preset.GetZoomDirection(), 1);

    Apply3dsMaxPreset(*OpenViewControl());
    EXPECT_EQ(preset.GetZoomKeys(), AVPreset::kCtrlKey | AVPreset::kAltKey);
    EXPECT_EQ(preset.GetRotationKeys(), AVPreset::kAltKey);
    EXPECT_EQ(preset.GetRotationButton(), AVPreset::kMiddleButton);
    EXPECT_EQ(preset.GetPopupMenuButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetSelectButton(), AVPreset::kLeftButton);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);
    EXPECT_EQ(preset.GetZoomDirection(), 0);

    ApplyMayaPreset(*OpenViewControl());
    EXPECT_EQ(preset.GetPanningKeys(), AVPreset::kAltKey);
    EXPECT_EQ(preset.GetRotationButton(), AVPreset::kLeftButton);
    EXPECT_EQ(preset.GetZoomButton(), AVPreset::kRightButton);
    EXPECT_EQ(preset.GetMultiSelectKey1(), AVPreset::kShiftKey);
}

TEST_F(ViewControlPresetsTest, MagicMouseLeavesTheAxisKeyAsItWas)
{
    // After the group was removed the key is absent and reads as Shift.
    ApplyMagicMousePreset(*OpenViewControl());
    EXPECT_FALSE(
        HasSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AxisMovementKey")));
    EXPECT_EQ(m_library->GetViewControlPreset().GetAxisMovementKey(), AVPreset::kShiftKey);
    EXPECT_EQ(m_library->GetViewControlPreset().GetPanningButton(), AVPreset::kLeftButton);

    SetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AxisMovementKey"), 1);
    ApplyMagicMousePreset(*OpenViewControl());
    EXPECT_EQ(
        GetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AxisMovementKey"))
            .toInt(),
        1);
    EXPECT_EQ(m_library->GetViewControlPreset().GetAxisMovementKey(), AVPreset::kCtrlKey);
}

TEST_F(ViewControlPresetsTest, CallersReplaceThePresetsOwnListIndex)
{
    // The magic-mouse preset stores 6, the index of a pen preset; choosing
    // it from the list stores its own index 7 and hands it to the Library.
    ApplyMagicMousePreset(*OpenViewControl());
    EXPECT_EQ(
        GetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVPresetComboBox"))
            .toInt(),
        6);

    const struct
    {
        int listIndex;
        int panningButton;
    } choices[] = {{7, AVPreset::kLeftButton}, {6, AVPreset::kMiddleButton}, {5, AVPreset::kMiddleButton},
        {4, AVPreset::kNoButton}, {1, AVPreset::kMiddleButton}};
    for (const auto& choice : choices) {
        EXPECT_TRUE(ApplyViewControlPreset(*OpenViewControl(), choice.listIndex));
        EXPECT_EQ(GetSettingValue(
                      QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVPresetComboBox"))
                      .toInt(),
            choice.listIndex);
        EXPECT_EQ(m_library->GetViewControlPresetIndex(), choice.listIndex);
        EXPECT_EQ(m_library->GetViewControlPreset().GetPanningButton(), choice.panningButton) << choice.listIndex;
    }

    // The user's own bindings stay; only the index changes.
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVZoom_key1"), 4);
    EXPECT_TRUE(ApplyViewControlPreset(*OpenViewControl(), 0));
    EXPECT_EQ(GetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVZoom_key1"))
                  .toInt(),
        4);
    EXPECT_EQ(m_library->GetViewControlPresetIndex(), 0);

    for (int listIndex : {-1, 8}) {
        EXPECT_FALSE(ApplyViewControlPreset(*OpenViewControl(), listIndex));
        EXPECT_EQ(m_library->GetViewControlPresetIndex(), 0);
        EXPECT_EQ(GetSettingValue(
                      QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVPresetComboBox"))
                      .toInt(),
            0);
    }
}

TEST_F(ViewControlPresetsTest, PenTabletAndRegularMouseStoreTheSameValues)
{
    ApplyPenTabletPreset(*OpenViewControl());
    double penIncrement = 0.0;
    QStringList penKeys;
    const Values pen = StoredValues(penIncrement, penKeys);
    RemoveSettingValue(QStringLiteral("preference"), QStringLiteral("View Control"));
    ApplyRegularMousePreset(*OpenViewControl());
    double mouseIncrement = 0.0;
    QStringList mouseKeys;
    EXPECT_EQ(StoredValues(mouseIncrement, mouseKeys), pen);
    EXPECT_EQ(mouseKeys, penKeys);
    EXPECT_EQ(mouseIncrement, penIncrement);
}

} // namespace
} // namespace Tessaro
