#include "scenegraph/geometry/mat3.h"

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/geometry/symmat3.h"

#include <cmath>

namespace Tessaro {

bool Mat3::operator==(const Mat3& o) const
{
    for (int i = 0; i < 9; ++i) {
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

Mat3 Mat3::Zero()
{
    Mat3 out;
    for (float& v : out.m) {
        v = 0.0f;
    }
    return out;
}

void Mat3::SetColumn(int column, const Vec3& v)
{
    m[3 * column] = v.x;
    m[3 * column + 1] = v.y;
    m[3 * column + 2] = v.z;
}

Mat3 Mat3::Multiply(const Mat3& arg) const
{
    Mat3 out;
    MultiplyMat3(out, *this, arg);
    return out;
}

void MultiplyMat3(Mat3& out, const Mat3& a, const Mat3& b)
{
    float result[9];
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            result[3 * c + r] = a.m[r] * b.m[3 * c] + a.m[3 + r] * b.m[3 * c + 1] + a.m[6 + r] * b.m[3 * c + 2];
        }
    }
    for (int i = 0; i < 9; ++i) {
        out.m[i] = result[i];
    }
}

Vec3 Mat3::Transform(const Vec3& v) const
{
    return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
        m[2] * v.x + m[5] * v.y + m[8] * v.z};
}

Vec3 Mat3::TransformTransposed(const Vec3& v) const
{
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
        m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

Vec2 Mat3::TransformPoint(const Vec2& p) const
{
    return {m[0] * p.x + m[3] * p.y + m[6], m[1] * p.x + m[4] * p.y + m[7]};
}

Vec2 Mat3::TransformVector(const Vec2& v) const
{
    return {m[0] * v.x + m[3] * v.y, m[1] * v.x + m[4] * v.y};
}

float Mat3::Determinant() const
{
    return m[0] * (m[4] * m[8] - m[7] * m[5]) - m[3] * (m[1] * m[8] - m[7] * m[2]) + m[6] * (m[1] * m[5] - m[4] * m[2]);
}

Mat3 Mat3::Inverse() const
{
    const float det = Determinant();
    Mat3 out;
    // (row r, column c) of the inverse = cofactor (c, r) / det
    out.At(0, 0) = (At(1, 1) * At(2, 2) - At(1, 2) * At(2, 1)) / det;
    out.At(0, 1) = (At(0, 2) * At(2, 1) - At(0, 1) * At(2, 2)) / det;
    out.At(0, 2) = (At(0, 1) * At(1, 2) - At(0, 2) * At(1, 1)) / det;
    out.At(1, 0) = (At(1, 2) * At(2, 0) - At(1, 0) * At(2, 2)) / det;
    out.At(1, 1) = (At(0, 0) * At(2, 2) - At(0, 2) * At(2, 0)) / det;
    out.At(1, 2) = (At(0, 2) * At(1, 0) - At(0, 0) * At(1, 2)) / det;
    out.At(2, 0) = (At(1, 0) * At(2, 1) - At(1, 1) * At(2, 0)) / det;
    out.At(2, 1) = (At(0, 1) * At(2, 0) - At(0, 0) * At(2, 1)) / det;
    out.At(2, 2) = (At(0, 0) * At(1, 1) - At(0, 1) * At(1, 0)) / det;
    return out;
}

void Mat3::Transpose()
{
    *this = Transposed();
}

Mat3 Mat3::Transposed() const
{
    Mat3 out;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out.m[3 * c + r] = m[3 * r + c];
        }
    }
    return out;
}

void Mat3::Negate()
{
    for (float& v : m) {
        v = -v;
    }
}

Mat3 Mat3::operator+(const Mat3& o) const
{
    Mat3 out;
    for (int i = 0; i < 9; ++i) {
        out.m[i] = m[i] + o.m[i];
    }
    return out;
}

Mat3& Mat3::operator+=(const Mat3& o)
{
    for (int i = 0; i < 9; ++i) {
        m[i] += o.m[i];
    }
    return *this;
}

void Mat3::SubtractSym(const SymMat3& s)
{
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            m[3 * c + r] -= s.At(r, c);
        }
    }
}

float Mat3::NormInf() const
{
    float best = 0.0f;
    for (int r = 0; r < 3; ++r) {
        const float sum = std::fabs(m[r]) + std::fabs(m[r + 3]) + std::fabs(m[r + 6]);
        if (sum > best) {
            best = sum;
        }
    }
    return best;
}

float Mat3::Norm1() const
{
    float best = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float sum = std::fabs(m[3 * c]) + std::fabs(m[3 * c + 1]) + std::fabs(m[3 * c + 2]);
        if (sum > best) {
            best = sum;
        }
    }
    return best;
}

Mat3 Mat3::RotationBetween(const Vec3& a, const Vec3& b)
{
    const Vec3 v = Cross(a, b);
    const float e = Dot(a, b);
    const float vv = Dot(v, v);
    const float h = vv > 1e-5f ? (1.0f - e) / vv : vv;
    Mat3 r;
    r.At(0, 0) = e + h * v.x * v.x;
    r.At(0, 1) = h * v.x * v.y - v.z;
    r.At(0, 2) = h * v.x * v.z + v.y;
    r.At(1, 0) = h * v.x * v.y + v.z;
    r.At(1, 1) = e + h * v.y * v.y;
    r.At(1, 2) = h * v.y * v.z - v.x;
    r.At(2, 0) = h * v.x * v.z - v.y;
    r.At(2, 1) = h * v.y * v.z + v.x;
    r.At(2, 2) = e + h * v.z * v.z;
    return r;
}

Mat3 Mat3::RotationBetweenByQuaternion(const Vec3& a, const Vec3& b)
{
    Mat3 r;
    const Vec3 c = Cross(a, b);
    const float length = c.Length();
    const float cosine = Dot(a, b);
    if (static_cast<double>(length) < 1e-4) {
        if (cosine < 0.0f) {
            r.At(1, 1) = -1.0f;
        }
        return r;
    }
    const float angle = std::acos(cosine);
    const Vec3 axis = c / length;
    const float s = std::sin(angle * 0.5f);
    const Quaternion q(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
    return q.ToMat3();
}

Quaternion Mat3::Affine2DToQuaternion() const
{
    Mat4 rotation;
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 3; ++r) {
            rotation.m[4 * c + r] = m[3 * c + r];
        }
    }
    rotation.m[8] = 0.0f;
    rotation.m[9] = 0.0f;
    rotation.m[10] = 1.0f;
    return rotation.ToQuaternion();
}

} // namespace Tessaro
