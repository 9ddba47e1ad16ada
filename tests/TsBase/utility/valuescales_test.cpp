#include "utility/valuescales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tessaro {
namespace {

struct ValueScalesPositionCase
{
    std::int32_t kind;
    float value;
    std::int32_t position;
};

TEST(ValueScalesTest, ValueToSliderPosition)
{
    const ValueScalesPositionCase cases[] = {
        {0, 1000.0f, 0},        {0, 10000.0f, 9},        {0, 100000.0f, 27},   {0, 400000.0f, 57},
        {0, 4000000.0f, 93},    {0, 10000000.0f, 99},    {0, 5.0e7f, 99},      {0, -3.0f, 0},
        {2, 15000.0f, 10},      {3, 1700000.0f, 98},     {3, 1800000.0f, 99},  {3, 0.0f, 0},
        {3, 100.0f, 10},        {4, 20000.0f, 65},       {18, 3000.0f, 48},    {6, 1.5f, 99},
        {6, -0.2f, 0},          {8, 0.5f, 50},           {9, 1.5f, 150},       {15, -0.2f, -20},
        {12, 0.005f, 50},       {12, 0.5f, 99},          {13, 0.00003f, 0},    {13, 0.0009f, 87},
        {13, 0.0021f, 99},      {13, 0.01f, 99},         {14, 30.0f, 0},       {14, 900.0f, 87},
        {14, 1000.0f, 88},      {14, 2100.0f, 99},       {14, 5000.0f, 99},    {16, 100.0f, 70},
        {16, 1499.0f, 99},      {16, 1500.0f, 100},      {16, -1500.0f, -100}, {16, -50.5f, -51},
        {16, 12.7f, 12},        {16, -12.3f, -13},       {16, -100.0f, -70},   {17, 1.0f, 5},
        {19, 123.0f, 0},        {21, 5.0f, 0},           {-1, 5.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueToSliderPosition(c.value, c.kind), c.position) << "kind " << c.kind << " value " << c.value;
    }
}

TEST(ValueScalesTest, SliderPositionToValue)
{
    const ValueScalesPositionCase cases[] = {
        {0, 1000.0f, 0},       {0, 10000.0f, 9},     {0, 15000.0f, 10},     {0, 100000.0f, 27},
        {0, 10000000.0f, 100}, {0, 1000.0f, -4},     {3, 2000000.0f, 99},   {3, 0.0f, 0},
        {3, 1000.0f, 28},      {6, 0.5f, 50},        {9, 1.5f, 150},        {12, 0.005f, 50},
        {14, 900.0f, 87},      {14, 1000.0f, 88},    {14, 30.0f, 0},        {14, 2100.0f, 100},
        {16, 100.0f, 70},      {16, 1500.0f, 100},   {16, -100.0f, -70},    {16, -1500.0f, -100},
        {16, 75.0f, 60},       {17, 1.0f, 5},        {19, 0.0f, 40},        {22, 0.0f, 40},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(SliderPositionToValue(c.position, c.kind), c.value)
            << "kind " << c.kind << " position " << c.position;
    }
    EXPECT_FLOAT_EQ(SliderPositionToValue(0, 13), 0.00003f);
    EXPECT_FLOAT_EQ(SliderPositionToValue(87, 13), 0.0009f);
    EXPECT_FLOAT_EQ(SliderPositionToValue(100, 13), 0.0021f);
}

// Every position of the table-driven kinds comes back to itself.
TEST(ValueScalesTest, PositionsSurviveTheRoundTrip)
{
    for (std::int32_t kind : {0, 1, 2, 3, 4, 5, 6, 12, 14, 18}) {
        for (std::int32_t p = 0; p <= 99; ++p) {
            EXPECT_EQ(ValueToSliderPosition(SliderPositionToValue(p, kind), kind), p) << "kind " << kind;
        }
    }
    for (std::int32_t p = -100; p <= 100; ++p) {
        EXPECT_EQ(ValueToSliderPosition(SliderPositionToValue(p, 16), 16), p);
    }
}

TEST(ValueScalesTest, LinearKindUsesItsRange)
{
    EXPECT_EQ(ValueToSliderPosition(20.0f, SliderScaleKind::kLinear, 10.0f, 20.0f), 99);
    EXPECT_EQ(ValueToSliderPosition(10.0f, SliderScaleKind::kLinear, 10.0f, 20.0f), 0);
    EXPECT_EQ(ValueToSliderPosition(15.0f, SliderScaleKind::kLinear, 10.0f, 20.0f), 49);
    EXPECT_FLOAT_EQ(SliderPositionToValue(99, SliderScaleKind::kLinear, 10.0f, 20.0f), 19.9f);
    EXPECT_FLOAT_EQ(SliderPositionToValue(0, SliderScaleKind::kLinear, 10.0f, 20.0f), 10.0f);
    // An empty range has no scale.
    EXPECT_EQ(ValueToSliderPosition(5.0f, SliderScaleKind::kLinear, 3.0f, 3.0f), 0);
}

// Values from damaged files never make a position through an undefined cast.
TEST(ValueScalesTest, UnusableValuesGiveBoundedPositions)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (std::int32_t kind = 0; kind <= 21; ++kind) {
        EXPECT_EQ(ValueToSliderPosition(nan, kind, 0.0f, 1.0f), 0) << "kind " << kind;
    }
    EXPECT_EQ(ValueToSliderPosition(inf, 9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ValueToSliderPosition(-inf, 17), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ValueToSliderPosition(1.0e30f, 15), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ValueToSliderPosition(inf, 20, 0.0f, 1.0f), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace Tessaro
