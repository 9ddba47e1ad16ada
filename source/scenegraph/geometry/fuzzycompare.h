#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

// Compares with an explicit tolerance c.

// b − c ≤ a ≤ b + c
constexpr bool IsNearlyEqual(float a, float b, float c)
{
    return b - c <= a && a <= b + c;
}
constexpr bool IsNearlyEqual(double a, double b, double c)
{
    return b - c <= a && a <= b + c;
}
// a ≤ b + c
constexpr bool IsLessOrNearlyEqual(float a, float b, float c)
{
    return a <= b + c;
}
constexpr bool IsLessOrNearlyEqual(double a, double b, double c)
{
    return a <= b + c;
}
// a ≥ b − c
constexpr bool IsGreaterOrNearlyEqual(float a, float b, float c)
{
    return a >= b - c;
}
constexpr bool IsGreaterOrNearlyEqual(double a, double b, double c)
{
    return a >= b - c;
}
// a < b − c
constexpr bool IsDefinitelyLess(float a, float b, float c)
{
    return a < b - c;
}
constexpr bool IsDefinitelyLess(double a, double b, double c)
{
    return a < b - c;
}
// a > b + c
constexpr bool IsDefinitelyGreater(float a, float b, float c)
{
    return a > b + c;
}
constexpr bool IsDefinitelyGreater(double a, double b, double c)
{
    return a > b + c;
}

// Every component passes IsNearlyEqual with the same tolerance.
constexpr bool IsNearlyEqualVec2(const Vec2& a, const Vec2& b, float c)
{
    return IsNearlyEqual(a.x, b.x, c) && IsNearlyEqual(a.y, b.y, c);
}
constexpr bool IsNearlyEqualVec3(const Vec3& a, const Vec3& b, float c)
{
    return IsNearlyEqual(a.x, b.x, c) && IsNearlyEqual(a.y, b.y, c) && IsNearlyEqual(a.z, b.z, c);
}

} // namespace Tessaro
