#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"

namespace Tessaro {

struct Mat4;

// The height of a virtual trackball of radius r over the point (x, y): the
// sphere inside r/√2, the hyperbolic sheet outside it.
float ProjectToTrackball(float r, float x, float y);

// A rotation quaternion x, y, z, w with the scalar part last (the layout of
// Vec4); Hamilton product. A default-made quaternion is the identity.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    {
    }
    constexpr explicit Quaternion(const Vec4& v)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(v.w)
    {
    }

    constexpr Vec4 ToVec4() const { return {x, y, z, w}; }
    constexpr Vec3 VectorPart() const { return {x, y, z}; }

    constexpr Quaternion operator+(const Quaternion& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Quaternion operator-(const Quaternion& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }
    constexpr Quaternion operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Quaternion& operator+=(const Quaternion& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    Quaternion& operator-=(const Quaternion& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    Quaternion& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Quaternion& o) const { return !(*this == o); }

    void Negate()
    {
        x = -x;
        y = -y;
        z = -z;
        w = -w;
    }
    void Scale(float s) { *this *= s; }
    float Length() const;
    // In place, only when the length is greater than 0.
    void Normalize();
    constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }

    // The axis is normalised with the NormalizeVec3 rule (fallback (1, 0, 0)).
    static Quaternion FromAxisAngle(const Vec3& axis, float angle);
    // Scales the axis by sin(angle/2)/|axis|; leaves this unchanged and
    // returns false when |axis| is exactly 0.
    bool SetAxisAngle(const Vec3& axis, float angle);

    // a · b (Hamilton)
    static Quaternion Multiply(const Quaternion& a, const Quaternion& b);
    // b · a
    static Quaternion MultiplyReversed(const Quaternion& a, const Quaternion& b);
    // this = this · other
    void MultiplyInPlace(const Quaternion& other);

    Mat3 ToMat3() const;
    // Writes the rotation into the upper-left 3x3 of m; the rest stays.
    void ToMat4Rotation(Mat4& m) const;
    // From a rotation given by its columns (Shepperd's method).
    static Quaternion FromMat3(const Mat3& rotation);

    // No sign flip towards the shorter arc; for an angle below 1e-5 the
    // result is a.
    static Quaternion Slerp(float t, const Quaternion& a, const Quaternion& b);
    // The same with angle, sines and weights in double precision.
    static Quaternion SlerpDouble(double t, const Quaternion& a, const Quaternion& b);

    bool IsRotation() const;
    bool IsIdentity() const { return !IsRotation(); }

    // The rotation that drags the trackball point under p1 to the one under p2.
    static Quaternion FromTrackball(const Vec2& p1, const Vec2& p2, float r);
};

constexpr float Dot(const Quaternion& a, const Quaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

static_assert(sizeof(Quaternion) == 16, "Quaternion is stored as four floats");

} // namespace Tessaro
