#include "scenegraph/geometry/mat2.h"

namespace Tessaro {

bool Mat2::operator==(const Mat2& o) const
{
    for (int i = 0; i < 4; ++i) {
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

Mat2 Mat2::Multiply(const Mat2& arg) const
{
    Mat2 out;
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            out.m[2 * c + r] = m[r] * arg.m[2 * c] + m[2 + r] * arg.m[2 * c + 1];
        }
    }
    return out;
}

Mat2 Mat2::Inverse() const
{
    const float det = Determinant();
    Mat2 out;
    out.m[0] = m[3] / det;
    out.m[1] = -m[1] / det;
    out.m[2] = -m[2] / det;
    out.m[3] = m[0] / det;
    return out;
}

} // namespace Tessaro
