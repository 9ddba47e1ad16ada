#pragma once

namespace Tessaro {

// Single-precision pi, as the geometry and transform code computes with it.
inline constexpr float kPi = 3.1415927f;

} // namespace Tessaro
