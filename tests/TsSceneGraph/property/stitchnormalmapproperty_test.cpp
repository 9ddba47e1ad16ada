#include "scenegraph/property/stitchnormalmapproperty.h"

#include "TsSceneGraph/material/materialtestsupport.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"
#include "scenegraph/cloth/stitch/stitchproperty.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/stringfileio.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using MaterialTest::FilePtr;
using MaterialTest::WriteColourImage;

constexpr const char* kDefaultStitchRelief = "Preset/Sewing/Stitch_NormalMap/Default_normal.jpg";

class StitchNormalMapPropertyTest : public MaterialTest::ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        MaterialTest::ProgramFolderFixture::SetUp();
        ASSERT_TRUE(WriteColourImage(m_AppFolder + kDefaultStitchRelief, QColor(128, 128, 255)));
        ASSERT_TRUE(WriteColourImage(m_Work + "custom.png", QColor(100, 140, 250)));
    }

    bool ShowsFile(const StitchNormalMapProperty& record, const QString& name) const
    {
        const auto texture = record.GetNormalMapTexture();
        return texture && texture->GetImageFilePath().endsWith(name);
    }
};

TEST_F(StitchNormalMapPropertyTest, NewRecordShowsTheDefaultRelief)
{
    auto record = MakeSharedObject<StitchNormalMapProperty>();
    EXPECT_EQ(record->GetElementType(), StitchNormalMapProperty::kElementType);
    EXPECT_EQ(record->GetIntensity(), 10);
    EXPECT_EQ(record->GetHeight(), 3.0f);
    ASSERT_TRUE(record->GetMaterial());
    EXPECT_TRUE(ShowsFile(*record, QStringLiteral("Default_normal.jpg")));
    EXPECT_EQ(record->GetNormalMapTexture()->GetType(), Texture::TypeNormal);
    EXPECT_FALSE(record->GetMaterial()->GetMainTexture());
}

TEST_F(StitchNormalMapPropertyTest, MapRoundTripKeepsTheChosenRelief)
{
    auto record = MakeSharedObject<StitchNormalMapProperty>();
    record->SetNormalMapTexture(MakeSharedObject<Texture>(m_Work + "custom.png", QString()));
    record->SetIntensity(-35);
    record->SetHeight(1.25f);
    TsMap map;
    record->Save(map);

    auto loaded = MakeSharedObject<StitchNormalMapProperty>();
    loaded->Load(map, m_Work);
    EXPECT_EQ(loaded->GetIntensity(), -35);
    EXPECT_EQ(loaded->GetHeight(), 1.25f);
    EXPECT_TRUE(ShowsFile(*loaded, QStringLiteral("custom.png")));
    EXPECT_TRUE(loaded->IsEqual(record));
}

TEST_F(StitchNormalMapPropertyTest, MainTextureImageIsMovedIntoTheReliefSlot)
{
    auto material = Material::CreateShared();
    material->SetTexture(MakeSharedObject<Texture>(m_Work + "custom.png", QString()));
    TsMap materialMap;
    material->Save(materialMap);
    TsMap map;
    map.Set("iStitchNormalMapMaterial", TsVariant(std::int32_t(1)));
    map.Set("mapStitchNormalMapMaterial", TsVariant(materialMap));

    auto record = MakeSharedObject<StitchNormalMapProperty>();
    record->Load(map, m_Work);
    EXPECT_FALSE(record->GetMaterial()->GetMainTexture());
    EXPECT_TRUE(ShowsFile(*record, QStringLiteral("custom.png")));
}

TEST_F(StitchNormalMapPropertyTest, RecordWithoutMaterialKeepsTheLoadersMaterial)
{
    auto empty = MakeSharedObject<StitchNormalMapProperty>();
    empty->CopyFrom(nullptr);
    EXPECT_FALSE(empty->GetMaterial()) << "copying from nothing resets";
    TsMap map;
    empty->Save(map);
    std::int32_t flag = -1;
    EXPECT_TRUE(map.GetInt("iStitchNormalMapMaterial", flag));
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(map.Contains("mapStitchNormalMapMaterial"));

    auto record = MakeSharedObject<StitchNormalMapProperty>();
    const auto material = record->GetMaterial();
    record->Load(map, m_Work);
    EXPECT_EQ(record->GetMaterial(), material);
    EXPECT_TRUE(ShowsFile(*record, QStringLiteral("Default_normal.jpg")));
}

TEST_F(StitchNormalMapPropertyTest, CopyDuplicatesTheReliefAndComparesByFile)
{
    auto source = MakeSharedObject<StitchNormalMapProperty>();
    source->SetNormalMapTexture(MakeSharedObject<Texture>(m_Work + "custom.png", QString()));
    source->SetIntensity(55);
    auto copy = MakeSharedObject<StitchNormalMapProperty>(source);
    EXPECT_EQ(copy->GetIntensity(), 55);
    ASSERT_TRUE(copy->GetNormalMapTexture());
    EXPECT_NE(copy->GetNormalMapTexture(), source->GetNormalMapTexture());
    EXPECT_TRUE(copy->IsEqual(source));
    copy->SetHeight(9.0f);
    EXPECT_FALSE(copy->IsEqual(source));

    std::set<QString> files;
    source->CollectFiles(files);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.begin()->endsWith(QStringLiteral("custom.png")));
}

TEST_F(StitchNormalMapPropertyTest, OwnerValuesAreForwarded)
{
    auto stitch = MakeSharedObject<StitchProperty>();
    stitch->SetStitchDistanceRaw(4.5f);
    stitch->SetOffsetRaw(2.0f);
    stitch->SetRenderSide(2);
    stitch->SetThicknessRaw(0.75f);
    auto record = MakeSharedObject<StitchNormalMapProperty>(std::weak_ptr<StitchProperty>(stitch));
    EXPECT_EQ(record->GetOwner(), stitch);
    EXPECT_EQ(record->GetOwnerStitchDistance(), 4.5f);
    EXPECT_EQ(record->GetOwnerOffset(), 2.0f);
    EXPECT_EQ(record->GetOwnerRenderType(), 2);
    EXPECT_EQ(record->GetOwnerLineCount(), stitch->GetNumberOfLines());
    EXPECT_EQ(record->GetOwnerDistanceStep(), static_cast<float>(stitch->GetStitchDistanceIndex()));
    EXPECT_EQ(record->GetOwnerBandValue(), 0.75f);
    EXPECT_EQ(record->GetOwnerBandValueInt(), 0);

    // Without its stitch the record answers the defaults; the program goes on.
    stitch.reset();
    Tessaro::Test::FatalReportCapture reports;
    EXPECT_EQ(record->GetOwnerStitchDistance(), 0.0f);
    EXPECT_EQ(reports.Count(), 0u);
}

// The record inside older stitch streams, with a material holding one
// main-texture image.
void WriteLegacyRecord(std::FILE* file, const QString& imagePath)
{
    using namespace LegacyStream;
    WriteQStringToFile(file, QStringLiteral("Stitch normal"));
    WriteU32(file, static_cast<std::uint32_t>(-20));
    WriteF32(file, 2.5f);
    WriteU32(file, 1);
    for (int i = 0; i < 32; ++i) {
        WriteF32(file, 0.5f);
    }
    WriteF32(file, 10.0f);
    for (std::uint32_t v : {0u, 770u, 771u}) {
        WriteU32(file, v);
    }
    for (int i = 0; i < 4; ++i) {
        WriteF32(file, 0.0f);
    }
    WriteU32(file, 0);
    for (int i = 0; i < 3; ++i) {
        WriteF32(file, 1.0f);
    }
    for (int i = 0; i < 3; ++i) {
        WriteU32(file, 0);
    }
    WriteU32(file, 1);
    WriteQStringToFile(file, imagePath);
    for (std::uint32_t v : {0u, 10497u, 10497u, 9987u, 9729u}) {
        WriteU32(file, v);
    }
    for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f}) {
        WriteF32(file, v);
    }
    WriteF32(file, 0.0f);
    for (int i = 0; i < 3; ++i) {
        WriteU32(file, 0);
    }
    WriteF32(file, 2.0f);
}

TEST_F(StitchNormalMapPropertyTest, LegacyStreamIsReadAndDamageIsRefused)
{
    FilePtr stream(std::tmpfile());
    ASSERT_TRUE(stream);
    WriteLegacyRecord(stream.get(), QStringLiteral("D:\\stitches\\custom.png"));
    const long length = MaterialTest::StreamLength(stream.get());

    auto record = MakeSharedObject<StitchNormalMapProperty>();
    ASSERT_TRUE(record->LoadBinary(stream.get(), m_Work, 300));
    EXPECT_EQ(record->GetIntensity(), -20);
    EXPECT_EQ(record->GetHeight(), 2.5f);
    EXPECT_TRUE(ShowsFile(*record, QStringLiteral("custom.png")));
    EXPECT_FALSE(record->GetMaterial()->GetMainTexture());

    for (const long cut : {2L, 12L, 20L, length / 2, length - 1}) {
        FilePtr part = MaterialTest::Truncated(stream.get(), cut);
        auto refused = MakeSharedObject<StitchNormalMapProperty>();
        EXPECT_FALSE(refused->LoadBinary(part.get(), m_Work, 300)) << "cut at " << cut;
    }

    // A name length far beyond the stream is refused without a huge allocation.
    FilePtr hostile(std::tmpfile());
    LegacyStream::WriteU32(hostile.get(), 0xFFFFFFF0u);
    std::rewind(hostile.get());
    EXPECT_FALSE(MakeSharedObject<StitchNormalMapProperty>()->LoadBinary(hostile.get(), m_Work, 300));

    // Before version 268 the stream holds no record.
    std::rewind(stream.get());
    auto older = MakeSharedObject<StitchNormalMapProperty>();
    EXPECT_TRUE(older->LoadBinary(stream.get(), m_Work, 267));
    EXPECT_EQ(std::ftell(stream.get()), 0L);
    EXPECT_EQ(older->GetIntensity(), 10);
}

} // namespace
} // namespace Tessaro
