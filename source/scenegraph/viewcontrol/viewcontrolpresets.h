#pragma once

class QSettings;

namespace Tessaro {

// Ready-made 3D view-control assignments. Each operation takes a settings
// object of section "preference" positioned in group "View Control", writes
// its complete assignment into subgroup "3D ViewControl" (bindings as the
// preferences' choice indexes) and makes the Library reread the bindings.
// Each also writes an "AVPresetComboBox" of its own, which the callers
// replace with the index of the list entry chosen (ApplyViewControlPreset).
void ApplyMagicMousePreset(QSettings& settings);
void ApplyRegularMousePreset(QSettings& settings);
void ApplyMayaPreset(QSettings& settings);
void Apply3dsMaxPreset(QSettings& settings);
void ApplyStyleCadPreset(QSettings& settings);
void ApplyPenTabletPreset(QSettings& settings);

// The preset of an entry of the preferences' list (0 "User Preset" writes no
// bindings, 1 "Regular Mouse", 2 "Maya", 3 "3ds Max", 4 "Style CAD",
// 5 "Wacom Pen" and 6 "XP Pen" share the pen-tablet preset, 7 "Magic
// Mouse"), then the list index under "AVPresetComboBox" and as the Library's
// preset index. An index outside the list changes nothing and gives false.
bool ApplyViewControlPreset(QSettings& settings, int listIndex);

} // namespace Tessaro
