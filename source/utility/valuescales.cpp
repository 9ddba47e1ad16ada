#include "utility/valuescales.h"

#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// Truncation of a float to a position: NaN gives 0 and values beyond the int
// range stop at its ends, so a damaged value never reaches undefined casts.
std::int32_t ValueScalesTruncate(float t)
{
    if (std::isnan(t)) {
        return 0;
    }
    if (t >= 2147483648.0f) { // 2^31
        return std::numeric_limits<std::int32_t>::max();
    }
    if (t <= -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(t);
}

// floor(t + 0.5) in single precision.
std::int32_t ValueScalesRound(float t)
{
    return ValueScalesTruncate(std::floor(t + 0.5f));
}

std::int32_t ValueScalesFloor(float t)
{
    return ValueScalesTruncate(std::floor(t));
}

std::int32_t ValueScalesClamp99(std::int32_t p)
{
    return p < 0 ? 0 : (p > 99 ? 99 : p);
}

} // namespace

std::int32_t ValueToSliderPosition(float v, std::int32_t kind, float min, float max)
{
    if (std::isnan(v)) {
        return 0;
    }
    switch (kind) {
    case 0:
    case 1:
    case 2:
        if (v <= 1000.0f) {
            return 0;
        }
        if (v <= 10000.0f) {
            return ValueScalesRound((v - 1000.0f) / 1000.0f);
        }
        if (v <= 100000.0f) {
            return ValueScalesRound((v - 10000.0f) / 5000.0f) + 9;
        }
        if (v <= 400000.0f) {
            return ValueScalesRound((v - 100000.0f) / 10000.0f) + 27;
        }
        if (v <= 4000000.0f) {
            return ValueScalesRound((v - 400000.0f) / 100000.0f) + 57;
        }
        if (v <= 10000000.0f) {
            return ValueScalesRound((v - 4000000.0f) / 1000000.0f) + 93;
        }
        return 99;
    case 3:
    case 4:
    case 5:
    case 18:
        if (v <= 0.0f) {
            return 0;
        }
        if (v <= 100.0f) {
            return ValueScalesRound(v / 10.0f);
        }
        if (v <= 1000.0f) {
            return ValueScalesRound((v - 100.0f) / 50.0f) + 10;
        }
        if (v <= 3000.0f) {
            return ValueScalesRound((v - 1000.0f) / 100.0f) + 28;
        }
        if (v <= 20000.0f) {
            return ValueScalesRound((v - 3000.0f) / 1000.0f) + 48;
        }
        if (v <= 200000.0f) {
            return ValueScalesRound((v - 20000.0f) / 10000.0f) + 65;
        }
        if (v <= 1700000.0f) {
            return ValueScalesRound((v - 200000.0f) / 100000.0f) + 83;
        }
        return 99;
    case 6:
    case 7:
    case 8:
        return ValueScalesClamp99(ValueScalesRound(v * 100.0f));
    case 9:
    case 10:
    case 11:
    case 15:
        return ValueScalesRound(v * 100.0f);
    case 12:
        return ValueScalesClamp99(ValueScalesRound(v * 10000.0f));
    case 13:
        if (v <= 0.00003f) {
            return 0;
        }
        if (v <= 0.0009f) {
            return ValueScalesRound((v - 0.00003f) * 100000.0f);
        }
        if (v <= 0.0021f) {
            return ValueScalesRound((v - 0.0009f) * 10000.0f) + 87;
        }
        return 99;
    case 14: {
        // Computed in double precision, as the density page always did.
        const double d = v;
        if (d <= 30.0) {
            return 0;
        }
        if (d <= 900.0) {
            return static_cast<std::int32_t>(std::floor((d - 30.0) * 0.1 + 0.5));
        }
        if (d <= 2100.0) {
            return static_cast<std::int32_t>(std::floor((d - 900.0) * 0.01 + 0.5)) + 87;
        }
        return 99;
    }
    case 16:
        if (v >= -50.0f && v <= 50.0f) {
            return ValueScalesFloor(v);
        }
        if (v > 50.0f && v <= 100.0f) {
            return ValueScalesFloor((v - 50.0f) * 20.0f / 50.0f + 50.0f);
        }
        if (v > 100.0f && v < 1500.0f) {
            return ValueScalesFloor((v - 100.0f) * 30.0f / 1400.0f + 70.0f);
        }
        if (v >= 1500.0f) {
            return 100;
        }
        if (v >= -100.0f) { // -100 <= v < -50
            return ValueScalesFloor((v + 50.0f) * 20.0f / 50.0f - 50.0f);
        }
        if (v > -1500.0f) {
            return ValueScalesFloor((v + 100.0f) * 30.0f / 1400.0f - 70.0f);
        }
        return -100;
    case 17:
        return ValueScalesFloor(v * 5.0f);
    case 20:
        if (!(max != min)) {
            return 0; // an empty range has no scale
        }
        return ValueScalesFloor((v - min) / (max - min) * 99.0f);
    default:
        return 0;
    }
}

float SliderPositionToValue(std::int32_t position, std::int32_t kind, float min, float max)
{
    const std::int32_t p = position;
    const float f = static_cast<float>(p);
    switch (kind) {
    case 0:
    case 1:
    case 2:
        if (p < 1) {
            return 1000.0f;
        }
        if (p < 10) {
            return f * 1000.0f + 1000.0f;
        }
        if (p < 28) {
            return (f - 9.0f) * 5000.0f + 10000.0f;
        }
        if (p <= 57) {
            return (f - 27.0f) * 10000.0f + 100000.0f;
        }
        if (p <= 93) {
            return (f - 57.0f) * 100000.0f + 400000.0f;
        }
        if (p <= 99) {
            return (f - 93.0f) * 1000000.0f + 4000000.0f;
        }
        return 10000000.0f;
    case 3:
    case 4:
    case 5:
    case 18:
        if (p < 1) {
            return 0.0f;
        }
        if (p <= 10) {
            return f * 10.0f;
        }
        if (p <= 28) {
            return (f - 10.0f) * 50.0f + 100.0f;
        }
        if (p <= 48) {
            return (f - 28.0f) * 100.0f + 1000.0f;
        }
        if (p <= 65) {
            return (f - 48.0f) * 1000.0f + 3000.0f;
        }
        if (p <= 83) {
            return (f - 65.0f) * 10000.0f + 20000.0f;
        }
        if (p <= 98) {
            return (f - 83.0f) * 100000.0f + 200000.0f;
        }
        return 2000000.0f;
    case 6:
    case 7:
    case 8:
        return f / 100.0f;
    case 9:
    case 10:
    case 11:
    case 15:
        return f * 0.01f;
    case 12:
        return f / 10000.0f;
    case 13:
        if (p < 1) {
            return 0.00003f;
        }
        if (p <= 87) {
            return f / 100000.0f + 0.00003f;
        }
        if (p <= 99) {
            return (f - 87.0f) / 10000.0f + 0.0009f;
        }
        return 0.0021f;
    case 14:
        if (p < 1) {
            return 30.0f;
        }
        if (p <= 87) {
            return f * 10.0f + 30.0f;
        }
        if (p <= 99) {
            return (f - 87.0f) * 100.0f + 900.0f;
        }
        return 2100.0f;
    case 16:
        if (p >= -50 && p <= 50) {
            return f;
        }
        if (p > 50 && p <= 70) {
            return (f - 50.0f) * 50.0f / 20.0f + 50.0f;
        }
        if (p > 70 && p < 100) {
            return (f - 70.0f) * 1400.0f / 30.0f + 100.0f;
        }
        if (p >= 100) {
            return 1500.0f;
        }
        if (p >= -70) { // -70 <= p < -50
            return (f + 50.0f) * 50.0f / 20.0f - 50.0f;
        }
        if (p > -100) {
            return (f + 70.0f) * 1400.0f / 30.0f - 100.0f;
        }
        return -1500.0f;
    case 17:
        return f * 0.2f;
    case 20:
        return (max - min) * f * 0.01f + min;
    default:
        return 0.0f;
    }
}

} // namespace Tessaro
