#pragma once

#include <cstdint>

namespace Tessaro {

// One spring of the cloth solver. The lines of a pattern address the springs
// along their mesh-edge chain by index to apply a rubber band: they lower the
// rest length and write the stiffness and the mark.
struct DeforSpring
{
    float stiffness = 0.0f;
    float addedStiffness = 0.0f;
    float restLength = 0.0f;
    std::uint8_t rubberBand = 0;
};

} // namespace Tessaro
