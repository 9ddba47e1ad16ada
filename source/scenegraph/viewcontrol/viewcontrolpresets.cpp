#include "scenegraph/viewcontrol/viewcontrolpresets.h"

#include "scenegraph/library.h"

#include <QSettings>
#include <QString>

namespace Tessaro {

namespace {

// Choice indexes as the settings store them.
enum Key
{
    NoKey = 0,
    Ctrl = 1,
    Alt = 2,
    Shift = 3,
    Space = 4
};
enum Mouse
{
    Left = 0,
    Right = 1,
    Middle = 2,
    NoButton = 3
};

// One column of the preset table. Keys whose value is negative are not
// written.
struct PresetColumn
{
    int panningKey1;
    int panningMouse;
    int panningSubMouse;
    int axisMovementKey;
    int rotationKey1;
    int rotationMouse;
    int multiSelectKey1;
    int multiSelectKey2;
    int zoomKey1;
    int zoomKey2;
    int zoomMouse;
    int zoomDirection;
    int presetIndex;
};

void WritePreset(QSettings& settings, const PresetColumn& column)
{
    settings.beginGroup(QStringLiteral("3D ViewControl"));
    settings.setValue(QStringLiteral("AVPanning_key1"), column.panningKey1);
    settings.setValue(QStringLiteral("AVPanning_key2"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVPanning_mouse"), column.panningMouse);
    settings.setValue(QStringLiteral("AVPanning_sub_mouse"), column.panningSubMouse);
    if (column.axisMovementKey >= 0) {
        settings.setValue(QStringLiteral("AxisMovementKey"), column.axisMovementKey);
    }
    settings.setValue(QStringLiteral("AVPopupMenu_key1"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVPopupMenu_key2"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVPopupMenu_mouse"), static_cast<int>(Right));
    settings.setValue(QStringLiteral("AVRotation_key1"), column.rotationKey1);
    settings.setValue(QStringLiteral("AVRotation_key2"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVRotation_mouse"), column.rotationMouse);
    settings.setValue(QStringLiteral("AVSelect_key1"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVSelect_key2"), static_cast<int>(NoKey));
    settings.setValue(QStringLiteral("AVSelect_mouse"), static_cast<int>(Left));
    settings.setValue(QStringLiteral("AVMultiSelect_key1"), column.multiSelectKey1);
    settings.setValue(QStringLiteral("AVMultiSelect_key2"), column.multiSelectKey2);
    settings.setValue(QStringLiteral("AVZoom_key1"), column.zoomKey1);
    settings.setValue(QStringLiteral("AVZoom_key2"), column.zoomKey2);
    settings.setValue(QStringLiteral("AVZoom_mouse"), column.zoomMouse);
    settings.setValue(QStringLiteral("ZoomIncrement"), 1.0);
    settings.setValue(QStringLiteral("ZoomDirection"), column.zoomDirection);
    settings.setValue(QStringLiteral("AVPresetComboBox"), column.presetIndex);
    settings.endGroup();
    Library::GetInstance()->ReloadViewControlPreset();
}

// The magic-mouse preset leaves the axis key alone (a removed group reads it
// as Shift) and stores index 6, which its callers replace.
constexpr PresetColumn kMagicMouse {Alt, Left, Left, -1, NoKey, Right, Shift, Ctrl, NoKey, NoKey, Middle, 1, 6};
constexpr PresetColumn kRegularMouse {NoKey, Middle, Middle, Shift, NoKey, Right, Shift, Ctrl, Alt, NoKey, Left, 1, 1};
constexpr PresetColumn kMaya {Alt, Middle, Middle, Shift, Alt, Left, Shift, NoKey, Alt, NoKey, Right, 0, 2};
constexpr PresetColumn k3dsMax {NoKey, Middle, Middle, Shift, Alt, Middle, Ctrl, NoKey, Ctrl, Alt, Middle, 0, 3};
constexpr PresetColumn kStyleCad {Space, NoButton, Middle, Shift, NoKey, Right, Ctrl, NoKey, Ctrl, NoKey, Left, 1, 4};

} // namespace

void ApplyMagicMousePreset(QSettings& settings)
{
    WritePreset(settings, kMagicMouse);
}

void ApplyRegularMousePreset(QSettings& settings)
{
    WritePreset(settings, kRegularMouse);
}

void ApplyMayaPreset(QSettings& settings)
{
    WritePreset(settings, kMaya);
}

void Apply3dsMaxPreset(QSettings& settings)
{
    WritePreset(settings, k3dsMax);
}

void ApplyStyleCadPreset(QSettings& settings)
{
    WritePreset(settings, kStyleCad);
}

void ApplyPenTabletPreset(QSettings& settings)
{
    // Pen tablets use the regular mouse's bindings.
    WritePreset(settings, kRegularMouse);
}

bool ApplyViewControlPreset(QSettings& settings, int listIndex)
{
    switch (listIndex) {
    case 0:
        break;
    case 1:
        ApplyRegularMousePreset(settings);
        break;
    case 2:
        ApplyMayaPreset(settings);
        break;
    case 3:
        Apply3dsMaxPreset(settings);
        break;
    case 4:
        ApplyStyleCadPreset(settings);
        break;
    case 5:
    case 6:
        ApplyPenTabletPreset(settings);
        break;
    case 7:
        ApplyMagicMousePreset(settings);
        break;
    default:
        return false;
    }
    settings.beginGroup(QStringLiteral("3D ViewControl"));
    settings.setValue(QStringLiteral("AVPresetComboBox"), listIndex);
    settings.endGroup();
    Library::GetInstance()->SetViewControlPresetIndex(listIndex);
    return true;
}

} // namespace Tessaro
