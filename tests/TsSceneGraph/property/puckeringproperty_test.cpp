#include "scenegraph/property/puckeringproperty.h"

#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"

#include "TsSceneGraph/property/puckeringtestsupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <set>

namespace Tessaro {
namespace {

using PuckeringTest::PuckeringStreamValues;
using PuckeringTest::StreamFile;
using PuckeringTest::WriteImage;
using PuckeringTest::WritePuckeringRecord;

using PuckeringTest::NewProperty;

std::shared_ptr<Texture> LoadTextureOfType(const QString& path, int type)
{
    std::shared_ptr<Texture> texture = Library::GetInstance()->LoadTexture(path, QString());
    if (texture) {
        texture->SetType(type);
    }
    return texture;
}

class PuckeringPropertyTest : public PuckeringTest::ProgramFolderFixture
{
};

TEST_F(PuckeringPropertyTest, NewPropertyIsAStyleWithTheDefaultNormalMap)
{
    const auto property = NewProperty();
    EXPECT_EQ(property->GetElementType(), PuckeringProperty::kKindStyle);
    EXPECT_FALSE(property->IsInUse());
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("cotton_seam_puckering.jpg"));
    EXPECT_EQ(property->GetDefaultName(), QStringLiteral("Default Puckering"));
    EXPECT_EQ(property->GetNamePrefix(), QStringLiteral("Puckering"));
    EXPECT_EQ(property->GetIntensity(), 10);
    EXPECT_EQ(property->GetDensity(), 50);
    EXPECT_FLOAT_EQ(property->GetWidth(), 5.0f);
    ASSERT_TRUE(property->GetMaterial());
    EXPECT_EQ(property->GetMaterial()->GetBumpMode(), 2);
    const std::shared_ptr<Texture> normal = property->GetNormalMapTexture();
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->GetType(), PuckeringProperty::kNormalMapTextureType);
    EXPECT_EQ(normal->GetImageFilePath(), AppPath(PuckeringTest::kDefaultImage));
    EXPECT_FALSE(property->GetMainTexture());
}

TEST_F(PuckeringPropertyTest, ZeroIntensityStepsAwayFromZero)
{
    struct Case
    {
        int before;
        int set;
        int expected;
    };
    const Case cases[] = {{-5, 0, 1}, {7, 0, -1}, {0, 0, -1}, {7, -12, -12}, {-5, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " <- " << c.set);
        const auto property = NewProperty();
        TsMap map;
        map.Set("iIntensity", std::int32_t{c.before});
        property->Load(map, m_AppFolder, 1000);
        ASSERT_EQ(property->GetIntensity(), c.before);
        property->SetIntensity(c.set);
        EXPECT_EQ(property->GetIntensity(), c.expected);
    }
}

TEST_F(PuckeringPropertyTest, OldStreamsDeriveTheDensityFromTheWidthStep)
{
    // Widths of damaged records give densities beyond int: clamped (the
    // conversion was undefined and stopped a sanitized build).
    const std::pair<int, int> cases[] = {{5, 83}, {30, 0}, {40, -33},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
    for (const auto& [width, density] : cases) {
        SCOPED_TRACE(width);
        StreamFile stream;
        PuckeringStreamValues values;
        values.width = width;
        WritePuckeringRecord(stream, 250, values, true);
        stream.Rewind();
        const auto property = NewProperty();
        ASSERT_TRUE(property->LoadBinary(stream.file, m_AppFolder, 250));
        EXPECT_EQ(property->GetDensity(), density);
        EXPECT_EQ(property->GetWidthStep(), width);
        EXPECT_EQ(property->GetPresetIndex(), 4);
        EXPECT_EQ(property->GetSideType(), 2);
        EXPECT_EQ(property->GetRenderType(), 1);
        EXPECT_FLOAT_EQ(property->GetWidth(), 7.5f);
        EXPECT_TRUE(property->IsLockAspectRatio());
    }
}

TEST_F(PuckeringPropertyTest, StreamReadsTheNameAndStoredDensityFromVersion279)
{
    StreamFile stream;
    PuckeringStreamValues values;
    values.density = 120;
    WritePuckeringRecord(stream, 279, values, true);
    stream.Rewind();
    const auto property = NewProperty();
    ASSERT_TRUE(property->LoadBinary(stream.file, m_AppFolder, 279));
    EXPECT_EQ(property->GetQStringName(), QStringLiteral("Stream Style"));
    EXPECT_EQ(property->GetDensity(), 120);
    EXPECT_EQ(property->GetIntensity(), 33);
}

TEST_F(PuckeringPropertyTest, CutStreamStopsWithoutReadingPastItsEnd)
{
    StreamFile full;
    WritePuckeringRecord(full, 250, PuckeringStreamValues(), true);
    const long size = std::ftell(full.file);
    for (const long cut : {2L, 9L, 30L, size - 1}) {
        SCOPED_TRACE(cut);
        full.Rewind();
        StreamFile partial;
        std::vector<char> bytes(static_cast<std::size_t>(cut));
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), full.file), bytes.size());
        std::fwrite(bytes.data(), 1, bytes.size(), partial.file);
        partial.Rewind();
        EXPECT_FALSE(NewProperty()->LoadBinary(partial.file, m_AppFolder, 250));
    }

    // A text length far beyond the stream gives up instead of allocating.
    StreamFile huge;
    huge.U32(0x7FFFFFF0u);
    huge.Text(QStringLiteral("x"));
    huge.Rewind();
    EXPECT_FALSE(NewProperty()->LoadBinary(huge.file, m_AppFolder, 250));
}

TEST_F(PuckeringPropertyTest, PresetTypeOutsideItsTableGivesNoImage)
{
    const QString multiStitchLast =
        QStringLiteral("Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg");
    const QString otherLast =
        QStringLiteral("Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg");
    struct Case
    {
        int kind;
        int presetType;
        QString expected;
    };
    const Case cases[] = {
        {45, 1, QStringLiteral("Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg")},
        {45, 10, multiStitchLast},
        {45, 11, QString()},
        {45, -1, QString()},
        {48, 1, QLatin1String(PuckeringTest::kSeamAllowanceImage)},
        {48, 6, otherLast},
        {48, 7, QString()},
        {62, 10, QString()},
        {62, 0, QString()},
        {62, -2147483647 - 1, QString()},
        {50, 3, QStringLiteral("Sewing/Puckering_Image/seam_puckering/normal.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.presetType);
        const auto property = NewProperty();
        property->SetElementType(c.kind);
        TsMap map;
        map.Set("enPresetType", c.presetType);
        property->Load(map, m_AppFolder, 1000);
        const QString expected = c.expected.isEmpty() ? QString() : m_AppFolder + c.expected;
        EXPECT_EQ(property->GetSourcePathForPresetType(), expected);
        property->UpdateSourcePath();
        EXPECT_EQ(property->GetSourceFilePath(), expected);
    }
}

TEST_F(PuckeringPropertyTest, SetPresetTypeLoadsOrClearsTheNormalMap)
{
    const auto property = NewProperty();
    property->SetElementType(PuckeringProperty::kKindSeamAllowance);
    property->SetPresetType(1);
    ASSERT_TRUE(property->GetNormalMapTexture());
    EXPECT_EQ(property->GetNormalMapTexture()->GetImageFilePath(), AppPath(PuckeringTest::kSeamAllowanceImage));

    // A value no table holds must not pick the image of index 0 or beyond.
    property->SetPresetType(7);
    EXPECT_TRUE(property->GetSourceFilePath().isEmpty());
    EXPECT_FALSE(property->GetMaterial()->HasTextures());
}

TEST_F(PuckeringPropertyTest, LegacyMapKeysWin)
{
    TsMap map;
    map.Set("iHeight", std::int32_t{6});
    map.Set("fHeight", 2.5f);
    map.Set("iDensity", std::int32_t{3});
    map.Set("iDensityNew", std::int32_t{20});
    const auto legacy = NewProperty();
    legacy->Load(map, m_AppFolder, 1000);
    EXPECT_FLOAT_EQ(legacy->GetWidth(), 6.0f);
    EXPECT_EQ(legacy->GetDensity(), 100);

    TsMap current;
    current.Set("fHeight", 2.5f);
    current.Set("iDensityNew", std::int32_t{20});
    const auto property = NewProperty();
    property->Load(current, m_AppFolder, 1000);
    EXPECT_FLOAT_EQ(property->GetWidth(), 2.5f);
    EXPECT_EQ(property->GetDensity(), 20);
}

TEST_F(PuckeringPropertyTest, RecordWithoutVersionTurnsTheMainTextureIntoTheNormalMap)
{
    const auto material = Material::CreateShared();
    material->SetTexture(LoadTextureOfType(AppPath(PuckeringTest::kDefaultImage), 0));
    TsMap materialMap;
    material->Save(materialMap);
    TsMap map;
    map.Set("mapFaceMaterial", TsVariant(materialMap));

    const auto property = NewProperty();
    property->Load(map, m_AppFolder, 1000);
    const std::shared_ptr<Texture> normal = property->GetNormalMapTexture();
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->GetType(), PuckeringProperty::kNormalMapTextureType);
    EXPECT_EQ(normal->GetImageFilePath(), AppPath(PuckeringTest::kDefaultImage));
    EXPECT_FALSE(property->GetMainTexture());
}

TEST_F(PuckeringPropertyTest, SaveAndLoadRestoreTheRecord)
{
    const auto source = NewProperty();
    source->SetName(QStringLiteral("Wrinkles"));
    source->SetStitchNumberOfLines(2);
    source->SetStitchDistance(3.25f);
    source->SetRenderType(2);
    source->SetSideType(1);
    source->SetIntensity(-40);
    source->SetWidthStep(9);
    source->SetWidth(12.5f);
    source->SetDensity(150);
    source->SetLockAspectRatio(true);
    source->SetApiMetaData(QVariantMap{{QStringLiteral("vendor"), QStringLiteral("Ateliér")}});
    TsMap map;
    source->Save(map);
    float lock = 0.0f;
    ASSERT_TRUE(map.GetFloat("fLockAspectRatio", lock));
    EXPECT_EQ(lock, 1.0f);

    const auto loaded = NewProperty();
    loaded->Load(map, m_AppFolder, 1000);
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Wrinkles"));
    EXPECT_EQ(loaded->GetStitchNumberOfLines(), 2);
    EXPECT_FLOAT_EQ(loaded->GetStitchDistance(), 3.25f);
    EXPECT_EQ(loaded->GetRenderType(), 2);
    EXPECT_EQ(loaded->GetSideType(), 1);
    EXPECT_EQ(loaded->GetIntensity(), -40);
    EXPECT_EQ(loaded->GetWidthStep(), 9);
    EXPECT_FLOAT_EQ(loaded->GetWidth(), 12.5f);
    EXPECT_EQ(loaded->GetDensity(), 150);
    EXPECT_TRUE(loaded->IsLockAspectRatio());
    EXPECT_EQ(loaded->GetApiMetaData(), source->GetApiMetaData());
    EXPECT_TRUE(loaded->IsEqual(source));
    ASSERT_TRUE(loaded->GetNormalMapTexture());
    EXPECT_EQ(loaded->GetNormalMapTexture()->GetImageFilePath(), AppPath(PuckeringTest::kDefaultImage));
}

TEST_F(PuckeringPropertyTest, MistypedEnumerationLeavesTheField)
{
    TsMap map;
    map.Set("enSideType", 2.0f);
    map.Set("enRenderType", std::int32_t{2});
    const auto property = NewProperty();
    property->SetSideType(3);
    property->Load(map, m_AppFolder, 1000);
    EXPECT_EQ(property->GetSideType(), 3);
    EXPECT_EQ(property->GetRenderType(), 2);
}

TEST_F(PuckeringPropertyTest, EqualityIgnoresTheWidthStepAndDocumentFolders)
{
    const auto first = NewProperty();
    const auto second = NewProperty();
    second->SetWidthStep(first->GetWidthStep() + 3);
    EXPECT_TRUE(first->IsEqual(second));
    second->SetDensity(first->GetDensity() + 1);
    EXPECT_FALSE(first->IsEqual(second));

    // Copies of one image in two work folders of the document folder.
    const QString documents = GetDocumentFolderPath(true);
    ASSERT_FALSE(documents.isEmpty());
    const QString inFirst = documents + QStringLiteral("work_a/wrinkle.png");
    const QString inSecond = documents + QStringLiteral("work_b/wrinkle.png");
    ASSERT_TRUE(WriteImage(inFirst, 4, 4, Qt::gray));
    ASSERT_TRUE(WriteImage(inSecond, 4, 4, Qt::gray));
    const auto a = NewProperty();
    const auto b = NewProperty();
    a->SetNormalMapTexture(LoadTextureOfType(inFirst, 4));
    b->SetNormalMapTexture(LoadTextureOfType(inSecond, 4));
    EXPECT_TRUE(a->IsEqual(b));

    // Outside the document folder the whole path counts.
    const QString outside = Path(QStringLiteral("elsewhere/wrinkle.png"));
    ASSERT_TRUE(WriteImage(outside, 4, 4, Qt::gray));
    b->SetNormalMapTexture(LoadTextureOfType(outside, 4));
    EXPECT_FALSE(a->IsEqual(b));
}

TEST_F(PuckeringPropertyTest, SideTypeNamesFollowKindAndLineCount)
{
    const auto property = NewProperty();
    EXPECT_TRUE(property->GetSideTypeNames().isEmpty());
    property->SetElementType(PuckeringProperty::kKindMultiStitch);
    property->SetStitchNumberOfLines(1);
    EXPECT_EQ(property->GetSideTypeNames(),
              (QStringList{QStringLiteral("Both"), QStringLiteral("Seam Side"), QStringLiteral("Opposite Side")}));
    property->SetStitchNumberOfLines(2);
    EXPECT_EQ(property->GetSideTypeNames().size(), 5);
    EXPECT_EQ(property->GetSideTypeNames().last(), QStringLiteral("Outside"));
}

TEST_F(PuckeringPropertyTest, LineCountResetsTheSideFromPresetIndexThree)
{
    for (const auto& [presetIndex, expectedSide] : {std::pair{3, 0}, std::pair{2, 2}}) {
        SCOPED_TRACE(presetIndex);
        const auto property = NewProperty();
        property->SetPresetIndex(presetIndex);
        ASSERT_EQ(property->GetPresetIndex(), presetIndex);
        property->SetSideType(2);
        property->SetStitchNumberOfLines(1);
        EXPECT_EQ(property->GetSideType(), expectedSide);
    }
}

TEST_F(PuckeringPropertyTest, PresetIndexCopiesTheLibraryPreset)
{
    const auto preset = NewProperty();
    preset->SetIntensity(77);
    preset->SetPresetName(QStringLiteral("denim"));
    Library::GetInstance()->AddPuckeringPreset(preset);
    const auto property = NewProperty();
    property->SetElementType(PuckeringProperty::kKindMultiStitch);
    property->SetPresetIndex(0);
    EXPECT_EQ(property->GetIntensity(), 77);
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("denim"));
    EXPECT_EQ(property->GetPresetIndex(), 0);
    EXPECT_EQ(property->GetElementType(), PuckeringProperty::kKindMultiStitch);
    EXPECT_EQ(PuckeringProperty::GetPresetNames(), QStringList{QStringLiteral("denim")});
}

TEST_F(PuckeringPropertyTest, CopyFromTakesValuesAndOwnTexturesButNotIdentity)
{
    const auto source = NewProperty();
    source->SetName(QStringLiteral("Source"));
    source->SetElementType(PuckeringProperty::kKindMultiStitch);
    source->SetIntensity(-8);
    source->SetThickness(2.0f);
    const auto target = NewProperty();
    target->SetName(QStringLiteral("Target"));
    target->CopyFrom(source);
    EXPECT_EQ(target->GetIntensity(), -8);
    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Target"));
    EXPECT_EQ(target->GetElementType(), PuckeringProperty::kKindStyle);
    EXPECT_FLOAT_EQ(target->GetThickness(), 0.0f);
    ASSERT_TRUE(target->GetNormalMapTexture());
    EXPECT_NE(target->GetNormalMapTexture(), source->GetNormalMapTexture());
    EXPECT_NE(target->GetMaterial(), source->GetMaterial());
    EXPECT_TRUE(target->IsEqual(source));
}

TEST_F(PuckeringPropertyTest, AssignmentSharesTheMaterialAndDuplicatesTheThumbnail)
{
    const auto source = NewProperty();
    source->UpdateThumbnail();
    ASSERT_NE(source->GetThumbnail(), nullptr);
    source->SetThickness(1.5f);
    const auto target = NewProperty();
    *target = *source;
    EXPECT_EQ(target->GetID(), source->GetID());
    EXPECT_EQ(target->GetMaterial(), source->GetMaterial());
    EXPECT_FLOAT_EQ(target->GetThickness(), 1.5f);
    ASSERT_NE(target->GetThumbnail(), nullptr);
    EXPECT_NE(target->GetThumbnail(), source->GetThumbnail());
    EXPECT_EQ(target->GetThumbnail()->toImage(), source->GetThumbnail()->toImage());
}

TEST_F(PuckeringPropertyTest, ThumbnailShowsAStripFromTheTopLeft)
{
    // Wide picture: a strip three times as wide as high; tall picture: a
    // third of its width high. Only the strip's colour reaches the icon.
    struct Case
    {
        int width;
        int height;
        QRect stripArea;
    };
    const Case cases[] = {{600, 100, QRect(0, 0, 300, 100)}, {100, 300, QRect(0, 0, 100, 33)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        QImage picture(c.width, c.height, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        for (int y = c.stripArea.top(); y <= c.stripArea.bottom(); ++y) {
            for (int x = c.stripArea.left(); x <= c.stripArea.right(); ++x) {
                picture.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        const QString path = Path(QStringLiteral("strip_%1.png").arg(c.width));
        ASSERT_TRUE(picture.save(path, "PNG"));
        const auto property = NewProperty();
        property->SetNormalMapTexture(LoadTextureOfType(path, 4));
        property->UpdateThumbnail();
        ASSERT_NE(property->GetThumbnail(), nullptr);
        const QImage icon = property->GetThumbnail()->toImage();
        EXPECT_EQ(icon.size(), QSize(37, 37));
        EXPECT_EQ(QColor(icon.pixel(18, 5)), QColor(Qt::white));
        for (const QPoint point : {QPoint(0, 12), QPoint(36, 23), QPoint(18, 18)}) {
            EXPECT_EQ(QColor(icon.pixel(point)), QColor(Qt::red)) << point.x() << "," << point.y();
        }
    }
}

TEST_F(PuckeringPropertyTest, ThumbnailStaysEmptyWithoutAReadablePicture)
{
    const auto property = NewProperty();
    property->GetMaterial()->ClearTextures();
    property->UpdateThumbnail();
    EXPECT_EQ(property->GetThumbnail(), nullptr);

    const QString broken = Path(QStringLiteral("broken.png"));
    ASSERT_TRUE(PuckeringTest::WriteImage(broken, 2, 2, Qt::red));
    property->SetNormalMapTexture(LoadTextureOfType(broken, 4));
    QFile::resize(broken, 10);
    property->UpdateThumbnail();
    EXPECT_EQ(property->GetThumbnail(), nullptr);
}

TEST_F(PuckeringPropertyTest, CollectFilesGivesEachImageOnce)
{
    const auto property = NewProperty();
    const QString main = Path(QStringLiteral("main.png"));
    ASSERT_TRUE(WriteImage(main, 2, 2, Qt::green));
    property->SetMainTexture(LoadTextureOfType(main, 0));
    std::set<QString> files;
    property->CollectFiles(files);
    EXPECT_EQ(files, (std::set<QString>{main, AppPath(PuckeringTest::kDefaultImage)}));
}

TEST_F(PuckeringPropertyTest, ListPositionSkipsDetachedStyles)
{
    auto library = std::make_shared<ElementSharedPointerLibrary<PuckeringProperty>>();
    const auto detached = NewProperty();
    const auto first = NewProperty();
    const auto second = NewProperty();
    detached->SetAttached(false);
    library->Add(detached);
    library->Add(first);
    library->Add(second);
    Library::GetInstance()->SetStyleLibrary(
        62, std::make_shared<ElementLibraryHandle<PuckeringProperty>>(library.get()));
    EXPECT_EQ(first->GetListPosition(), 0);
    EXPECT_EQ(second->GetListPosition(), 1);
    EXPECT_EQ(NewProperty()->GetListPosition(), -1);
    Library::GetInstance()->SetStyleLibrary(62, nullptr);
}

} // namespace
} // namespace Tessaro
