#include "api/benefit/physicalproperty.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(PhysicalPropertyRawDataTest, StoredFormAndDefaults)
{
    PhysicalProperty_RawData source;
    source.enFabricBendingType = 2;
    source.fRectangleSampleSizeWidth = 150.0f;
    source.fMassDensity = 0.25f;
    source.fContactDIstanceBias2 = 3.5f;
    source.weftLengths = {1.0f, 2.0f};
    TsMap map;
    source.Save(map);

    // The keys and kinds as files hold them.
    TsMap scalars;
    scalars.Set("fFabricBendingType", source.enFabricBendingType);
    scalars.Set("fRectangleSampleSizeWidth", source.fRectangleSampleSizeWidth);
    scalars.Set("fRectangleSampleSizeHeight", source.fRectangleSampleSizeHeight);
    scalars.Set("fThicknessDensity", source.fThicknessDensity);
    scalars.Set("fMassDensity", source.fMassDensity);
    scalars.Set("fContactDIstanceWeft1", source.fContactDIstanceWeft1);
    scalars.Set("fContactDIstanceWeft2", source.fContactDIstanceWeft2);
    scalars.Set("fContactDIstanceWarp1", source.fContactDIstanceWarp1);
    scalars.Set("fContactDIstanceWarp2", source.fContactDIstanceWarp2);
    scalars.Set("fContactDIstanceBias1", source.fContactDIstanceBias1);
    scalars.Set("fContactDIstanceBias2", source.fContactDIstanceBias2);
    for (const auto& [key, value] : scalars.GetEntries()) {
        ASSERT_TRUE(map.Contains(key)) << key;
        EXPECT_TRUE(map.Value(key) == value) << key;
    }
    EXPECT_EQ(map.Count(), scalars.Count() + 6) << "and the six curve lists";

    PhysicalProperty_RawData loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.enFabricBendingType, 2);
    EXPECT_EQ(loaded.fRectangleSampleSizeWidth, 150.0f);
    EXPECT_EQ(loaded.fContactDIstanceBias2, 3.5f);
    EXPECT_EQ(loaded.weftLengths, source.weftLengths);

    loaded.Reset();
    EXPECT_EQ(loaded.enFabricBendingType, 0);
    EXPECT_EQ(loaded.fRectangleSampleSizeWidth, 200.0f);
    EXPECT_EQ(loaded.fRectangleSampleSizeHeight, 30.0f);
    EXPECT_EQ(loaded.fContactDIstanceBias2, 0.0f);
    EXPECT_EQ(loaded.weftLengths, source.weftLengths) << "the curves stay";
}

} // namespace
} // namespace Tessaro
