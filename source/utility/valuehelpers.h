#pragma once

#include <QString>

namespace Tessaro {

// The measure kind that belongs to a 3D measuring mode: 1 tape (modes 3 and
// 4), 0 circumference (5 and 6), 3 height (7), 2 linear (8), 4 for every
// other mode (no measure kind).
int GetMeasureKindOfMode(const int& mode);

// One component of a 3-vector (axis 0, 1 or 2), with its sign bit toggled
// when negate is set (0.0 becomes -0.0). Any other axis gives 0.0.
float PickAxisComponent(int axis, const float vector[3], bool negate);

// The text trimmed at both ends, then without any space character (U+0020);
// other white space inside stays. A null text gives the empty text.
QString RemoveAllSpaces(const char* text);

} // namespace Tessaro
