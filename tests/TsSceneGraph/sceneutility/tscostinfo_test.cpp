#include "scenegraph/sceneutility/tscostinfo.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(TsCostInfoTest, NewRecordRoundTrips)
{
    TsCostInfo record;
    EXPECT_EQ(record.GetCurrencyCode(), QStringLiteral("USD"));
    EXPECT_EQ(record.GetTotalCost(), 0.0f);
    float quantity = -1.0f;
    EXPECT_FALSE(record.GetUsedQuantity(quantity));
    EXPECT_EQ(quantity, -1.0f);

    TsMap map;
    record.Save(map);
    float stored = 0.0f;
    EXPECT_TRUE(map.GetFloat("fTsCostSingleUnitQuantity", stored));
    EXPECT_EQ(stored, 1.0f);
    TsCostInfo loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetCurrencyUnit(), 148);
    EXPECT_EQ(loaded.GetSingleUnitCost(), 1.0f);
    EXPECT_EQ(loaded.GetQuantityUnit(), TsCostInfo::kNoUnit);
    EXPECT_EQ(loaded.GetStoredSingleUnitQuantity(), 1.0f);
}

TEST(TsCostInfoTest, UnitsAndQuantities)
{
    TsCostInfo inches;
    inches.SetQuantityUnit(TsCostInfo::Inches);
    EXPECT_FLOAT_EQ(inches.GetStoredSingleUnitQuantity(), 914.4f);
    float shown = 0.0f;
    ASSERT_TRUE(inches.GetSingleUnitQuantity(shown));
    EXPECT_NEAR(shown, 36.0f, 1e-4f);

    TsCostInfo each;
    each.SetQuantityUnit(TsCostInfo::Each);
    ASSERT_TRUE(each.GetSingleUnitQuantity(shown));
    EXPECT_EQ(shown, 1.0f);

    TsCostInfo centimetres;
    centimetres.SetQuantityUnit(TsCostInfo::Centimeters);
    ASSERT_TRUE(centimetres.SetUsedQuantity(2.0f, TsCostInfo::Yards));
    EXPECT_EQ(centimetres.GetQuantityUnit(), TsCostInfo::Centimeters);
    EXPECT_NEAR(centimetres.GetStoredUsedQuantity(), 1828.8f, 1e-3f);
    ASSERT_TRUE(centimetres.GetUsedQuantity(shown));
    EXPECT_NEAR(shown, 182.88f, 1e-3f);
    EXPECT_EQ(centimetres.GetQuantityDecimals(), 2);
    EXPECT_EQ(centimetres.GetQuantityUnitAbbreviation(), QStringLiteral("cm"));

    TsCostInfo fabric;
    fabric.SetUsedQuantity(2.0f, TsCostInfo::Yards);
    fabric.SetSingleUnitCost(12.5f);
    EXPECT_EQ(fabric.GetQuantityUnit(), TsCostInfo::Yards);
    EXPECT_NEAR(fabric.GetTotalCost(), 25.0f, 1e-4f);
    fabric.SetQuantityUnit(TsCostInfo::Centimeters);
    EXPECT_NEAR(fabric.GetTotalCost(), 25.0f, 1e-4f);

    fabric.SetSingleUnitCost(-3.0f);
    EXPECT_EQ(fabric.GetSingleUnitCost(), 0.0f);
}

TEST(TsCostInfoTest, Conversions)
{
    float out = -1.0f;
    EXPECT_TRUE(ConvertQuantityUnit(5.0f, out, TsCostInfo::Each, TsCostInfo::Yards));
    EXPECT_EQ(out, 5.0f);
    out = -1.0f;
    EXPECT_FALSE(ConvertQuantityUnit(5.0f, out, TsCostInfo::Yards, TsCostInfo::Each));
    EXPECT_FALSE(ConvertQuantityUnit(5.0f, out, TsCostInfo::kNoUnit, TsCostInfo::Yards));
    EXPECT_FALSE(ConvertQuantityUnit(5.0f, out, TsCostInfo::Yards, TsCostInfo::kNoUnit));
    EXPECT_EQ(out, -1.0f);
    EXPECT_TRUE(ConvertQuantityUnit(1.0f, out, TsCostInfo::Yards, TsCostInfo::Centimeters));
    EXPECT_NEAR(out, 91.44f, 1e-4f);
}

TEST(TsCostInfoTest, CurrencyDecimalsFollowIso4217)
{
    const struct
    {
        const char* code;
        int decimals;
    } cases[] = {{"JPY", 0}, {"USD", 2}, {"EUR", 2}, {"BHD", 3}, {"KWD", 3}, {"TND", 3}, {"CLF", 4}, {"UYW", 4}};
    for (const auto& c : cases) {
        int index = -1;
        for (int i = 0; i < TsCostInfo::kCurrencyCount; ++i) {
            if (TsCostInfo::GetCurrencyCode(i) == QLatin1String(c.code)) {
                index = i;
            }
        }
        ASSERT_GE(index, 0) << c.code;
        EXPECT_EQ(TsCostInfo::GetCurrencyDecimals(index), c.decimals) << c.code;
    }
    EXPECT_EQ(TsCostInfo::GetCurrencyCode(48), QStringLiteral("EUR"));
    EXPECT_EQ(TsCostInfo::GetCurrencyCode(72), QStringLiteral("JPY"));
    EXPECT_EQ(TsCostInfo::GetCurrencyCode(165), QStringLiteral("ZWL"));
}

TEST(TsCostInfoTest, SaveLoadAndWrongTypes)
{
    TsCostInfo yards;
    yards.SetUsedQuantity(3.0f, TsCostInfo::Yards);
    yards.SetCurrencyUnit(48);
    yards.SetSingleUnitCost(4.5f);
    TsMap map;
    yards.Save(map);
    float stored = 0.0f;
    ASSERT_TRUE(map.GetFloat("fTsCostSingleUnitQuantity", stored));
    EXPECT_NEAR(stored, 1.0f, 1e-6f);
    TsCostInfo loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetQuantityUnit(), TsCostInfo::Yards);
    EXPECT_EQ(loaded.GetCurrencyCode(), QStringLiteral("EUR"));
    EXPECT_EQ(loaded.GetSingleUnitCost(), 4.5f);
    EXPECT_NEAR(loaded.GetStoredSingleUnitQuantity(), 914.4f, 1e-3f);
    EXPECT_EQ(loaded.GetStoredUsedQuantity(), 0.0f);

    TsMap wrong;
    wrong.Set("enTsCostCurrencyUnit", TsVariant(2.0f));
    wrong.Set("enTsCostQuantityUnit", TsVariant(2.0f));
    TsCostInfo fallback;
    testing::internal::CaptureStdout();
    fallback.Load(wrong);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Wrong type-conversion : toEnum() "), std::string::npos);
    EXPECT_EQ(fallback.GetCurrencyUnit(), 148);
    EXPECT_EQ(fallback.GetQuantityUnit(), TsCostInfo::kNoUnit);
}

} // namespace
} // namespace Tessaro
