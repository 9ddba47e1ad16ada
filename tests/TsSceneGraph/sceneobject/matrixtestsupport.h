#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro::Test {

// Small matrices that the transform-node tests build their trees from.
inline Mat4 Translation(float x, float y, float z)
{
    Mat4 m;
    m.SetTranslation(Vec3(x, y, z));
    return m;
}

inline Mat4 RotationZ(float degrees)
{
    const float theta = degrees * 3.1415927f / 180.0f;
    Mat4 m;
    m.At(0, 0) = std::cos(theta);
    m.At(0, 1) = -std::sin(theta);
    m.At(1, 0) = std::sin(theta);
    m.At(1, 1) = std::cos(theta);
    return m;
}

// Compares element by element and names the first elements that differ.
inline void ExpectMatrixNear(const Mat4& expected, const Mat4& actual, float tolerance)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(expected.m[i], actual.m[i], tolerance) << "element " << i;
    }
}

} // namespace Tessaro::Test
