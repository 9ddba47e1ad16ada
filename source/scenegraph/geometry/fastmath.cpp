#include "scenegraph/geometry/fastmath.h"

#include <cstdlib>

namespace Tessaro {

float RandomSigned()
{
    const int r = std::rand() & 0x7FFF;
    return static_cast<float>(r - 16383) / 16383.0f;
}

float FastCos(float x)
{
    const float x2 = x * x;
    return 1.0f + x2 * (-0.5f + x2 * (0.04166664f + x2 * (-0.0013888397f + x2 * (2.47609e-5f + x2 * -2.605e-7f))));
}

float FastCosLow(float x)
{
    const float x2 = x * x;
    return 1.0f + x2 * (-0.4967f + x2 * 0.03705f);
}

} // namespace Tessaro
