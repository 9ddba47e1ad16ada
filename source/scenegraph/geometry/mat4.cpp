#include "scenegraph/geometry/mat4.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

bool Mat4::operator==(const Mat4& o) const
{
    for (int i = 0; i < 16; ++i) {
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

Mat4 Mat4::Zero()
{
    Mat4 out;
    for (float& v : out.m) {
        v = 0.0f;
    }
    return out;
}

Mat4 Mat4::Multiply(const Mat4& arg) const
{
    Mat4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out.m[4 * c + r] = m[r] * arg.m[4 * c] + m[4 + r] * arg.m[4 * c + 1] + m[8 + r] * arg.m[4 * c + 2]
                + m[12 + r] * arg.m[4 * c + 3];
        }
    }
    return out;
}

Vec3 Mat4::TransformPoint(const Vec3& p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
        m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::TransformVector(const Vec3& v) const
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
        m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Vec4 Mat4::TransformVec4(const Vec4& v) const
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
        m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vec3 Mat4::TransformPointProjective(const Vec3& p) const
{
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w > -1e-5f && w < 1e-5f) {
        w = 1.0f;
    }
    return TransformPoint(p) / w;
}

Vec4 Mat4::TransformVec4Transposed(const Vec4& v) const
{
    Vec4 out;
    for (int i = 0; i < 4; ++i) {
        out[i] = m[4 * i] * v.x + m[4 * i + 1] * v.y + m[4 * i + 2] * v.z + m[4 * i + 3] * v.w;
    }
    return out;
}

Vec3 Mat4::TransformVectorTransposed(const Vec3& v) const
{
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[4] * v.x + m[5] * v.y + m[6] * v.z,
        m[8] * v.x + m[9] * v.y + m[10] * v.z};
}

Vec3 Mat4::TransformPointProjectiveTransposed(const Vec3& p) const
{
    float w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    if (w > -1e-5f && w < 1e-5f) {
        w = 1.0f;
    }
    return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
               m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11])
        / w;
}

Mat4 Mat4::Inverse() const
{
    // Cofactor (r, c): the signed determinant of the 3x3 minor without row r
    // and column c.
    auto cofactor = [this](int row, int column) {
        float minor[9];
        int k = 0;
        for (int c = 0; c < 4; ++c) {
            if (c == column) {
                continue;
            }
            for (int r = 0; r < 4; ++r) {
                if (r == row) {
                    continue;
                }
                minor[k++] = At(r, c);
            }
        }
        // minor is column-major; the determinant does not care.
        const float d
            = Determinant3x3(minor[0], minor[1], minor[2], minor[3], minor[4], minor[5], minor[6], minor[7], minor[8]);
        return ((row + column) % 2 == 0) ? d : -d;
    };
    Mat4 adjugate;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            adjugate.At(c, r) = cofactor(r, c);
        }
    }
    // Expansion along the first row: row 0 of m times the cofactors of row 0.
    const float det = m[0] * adjugate.m[0] + m[4] * adjugate.m[1] + m[8] * adjugate.m[2] + m[12] * adjugate.m[3];
    const float inv = 1.0f / det;
    for (float& v : adjugate.m) {
        v *= inv;
    }
    return adjugate;
}

Mat4 Mat4::InverseRigid() const
{
    Mat4 out = *this;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out.m[4 * c + r] = m[4 * r + c];
        }
    }
    const Vec3 t = GetTranslation();
    const Vec3 rt = TransformVectorTransposed(t);
    out.m[12] = -rt.x;
    out.m[13] = -rt.y;
    out.m[14] = -rt.z;
    return out;
}

void Mat4::Transpose()
{
    *this = Transposed();
}

Mat4 Mat4::Transposed() const
{
    Mat4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out.m[4 * c + r] = m[4 * r + c];
        }
    }
    return out;
}

void Mat4::Negate()
{
    for (float& v : m) {
        v = -v;
    }
}

Mat4 Mat4::operator+(const Mat4& o) const
{
    Mat4 out;
    for (int i = 0; i < 16; ++i) {
        out.m[i] = m[i] + o.m[i];
    }
    return out;
}

Mat4& Mat4::operator+=(const Mat4& o)
{
    for (int i = 0; i < 16; ++i) {
        m[i] += o.m[i];
    }
    return *this;
}

Mat4& Mat4::operator-=(const Mat4& o)
{
    for (int i = 0; i < 16; ++i) {
        m[i] -= o.m[i];
    }
    return *this;
}

float Mat4::Norm1() const
{
    float best = 0.0f;
    for (int c = 0; c < 4; ++c) {
        float sum = 0.0f;
        for (int r = 0; r < 4; ++r) {
            sum += std::fabs(m[4 * c + r]);
        }
        best = std::max(best, sum);
    }
    return best;
}

Mat4 Mat4::FromMat3(const Mat3& a)
{
    Mat4 out;
    out.m[0] = a.m[0];
    out.m[1] = a.m[1];
    out.m[4] = a.m[3];
    out.m[5] = a.m[4];
    out.m[12] = a.m[6];
    out.m[13] = a.m[7];
    return out;
}

Mat3 Mat4::ToMat3() const
{
    Mat3 out;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out.m[3 * c + r] = m[4 * c + r];
        }
    }
    return out;
}

void Mat4::Decompose(Vec3& translation, Vec3& scale, Quaternion& rotation) const
{
    translation = GetTranslation();
    scale = Vec3(Column3(0).Length(), Column3(1).Length(), Column3(2).Length());
    rotation = ToQuaternion();
}

Quaternion Mat4::ToQuaternion() const
{
    Mat3 r;
    for (int c = 0; c < 3; ++c) {
        const Vec3 column = Column3(c);
        r.SetColumn(c, column / column.Length());
    }
    return Quaternion::FromMat3(r);
}

Quaternion Mat4::ToQuaternionUnscaled() const
{
    return Quaternion::FromMat3(ToMat3());
}

void Mat4::SetRotationBetween(const Vec3& a, const Vec3& b)
{
    const Mat3 r = Mat3::RotationBetween(a, b);
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            m[4 * c + row] = r.m[3 * c + row];
        }
    }
}

Mat4 Mat4::Frustum(float l, float r, float b, float t, float n, float f)
{
    Mat4 out = Zero();
    out.m[0] = 2.0f * n / (r - l);
    out.m[8] = (r + l) / (r - l);
    out.m[5] = 2.0f * n / (t - b);
    out.m[9] = (t + b) / (t - b);
    out.m[10] = -(f + n) / (f - n);
    out.m[14] = -2.0f * f * n / (f - n);
    out.m[11] = -1.0f;
    return out;
}

Mat4 Mat4::Perspective(float fovy, float aspect, float n, float f)
{
    const float h = std::tan(fovy * 3.1415927f / 180.0f * 0.5f) * n;
    const float w = h * aspect;
    return Frustum(-w, w, -h, h, n, f);
}

Mat4 Mat4::Ortho(float l, float r, float b, float t, float n, float f)
{
    Mat4 out = Zero();
    out.m[0] = 2.0f / (r - l);
    out.m[12] = -(r + l) / (r - l);
    out.m[5] = 2.0f / (t - b);
    out.m[13] = -(t + b) / (t - b);
    out.m[10] = -2.0f / (f - n);
    out.m[14] = -(f + n) / (f - n);
    out.m[15] = 1.0f;
    return out;
}

Mat4 Mat4::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up)
{
    Vec3 f = eye - target;
    NormalizeVec3(f);
    const Vec3 sRaw = Cross(up, f);
    Vec3 s = sRaw;
    NormalizeVec3(s);
    Vec3 u = Cross(f, sRaw);
    NormalizeVec3(u);
    Mat4 out;
    out.m[0] = s.x;
    out.m[4] = s.y;
    out.m[8] = s.z;
    out.m[1] = u.x;
    out.m[5] = u.y;
    out.m[9] = u.z;
    out.m[2] = f.x;
    out.m[6] = f.y;
    out.m[10] = f.z;
    out.m[12] = -Dot(s, eye);
    out.m[13] = -Dot(u, eye);
    out.m[14] = -Dot(f, eye);
    return out;
}

Mat4 Mat4::FromEyeTargetUp(const Vec3& eye, const Vec3& target, const Vec3& up)
{
    Vec3 z = eye - target;
    NormalizeVec3(z);
    Vec3 upUnit = up;
    NormalizeVec3(upUnit);
    if (std::fabs(Dot(z, upUnit)) > 0.99999f) {
        upUnit = Vec3(0.01f, 1.0f, 0.01f) / std::sqrt(1.0002f);
    }
    Vec3 y = upUnit - z * Dot(z, upUnit);
    NormalizeVec3(y);
    Vec3 x = Cross(y, z);
    NormalizeVec3(x);
    Mat4 out;
    const Vec3 columns[4] = {x, y, z, eye};
    for (int c = 0; c < 4; ++c) {
        out.m[4 * c] = columns[c].x;
        out.m[4 * c + 1] = columns[c].y;
        out.m[4 * c + 2] = columns[c].z;
    }
    return out;
}

Mat4 Mat4::Interpolate(const Mat4& end, double t) const
{
    const Vec3 startScale(Column3(0).Length(), Column3(1).Length(), Column3(2).Length());
    const Vec3 endScale(end.Column3(0).Length(), end.Column3(1).Length(), end.Column3(2).Length());
    const Vec3 startTranslation = GetTranslation();
    const Vec3 endTranslation = end.GetTranslation();
    // Each product is formed in double and rounded to float before the sum.
    auto blend = [t](float a, float b) { return static_cast<float>(a * (1.0 - t)) + static_cast<float>(b * t); };
    const Vec3 scale(blend(startScale.x, endScale.x), blend(startScale.y, endScale.y), blend(startScale.z, endScale.z));
    const Vec3 translation(blend(startTranslation.x, endTranslation.x), blend(startTranslation.y, endTranslation.y),
        blend(startTranslation.z, endTranslation.z));

    const Quaternion a = ToQuaternion();
    Quaternion b = end.ToQuaternion();
    if (Dot(a, b) < 0.0f) {
        b.Negate();
    }
    const double theta = std::acos(std::clamp(static_cast<double>(Dot(a, b)), -1.0, 1.0));
    Quaternion rotation = a;
    if (std::fabs(theta) >= 1e-5) {
        const double s = std::sin(theta);
        const double wa = std::sin((1.0 - t) * theta) / s;
        const double wb = std::sin(t * theta) / s;
        rotation = Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
            static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb));
    }

    Mat4 out;
    const Mat3 r = rotation.ToMat3();
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            out.m[4 * c + row] = r.m[3 * c + row] * scale[c];
        }
    }
    out.m[3] = 0.0f;
    out.m[7] = 0.0f;
    out.m[11] = 0.0f;
    out.m[15] = 1.0f;
    out.SetTranslation(translation);
    return out;
}

Vec3 TransformPointRowMajor3x4(const float* r, const Vec3& p)
{
    return {r[0] * p.x + r[1] * p.y + r[2] * p.z + r[3], r[4] * p.x + r[5] * p.y + r[6] * p.z + r[7],
        r[8] * p.x + r[9] * p.y + r[10] * p.z + r[11]};
}

} // namespace Tessaro
