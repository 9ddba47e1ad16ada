#pragma once

#include "scenegraph/geometry/vec2.h"

#include <vector>

namespace Tessaro {

// Replaces out by positions taken from the polyline, its first and last
// always among them, through which the interpolating cubic curve passes
// within tolerance of every polyline position. Fewer than two positions are
// reported and leave out empty.
void FitPolylineForInterpolation(const std::vector<Vec2>& polyline, std::vector<Vec2>& out, float tolerance);

} // namespace Tessaro
