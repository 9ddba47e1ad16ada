#include "scenegraph/geometry/geometry2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace Tessaro {
namespace {

const std::array<Vec2, 3> kStretchReference = {Vec2{0.0f, 0.0f}, Vec2{2.0f, 0.0f}, Vec2{0.0f, 1.0f}};

TEST(TriangleStretch2DTest, UndeformedAndScaledTriangles)
{
    float along = 0.0f;
    float across = 0.0f;
    ASSERT_TRUE(ComputeTriangleStretch2D(kStretchReference, kStretchReference, Vec2{1.0f, 0.0f}, along, across));
    EXPECT_NEAR(along, 1.0f, 1e-6f);
    EXPECT_NEAR(across, 1.0f, 1e-6f);

    // Stretched by 1.5 along x, squeezed to 0.5 along y, then moved and
    // turned by 90 degrees: rigid motions change nothing.
    const std::array<Vec2, 3> current = {Vec2{5.0f, 5.0f}, Vec2{5.0f, 8.0f}, Vec2{4.5f, 5.0f}};
    ASSERT_TRUE(ComputeTriangleStretch2D(current, kStretchReference, Vec2{1.0f, 0.0f}, along, across));
    EXPECT_NEAR(along, 1.5f, 1e-5f);
    EXPECT_NEAR(across, 0.5f, 1e-5f);
    ASSERT_TRUE(ComputeTriangleStretch2D(current, kStretchReference, Vec2{0.0f, 1.0f}, along, across));
    EXPECT_NEAR(along, 0.5f, 1e-5f);
    EXPECT_NEAR(across, 1.5f, 1e-5f);
}

TEST(TriangleStretch2DTest, ShearAlongTheDiagonal)
{
    // x' = x + y: the diagonal (1, 1)/√2 maps to (2, 1)/√2.
    const std::array<Vec2, 3> current = {Vec2{0.0f, 0.0f}, Vec2{2.0f, 0.0f}, Vec2{1.0f, 1.0f}};
    const float h = std::sqrt(0.5f);
    float along = 0.0f;
    float across = 0.0f;
    ASSERT_TRUE(ComputeTriangleStretch2D(current, kStretchReference, Vec2{h, h}, along, across));
    EXPECT_NEAR(along, std::sqrt(2.5f), 1e-5f);
    // (-1, 1)/√2 maps to (0, 1)/√2.
    EXPECT_NEAR(across, h, 1e-5f);
}

TEST(TriangleStretch2DTest, DegenerateReferenceGivesOne)
{
    const std::array<Vec2, 3> flat = {Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{2.0f, 0.0f}};
    const std::array<Vec2, 3> point = {Vec2{3.0f, 3.0f}, Vec2{3.0f, 3.0f}, Vec2{3.0f, 3.0f}};
    for (const auto& reference : {flat, point}) {
        float along = 0.0f;
        float across = 0.0f;
        EXPECT_FALSE(ComputeTriangleStretch2D(kStretchReference, reference, Vec2{1.0f, 0.0f}, along, across));
        EXPECT_EQ(along, 1.0f);
        EXPECT_EQ(across, 1.0f);
    }
}

} // namespace
} // namespace Tessaro
