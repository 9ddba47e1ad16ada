#pragma once

#include "scenegraph/geometry/vec2.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tessaro::Test {

inline constexpr float kOutlineNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kOutlinePi = 3.1415927f;

inline void ExpectNearVec2(const Vec2& actual, const Vec2& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "expected (" << expected.x << ", " << expected.y << ")";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "expected (" << expected.x << ", " << expected.y << ")";
}

} // namespace Tessaro::Test
