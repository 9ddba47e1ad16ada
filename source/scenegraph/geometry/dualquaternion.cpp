#include "scenegraph/geometry/dualquaternion.h"

#include "scenegraph/geometry/mat4.h"

#include <cmath>

namespace Tessaro {

namespace {

Quaternion PureQuaternion(const Vec3& v)
{
    return {v.x, v.y, v.z, 0.0f};
}

Quaternion Divide(const Quaternion& q, float divisor)
{
    return {q.x / divisor, q.y / divisor, q.z / divisor, q.w / divisor};
}

int PivotIndex(const float* weights, int count)
{
    int pivot = 0;
    for (int i = 1; i < count; ++i) {
        if (weights[i] > weights[pivot]) {
            pivot = i;
        }
    }
    return pivot;
}

} // namespace

DualQuaternion::DualQuaternion(const Quaternion& rotation, const Vec3& translation)
    : real(rotation)
    , dual(Quaternion::Multiply(PureQuaternion(translation), rotation) * 0.5f)
{
}

DualQuaternion DualQuaternion::FromMat4(const Mat4& m)
{
    Quaternion rotation = m.ToQuaternion();
    if (rotation.Length() > 0.0f) {
        rotation.Normalize();
    }
    return DualQuaternion(rotation, m.GetTranslation());
}

DualQuaternion DualQuaternion::FromMat4(const Mat4& m, DualQuaternion& second)
{
    second = FromMat4(m);
    return second;
}

DualQuaternion& DualQuaternion::operator+=(const DualQuaternion& o)
{
    real += o.real;
    dual += o.dual;
    return *this;
}

DualQuaternion DualQuaternion::operator*(float s) const
{
    DualQuaternion out = *this;
    out.Scale(s);
    return out;
}

void DualQuaternion::Scale(float s)
{
    real *= s;
    dual *= s;
}

void DualQuaternion::Negate()
{
    real.Negate();
    dual.Negate();
}

DualQuaternion DualQuaternion::Multiply(const DualQuaternion& a, const DualQuaternion& b)
{
    DualQuaternion out;
    out.real = Quaternion::Multiply(a.real, b.real);
    out.dual = Quaternion::Multiply(a.real, b.dual) + Quaternion::Multiply(a.dual, b.real);
    return out;
}

float DualQuaternion::Dot(const DualQuaternion& a, const DualQuaternion& b)
{
    return Tessaro::Dot(a.real, b.real) + Tessaro::Dot(a.dual, b.dual);
}

float DualQuaternion::DotDual(const DualQuaternion& a, const DualQuaternion& b)
{
    return Tessaro::Dot(a.dual, b.dual);
}

DualQuaternion DualQuaternion::Conjugated() const
{
    DualQuaternion out;
    out.real = real.Conjugate();
    out.dual = dual.Conjugate();
    return out;
}

DualQuaternion DualQuaternion::Inverse() const
{
    const float e = Tessaro::Dot(real, real);
    if (!(e > 0.0f)) {
        return DualQuaternion();
    }
    const Quaternion realConjugate = real.Conjugate();
    DualQuaternion out;
    out.real = Divide(realConjugate, e);
    out.dual = Divide(dual.Conjugate(), e) - realConjugate * (2.0f * Tessaro::Dot(real, dual) / (e * e));
    return out;
}

void DualQuaternion::Normalize()
{
    const float n = real.Length();
    real = Divide(real, n);
    dual = Divide(dual, n);
    dual -= real * (Tessaro::Dot(real, dual) / Tessaro::Dot(real, real));
}

DualQuaternion DualQuaternion::Orthogonalize() const
{
    DualQuaternion out = *this;
    out.dual = dual - real * (Tessaro::Dot(real, dual) / Tessaro::Dot(real, real));
    return out;
}

DualQuaternion DualQuaternion::ScaleToUnitReal() const
{
    return *this * (1.0f / real.Length());
}

Vec3 DualQuaternion::TransformPoint(const Vec3& p) const
{
    const Vec3 r = real.VectorPart();
    const Vec3 s = dual.VectorPart();
    return p + Cross(r, Cross(r, p) + p * real.w) * 2.0f + (s * real.w - r * dual.w + Cross(r, s)) * 2.0f;
}

DualQuaternion DualQuaternion::FromScrew(float theta, float d, const Vec3& l, const Vec3& m)
{
    const float sine = std::sin(theta * 0.5f);
    const float cosine = std::cos(theta * 0.5f);
    DualQuaternion out;
    out.real = Quaternion(l.x * sine, l.y * sine, l.z * sine, cosine);
    const Vec3 dualVector = m * sine + l * (d * 0.5f * cosine);
    out.dual = Quaternion(dualVector.x, dualVector.y, dualVector.z, -(d * 0.5f) * sine);
    return out;
}

void DualQuaternion::ToScrew(float& theta, float& d, Vec3& l, Vec3& m) const
{
    if (std::fabs(real.w) < 0.999999f) {
        theta = 2.0f * std::acos(real.w);
        const float q = real.x * real.x + real.y * real.y + real.z * real.z;
        if (static_cast<double>(q) < 1e-6) {
            l = Vec3();
            d = 0.0f;
            m = Vec3();
            return;
        }
        const float k = 1.0f / std::sqrt(q);
        l = real.VectorPart() * k;
        d = -2.0f * dual.w * k;
        const float h = d * real.w * 0.5f;
        m = (dual.VectorPart() - l * h) * k;
        return;
    }
    theta = 0.0f;
    l = dual.VectorPart();
    if (static_cast<double>(Tessaro::Dot(l, l)) > 1e-6) {
        d = 2.0f * l.Length();
        NormalizeVec3(l);
    } else {
        d = 0.0f;
    }
    m = Vec3();
}

DualQuaternion DualQuaternion::Log() const
{
    float theta = 0.0f;
    float d = 0.0f;
    Vec3 l;
    Vec3 m;
    ToScrew(theta, d, l, m);
    DualQuaternion out;
    const Vec3 realVector = l * (theta * 0.5f);
    const Vec3 dualVector = m * (theta * 0.5f) + l * (d * 0.5f);
    out.real = PureQuaternion(realVector);
    out.dual = PureQuaternion(dualVector);
    return out;
}

DualQuaternion DualQuaternion::Exp() const
{
    const Vec3 omega = real.VectorPart();
    const Vec3 v = dual.VectorPart();
    const float theta = omega.Length();
    DualQuaternion out;
    if (static_cast<double>(theta) < 1e-5) {
        out.real = Quaternion();
        out.dual = dual;
        return out;
    }
    const Vec3 n = omega / theta;
    const float sine = std::sin(theta);
    const float cosine = std::cos(theta);
    out.real = Quaternion(n.x * sine, n.y * sine, n.z * sine, cosine);
    const float l = Tessaro::Dot(n, v);
    const Vec3 dualVector = (v - n * l) * (sine / theta) + n * (l * cosine);
    out.dual = Quaternion(dualVector.x, dualVector.y, dualVector.z, -l * sine);
    return out;
}

DualQuaternion BlendDualQuaternionsLinear(const float* weights, const DualQuaternion* values, int count)
{
    DualQuaternion sum;
    if (count < 1) {
        return sum;
    }
    const int pivot = PivotIndex(weights, count);
    for (int i = 0; i < count; ++i) {
        DualQuaternion term = values[i] * weights[i];
        if (Dot(values[i].real, values[pivot].real) < 0.0f) {
            term.Negate();
        }
        sum += term;
    }
    sum.Normalize();
    return sum;
}

DualQuaternion BlendDualQuaternionsIterative(
    const float* weights, const DualQuaternion* values, int count, float threshold)
{
    DualQuaternion b = BlendDualQuaternionsLinear(weights, values, count);
    if (count < 1) {
        return b;
    }
    const int pivot = PivotIndex(weights, count);
    for (int round = 0; round < 20; ++round) {
        const DualQuaternion inverse = b.Inverse();
        DualQuaternion logSum;
        for (int i = 0; i < count; ++i) {
            DualQuaternion x = values[i];
            if (Dot(x.real, values[pivot].real) < 0.0f) {
                x.Negate();
            }
            logSum += DualQuaternion::Multiply(inverse, x).Log() * weights[i];
        }
        b = DualQuaternion::Multiply(b, logSum.Exp());
        if (DualQuaternion::Dot(logSum, logSum) < threshold) {
            return b;
        }
    }
    b.Normalize();
    return b;
}

} // namespace Tessaro
