#pragma once

namespace Tessaro {

// (r − 16383)/16383 from 15 bits of the C library's rand(), so the result
// lies in [−1, 1.0000610]; the platform's rand() may give more bits.
float RandomSigned();
// The ten-degree polynomial approximation of cos x (Abramowitz and Stegun
// 4.3.99), meant for 0 ≤ x ≤ π/2.
float FastCos(float x);
// The four-degree approximation (Abramowitz and Stegun 4.3.98).
float FastCosLow(float x);

} // namespace Tessaro
