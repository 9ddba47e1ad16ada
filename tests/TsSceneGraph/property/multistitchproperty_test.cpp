#include "TsSceneGraph/property/puckeringtestsupport.h"
#include "TsSceneGraph/stitch/legacystitchrecord.h"

#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

using PuckeringTest::WriteImage;

class MultiStitchPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_app = m_dir.filePath(QStringLiteral("app")) + QLatin1Char('/');
        SetApplicationDirPathOverride(m_app);
        Library::GetInstance()->SetDisplayUnit(4);
        Library::GetInstance()->SetShowDialogs(false);
        Library::GetInstance()->ClearMultiStitchPresets();
    }
    void TearDown() override
    {
        Library::GetInstance()->ClearMultiStitchPresets();
        SetApplicationDirPathOverride(QString());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A white thread texture and a coloured thread material on the stitch.
    void GiveTexture(SewingStyleStitchProperty& stitch, const Vec3& rgb)
    {
        const QString image = Path(QStringLiteral("thread.png"));
        if (!QFileInfo::exists(image)) {
            ASSERT_TRUE(WriteImage(image, 8, 8, Qt::white));
        }
        auto texture = MakeSharedObject<Texture>(image, QString());
        ASSERT_TRUE(texture->GetImage() != nullptr);
        texture->SetType(0);
        stitch.GetMaterial()->SetTexture(texture);
        stitch.GetMaterial()->SetBaseColorRGB(rgb);
    }

    QTemporaryDir m_dir;
    QString m_app;
};

std::vector<float> Offsets(const MultiStitchProperty& record)
{
    std::vector<float> offsets;
    for (const auto& stitch : record.GetStitches()) {
        offsets.push_back(stitch->GetOffsetRaw());
    }
    return offsets;
}

TEST_F(MultiStitchPropertyTest, NewRecordHasFiveDefaultLines)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    EXPECT_EQ(record->GetElementType(), 43);
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("None"));
    ASSERT_EQ(record->GetStitchCount(), 5);
    ASSERT_EQ(record->GetPuckerings().size(), 5u);
    for (const auto& puckering : record->GetPuckerings()) {
        EXPECT_EQ(puckering->GetElementType(), 45);
    }
    EXPECT_TRUE(record->GetStitch(0)->IsEnabled());
    EXPECT_EQ(record->GetActiveStitchCount(), 1);
    EXPECT_EQ(record->GetStitch(5), nullptr);
}

// Older maps hold absolute offsets; loading turns them into distances.
TEST_F(MultiStitchPropertyTest, LegacyMapLoadsSortedWithDistances)
{
    TsVariantList stitches;
    const std::pair<float, bool> lineSlots[] = {{3.0f, true}, {7.0f, false}, {1.0f, true}, {2.0f, true}, {0.5f, false}};
    for (const auto& [offset, enabled] : lineSlots) {
        auto stitch = MakeSharedObject<SewingStyleStitchProperty>();
        stitch->SetOffsetRaw(offset);
        stitch->SetEnabled(enabled);
        TsMap record;
        stitch->Save(record, true);
        stitches.Append(TsVariant(record));
    }
    TsMap map;
    map.SetQString("qsMultiStitchPresetName", QStringLiteral("Old"));
    map.Set("listStitch", TsVariant(stitches));

    auto record = MakeSharedObject<MultiStitchProperty>();
    record->Load(map, QString(), 0);
    ASSERT_EQ(record->GetStitchCount(), 5);
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("Old"));
    EXPECT_FLOAT_EQ(record->GetAdditionalOffset(), 1.0f);
    EXPECT_EQ(record->GetActiveStitchCount(), 3);
    const float expectedOffsets[] = {1.0f, 2.0f, 3.0f};
    const float expectedDistances[] = {0.0f, 1.0f, 1.0f};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(record->GetStitch(slot)->IsEnabled()) << slot;
        EXPECT_FLOAT_EQ(record->GetStitch(slot)->GetOffsetRaw(), expectedOffsets[slot]) << slot;
        EXPECT_FLOAT_EQ(record->GetStitch(slot)->GetStitchDistanceTabRaw(), expectedDistances[slot]) << slot;
    }
    EXPECT_FALSE(record->GetStitch(3)->IsEnabled());
    EXPECT_FALSE(record->GetStitch(4)->IsEnabled());
    EXPECT_FLOAT_EQ(record->GetStitch(3)->GetStitchDistanceTabRaw(), 0.0f);
    // No puckerings stored: five default records.
    EXPECT_EQ(record->GetPuckerings().size(), 5u);
}

TEST_F(MultiStitchPropertyTest, OffsetIndexOfOlderDataVersions)
{
    struct Row
    {
        std::int32_t stored;
        int expected;
    };
    for (const Row& row : {Row{3, 4}, Row{1, 1}}) {
        TsMap map;
        map.Set("bUseStitchDistance", true);
        map.Set("iStitchDataVersion", std::int32_t(0));
        map.Set("iStitchOffsetIndex", row.stored);
        map.Set("fAddtionalOffset", 2.0f);
        auto stitch = MakeSharedObject<SewingStyleStitchProperty>();
        stitch->SetOffsetRaw(0.0f);
        TsMap stitchMap;
        stitch->Save(stitchMap, true);
        TsVariantList list;
        list.Append(TsVariant(stitchMap));
        map.Set("listStitch", TsVariant(list));

        auto record = MakeSharedObject<MultiStitchProperty>();
        record->Load(map, QString(), 0);
        EXPECT_EQ(record->GetOffsetIndex(), row.expected) << row.stored;
        // A first line at 0 keeps the stored additional offset.
        EXPECT_FLOAT_EQ(record->GetAdditionalOffset(), 2.0f);
    }
}

TEST_F(MultiStitchPropertyTest, ApplyOffsetsFollowsEnabledDistances)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    for (int slot = 0; slot < 5; ++slot) {
        record->GetStitch(slot)->SetStitchDistanceTabRaw(slot == 0 ? 0.0f : 1.0f);
        record->GetStitch(slot)->SetEnabled(slot <= 2);
    }
    record->ApplyOffsets(2.0f);
    EXPECT_EQ(Offsets(*record), (std::vector<float>{2.0f, 3.0f, 4.0f, 4.0f, 4.0f}));
}

TEST_F(MultiStitchPropertyTest, ActiveCountIsClampedAndEnablesSlots)
{
    struct Row
    {
        int requested;
        int stored;
        int enabled;
    };
    for (const Row& row : {Row{7, 5, 5}, Row{-2, 1, 1}, Row{0, 0, 1}, Row{3, 3, 3}}) {
        auto record = MakeSharedObject<MultiStitchProperty>();
        record->GetStitch(0)->SetOffsetRaw(4.0f);
        record->SetActiveStitchCount(row.requested);
        EXPECT_EQ(record->GetActiveStitchCount(), row.stored) << row.requested;
        EXPECT_EQ(record->CountEnabledStitches(), row.enabled) << row.requested;
        EXPECT_TRUE(record->GetStitch(0)->IsEnabled());
    }
    // A newly enabled slot copies slot 0 and gets a 1/32 inch distance when
    // it has none.
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->GetStitch(0)->SetStitchLengthRaw(4.5f);
    record->GetStitch(0)->SetStitchDistanceTabRaw(0.0f);
    record->SetActiveStitchCount(2);
    EXPECT_FLOAT_EQ(record->GetStitch(1)->GetStitchLength(), 4.5f);
    EXPECT_FLOAT_EQ(record->GetStitch(1)->GetStitchDistanceTabRaw(), 0.79375f);
}

TEST_F(MultiStitchPropertyTest, SaveWritesItsKeysAndLoadsBack)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->SetPresetName(QStringLiteral("Wide"));
    record->SetActiveStitchCount(3);
    record->GetStitch(1)->SetStitchDistanceTabRaw(1.5f);
    record->GetStitch(2)->SetStitchDistanceTabRaw(2.0f);
    record->SetAdditionalOffset(2.5f);
    record->SetOffsetIndex(6);
    record->ApplyOffsets();

    TsMap map;
    record->Save(map, 1);
    std::int32_t value = -1;
    EXPECT_TRUE(map.GetInt("iStitchDataVersion", value));
    EXPECT_EQ(value, 100);
    EXPECT_TRUE(map.GetInt("iStitchOffsetIndex", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map.Contains("fAddtionalOffset"));
    TsVariantList stitches;
    ASSERT_TRUE(map.GetList("listStitch", stitches));
    ASSERT_EQ(stitches.Count(), 5u);
    // Stitch offsets are stored relative to the first line.
    TsMap first;
    ASSERT_TRUE(stitches[0].toMap(first));
    float offset = -1.0f;
    EXPECT_TRUE(first.GetFloat("fOffset", offset));
    EXPECT_FLOAT_EQ(offset, 0.0f);
    // ...while the record keeps its own.
    EXPECT_FLOAT_EQ(record->GetStitch(0)->GetOffsetRaw(), 2.5f);

    auto loaded = MakeSharedObject<MultiStitchProperty>();
    loaded->Load(map, QString(), 1);
    EXPECT_EQ(loaded->GetPresetName(), QStringLiteral("Wide"));
    EXPECT_EQ(loaded->GetActiveStitchCount(), 3);
    EXPECT_FLOAT_EQ(loaded->GetAdditionalOffset(), 2.5f);
    EXPECT_EQ(loaded->GetOffsetIndex(), 6);
    EXPECT_EQ(Offsets(*loaded), (std::vector<float>{2.5f, 4.0f, 6.0f, 6.0f, 6.0f}));
}

TEST_F(MultiStitchPropertyTest, CopyAndEquals)
{
    auto a = MakeSharedObject<MultiStitchProperty>();
    auto b = MakeSharedObject<MultiStitchProperty>();
    b->SetActiveStitchCount(2);
    b->SetAdditionalOffset(3.0f);
    b->GetStitch(1)->SetThicknessRaw(0.7f);
    EXPECT_FALSE(a->Equals(b));
    a->CopyFrom(b);
    EXPECT_TRUE(a->Equals(b));
    EXPECT_FLOAT_EQ(a->GetStitch(1)->GetThicknessRaw(), 0.7f);
    EXPECT_NE(a->GetStitch(1), b->GetStitch(1));

    // A record loaded with fewer lines copies only what fits, and survives.
    TsMap shortMap;
    TsVariantList one;
    TsMap stitchMap;
    b->GetStitch(0)->SetOffsetRaw(0.0f);
    b->GetStitch(0)->Save(stitchMap, true);
    one.Append(TsVariant(stitchMap));
    shortMap.Set("listStitch", TsVariant(one));
    shortMap.Set("fAddtionalOffset", 9.0f);
    shortMap.Set("bUseStitchDistance", true);
    auto shortRecord = MakeSharedObject<MultiStitchProperty>();
    shortRecord->Load(shortMap, QString(), 1);
    ASSERT_EQ(shortRecord->GetStitchCount(), 1);
    a->CopyFrom(shortRecord);
    EXPECT_EQ(a->GetStitchCount(), 5);
    EXPECT_FLOAT_EQ(a->GetAdditionalOffset(), 9.0f);
    EXPECT_FLOAT_EQ(a->GetStitch(1)->GetThicknessRaw(), 0.7f);
}

TEST_F(MultiStitchPropertyTest, FrontAndBackFollowRenderSide)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->GetStitch(0)->SetRenderSide(0);
    record->GetStitch(1)->SetRenderSide(1);
    record->GetStitch(2)->SetRenderSide(2);
    EXPECT_TRUE(record->IsShownOnFront(0));
    EXPECT_TRUE(record->IsShownOnBack(0));
    EXPECT_TRUE(record->IsShownOnFront(1));
    EXPECT_FALSE(record->IsShownOnBack(1));
    EXPECT_FALSE(record->IsShownOnFront(2));
    EXPECT_TRUE(record->IsShownOnBack(2));
    EXPECT_FALSE(record->IsShownOnFront(5));
    EXPECT_FALSE(record->IsShownOnBack(-1));
}

// Rows of the preview that hold any visible pixel.
std::vector<int> PaintedRows(const QImage& image)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(MultiStitchPropertyTest, PreviewScalesWithItsSize)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    auto stitch = record->GetStitch(0);
    GiveTexture(*stitch, Vec3{1.0f, 0.0f, 0.0f});
    stitch->SetRenderSide(0);
    stitch->SetNumberOfLines(2);
    stitch->SetThicknessRaw(2.0f);
    stitch->SetStitchDistanceRaw(6.35f);
    record->SetAdditionalOffset(1.25f);

    // 36 x 36: k = 1, 3 pixels per millimetre; two bands 6 pixels high.
    record->RenderPreview(36, 36, MultiStitchProperty::PreviewFront);
    QImage small = record->GetPreview();
    ASSERT_EQ(small.size(), QSize(36, 36));
    std::vector<int> rows = PaintedRows(small);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[6] - rows[0], 19); // trunc(6.35 x 3)
    const QRgb pixel = small.pixel(5, rows[0]);
    EXPECT_EQ(qRed(pixel), 255);
    EXPECT_EQ(qGreen(pixel), 0);
    EXPECT_EQ(qBlue(pixel), 0);

    // 500 x 500: k = 13, 39 pixels per millimetre.
    record->RenderPreview(500, 500, MultiStitchProperty::PreviewFront);
    rows = PaintedRows(record->GetPreview());
    ASSERT_EQ(rows.size(), 156u);
    EXPECT_EQ(rows[78] - rows[0], 247); // trunc(6.35 x 39)

    // The offsets are restored after drawing.
    EXPECT_FLOAT_EQ(stitch->GetOffsetRaw(), 1.25f);

    // A back-only line is left out of the front preview.
    stitch->SetRenderSide(2);
    record->RenderPreview(36, 36, MultiStitchProperty::PreviewFront);
    EXPECT_TRUE(PaintedRows(record->GetPreview()).empty());
    record->RenderPreview(36, 36, MultiStitchProperty::PreviewBack);
    EXPECT_EQ(PaintedRows(record->GetPreview()).size(), 12u);
}

TEST_F(MultiStitchPropertyTest, PreviewOfOneLineIsCentredAndGapsStayClear)
{
    auto record = MakeSharedObject<MultiStitchProperty>();
    auto stitch = record->GetStitch(0);
    GiveTexture(*stitch, Vec3{1.0f, 1.0f, 1.0f});
    stitch->SetNumberOfLines(1);
    stitch->SetThicknessRaw(2.0f);
    stitch->SetStitchLengthRaw(2.0f);
    stitch->SetStitchSpaceRaw(1.0f);
    for (float offset : {0.0f, 20.0f}) {
        record->SetAdditionalOffset(offset);
        record->RenderPreview(36, 36, MultiStitchProperty::PreviewFront);
        const std::vector<int> rows = PaintedRows(record->GetPreview());
        ASSERT_EQ(rows.size(), 6u) << offset;
        EXPECT_NEAR((rows.front() + rows.back()) / 2.0, 17.5, 1.0) << offset;
        // Tiles of 6 pixels, then a 3-pixel transparent gap.
        const QImage preview = record->GetPreview();
        EXPECT_NE(qAlpha(preview.pixel(5, rows[0])), 0);
        EXPECT_EQ(qAlpha(preview.pixel(6, rows[0])), 0);
        EXPECT_EQ(qAlpha(preview.pixel(8, rows[0])), 0);
        EXPECT_NE(qAlpha(preview.pixel(9, rows[0])), 0);
    }
}

TEST_F(MultiStitchPropertyTest, LegacyStreamConvertsOffsetsToDistances)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteQStringToFile(file, QString()));
    ASSERT_TRUE(LegacyStream::WriteU32(file, 2));
    StitchTest::WriteLegacyStitch220(file, QStringLiteral("Basic"), 3.0f, true);
    StitchTest::WriteLegacyStitch220(file, QStringLiteral("Basic"), 1.0f, true);
    ASSERT_TRUE(LegacyStream::WriteU32(file, 0));
    std::rewind(file);

    auto record = MakeSharedObject<MultiStitchProperty>();
    ASSERT_TRUE(record->LoadBinary(file, QString(), 220));
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("None"));
    ASSERT_EQ(record->GetStitchCount(), 2);
    EXPECT_EQ(record->GetActiveStitchCount(), 2);
    EXPECT_FLOAT_EQ(record->GetStitch(0)->GetOffsetRaw(), 1.0f);
    EXPECT_FLOAT_EQ(record->GetStitch(1)->GetOffsetRaw(), 3.0f);
    EXPECT_FLOAT_EQ(record->GetStitch(1)->GetStitchDistanceTabRaw(), 2.0f);
    EXPECT_FLOAT_EQ(record->GetAdditionalOffset(), 0.0f);
    EXPECT_EQ(record->GetPuckerings().size(), 5u);
    std::fclose(file);
}

TEST_F(MultiStitchPropertyTest, DamagedLegacyRecordIsBounded)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteQStringToFile(file, QStringLiteral("Broken")));
    ASSERT_TRUE(LegacyStream::WriteU32(file, 0xfffffff0u));
    std::rewind(file);
    auto record = MakeSharedObject<MultiStitchProperty>();
    EXPECT_FALSE(record->LoadBinary(file, QString(), 300));
    EXPECT_EQ(record->GetStitchCount(), 0);
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("Broken"));
    std::fclose(file);
}

TEST_F(MultiStitchPropertyTest, MoreStitchesThanSlotsAreRefused)
{
    // The record has five slots; the legacy stream and the map form once took
    // any count (30,000 stitches took seconds to sort).
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteQStringToFile(file, QStringLiteral("Six")));
    ASSERT_TRUE(LegacyStream::WriteU32(file, 6));
    for (int i = 0; i < 6; ++i) {
        StitchTest::WriteLegacyStitch220(file, QStringLiteral("Basic"), float(i), true);
    }
    ASSERT_TRUE(LegacyStream::WriteU32(file, 0));
    std::rewind(file);
    auto record = MakeSharedObject<MultiStitchProperty>();
    EXPECT_FALSE(record->LoadBinary(file, QString(), 220));
    EXPECT_EQ(record->GetStitchCount(), 0);
    std::fclose(file);

    TsVariantList stitches;
    for (int i = 0; i < 6; ++i) {
        auto stitch = MakeSharedObject<SewingStyleStitchProperty>();
        stitch->SetOffsetRaw(float(i));
        stitch->SetEnabled(true);
        TsMap entry;
        stitch->Save(entry, true);
        stitches.Append(TsVariant(entry));
    }
    TsMap map;
    map.SetQString("qsMultiStitchPresetName", QStringLiteral("Six"));
    map.Set("listStitch", TsVariant(stitches));
    auto fromMap = MakeSharedObject<MultiStitchProperty>();
    fromMap->Load(map, QString(), 0);
    // The damaged record loads as the default one, under its name.
    EXPECT_EQ(fromMap->GetPresetName(), QStringLiteral("Six"));
    EXPECT_EQ(fromMap->GetStitchCount(), 5);
    EXPECT_EQ(fromMap->GetActiveStitchCount(), 1);
    EXPECT_EQ(fromMap->GetPuckerings().size(), 5u);
}

TEST_F(MultiStitchPropertyTest, EnabledStitchesOfEqualOffsetKeepTheirOrder)
{
    // Thickness tells the stitches apart: two at offset 2 before one at 1.
    TsVariantList stitches;
    const std::pair<float, float> offsetAndThickness[] = {{2.0f, 0.1f}, {2.0f, 0.2f}, {1.0f, 0.3f}};
    for (const auto& [offset, thickness] : offsetAndThickness) {
        auto stitch = MakeSharedObject<SewingStyleStitchProperty>();
        stitch->SetOffsetRaw(offset);
        stitch->SetThicknessRaw(thickness);
        stitch->SetEnabled(true);
        TsMap entry;
        stitch->Save(entry, true);
        stitches.Append(TsVariant(entry));
    }
    for (int i = 0; i < 2; ++i) {
        TsMap entry;
        MakeSharedObject<SewingStyleStitchProperty>()->Save(entry, true);
        stitches.Append(TsVariant(entry));
    }
    TsMap map;
    map.Set("listStitch", TsVariant(stitches));
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->Load(map, QString(), 0);
    ASSERT_EQ(record->GetStitchCount(), 5);
    EXPECT_FLOAT_EQ(record->GetStitch(0)->GetThicknessRaw(), 0.3f);
    EXPECT_FLOAT_EQ(record->GetStitch(1)->GetThicknessRaw(), 0.1f);
    EXPECT_FLOAT_EQ(record->GetStitch(2)->GetThicknessRaw(), 0.2f);
}

TEST_F(MultiStitchPropertyTest, PreviewOfHugeLineCountsIsBounded)
{
    // Line counts from a file were summed in int (two stitches of 2^30 lines
    // overflowed) and drawn line by line.
    auto record = MakeSharedObject<MultiStitchProperty>();
    auto first = record->GetStitch(0);
    GiveTexture(*first, Vec3{1.0f, 0.0f, 0.0f});
    first->SetNumberOfLines(0x40000000);
    first->SetThicknessRaw(1.0f);
    first->SetStitchDistanceRaw(1.0f);
    auto second = record->GetStitch(1);
    second->SetEnabled(true);
    second->SetNumberOfLines(0x40000000);
    record->RenderPreview(36, 36, MultiStitchProperty::PreviewFront);
    const QImage preview = record->GetPreview();
    ASSERT_EQ(preview.size(), QSize(36, 36));
    EXPECT_FALSE(PaintedRows(preview).empty());
}

// Writes an MSTP container whose content is the given files.
bool WriteContainer(const QString& path, const std::set<QString>& files)
{
    TsFileSaver saver(path, TSFILE_USING_QFILE, MultiStitchProperty::kPresetContainerType);
    return saver.CompressContentFiles(files) && saver.SaveFile();
}

TEST_F(MultiStitchPropertyTest, PresetStreamOfANewerVersionIsRefused)
{
    const QString stream = Path(QStringLiteral("future.mstp.tmp"));
    std::FILE* file = std::fopen(QFile::encodeName(stream).constData(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(LegacyStream::WriteU32(file, 1001));
    ASSERT_TRUE(LegacyStream::WriteU32(file, 0));
    std::fclose(file);
    const QString preset = Path(QStringLiteral("Future Stitch.MSTP"));
    ASSERT_TRUE(WriteContainer(preset, {stream}));

    auto record = MakeSharedObject<MultiStitchProperty>();
    EXPECT_FALSE(record->LoadPreset(preset));
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("Future Stitch"));
    EXPECT_EQ(record->GetStitchCount(), 5);
}

TEST_F(MultiStitchPropertyTest, PresetWithoutMapFileChangesNothing)
{
    const QString image = Path(QStringLiteral("only.png"));
    ASSERT_TRUE(WriteImage(image, 4, 4, Qt::white));
    const QString preset = Path(QStringLiteral("Image Only.MSTP"));
    ASSERT_TRUE(WriteContainer(preset, {image}));
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->SetPresetName(QStringLiteral("Mine"));
    EXPECT_TRUE(record->LoadPreset(preset));
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("Mine"));
}

TEST_F(MultiStitchPropertyTest, PresetRoundTripThroughTheContainer)
{
    ASSERT_TRUE(WriteImage(MultiStitchProperty::GetEmptyStitchImagePath(), 4, 4, Qt::transparent));
    auto record = MakeSharedObject<MultiStitchProperty>();
    record->SetPresetName(QStringLiteral("Double Needle"));
    record->SetActiveStitchCount(2);
    GiveTexture(*record->GetStitch(0), Vec3{0.0f, 0.0f, 1.0f});
    record->GetStitch(0)->SetStitchTypeName(QStringLiteral("Zigzag"));
    record->GetStitch(1)->SetStitchDistanceTabRaw(6.35f);
    record->GetStitch(1)->SetStitchLengthRaw(2.5f);
    record->SetAdditionalOffset(1.5f);
    record->SetOffsetIndex(3);
    record->ApplyOffsets();
    record->UpdateThumbnail();

    const QString preset = Path(QStringLiteral("Double Needle.MSTP"));
    ASSERT_TRUE(record->SavePreset(preset));
    ASSERT_TRUE(QFileInfo(preset).isFile());
    // The temporary map file is gone.
    EXPECT_FALSE(QFileInfo::exists(QDir(GetTemporaryFolder()).filePath(QStringLiteral("Double Needle.mstp.tmp"))));

    auto loaded = MakeSharedObject<MultiStitchProperty>();
    ASSERT_TRUE(loaded->LoadPreset(preset));
    EXPECT_EQ(loaded->GetPresetName(), QStringLiteral("Double Needle"));
    EXPECT_EQ(loaded->GetActiveStitchCount(), 2);
    EXPECT_FLOAT_EQ(loaded->GetAdditionalOffset(), 1.5f);
    EXPECT_EQ(loaded->GetOffsetIndex(), 3);
    EXPECT_EQ(loaded->GetStitch(0)->GetStitchTypeName(), QStringLiteral("Zigzag"));
    EXPECT_FLOAT_EQ(loaded->GetStitch(1)->GetStitchLength(), 2.5f);
    EXPECT_EQ(Offsets(*loaded), Offsets(*record));
    // The thread texture travelled with the preset.
    const auto texture = loaded->GetStitch(0)->GetMaterial()->GetMainTexture();
    ASSERT_TRUE(texture != nullptr);
    EXPECT_TRUE(QFileInfo(texture->GetImageFilePath()).isFile());
    EXPECT_EQ(QFileInfo(texture->GetImageFilePath()).fileName(), QStringLiteral("thread.png"));
}

TEST_F(MultiStitchPropertyTest, LibraryPresetsStartWithNone)
{
    Library* library = Library::GetInstance();
    auto preset = MakeSharedObject<MultiStitchProperty>();
    const QString folder = Library::GetMultiStitchPresetFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    preset->SetPresetName(QStringLiteral("Triple"));
    preset->SetActiveStitchCount(3);
    ASSERT_TRUE(preset->SavePreset(folder + QStringLiteral("Triple.MSTP")));

    library->LoadMultiStitchPresets();
    ASSERT_EQ(library->GetMultiStitchPresetCount(), 2);
    EXPECT_EQ(library->GetMultiStitchPresetNames().at(0), QStringLiteral("None"));
    EXPECT_EQ(library->GetMultiStitchPreset(2), nullptr);
    EXPECT_EQ(library->GetMultiStitchPreset(-1), nullptr);

    auto record = MakeSharedObject<MultiStitchProperty>();
    record->SelectPreset(2);
    EXPECT_EQ(record->GetPresetIndex(), 2);
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("Triple"));
    EXPECT_EQ(record->GetActiveStitchCount(), 3);
    // 0 and 1 both take the first preset.
    record->SelectPreset(1);
    EXPECT_EQ(record->GetPresetIndex(), 1);
    EXPECT_EQ(record->GetPresetName(), QStringLiteral("None"));
    record->SelectPreset(0);
    EXPECT_EQ(record->GetPresetIndex(), 0);

    auto fresh = MakeSharedObject<MultiStitchProperty>();
    fresh->ResetToLibraryDefault();
    EXPECT_EQ(fresh->GetPresetName(), QStringLiteral("Triple"));
    EXPECT_EQ(fresh->GetActiveStitchCount(), 3);
    EXPECT_TRUE(fresh->GetStitch(2)->IsEnabled());
}

} // namespace
} // namespace Tessaro
