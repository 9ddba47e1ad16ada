#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"

namespace Tessaro {

// A 4x4 matrix, column-major: element (row r, column c) at index 4c + r;
// translation at 12, 13, 14. Points are columns multiplied on the right, so
// parent · child concatenates transforms. The sixteen floats are the stored
// byte form of typed values of kind mat4. A default-made matrix is the
// identity.
struct Mat4
{
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    static Mat4 Identity() { return Mat4(); }
    static Mat4 Zero();
    float& At(int row, int column) { return m[4 * column + row]; }
    float At(int row, int column) const { return m[4 * column + row]; }
    Vec3 Column3(int column) const { return {m[4 * column], m[4 * column + 1], m[4 * column + 2]}; }

    // this · arg
    Mat4 Multiply(const Mat4& arg) const;
    // M · (p, 1), w dropped
    Vec3 TransformPoint(const Vec3& p) const;
    // upper 3x3 · v
    Vec3 TransformVector(const Vec3& v) const;
    Vec4 TransformVec4(const Vec4& v) const;
    // M · (p, 1) divided by w, or by 1 when |w| < 1e-5
    Vec3 TransformPointProjective(const Vec3& p) const;
    // v · M
    Vec4 TransformVec4Transposed(const Vec4& v) const;
    // upper 3x3 of Mᵀ · v (the inverse rotation of an orthonormal matrix)
    Vec3 TransformVectorTransposed(const Vec3& v) const;
    // The transposed form of TransformPointProjective.
    Vec3 TransformPointProjectiveTransposed(const Vec3& p) const;

    // General inverse by cofactors; a singular matrix is not checked.
    Mat4 Inverse() const;
    // Upper 3x3 transposed, translation −Rᵀ·t; elements 3, 7, 11, 15 kept.
    Mat4 InverseRigid() const;
    void Transpose();
    Mat4 Transposed() const;
    void Negate();
    Mat4 operator+(const Mat4& o) const;
    Mat4& operator+=(const Mat4& o);
    Mat4& operator-=(const Mat4& o);
    // Largest absolute column sum.
    float Norm1() const;

    // From a 2D affine Mat3: columns (m0, m1, 0, 0), (m3, m4, 0, 0),
    // (0, 0, 1, 0), (m6, m7, 0, 1).
    static Mat4 FromMat3(const Mat3& affine2D);
    // The upper-left 3x3 block.
    Mat3 ToMat3() const;
    Vec3 GetTranslation() const { return {m[12], m[13], m[14]}; }
    void SetTranslation(const Vec3& t)
    {
        m[12] = t.x;
        m[13] = t.y;
        m[14] = t.z;
    }
    Vec3 GetDiagonal() const { return {m[0], m[5], m[10]}; }
    // Writes s to m0, m5, m10 and leaves every other element.
    void SetScale(const Vec3& s)
    {
        m[0] = s.x;
        m[5] = s.y;
        m[10] = s.z;
    }
    // Translation, column lengths as scale and ToQuaternion as rotation.
    void Decompose(Vec3& translation, Vec3& scale, Quaternion& rotation) const;
    // The rotation of the first three columns, each divided by its length
    // (no guard against a zero column).
    Quaternion ToQuaternion() const;
    // The same without dividing the columns.
    Quaternion ToQuaternionUnscaled() const;
    // Writes Mat3::RotationBetween(a, b) into the upper-left 3x3.
    void SetRotationBetween(const Vec3& a, const Vec3& b);

    static Mat4 Frustum(float l, float r, float b, float t, float n, float f);
    // fovy in degrees
    static Mat4 Perspective(float fovy, float aspect, float n, float f);
    static Mat4 Ortho(float l, float r, float b, float t, float n, float f);
    // The world-to-camera matrix.
    static Mat4 LookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    // The camera-to-world frame; an up vector parallel to the viewing
    // direction is replaced by (0.01, 1, 0.01) normalised.
    static Mat4 FromEyeTargetUp(const Vec3& eye, const Vec3& target, const Vec3& up);

    // Blends this (t = 0) with end (t = 1): scale and translation linearly,
    // rotation by spherical interpolation along the shorter arc.
    Mat4 Interpolate(const Mat4& end, double t) const;
};

// The affine transform of p by a row-major 3x4 matrix r (12 floats).
Vec3 TransformPointRowMajor3x4(const float* r, const Vec3& p);

static_assert(sizeof(Mat4) == 64, "Mat4 is stored as sixteen floats");

} // namespace Tessaro
