#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/topstitchstyleproperty.h"
#include "scenegraph/property/topstitchstylepropertylibrary.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "utility/dialogpresenter.h"
#include "utility/programfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

// Records the messages the program would show while the test runs.
class MessageRecorder : public DialogPresenter
{
public:
    MessageRecorder() : m_previousShowDialogs(Library::GetInstance()->IsShowDialogs())
    {
        Library::GetInstance()->SetShowDialogs(true);
        SetDialogPresenter(this);
    }
    ~MessageRecorder() override
    {
        SetDialogPresenter(nullptr);
        Library::GetInstance()->SetShowDialogs(m_previousShowDialogs);
    }
    int ShowMessage(const MessageDialogRequest& request) override
    {
        texts.append(request.text);
        codes.append(request.errorCode);
        return 0;
    }
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    QString GetLinkColor() const override { return QStringLiteral("#000000"); }

    QStringList texts;
    QStringList codes;

private:
    bool m_previousShowDialogs;
};

void AppendU32(QByteArray& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void AppendText(QByteArray& bytes, const QByteArray& text)
{
    AppendU32(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.append(text);
}

class TopStitchStylePropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        ASSERT_TRUE(m_work.isValid());
        WriteImage(QStringLiteral("Preset/DefaultImage/SST_base.png"), Qt::white);
        WriteImage(QStringLiteral("Preset/Sewing/Topstitch_Image/Tx/None_0956821e_tx.png"), Qt::transparent);
        SetApplicationDirPathOverride(m_appDir.path());
    }

    void TearDown() override
    {
        SetApplicationDirPathOverride(QString());
        Library::GetInstance()->SetPatternEditor(nullptr);
        Library::GetInstance()->ClearMultiStitchPresets();
    }

    void WriteImage(const QString& relativePath, Qt::GlobalColor colour)
    {
        const QString path = QDir(m_appDir.path()).filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // A topstitch preset container whose content is one record file.
    QString WritePresetContainer(const QString& fileName, const QString& recordName, const QByteArray& record)
    {
        const QString recordPath = m_work.filePath(recordName);
        QFile file(recordPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();
        const QString path = m_work.filePath(fileName);
        TsFileSaver saver(path, TSFILE_USING_QFILE, TsFilePropertyManager::SST);
        EXPECT_TRUE(saver.CompressContentFiles({recordPath}));
        EXPECT_TRUE(saver.SaveFile());
        return path;
    }

    static QByteArray LegacyRecord(std::uint32_t version, std::uint32_t stitchCount)
    {
        QByteArray bytes;
        AppendU32(bytes, version);
        AppendText(bytes, "Legacy Stitch");
        AppendText(bytes, "");
        AppendU32(bytes, stitchCount);
        AppendU32(bytes, 0);
        return bytes;
    }

    static QStringList LeftoverRecordFiles()
    {
        QStringList found;
        QDirIterator it(GetProcessTemporaryFolder(false), {QStringLiteral("*sst.tmp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << it.next();
        }
        return found;
    }

    QTemporaryDir m_appDir;
    QTemporaryDir m_work;
};

TEST_F(TopStitchStylePropertyTest, ConstructionNamesTheStyle)
{
    const auto unnamed = MakeSharedObject<TopStitchStyleProperty>();
    EXPECT_EQ(unnamed->GetQStringName(), QStringLiteral("Topstitch"));
    EXPECT_EQ(unnamed->GetElementType(), 42);
    EXPECT_TRUE(unnamed->IsStitchObj());
    EXPECT_TRUE(unnamed->IsTechPack());
    EXPECT_FALSE(unnamed->IsTrimItem());
    EXPECT_TRUE(unnamed->GetExtraText1().isEmpty());
    ASSERT_TRUE(unnamed->GetMultiStitch());
    ASSERT_NE(unnamed->GetIcon(), nullptr);
    EXPECT_FALSE(unnamed->GetIcon()->isNull());

    const auto named = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Jeans"));
    EXPECT_EQ(named->GetQStringName(), QStringLiteral("Jeans"));
}

TEST_F(TopStitchStylePropertyTest, SavingCreatesTheUuidOnceAndKeepsIt)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    TsMap first;
    style->Save(first, 0);
    QString uuid;
    first.GetQString("qsUuid", uuid);
    EXPECT_FALSE(uuid.isEmpty());
    EXPECT_EQ(style->GetExtraText1(), uuid);

    TsMap second;
    style->Save(second, 0);
    QString again;
    second.GetQString("qsUuid", again);
    EXPECT_EQ(again, uuid);
}

TEST_F(TopStitchStylePropertyTest, OlderFlagKeysStillApply)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    style->SetTrimItem(1);
    style->SetTechPack(false);

    TsMap map;
    map.Set("bUseSameSpecification", TsVariant(false));
    map.Set("bApplyTransformationToAllTopstitches", TsVariant(true));
    map.Set("bApplyMaterialToAllTopstitches", TsVariant(true));
    map.Set("bIsStitchObj", TsVariant(true));
    style->Load(map, m_work.path() + QLatin1Char('/'), 0);

    EXPECT_TRUE(style->IsUseSameSpecification());
    EXPECT_TRUE(style->IsUseSameMaterial());
    // No stitch has a 3D stitch object.
    EXPECT_FALSE(style->IsStitchObj());
    // Without "mapTechPackInclusion" both flags stay.
    EXPECT_TRUE(style->IsTrimItem());
    EXPECT_FALSE(style->IsTechPack());
    EXPECT_FALSE(style->GetExtraText1().isEmpty());
}

TEST_F(TopStitchStylePropertyTest, OffsetPresetsStoreTheirLengths)
{
    struct Case
    {
        int index;
        float millimetres;
    };
    const Case cases[] = {{4, 3.175f}, {12, 25.4f}, {1, 0.0f}, {13, 0.0f}, {-1, 0.0f}};
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    for (const Case& c : cases) {
        style->GetMultiStitch()->SetAdditionalOffset(7.0f);
        style->SetOffsetIndex(c.index);
        EXPECT_FLOAT_EQ(style->GetAdditionalOffsetMm(), c.millimetres) << c.index;
        EXPECT_EQ(style->GetMultiStitch()->GetOffsetIndex(), c.index);
    }
    style->GetMultiStitch()->SetAdditionalOffset(7.0f);
    style->SetOffsetIndex(0);
    EXPECT_FLOAT_EQ(style->GetAdditionalOffsetMm(), 7.0f);
    EXPECT_EQ(TopStitchStyleProperty::GetOffsetPresetLabels().size(), 13);
}

TEST_F(TopStitchStylePropertyTest, ThickestStitchKeepsTheFirstOfEqualThicknesses)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    style->SetActiveStitchIndex(2);
    const auto multiStitch = style->GetMultiStitch();
    const float thicknesses[] = {0.3f, 0.5f, 0.5f, 0.9f, 0.9f};
    for (int slot = 0; slot < 5; ++slot) {
        multiStitch->GetStitch(slot)->SetThicknessRaw(thicknesses[slot]);
        multiStitch->GetStitch(slot)->SetOffsetRaw(static_cast<float>(slot + 1));
    }
    // Slots 3 and 4 lie beyond the active count.
    const std::pair<float, float> thickest = style->GetThickestStitch();
    EXPECT_FLOAT_EQ(thickest.first, 2.0f);
    EXPECT_FLOAT_EQ(thickest.second, 0.5f);

    for (int slot = 0; slot < 5; ++slot) {
        multiStitch->GetStitch(slot)->SetThicknessRaw(0.0f);
    }
    EXPECT_EQ(style->GetThickestStitch(), std::make_pair(0.0f, 0.0f));
}

TEST_F(TopStitchStylePropertyTest, PresetChoiceSkipsTheTwoFixedEntries)
{
    Library* library = Library::GetInstance();
    library->ClearMultiStitchPresets();
    const auto style = MakeSharedObject<TopStitchStyleProperty>();

    // With fewer than two presets the first entry is taken.
    auto only = MakeSharedObject<MultiStitchProperty>();
    only->SetPresetName(QStringLiteral("P0"));
    library->AddMultiStitchPreset(only);
    style->SelectPresetIndex(3);
    EXPECT_EQ(style->GetMultiStitch()->GetPresetIndex(), 0);
    EXPECT_EQ(style->GetMultiStitch()->GetPresetName(), QStringLiteral("P0"));

    for (int i = 1; i < 4; ++i) {
        auto preset = MakeSharedObject<MultiStitchProperty>();
        preset->SetPresetName(QStringLiteral("P%1").arg(i));
        library->AddMultiStitchPreset(preset);
    }
    style->SelectPresetIndex(1);
    EXPECT_EQ(style->GetMultiStitch()->GetPresetIndex(), 3);
    EXPECT_EQ(style->GetMultiStitch()->GetPresetName(), QStringLiteral("P2"));
}

TEST_F(TopStitchStylePropertyTest, CopyAndNameConflict)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("A"));
    style->SetUseSameMaterial(true);
    style->CopyFrom(style);
    EXPECT_EQ(style->GetQStringName(), QStringLiteral("A"));
    EXPECT_TRUE(style->IsUseSameMaterial());

    const auto same = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("A"));
    EXPECT_FALSE(style->HasNameConflict(same));
    same->GetMultiStitch()->SetAdditionalOffset(2.0f);
    EXPECT_TRUE(style->HasNameConflict(same));
    const auto other = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("B"));
    other->GetMultiStitch()->SetAdditionalOffset(2.0f);
    EXPECT_FALSE(style->HasNameConflict(other));

    const auto copy = MakeSharedObject<TopStitchStyleProperty>();
    same->SetExtraText1(QStringLiteral("uuid-a"));
    copy->CopyFrom(same);
    EXPECT_EQ(copy->GetQStringName(), QStringLiteral("A"));
    EXPECT_TRUE(copy->GetMultiStitch()->Equals(same->GetMultiStitch()));
    EXPECT_NE(copy->GetMultiStitch(), same->GetMultiStitch());
    EXPECT_TRUE(copy->GetExtraText1().isEmpty());
}

TEST_F(TopStitchStylePropertyTest, PresetRoundTripRestoresTheStyle)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Denim Twin"));
    style->SetUseSameSpecification(true);
    style->SetUseSameMaterial(true);
    style->SetTrimItem(1);
    style->SetTechPack(false);
    ASSERT_TRUE(style->SetApiMetaDataFromJson(R"({"vendor" : "acme", "count" : 3})"));
    style->SetExtraText2(QStringLiteral("sv-42"));
    const auto multiStitch = style->GetMultiStitch();
    ASSERT_EQ(multiStitch->GetStitchCount(), 5);
    style->SetActiveStitchIndex(2);
    for (int slot = 0; slot < 5; ++slot) {
        multiStitch->GetStitch(slot)->SetThicknessRaw(0.3f + 0.1f * static_cast<float>(slot));
        multiStitch->GetStitch(slot)->SetStitchTypeName(QStringLiteral("Basic"));
    }
    multiStitch->GetStitch(1)->SetStitchTypeName(QStringLiteral("Zigzag"));

    const QString path = m_work.filePath(QStringLiteral("Denim.sst"));
    ASSERT_TRUE(style->SavePreset(path));
    EXPECT_TRUE(LeftoverRecordFiles().isEmpty()) << LeftoverRecordFiles().join(QLatin1Char(' ')).toStdString();
    const QString uuid = style->GetExtraText1();
    ASSERT_FALSE(uuid.isEmpty());
    ASSERT_NE(style->GetThumbnail(), nullptr);

    const auto loaded = MakeSharedObject<TopStitchStyleProperty>();
    ASSERT_TRUE(loaded->LoadPreset(path));
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Denim Twin"));
    EXPECT_EQ(loaded->GetExtraText1(), uuid);
    EXPECT_EQ(loaded->GetExtraText2(), QStringLiteral("sv-42"));
    EXPECT_TRUE(loaded->IsUseSameSpecification());
    EXPECT_TRUE(loaded->IsUseSameMaterial());
    EXPECT_TRUE(loaded->IsTrimItem());
    EXPECT_FALSE(loaded->IsTechPack());
    EXPECT_EQ(loaded->IsStitchObj(), style->IsStitchObj());
    EXPECT_EQ(loaded->GetApiMetaData(), style->GetApiMetaData());
    EXPECT_EQ(loaded->GetApiMetaData().value(QStringLiteral("vendor")).toString(), QStringLiteral("acme"));

    const auto restored = loaded->GetMultiStitch();
    ASSERT_EQ(restored->GetStitchCount(), 5);
    EXPECT_EQ(restored->GetActiveStitchCount(), 3);
    EXPECT_EQ(restored->GetPresetIndex(), 0);
    for (int slot = 0; slot < 5; ++slot) {
        const auto before = multiStitch->GetStitch(slot);
        const auto after = restored->GetStitch(slot);
        EXPECT_EQ(after->IsEnabled(), before->IsEnabled()) << slot;
        EXPECT_FLOAT_EQ(after->GetThicknessRaw(), before->GetThicknessRaw()) << slot;
        EXPECT_EQ(after->GetStitchTypeName(), before->GetStitchTypeName()) << slot;
    }
}

TEST_F(TopStitchStylePropertyTest, LegacySewStreamsLoadBelowVersion280)
{
    MessageRecorder recorder;
    const QString oldPath =
        WritePresetContainer(QStringLiteral("Old.sew"), QStringLiteral("Old.sew.tmp"), LegacyRecord(279, 0));
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    ASSERT_TRUE(style->LoadPreset(oldPath));
    EXPECT_EQ(style->GetQStringName(), QStringLiteral("Legacy Stitch"));
    EXPECT_FALSE(style->IsStitchObj());
    EXPECT_FALSE(style->GetExtraText1().isEmpty());
    EXPECT_TRUE(recorder.texts.isEmpty());

    const QString newPath =
        WritePresetContainer(QStringLiteral("New.sew"), QStringLiteral("New.sew.tmp"), LegacyRecord(280, 0));
    const auto refused = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Untouched"));
    EXPECT_FALSE(refused->LoadPreset(newPath));
    EXPECT_EQ(refused->GetQStringName(), QStringLiteral("Untouched"));
    EXPECT_TRUE(recorder.texts.contains(QStringLiteral("The SEW file was made on the higher version of the software")));
}

TEST_F(TopStitchStylePropertyTest, DamagedPresetsAreRefused)
{
    MessageRecorder recorder;
    // A stitch count far beyond the bytes of the stream.
    const QString hugeCount =
        WritePresetContainer(QStringLiteral("Huge.sew"), QStringLiteral("Huge.sew.tmp"), LegacyRecord(279, 0xFFFFFFFFu));
    EXPECT_FALSE(MakeSharedObject<TopStitchStyleProperty>()->LoadPreset(hugeCount));

    // No record file in the content.
    const QString noRecord =
        WritePresetContainer(QStringLiteral("Empty.sst"), QStringLiteral("picture.png"), QByteArray("not a picture"));
    EXPECT_FALSE(MakeSharedObject<TopStitchStyleProperty>()->LoadPreset(noRecord));

    // Content that cannot be unzipped.
    const QString garbagePath = m_work.filePath(QStringLiteral("Garbage.sst"));
    QFile garbage(garbagePath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(300, 'x'));
    garbage.close();
    recorder.texts.clear();
    EXPECT_FALSE(MakeSharedObject<TopStitchStyleProperty>()->LoadPreset(garbagePath));
    ASSERT_FALSE(recorder.texts.isEmpty());
    EXPECT_TRUE(recorder.texts.last().contains(
        QStringLiteral("Failed to read the Sewing Style preset. Unzip error.Unzip error - ")));
    EXPECT_EQ(recorder.codes.last(), QStringLiteral("W14009"));
}

TEST_F(TopStitchStylePropertyTest, CopyFilesToKeepsFilesAlreadyThere)
{
    const auto style = MakeSharedObject<TopStitchStyleProperty>();
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString existing = QDir(target.path()).filePath(QStringLiteral("None_0956821e_tx.png"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    style->CopyFilesTo(target.path());
    QFile check(existing);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("mine"));
}

class TopStitchStyleUsageTest : public TopStitchStylePropertyTest
{
protected:
    std::shared_ptr<ThickParametricLine> MakeLine(const std::shared_ptr<Shape2D>& shape, std::int32_t kind)
    {
        auto line = MakeSharedObject<ThickParametricLine>();
        line->SetShape(shape);
        line->SetType(kind);
        return line;
    }
};

TEST_F(TopStitchStyleUsageTest, RecomputeUsageMarksStylesWornBySewingOrStitches)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    auto first = MakeSharedObject<Pattern>();
    auto second = MakeSharedObject<Pattern>();
    editor->GetPatternList().push_back(first);
    editor->GetPatternList().push_back(second);

    TopStitchStylePropertyLibrary library;
    const auto onSeam = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Seam"));
    const auto onStitch = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Stitch"));
    const auto unused = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Unused"));
    for (const auto& style : {onSeam, onStitch, unused}) {
        library.Add(style);
        style->SetInUse(true);
    }

    auto group = MakeSharedObject<SeamLinePairGroup>();
    auto seamLine = MakeLine(first, ThickLineType::SeamLine);
    seamLine->SetTopStitchStyle(onSeam);
    group->AddLine(seamLine, 0);
    group->AddLine(MakeLine(second, ThickLineType::SeamLine), 1);
    editor->GetSeamLinePairGroupList().push_back(group);

    auto stitch = MakeLine(second, ThickLineType::DecorStitch);
    stitch->SetTopStitchStyle(onStitch);
    second->GetDecorStitchList().push_back(stitch);

    library.RecomputeUsage();
    EXPECT_TRUE(onSeam->IsInUse());
    EXPECT_TRUE(onStitch->IsInUse());
    EXPECT_FALSE(unused->IsInUse());

    // Without the decorative stitch only the sewing keeps its style in use.
    second->GetDecorStitchList().clear();
    library.RecomputeUsage();
    EXPECT_TRUE(onSeam->IsInUse());
    EXPECT_FALSE(onStitch->IsInUse());
}

TEST_F(TopStitchStyleUsageTest, ReferencedStylesNeedAParentLibrary)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    auto pattern = MakeSharedObject<Pattern>();
    editor->GetPatternList().push_back(pattern);
    const auto worn = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Worn"));
    const auto spare = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Spare"));
    auto stitch = MakeLine(pattern, ThickLineType::DecorStitch);
    stitch->SetTopStitchStyle(worn);
    pattern->GetDecorStitchList().push_back(stitch);

    TopStitchStylePropertyLibrary orphan;
    orphan.Add(worn);
    orphan.Add(spare);
    spare->SetReferenced(true);
    orphan.MarkReferencedStyles();
    EXPECT_FALSE(worn->IsReferenced());
    EXPECT_TRUE(spare->IsReferenced());

    TopStitchStylePropertyLibrary parent;
    TopStitchStylePropertyLibrary child(&parent);
    child.Add(worn);
    child.Add(spare);
    child.MarkReferencedStyles();
    EXPECT_TRUE(worn->IsReferenced());
    EXPECT_FALSE(spare->IsReferenced());
}

TEST_F(TopStitchStyleUsageTest, UsageForPatternsCountsOnlySewingBetweenThem)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    auto a = MakeSharedObject<Pattern>();
    auto b = MakeSharedObject<Pattern>();
    auto c = MakeSharedObject<Pattern>();
    const auto inside = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Inside"));
    const auto outside = MakeSharedObject<TopStitchStyleProperty>(QStringLiteral("Outside"));
    const auto makeGroup = [&](const std::shared_ptr<Pattern>& from, const std::shared_ptr<Pattern>& to,
                               const std::shared_ptr<TopStitchStyleProperty>& style) {
        auto group = MakeSharedObject<SeamLinePairGroup>();
        auto line = MakeLine(from, ThickLineType::SeamLine);
        line->SetTopStitchStyle(style);
        group->AddLine(line, 0);
        group->AddLine(MakeLine(to, ThickLineType::SeamLine), 1);
        editor->GetSeamLinePairGroupList().push_back(group);
    };
    makeGroup(a, b, inside);
    makeGroup(a, c, outside);

    PatternList given;
    given.push_back(a);
    given.push_back(b);
    TopStitchStyleProperty::RecomputeUsageForPatterns({inside, outside}, given);
    EXPECT_TRUE(inside->IsInUse());
    EXPECT_FALSE(outside->IsInUse());
}

} // namespace
} // namespace Tessaro
