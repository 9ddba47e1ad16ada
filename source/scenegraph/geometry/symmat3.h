#pragma once

namespace Tessaro {

struct Mat3;

// A symmetric 3x3 matrix kept by its upper triangle: s00, s01, s02, s11,
// s12, s22 in this order. A default-made matrix is the identity.
struct SymMat3
{
    float m[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }

    // Element (row, column) of the full matrix.
    float At(int row, int column) const;
    float Determinant() const;
    // Cofactors over the determinant; a singular matrix is not checked.
    SymMat3 Inverse() const;
    // The same inverse as a full matrix.
    Mat3 InverseToMat3() const;
    Mat3 ToMat3() const;
};

} // namespace Tessaro
