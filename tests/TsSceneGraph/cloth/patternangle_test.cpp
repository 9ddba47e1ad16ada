#include "scenegraph/cloth/pattern/pattern.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tessaro {
namespace {

TEST(PatternAngleTest, AngleBetweenDirections)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float a;
        float b;
        float expected;
    } cases[] = {
        {10.0f, 350.0f, 20.0f},
        {350.0f, 10.0f, 20.0f},
        {0.0f, 180.0f, 180.0f},
        {270.0f, 90.0f, 180.0f},
        {45.0f, 45.0f, 0.0f},
        {-30.0f, 30.0f, 60.0f},
        {-390.0f, 10.0f, 40.0f},
        {100.0f, 30.0f, 70.0f},
        {30.0f, 100.0f, 70.0f},
        {nan, 10.0f, 0.0f},
        {10.0f, -inf, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Pattern::AngleBetweenDirections(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
    }
    // A huge negative angle ends instead of adding 360 forever.
    const float huge = Pattern::AngleBetweenDirections(-1e30f, 0.0f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LE(huge, 180.0f);
}

} // namespace
} // namespace Tessaro
