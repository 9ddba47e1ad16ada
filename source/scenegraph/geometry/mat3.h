#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

struct Quaternion;
struct SymMat3;

// Determinant of the 3x3 matrix with rows (a, b, c), (d, e, f), (g, h, i).
constexpr float Determinant3x3(float a, float b, float c, float d, float e, float f, float g, float h, float i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// A 3x3 matrix, column-major: element (row r, column c) at index 3c + r.
// As a 2D affine transform the linear part is at 0, 1, 3, 4 and the
// translation at 6 (x) and 7 (y). The nine floats are the stored byte form
// of typed values of kind mat3. A default-made matrix is the identity.
struct Mat3
{
    float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    bool operator==(const Mat3& o) const;
    bool operator!=(const Mat3& o) const { return !(*this == o); }

    static Mat3 Identity() { return Mat3(); }
    static Mat3 Zero();
    float& At(int row, int column) { return m[3 * column + row]; }
    float At(int row, int column) const { return m[3 * column + row]; }
    Vec3 Column(int column) const { return {m[3 * column], m[3 * column + 1], m[3 * column + 2]}; }
    void SetColumn(int column, const Vec3& v);

    // this · arg
    Mat3 Multiply(const Mat3& arg) const;
    // M · v
    Vec3 Transform(const Vec3& v) const;
    // Mᵀ · v
    Vec3 TransformTransposed(const Vec3& v) const;
    // The 2D affine transform of a point: linear part and translation.
    Vec2 TransformPoint(const Vec2& p) const;
    // The 2D linear part only (no translation).
    Vec2 TransformVector(const Vec2& v) const;

    // Expanded along the first row (m0, m3, m6).
    float Determinant() const;
    // Adjugate over the determinant; a singular matrix is not checked.
    Mat3 Inverse() const;
    void Transpose();
    Mat3 Transposed() const;
    void Negate();
    Mat3 operator+(const Mat3& o) const;
    Mat3& operator+=(const Mat3& o);
    // this −= S
    void SubtractSym(const SymMat3& s);
    // Largest absolute row sum.
    float NormInf() const;
    // Largest absolute column sum.
    float Norm1() const;

    // The rotation that maps the unit vector a onto the unit vector b:
    // e·I + [a×b]× + h·vvᵀ. For opposite vectors it is close to −I.
    static Mat3 RotationBetween(const Vec3& a, const Vec3& b);
    // The same rotation built through a quaternion; opposite vectors give
    // diag(1, −1, 1), parallel ones the identity.
    static Mat3 RotationBetweenByQuaternion(const Vec3& a, const Vec3& b);
    // The rotation of a 2D affine matrix: its first two columns taken as 3D
    // axes with (0, 0, 1) as the third, through Mat4::ToQuaternion.
    Quaternion Affine2DToQuaternion() const;
};

// out = a · b; correct when out is a or b.
void MultiplyMat3(Mat3& out, const Mat3& a, const Mat3& b);

static_assert(sizeof(Mat3) == 36, "Mat3 is stored as nine floats");

} // namespace Tessaro
