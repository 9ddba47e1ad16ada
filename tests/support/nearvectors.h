#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro::Test {

inline constexpr float kNearTolerance = 1e-5f;

// Component-wise comparison within tolerance; a failure shows both vectors.
inline ::testing::AssertionResult Near(const Vec2& got, const Vec2& want, float tolerance = kNearTolerance)
{
    if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x << ", " << want.y
                                         << ")";
}

inline ::testing::AssertionResult Near(const Vec3& got, const Vec3& want, float tolerance = kNearTolerance)
{
    if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance
        && std::abs(got.z - want.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                         << ", " << want.y << ", " << want.z << ")";
}

inline void ExpectNear(const Vec2& actual, const Vec2& expected, float tolerance = kNearTolerance)
{
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kNearTolerance)
{
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

} // namespace Tessaro::Test
