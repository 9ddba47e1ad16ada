#include "utility/valuehelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

TEST(ValueHelpersTest, MeasureKindOfMode)
{
    const int expected[][2] = {{3, 1}, {4, 1}, {5, 0}, {6, 0}, {7, 3}, {8, 2}, {2, 4}, {0, 4}, {9, 4}, {-1, 4}};
    for (const auto& row : expected) {
        EXPECT_EQ(GetMeasureKindOfMode(row[0]), row[1]) << "mode " << row[0];
    }
}

TEST(ValueHelpersTest, PickAxisComponent)
{
    const float v[3] = {1.0f, 2.0f, 3.0f};
    EXPECT_FLOAT_EQ(PickAxisComponent(0, v, false), 1.0f);
    EXPECT_FLOAT_EQ(PickAxisComponent(1, v, true), -2.0f);
    EXPECT_FLOAT_EQ(PickAxisComponent(2, v, false), 3.0f);
    const float zero[3] = {0.0f, -4.0f, 0.0f};
    const float flipped = PickAxisComponent(0, zero, true);
    EXPECT_EQ(flipped, 0.0f);
    EXPECT_TRUE(std::signbit(flipped));
    EXPECT_FLOAT_EQ(PickAxisComponent(1, zero, true), 4.0f);
}

TEST(ValueHelpersTest, RemoveAllSpaces)
{
    EXPECT_EQ(RemoveAllSpaces("  Mesa   Intel(R)  UHD "), QStringLiteral("MesaIntel(R)UHD"));
    EXPECT_EQ(RemoveAllSpaces("4.6 (Core\tProfile) "), QStringLiteral("4.6(Core\tProfile)"));
    EXPECT_EQ(RemoveAllSpaces(" \t\n"), QString());
    EXPECT_EQ(RemoveAllSpaces(nullptr), QString());
}

} // namespace
} // namespace Tessaro
