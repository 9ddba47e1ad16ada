#pragma once

#include "scenegraph/geometry/vec2.h"

namespace Tessaro {

// a becomes the direction of a + b with the mean length of the two; a zero a
// is replaced by b.
void AverageDirection(Vec2& a, const Vec2& b);

} // namespace Tessaro
