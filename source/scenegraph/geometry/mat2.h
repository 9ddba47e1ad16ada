#pragma once

#include "scenegraph/geometry/vec2.h"

namespace Tessaro {

// a·d − b·c
constexpr float Determinant2x2(float a, float b, float c, float d)
{
    return a * d - b * c;
}

// A 2x2 matrix, column-major: element (row r, column c) at index 2c + r.
// A default-made matrix is the identity.
struct Mat2
{
    float m[4] = {1.0f, 0.0f, 0.0f, 1.0f};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    bool operator==(const Mat2& o) const;
    bool operator!=(const Mat2& o) const { return !(*this == o); }

    static Mat2 Identity() { return Mat2(); }
    float& At(int row, int column) { return m[2 * column + row]; }
    float At(int row, int column) const { return m[2 * column + row]; }

    // this · arg
    Mat2 Multiply(const Mat2& arg) const;
    Vec2 Transform(const Vec2& v) const { return {m[0] * v.x + m[2] * v.y, m[1] * v.x + m[3] * v.y}; }
    float Determinant() const { return m[0] * m[3] - m[1] * m[2]; }
    // Adjugate over the determinant; a singular matrix is not checked.
    Mat2 Inverse() const;
};

static_assert(sizeof(Mat2) == 16, "Mat2 is stored as four floats");

} // namespace Tessaro
