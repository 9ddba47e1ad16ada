#pragma once

#include <QString>

#include <cstdint>

namespace Tessaro {

// Identifier texts of numeric ids, as bug reports and exports print them.

// Name of a 2D pattern-window edit mode (0 to 104); empty for ids without a
// name and for every other id.
QString GetPatternEditModeName(std::int16_t mode);
// Name of a 3D-window edit mode (0 to 73; 73 "MODE3D_INVALID" stands for no
// 3D mode); empty for ids without a name and for every other id.
QString GetAvatarEditModeName(std::uint32_t mode);
// The 3D mode while there is no 3D view.
inline constexpr std::uint32_t kNo3DViewMode = 73;
// "2D Mode : <2D mode>\n 3D Mode : <3D mode>" for the 3D mode given; the 2D
// mode has no name while there is no pattern editor.
QString MakeModeDescription(std::uint32_t mode3D);
// Name of an avatar measure kind: 0 "Circumference", 1 "Tape", 2 "Linear",
// 3 "Height"; empty for any other kind.
QString GetMeasureKindName(const std::int32_t& kind);
// False for the names of the scene's built-in items (default camera, dome
// light, render and simulation property items, wind controller), compared
// without regard to letter case; true for every other name, the empty one
// included.
bool IsUserSceneItemName(const QString& name);

} // namespace Tessaro
