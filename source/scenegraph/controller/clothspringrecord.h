#pragma once

#include <limits>

namespace Tessaro {

// The simulated garment's record of one cloth spring, addressed by the spring
// indices that the lines keep. A rubber band adds stiffness and caps the rest
// length; a record without a band has neither.
struct ClothSpringRecord
{
    float addedStiffness = 0.0f;
    float restLengthCap = std::numeric_limits<float>::max();
};

} // namespace Tessaro
