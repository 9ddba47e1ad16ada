#include "scenegraph/geometry/symmat3.h"

#include "scenegraph/geometry/mat3.h"

namespace Tessaro {

namespace {
constexpr int kIndex[3][3] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 5}};
} // namespace

float SymMat3::At(int row, int column) const
{
    return m[kIndex[row][column]];
}

float SymMat3::Determinant() const
{
    const float s00 = m[0], s01 = m[1], s02 = m[2], s11 = m[3], s12 = m[4], s22 = m[5];
    return s00 * (s11 * s22 - s12 * s12) - s01 * (s01 * s22 - s12 * s02) + s02 * (s01 * s12 - s11 * s02);
}

SymMat3 SymMat3::Inverse() const
{
    const float s00 = m[0], s01 = m[1], s02 = m[2], s11 = m[3], s12 = m[4], s22 = m[5];
    const float det = Determinant();
    SymMat3 out;
    out.m[0] = (s11 * s22 - s12 * s12) / det;
    out.m[1] = (s02 * s12 - s01 * s22) / det;
    out.m[2] = (s01 * s12 - s02 * s11) / det;
    out.m[3] = (s00 * s22 - s02 * s02) / det;
    out.m[4] = (s01 * s02 - s00 * s12) / det;
    out.m[5] = (s00 * s11 - s01 * s01) / det;
    return out;
}

Mat3 SymMat3::InverseToMat3() const
{
    return Inverse().ToMat3();
}

Mat3 SymMat3::ToMat3() const
{
    Mat3 out;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out.m[3 * c + r] = At(r, c);
        }
    }
    return out;
}

} // namespace Tessaro
