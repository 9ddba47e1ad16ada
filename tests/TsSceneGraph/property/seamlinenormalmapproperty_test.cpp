#include "scenegraph/property/seamlinenormalmapproperty.h"

#include "TsSceneGraph/material/materialtestsupport.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/seamlinepairproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using MaterialTest::FilePtr;
using MaterialTest::WriteColourImage;

constexpr const char* kDefaultSeamRelief = "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg";

class SeamlineNormalMapPropertyTest : public MaterialTest::ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        MaterialTest::ProgramFolderFixture::SetUp();
        ASSERT_TRUE(WriteColourImage(m_AppFolder + kDefaultSeamRelief, QColor(128, 128, 255)));
        ASSERT_TRUE(WriteColourImage(m_Work + "quilted.png", QColor(90, 120, 240)));
    }

    static QString ReliefFile(const SeamlineNormalMapProperty& record)
    {
        const auto texture = record.GetNormalMapTexture();
        return texture ? QFileInfo(texture->GetImageFilePath()).fileName() : QString();
    }
};

TEST_F(SeamlineNormalMapPropertyTest, NewRecordShowsTheDefaultRelief)
{
    SeamlineNormalMapProperty record;
    EXPECT_EQ(ReliefFile(record), QStringLiteral("sijub01.jpg"));
    EXPECT_EQ(record.GetIntensity(), 10);
    EXPECT_EQ(record.GetThickness(), 1.5f);
}

TEST_F(SeamlineNormalMapPropertyTest, SavedReliefImageSurvivesTheRoundTrip)
{
    SeamlineNormalMapProperty record;
    record.SetNormalMapTexture(MakeSharedObject<Texture>(m_Work + "quilted.png", QString()));
    record.SetIntensity(-40);
    record.SetThickness(2.5f);
    TsMap map;
    record.Save(map);
    EXPECT_TRUE(map.Contains("mapNormalTextureNew5_2"));

    SeamlineNormalMapProperty loaded;
    loaded.Load(map, m_Work);
    EXPECT_EQ(ReliefFile(loaded), QStringLiteral("quilted.png"));
    EXPECT_EQ(loaded.GetIntensity(), -40);
    EXPECT_EQ(loaded.GetThickness(), 2.5f);
}

TEST_F(SeamlineNormalMapPropertyTest, OlderRecordsAndImagelessTexturesFallBackToTheDefault)
{
    SeamlineNormalMapProperty record;
    record.SetNormalMapTexture(MakeSharedObject<Texture>(m_Work + "quilted.png", QString()));
    TsMap written;
    record.Save(written);

    // An older file: the same record without the relief texture's key.
    TsMap older;
    for (const auto& [key, value] : written) {
        if (key != "mapNormalTextureNew5_2") {
            older.Set(key, value);
        }
    }
    SeamlineNormalMapProperty fromOlder;
    fromOlder.Load(older, m_Work);
    EXPECT_EQ(ReliefFile(fromOlder), QStringLiteral("sijub01.jpg"));

    TsMap imageless = older;
    TsMap textureMap;
    MakeSharedObject<Texture>()->Save(textureMap);
    imageless.Set("mapNormalTextureNew5_2", TsVariant(textureMap));
    SeamlineNormalMapProperty fromImageless;
    fromImageless.Load(imageless, m_Work);
    EXPECT_EQ(ReliefFile(fromImageless), QStringLiteral("sijub01.jpg"));
}

TEST_F(SeamlineNormalMapPropertyTest, CopySharesTheReliefTexture)
{
    SeamlineNormalMapProperty source;
    source.SetNormalMapTexture(MakeSharedObject<Texture>(m_Work + "quilted.png", QString()));
    source.SetThickness(3.0f);
    SeamlineNormalMapProperty target;
    target.CopyFrom(&source);
    EXPECT_EQ(target.GetNormalMapTexture(), source.GetNormalMapTexture());
    EXPECT_EQ(target.GetThickness(), 3.0f);

    source.RemoveNormalMap();
    target.CopyFrom(&source);
    EXPECT_FALSE(target.GetNormalMapTexture());
    target.CopyFrom(nullptr);
    EXPECT_EQ(target.GetThickness(), 3.0f);
}

TEST(SeamLinePairPropertyTest, MapRoundTripAndWrongKindEnumeration)
{
    SeamLinePairProperty property;
    property.SetShow(false);
    property.SetSeamOn3D(1);
    property.SetUseSubLayer(true);
    property.SetSubLayerFace(false);
    property.SetRestSineAngle(-0.5f);
    property.SetBKScale(2.0f);
    property.SetTopStitchStyleDirectionType(2);
    property.SetOffsetOnBoundary(true);
    property.SetAddedByUser(false);
    TsMap map;
    property.Save(map);
    SeamLinePairProperty loaded;
    loaded.Load(map);
    EXPECT_FALSE(loaded.IsShow());
    EXPECT_EQ(loaded.GetSeamOn3D(), 1);
    EXPECT_TRUE(loaded.IsUseSubLayer());
    EXPECT_FALSE(loaded.GetSubLayerFace());
    EXPECT_EQ(loaded.GetRestSineAngle(), -0.5f);
    EXPECT_EQ(loaded.GetBKScale(), 2.0f);
    EXPECT_EQ(loaded.GetTopStitchStyleDirectionType(), 2);
    EXPECT_TRUE(loaded.IsOffsetOnBoundary());
    EXPECT_FALSE(loaded.IsAddedByUser());

    TsMap wrongKind;
    wrongKind.Set("enSeamOn3D", TsVariant(2.0f));
    SeamLinePairProperty kept;
    kept.Load(wrongKind);
    EXPECT_EQ(kept.GetSeamOn3D(), 3);
}

TEST(SeamLinePairPropertyTest, StreamFormKeepsSubLayerFlagsAndRefusesShortRecords)
{
    SeamLinePairProperty written;
    written.SetShowSeam(true);
    written.SetSeamOn3D(0);
    written.SetActive(false);
    written.SetBKScale(0.5f);
    written.SetRestSineAngle(0.25f);
    written.SetTopStitchStyleDirectionType(1);
    written.SetOffsetOnBoundary(true);
    FilePtr stream(std::tmpfile());
    ASSERT_TRUE(written.SaveBinary(stream.get()));
    EXPECT_EQ(MaterialTest::StreamLength(stream.get()), 22L);

    SeamLinePairProperty loaded;
    loaded.SetUseSubLayer(true);
    loaded.SetSubLayerDirection(false);
    ASSERT_TRUE(loaded.LoadBinary(stream.get()));
    EXPECT_TRUE(loaded.IsShowSeam());
    EXPECT_EQ(loaded.GetSeamOn3D(), 0);
    EXPECT_FALSE(loaded.IsActive());
    EXPECT_EQ(loaded.GetBKScale(), 0.5f);
    EXPECT_EQ(loaded.GetRestSineAngle(), 0.25f);
    EXPECT_EQ(loaded.GetTopStitchStyleDirectionType(), 1);
    EXPECT_TRUE(loaded.IsOffsetOnBoundary());
    EXPECT_TRUE(loaded.IsUseSubLayer());
    EXPECT_FALSE(loaded.GetSubLayerDirection());

    FilePtr part = MaterialTest::Truncated(stream.get(), 21);
    SeamLinePairProperty refused;
    EXPECT_FALSE(refused.LoadBinary(part.get()));
    EXPECT_EQ(refused.GetSeamOn3D(), 3) << "nothing changes on a short record";
}

} // namespace
} // namespace Tessaro
