#pragma once

#include <cstdint>

namespace Tessaro {

// The non-linear scales that put physical fabric and pattern properties on
// sliders. A slider shows an integer position 0..99 (kind 16: -100..100) and
// converts to and from the property value through its scale kind:
//   0-2   stretch and shear stiffness      3-5, 18  bending stiffness, strength
//   6-8   buckling ratio                    9-11, 15 buckling stiffness, friction
//   12    internal damping                  13       a small-value scale
//   14    density                           16       pressure (-100..100)
//   17    steps of 0.2                      20       linear between min and max
// Every other kind has no scale: position 0 and value 0. min and max matter
// for kind 20 only.
namespace SliderScaleKind {
constexpr std::int32_t kStretchWeft = 0;
constexpr std::int32_t kStretchWarp = 1;
constexpr std::int32_t kShear = 2;
constexpr std::int32_t kBendingWeft = 3;
constexpr std::int32_t kBendingWarp = 4;
constexpr std::int32_t kBendingBias = 5;
constexpr std::int32_t kDensity = 14;
constexpr std::int32_t kPressure = 16;
constexpr std::int32_t kLinear = 20;
} // namespace SliderScaleKind

// The slider position for a value. A value that is not a number gives 0;
// positions are kept inside the int range. Kind 20 with min equal to max
// gives 0.
std::int32_t ValueToSliderPosition(float value, std::int32_t kind, float min = 0.0f, float max = 0.0f);

// The value for a slider position.
float SliderPositionToValue(std::int32_t position, std::int32_t kind, float min = 0.0f, float max = 0.0f);

} // namespace Tessaro
