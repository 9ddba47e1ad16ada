#include "TsSceneGraph/stitch/legacystitchrecord.h"

#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/cloth/stitch/stitchproperty.h"
#include "scenegraph/library.h"
#include "scenegraph/property/stitchnormalmapproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace Tessaro {
namespace {

class StitchPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetApplicationDirPathOverride(m_dir.filePath(QStringLiteral("app")) + QLatin1Char('/'));
        Library::GetInstance()->SetDisplayUnit(4);
    }
    void TearDown() override { SetApplicationDirPathOverride(QString()); }

    static std::shared_ptr<SewingStyleStitchProperty> NewStitch()
    {
        return MakeSharedObject<SewingStyleStitchProperty>();
    }

    QTemporaryDir m_dir;
};

TEST_F(StitchPropertyTest, NewStitchHasItsDefaultsAndElementIdentity)
{
    auto stitch = NewStitch();
    EXPECT_EQ(stitch->GetElementType(), 28);
    EXPECT_EQ(stitch->GetQStringName(), QStringLiteral("Stitch_%1").arg(stitch->GetID()));
    EXPECT_EQ(stitch->GetSTPName(), QStringLiteral("None"));
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 5.0f);
    EXPECT_FLOAT_EQ(stitch->GetStitchDistanceRaw(), 6.35f);
    EXPECT_EQ(stitch->GetStitchDistanceIndex(), 5);
    EXPECT_EQ(stitch->GetStitchDataWord(9), 6);
    EXPECT_EQ(stitch->GetNumberOfLines(), 0);
    EXPECT_FLOAT_EQ(stitch->GetStitchDistanceTabRaw(), 1.5875f);
    EXPECT_EQ(stitch->GetRenderSide(), 1);
    EXPECT_FALSE(stitch->IsEnabled());
    EXPECT_TRUE(stitch->GetMaterial() != nullptr);
    EXPECT_EQ(stitch->GetMaterial2DCount(), 1u);
    EXPECT_EQ(stitch->GetMaterialOfColorway(1), nullptr);
    EXPECT_EQ(stitch->GetSharedPointer().get(), stitch.get());
}

TEST_F(StitchPropertyTest, PresetIndexSettersUseTheirTables)
{
    struct Row
    {
        int index;
        float distance;
        int storedIndex;
    };
    // Index 0 keeps the value; indices pick the table entry before them.
    const Row distanceRows[] = {{1, 0.0f, 2}, {2, 0.79375f, 3}, {12, 25.4f, 13}, {13, 0.0f, 14}};
    for (const Row& row : distanceRows) {
        auto stitch = NewStitch();
        stitch->SetStitchDistanceTabIndex(row.index);
        EXPECT_FLOAT_EQ(stitch->GetStitchDistanceTabRaw(), row.distance) << row.index;
        EXPECT_EQ(stitch->GetStitchDistanceTabIndexRaw(), row.storedIndex) << row.index;
        EXPECT_EQ(stitch->GetStitchDistanceTabIndex(), row.index) << row.index;
    }
    auto stitch = NewStitch();
    stitch->SetStitchDistanceTabRaw(7.0f);
    stitch->SetStitchDistanceTabIndex(0);
    EXPECT_FLOAT_EQ(stitch->GetStitchDistanceTabRaw(), 7.0f);
    EXPECT_EQ(stitch->GetStitchDistanceTabIndex(), 0);

    const std::pair<int, float> offsetRows[] = {{1, 0.0f}, {2, 1.5875f}, {11, 25.4f}, {12, 0.0f}};
    for (const auto& [index, offset] : offsetRows) {
        auto s = NewStitch();
        s->SetOffsetIndex(index);
        EXPECT_FLOAT_EQ(s->GetOffsetRaw(), offset) << index;
        EXPECT_EQ(s->GetOffsetIndex(), index);
    }
    auto kept = NewStitch();
    kept->SetOffsetIndex(0);
    EXPECT_FLOAT_EQ(kept->GetOffsetRaw(), 5.0f);
}

TEST_F(StitchPropertyTest, LineCountAndPeriodRules)
{
    auto stitch = NewStitch();
    stitch->SetNumberOfLines(0);
    EXPECT_EQ(stitch->GetStitchDataWord(8), StitchProperty::kNoLines);
    EXPECT_EQ(stitch->GetNumberOfLines(), 0);
    stitch->SetNumberOfLines(1);
    EXPECT_EQ(stitch->GetNumberOfLines(), 1);
    stitch->SetNumberOfLines(-1);
    EXPECT_EQ(stitch->GetNumberOfLines(), 1);
    stitch->SetNumberOfLines(3);
    EXPECT_EQ(stitch->GetNumberOfLines(), 3);

    stitch->SetStitchSpaceRaw(0.02f);
    stitch->SetStitchLengthRaw(0.05f);
    EXPECT_FLOAT_EQ(stitch->GetStitchSpaceRaw(), 0.0f);
    EXPECT_FLOAT_EQ(stitch->GetPeriod(), 0.05f);

    stitch->SetStitchTypeName(QStringLiteral("Zigzag"));
    stitch->SetThicknessRaw(0.3f);
    stitch->SetThreadThickness(0.8f);
    EXPECT_FLOAT_EQ(stitch->GetThicknessRaw(), 0.3f);
    EXPECT_FLOAT_EQ(stitch->GetThreadThicknessRaw(), 0.8f);
}

TEST_F(StitchPropertyTest, DisplayUnitOffsetsConvert)
{
    Library::GetInstance()->SetDisplayUnit(3);
    auto stitch = NewStitch();
    stitch->SetOffset(1.5f);
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 15.0f);
    stitch->SetOffsetRaw(-4.0f);
    EXPECT_FLOAT_EQ(stitch->GetOffset(), -0.4f);
    EXPECT_FLOAT_EQ(stitch->GetOffsetClamped(), 0.0f);
    Library::GetInstance()->SetDisplayUnit(4);
}

TEST_F(StitchPropertyTest, SaveAndLoadGiveBackEveryField)
{
    auto source = NewStitch();
    source->SetStitchTypeName(QStringLiteral("Pick Stitch"));
    source->SetSTPName(QStringLiteral("Custom"));
    source->SetOffsetRaw(2.5f);
    source->SetThicknessRaw(0.4f);
    source->SetStitchLengthRaw(4.0f);
    source->SetStitchSpaceRaw(1.5f);
    source->SetThreadThicknessUnit(3);
    source->SetCurved(true);
    source->SetRenderSide(2);
    source->SetPuckeringShown(true);
    source->SetNumberOfLines(2);
    source->SetStitchDistanceIndex(8);
    source->SetStitchDistanceTabIndex(5);
    source->SetSPIIndex(12);
    source->SetEnabled(true);
    source->SetNormalMapEnabled(true);
    ASSERT_TRUE(source->HasNormalMapProperty());
    source->GetNormalMapProperty()->SetIntensity(7);

    TsMap map;
    source->Save(map, true);
    std::vector<char> block;
    ASSERT_TRUE(map.GetByteArray("baStitch_data", block));
    EXPECT_EQ(block.size(), 72u);
    std::int32_t version = 0;
    EXPECT_TRUE(map.GetInt("iStitchDataVersion", version));
    EXPECT_EQ(version, 100);

    auto loaded = NewStitch();
    loaded->Load(map, QString(), 1000);
    EXPECT_EQ(loaded->GetStitchTypeName(), QStringLiteral("Pick Stitch"));
    EXPECT_EQ(loaded->GetSTPName(), QStringLiteral("Custom"));
    EXPECT_FLOAT_EQ(loaded->GetOffsetRaw(), 2.5f);
    EXPECT_FLOAT_EQ(loaded->GetThicknessRaw(), 0.4f);
    EXPECT_FLOAT_EQ(loaded->GetStitchLength(), 4.0f);
    EXPECT_FLOAT_EQ(loaded->GetStitchSpaceRaw(), 1.5f);
    EXPECT_FLOAT_EQ(loaded->GetPeriod(), 5.5f);
    EXPECT_EQ(loaded->GetThreadThicknessUnit(), 3);
    EXPECT_TRUE(loaded->IsCurved());
    EXPECT_EQ(loaded->GetRenderSide(), 2);
    EXPECT_TRUE(loaded->IsPuckeringShown());
    EXPECT_EQ(loaded->GetNumberOfLines(), 2);
    EXPECT_EQ(loaded->GetStitchDistanceIndex(), 8);
    EXPECT_FLOAT_EQ(loaded->GetStitchDistanceRaw(), 12.7f);
    EXPECT_EQ(loaded->GetStitchDistanceTabIndex(), 5);
    EXPECT_FLOAT_EQ(loaded->GetStitchDistanceTabRaw(), source->GetStitchDistanceTabRaw());
    EXPECT_EQ(loaded->GetSPIIndex(), 12);
    EXPECT_TRUE(loaded->IsEnabled());
    ASSERT_TRUE(loaded->HasNormalMapProperty());
    EXPECT_EQ(loaded->GetNormalMapProperty()->GetIntensity(), 7);
    EXPECT_EQ(loaded->GetNormalMapProperty()->GetOwner().get(), loaded.get());
    EXPECT_TRUE(loaded->IsEqual(source));
}

TEST_F(StitchPropertyTest, OlderMapsKeepWhatTheyDoNotHold)
{
    struct Row
    {
        std::int32_t oldIndex;
        int expectedRaw;
    };
    for (const Row& row : {Row{3, 4}, Row{1, 1}, Row{0, 0}}) {
        TsMap map;
        map.Set("iStitchDistanceTabIndex", row.oldIndex);
        auto stitch = NewStitch();
        stitch->Load(map, QString(), 0);
        EXPECT_EQ(stitch->GetStitchDistanceTabIndexRaw(), row.expectedRaw) << row.oldIndex;
        // The distance pair is reset before it is read.
        EXPECT_FLOAT_EQ(stitch->GetStitchDistanceTabRaw(), 0.0f);
    }

    // A short stitch data block replaces only the words it holds.
    std::vector<char> shortBlock(40, 0);
    shortBlock[0] = 7;
    shortBlock[36] = 9;
    TsMap map;
    map.Set("baStitch_data", TsVariant(shortBlock));
    auto stitch = NewStitch();
    stitch->SetPickIntervalIndex(3);
    stitch->SetNumberOfLines(4);
    const std::int32_t word10 = stitch->GetStitchDataWord(10);
    stitch->Load(map, QString(), 0);
    EXPECT_EQ(stitch->GetStitchDataWord(0), 7);
    EXPECT_EQ(stitch->GetStitchDataWord(9), 9);
    EXPECT_EQ(stitch->GetStitchDataWord(8), 0);
    EXPECT_EQ(stitch->GetStitchDataWord(10), word10);
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 5.0f);

    // "iNormalMap" 0 leaves an attached map alone.
    auto withMap = NewStitch();
    withMap->SetNormalMapEnabled(true);
    TsMap noMap;
    noMap.Set("iNormalMap", std::int32_t(0));
    withMap->Load(noMap, QString(), 0);
    EXPECT_TRUE(withMap->HasNormalMapProperty());
}

TEST_F(StitchPropertyTest, CopyingAndComparing)
{
    auto a = NewStitch();
    auto b = NewStitch();
    a->SetSTPName(QStringLiteral("Basic"));
    b->SetSTPName(QStringLiteral("Default"));
    EXPECT_TRUE(a->IsEqual(b));
    b->SetSTPName(QStringLiteral("Zigzag"));
    EXPECT_FALSE(a->IsEqual(b));

    b->SetOffsetRaw(9.0f);
    b->SetEnabled(true);
    b->SetNumberOfLines(3);
    b->SetStitchDistanceTabRaw(2.0f);
    b->SetNormalMapEnabled(true);
    a->AssignCopy(b);
    EXPECT_TRUE(a->IsEqual(b));
    EXPECT_FLOAT_EQ(a->GetOffsetRaw(), 9.0f);
    EXPECT_EQ(a->GetNumberOfLines(), 3);
    ASSERT_TRUE(a->HasNormalMapProperty());
    EXPECT_NE(a->GetNormalMapProperty(), b->GetNormalMapProperty());
    EXPECT_EQ(a->GetNormalMapProperty()->GetOwner().get(), a.get());

    // Texture paths compare by file name.
    a->SetTexturePath(QStringLiteral("/one/Basic.png"));
    b->SetTexturePath(QStringLiteral("/two/Basic.png"));
    EXPECT_TRUE(a->IsEqual(b));
    b->SetTexturePath(QStringLiteral("/two/Other.png"));
    EXPECT_FALSE(a->IsEqual(b));

    // Assigning a stitch to itself changes nothing.
    const auto material = a->GetMaterial();
    a->AssignCopy(a);
    EXPECT_EQ(a->GetMaterial(), material);

    a->ResetMaterials();
    EXPECT_EQ(a->GetMaterial2DCount(), 1u);
    EXPECT_NE(a->GetMaterial(), material);
}

TEST_F(StitchPropertyTest, TextureBaseNamesDropThicknessTags)
{
    EXPECT_EQ(StitchProperty::GetStitchTextureBaseName(QStringLiteral("/a/Overlock_thick.png")), QStringLiteral("Overlock"));
    EXPECT_EQ(StitchProperty::GetStitchTextureBaseName(QStringLiteral("/a/a_L_S_T_thin.png")), QStringLiteral("a"));
    EXPECT_EQ(StitchProperty::GetStitchTextureBaseName(QStringLiteral("Basic.png")), QStringLiteral("Basic"));
}

TEST_F(StitchPropertyTest, LegacyRecordOfVersion220)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    StitchTest::WriteLegacyStitch220(file, QStringLiteral("Basic"), 2.0f, true);
    std::rewind(file);
    auto stitch = NewStitch();
    ASSERT_TRUE(stitch->LoadBinary(file, QString(), 220));
    EXPECT_EQ(stitch->GetStitchTypeName(), QStringLiteral("Basic"));
    EXPECT_EQ(stitch->GetSTPName(), QStringLiteral("Basic"));
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 2.0f);
    EXPECT_FLOAT_EQ(stitch->GetThicknessRaw(), 0.3f);
    EXPECT_FLOAT_EQ(stitch->GetPeriod(), 4.0f);
    EXPECT_EQ(stitch->GetRenderSide(), 0);
    // Version 220 holds no stitch distance and no enable flag.
    EXPECT_TRUE(stitch->IsPuckeringShown());
    EXPECT_FLOAT_EQ(stitch->GetStitchDistanceRaw(), 6.35f);
    EXPECT_TRUE(stitch->IsEnabled());
    // Records up to version 230 had one line and no distance preset.
    EXPECT_EQ(stitch->GetStitchDataWord(8), 1);
    EXPECT_EQ(stitch->GetStitchDataWord(9), 0);
    EXPECT_EQ(stitch->GetStitchDataWord(6), 4);
    EXPECT_FLOAT_EQ(stitch->GetStitchDistanceTabRaw(), 0.0f);
    std::fclose(file);
}

TEST_F(StitchPropertyTest, DamagedLegacyRecordStopsWithoutHarm)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // A type name that claims more bytes than the stream holds.
    const unsigned char bytes[] = {0xff, 0xff, 0xff, 0x7f, 'a', 'b'};
    std::fwrite(bytes, 1, sizeof(bytes), file);
    std::rewind(file);
    auto stitch = NewStitch();
    EXPECT_FALSE(stitch->LoadBinary(file, QString(), 300));
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 5.0f);
    std::fclose(file);
}

} // namespace
} // namespace Tessaro
