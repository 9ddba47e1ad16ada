#pragma once

#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"

namespace Tessaro {

struct Mat4;

// A real and a dual Quaternion (8 floats, real first). A unit dual
// quaternion (|r| = 1, r·s = 0) is the rotation r followed by the
// translation t with s = 0.5·(t, 0)·r. Avatar joint transforms are blended
// in this form for skinning. A default-made dual quaternion is zero, the
// neutral start of a blend.
struct DualQuaternion
{
    Quaternion real {0.0f, 0.0f, 0.0f, 0.0f};
    Quaternion dual {0.0f, 0.0f, 0.0f, 0.0f};

    DualQuaternion() = default;
    DualQuaternion(const Vec4& realPart, const Vec4& dualPart)
        : real(realPart)
        , dual(dualPart)
    {
    }
    DualQuaternion(float rx, float ry, float rz, float rw, float dx, float dy, float dz, float dw)
        : real(rx, ry, rz, rw)
        , dual(dx, dy, dz, dw)
    {
    }
    // real q, dual 0.5·(t, 0)·q
    DualQuaternion(const Quaternion& rotation, const Vec3& translation);

    static DualQuaternion Identity() { return DualQuaternion(Quaternion(), Vec3()); }
    // Rotation from Mat4::ToQuaternion (normalised when its length is above
    // 0) and translation (m12, m13, m14).
    static DualQuaternion FromMat4(const Mat4& m);
    // The same, also copied to second.
    static DualQuaternion FromMat4(const Mat4& m, DualQuaternion& second);

    bool operator==(const DualQuaternion& o) const { return real == o.real && dual == o.dual; }
    bool operator!=(const DualQuaternion& o) const { return !(*this == o); }
    DualQuaternion& operator+=(const DualQuaternion& o);
    DualQuaternion operator*(float s) const;
    void Scale(float s);
    void Negate();

    // real = a.r·b.r; dual = a.r·b.s + a.s·b.r
    static DualQuaternion Multiply(const DualQuaternion& a, const DualQuaternion& b);
    // Over all eight components.
    static float Dot(const DualQuaternion& a, const DualQuaternion& b);
    // Over the dual parts only.
    static float DotDual(const DualQuaternion& a, const DualQuaternion& b);

    // Both parts conjugated.
    DualQuaternion Conjugated() const;
    void Conjugate() { *this = Conjugated(); }
    // Zero when the real part is zero.
    DualQuaternion Inverse() const;
    void Invert() { *this = Inverse(); }
    // Divides by |r| (no guard) and makes the dual part orthogonal to the
    // real part.
    void Normalize();
    // real unchanged, dual = s − r·((r·s)/(r·r))
    DualQuaternion Orthogonalize() const;
    // Both parts divided by |r|, not orthogonalised.
    DualQuaternion ScaleToUnitReal() const;

    // For a unit dual quaternion.
    Vec3 TransformPoint(const Vec3& p) const;

    // Screw parameters: angle theta, pitch d, unit axis direction l and
    // moment m.
    static DualQuaternion FromScrew(float theta, float d, const Vec3& l, const Vec3& m);
    void ToScrew(float& theta, float& d, Vec3& l, Vec3& m) const;
    // The logarithm, a pure dual quaternion (both w zero).
    DualQuaternion Log() const;
    // The exponential of a pure dual quaternion.
    DualQuaternion Exp() const;
};

// Weighted sum with every input flipped into the hemisphere of the input of
// largest weight (the first of equal weights), normalised.
DualQuaternion BlendDualQuaternionsLinear(const float* weights, const DualQuaternion* values, int count);
// The blend on the logarithm around the current estimate, starting from the
// linear blend; at most 20 rounds, stopping when the step's sum of squares
// is below threshold.
DualQuaternion BlendDualQuaternionsIterative(
    const float* weights, const DualQuaternion* values, int count, float threshold);

} // namespace Tessaro
