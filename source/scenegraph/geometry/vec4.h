#pragma once

#include "scenegraph/geometry/vec3.h"

#include <cmath>

namespace Tessaro {

// A 4-component vector; also the storage layout of a Quaternion. The four
// floats are the stored byte form of typed values of kind vec4.
struct Vec4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    {
    }
    constexpr Vec4(const Vec3& v, float wValue)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(wValue)
    {
    }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vec4 operator+(const Vec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(const Vec4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Vec4& operator+=(const Vec4& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    Vec4& operator-=(const Vec4& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    Vec4& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Vec4& o) const { return !(*this == o); }

    constexpr Vec3 XYZ() const { return {x, y, z}; }
    void Scale(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
    }
    void Negate()
    {
        x = -x;
        y = -y;
        z = -z;
        w = -w;
    }
    float Length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

    // Divides by the length when it is above 1e-5; otherwise the vector
    // becomes (0, 0, 0, 0). Returns the former length.
    float NormalizeOrZero();
};

constexpr Vec4 operator*(float s, const Vec4& v)
{
    return v * s;
}
constexpr float Dot(const Vec4& a, const Vec4& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

static_assert(sizeof(Vec4) == 16, "Vec4 is stored as four floats");

} // namespace Tessaro
