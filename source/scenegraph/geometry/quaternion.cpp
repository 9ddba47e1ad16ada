#include "scenegraph/geometry/quaternion.h"

#include "scenegraph/geometry/mat4.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

float ProjectToTrackball(float r, float x, float y)
{
    const float d = std::sqrt(x * x + y * y);
    if (static_cast<double>(r) * 0.7071067811865476 > static_cast<double>(d)) {
        return std::sqrt(r * r - d * d);
    }
    const float t = r / 1.4142135f;
    return t * t / d;
}

float Quaternion::Length() const
{
    return std::sqrt(x * x + y * y + z * z + w * w);
}

void Quaternion::Normalize()
{
    const float length = Length();
    if (length > 0.0f) {
        x /= length;
        y /= length;
        z /= length;
        w /= length;
    }
}

Quaternion Quaternion::FromAxisAngle(const Vec3& axis, float angle)
{
    Vec3 n = axis;
    NormalizeVec3(n);
    const float s = std::sin(angle * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f)};
}

bool Quaternion::SetAxisAngle(const Vec3& axis, float angle)
{
    const float length = axis.Length();
    if (length == 0.0f) {
        return false;
    }
    const float s = std::sin(angle * 0.5f) / length;
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
    w = std::cos(angle * 0.5f);
    return true;
}

Quaternion Quaternion::Multiply(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::MultiplyReversed(const Quaternion& a, const Quaternion& b)
{
    return Multiply(b, a);
}

void Quaternion::MultiplyInPlace(const Quaternion& other)
{
    *this = Multiply(*this, other);
}

Mat3 Quaternion::ToMat3() const
{
    Mat3 r;
    r.m[0] = 1.0f - 2.0f * (y * y + z * z);
    r.m[1] = 2.0f * (x * y + w * z);
    r.m[2] = 2.0f * (x * z - w * y);
    r.m[3] = 2.0f * (x * y - w * z);
    r.m[4] = 1.0f - 2.0f * (x * x + z * z);
    r.m[5] = 2.0f * (y * z + w * x);
    r.m[6] = 2.0f * (x * z + w * y);
    r.m[7] = 2.0f * (y * z - w * x);
    r.m[8] = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

void Quaternion::ToMat4Rotation(Mat4& m) const
{
    const Mat3 r = ToMat3();
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            m.m[4 * c + row] = r.m[3 * c + row];
        }
    }
}

Quaternion Quaternion::FromMat3(const Mat3& rotation)
{
    auto R = [&rotation](int r, int c) { return rotation.At(r, c); };
    Quaternion q;
    const float trace = R(0, 0) + R(1, 1) + R(2, 2);
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f);
        q.w = s * 0.5f;
        const float f = 0.5f / s;
        q.x = (R(2, 1) - R(1, 2)) * f;
        q.y = (R(0, 2) - R(2, 0)) * f;
        q.z = (R(1, 0) - R(0, 1)) * f;
        return q;
    }
    static constexpr int kNext[3] = {1, 2, 0};
    int i = R(1, 1) > R(0, 0) ? 1 : 0;
    if (R(2, 2) > R(i, i)) {
        i = 2;
    }
    const int j = kNext[i];
    const int k = kNext[j];
    const float s = std::sqrt(R(i, i) - R(j, j) - R(k, k) + 1.0f);
    float v[3];
    v[i] = s * 0.5f;
    const float f = 0.5f / s;
    q.w = (R(k, j) - R(j, k)) * f;
    v[j] = (R(j, i) + R(i, j)) * f;
    v[k] = (R(k, i) + R(i, k)) * f;
    q.x = v[0];
    q.y = v[1];
    q.z = v[2];
    return q;
}

Quaternion Quaternion::Slerp(float t, const Quaternion& a, const Quaternion& b)
{
    const float c = std::clamp(Dot(a, b), -1.0f, 1.0f);
    const float theta = std::acos(c);
    if (std::fabs(theta) < 1e-5f) {
        return a;
    }
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return a * wa + b * wb;
}

Quaternion Quaternion::SlerpDouble(double t, const Quaternion& a, const Quaternion& b)
{
    const double c = std::clamp(static_cast<double>(Dot(a, b)), -1.0, 1.0);
    const double theta = std::acos(c);
    if (std::fabs(theta) < static_cast<double>(1e-5f)) {
        return a;
    }
    const double s = std::sin(theta);
    const double wa = std::sin((1.0 - t) * theta) / s;
    const double wb = std::sin(t * theta) / s;
    return {static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
        static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)};
}

bool Quaternion::IsRotation() const
{
    return std::fabs(w) < 0.999999f;
}

Quaternion Quaternion::FromTrackball(const Vec2& p1, const Vec2& p2, float r)
{
    if (p1.x == p2.x && p1.y == p2.y) {
        return Quaternion();
    }
    const Vec3 a(p1.x, p1.y, ProjectToTrackball(r, p1.x, p1.y));
    const Vec3 b(p2.x, p2.y, ProjectToTrackball(r, p2.x, p2.y));
    Vec3 axis = Cross(a, b);
    const float t = std::clamp((a - b).Length() / r, -1.0f, 1.0f);
    const float phi = 2.0f * std::asin(t);
    NormalizeVec3(axis);
    const float s = std::sin(phi * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(phi * 0.5f)};
}

} // namespace Tessaro
