#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/parametriclinexmlrecord.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternblock.h"
#include "scenegraph/cloth/pattern/patternblocklist.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"
#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;
using Test::ParametricLineTestProbe;

// The closed square of side 10: four lines.
const std::vector<Vec2> kRecordTestSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// A garment of square patterns; inner shapes are squares too.
struct RecordTestGarment
{
    explicit RecordTestGarment(int patternCount)
    {
        for (int i = 0; i < patternCount; ++i) {
            editor->GetPatternList().push_back(MakeOutlineTestShape<Pattern>(kRecordTestSquare, true));
        }
    }

    std::shared_ptr<Pattern> PatternAt(std::size_t index) const { return editor->GetPatternList()[index]; }

    static std::shared_ptr<Shape2D> AddInner(const std::shared_ptr<Pattern>& pattern)
    {
        auto inner = MakeOutlineTestShape(kRecordTestSquare, true);
        inner->SetParentPattern(pattern);
        pattern->GetInnerShapes().push_back(inner);
        return inner;
    }

    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

// A section from line 1 at 0.25 to line 3 at 0.5, forward, coloured.
std::shared_ptr<ParametricLineTestProbe> MakeRecordTestSection(const std::shared_ptr<Shape2D>& shape)
{
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    const LineList& lines = shape->GetLineList();
    line->Place(shape, lines[1], 0.25f, lines[3], 0.5f, true);
    line->SetColor(Vec3(0.1f, 0.2f, 0.3f));
    return line;
}

// The placement of the section above, on the given shape.
void ExpectRecordTestSectionOn(const ParametricLine& line, const std::shared_ptr<Shape2D>& shape)
{
    ASSERT_EQ(line.GetShape(), shape);
    EXPECT_EQ(line.GetStartLine(), shape->GetLineList()[1]);
    EXPECT_EQ(line.GetEndLine(), shape->GetLineList()[3]);
    EXPECT_FLOAT_EQ(line.GetRatioStart(), 0.25f);
    EXPECT_FLOAT_EQ(line.GetRatioEnd(), 0.5f);
    EXPECT_TRUE(line.GetDirection());
    EXPECT_FLOAT_EQ(line.GetColor().y, 0.2f);
}

// A key/value record as the writer makes it; depth 2 when shapeIndex is set.
TsMap MakeRecordTestMap(std::uint32_t depth, std::uint32_t selfIndex, std::uint32_t startIndex, std::uint32_t endIndex,
    std::int64_t shapeIndex = -1)
{
    TsMap map;
    map.Set("uiDepth", depth);
    map.Set("uiSelfIndex", selfIndex);
    if (shapeIndex >= 0) {
        map.Set("uiShapeIndex", static_cast<std::uint32_t>(shapeIndex));
    }
    map.Set("v3Color", Vec3(0.1f, 0.2f, 0.3f));
    map.Set("uiStartIndex", startIndex);
    map.Set("uiEndIndex", endIndex);
    map.Set("fRatioStart", 0.25f);
    map.Set("fRatioEnd", 0.5f);
    map.Set("bDirection", true);
    return map;
}

// A temporary C stream holding the bytes, read from the start.
class RecordTestStream
{
public:
    explicit RecordTestStream(const QByteArray& bytes)
        : m_file(std::tmpfile())
    {
        if (m_file) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_file);
            std::rewind(m_file);
        }
    }
    ~RecordTestStream()
    {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    RecordTestStream(const RecordTestStream&) = delete;
    RecordTestStream& operator=(const RecordTestStream&) = delete;

    std::FILE* Get() const { return m_file; }
    long Position() const { return std::ftell(m_file); }

private:
    std::FILE* m_file;
};

// What SaveBinary writes for the line.
QByteArray RecordTestBinaryOf(const ParametricLine& line)
{
    std::FILE* file = std::tmpfile();
    if (!file) {
        ADD_FAILURE() << "no temporary stream";
        return {};
    }
    EXPECT_TRUE(line.SaveBinary(file));
    const long size = std::ftell(file);
    QByteArray bytes(static_cast<int>(size), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, static_cast<std::size_t>(size), file), static_cast<std::size_t>(size));
    std::fclose(file);
    return bytes;
}

TEST(ParametricLineRecordTest, InnerShapeSectionKeepsItsPathAndLandsAtTheOffset)
{
    RecordTestGarment saved(3);
    RecordTestGarment::AddInner(saved.PatternAt(2));
    auto shape = RecordTestGarment::AddInner(saved.PatternAt(2));
    auto section = MakeRecordTestSection(shape);
    saved.editor->ReindexChildren();
    TsMap map;
    section->Save(map);

    std::uint32_t value = 0;
    EXPECT_TRUE(map.GetUInt("uiDepth", value) && value == 2);
    EXPECT_TRUE(map.GetUInt("uiShapeIndex", value) && value == 1);
    EXPECT_TRUE(map.GetUInt("uiSelfIndex", value) && value == 2);
    EXPECT_TRUE(map.GetUInt("uiStartIndex", value) && value == 1);
    EXPECT_TRUE(map.GetUInt("uiEndIndex", value) && value == 3);
    // The record carries no element keys.
    EXPECT_EQ(map.Count(), 9u);

    // Five patterns were in the garment before the saved ones.
    RecordTestGarment loaded(8);
    RecordTestGarment::AddInner(loaded.PatternAt(7));
    auto target = RecordTestGarment::AddInner(loaded.PatternAt(7));
    auto line = MakeParametricLine();
    ASSERT_TRUE(line->Load(map, loaded.editor, 5, false));
    ExpectRecordTestSectionOn(*line, target);
}

TEST(ParametricLineRecordTest, PatternSectionKeepsItsPosition)
{
    RecordTestGarment saved(2);
    auto section = MakeRecordTestSection(saved.PatternAt(1));
    saved.editor->ReindexChildren();
    TsMap map;
    section->Save(map);
    EXPECT_FALSE(map.Contains("uiShapeIndex"));

    RecordTestGarment loaded(4);
    auto line = MakeParametricLine();
    ASSERT_TRUE(line->Load(map, loaded.editor, 2, false));
    ExpectRecordTestSectionOn(*line, loaded.PatternAt(3));
}

TEST(ParametricLineRecordTest, SaveWritesNothingForALineOutsideThePatterns)
{
    auto stray = MakeOutlineTestShape(kRecordTestSquare, true);
    TsMap map;
    MakeRecordTestSection(stray)->Save(map);
    EXPECT_TRUE(map.IsEmpty());
}

TEST(ParametricLineRecordTest, IndexPastTheOutlineIsClampedByLoadAndRefusedOnAGivenShape)
{
    RecordTestGarment garment(1);
    const TsMap map = MakeRecordTestMap(1, 0, 1, 9);
    const LineList& lines = garment.PatternAt(0)->GetLineList();

    auto loaded = MakeParametricLine();
    ASSERT_TRUE(loaded->Load(map, garment.editor, 0, false));
    EXPECT_EQ(loaded->GetEndLine(), lines[3]);

    auto onShape = MakeSharedObject<ParametricLineTestProbe>();
    onShape->Place(nullptr, lines[0], 0.0f, lines[0], 1.0f, false);
    EXPECT_FALSE(onShape->LoadOnShape(map, garment.PatternAt(0)));
    EXPECT_EQ(onShape->GetStartLine(), lines[0]);
    EXPECT_EQ(onShape->GetEndLine(), lines[0]);

    auto fitting = MakeParametricLine();
    ASSERT_TRUE(fitting->LoadOnShape(MakeRecordTestMap(1, 0, 1, 3), garment.PatternAt(0)));
    ExpectRecordTestSectionOn(*fitting, garment.PatternAt(0));
}

TEST(ParametricLineRecordTest, LoadRefusesPathsThatLeadNowhere)
{
    RecordTestGarment garment(3);
    RecordTestGarment::AddInner(garment.PatternAt(1));
    // A pattern without an outline.
    garment.editor->GetPatternList().push_back(MakeSharedObject<Pattern>());

    TsMap withoutDepth = MakeRecordTestMap(1, 0, 1, 3);
    withoutDepth.Remove("uiDepth");
    TsMap withoutStart = MakeRecordTestMap(1, 0, 1, 3);
    withoutStart.Remove("uiStartIndex");
    struct Case
    {
        const char* name;
        TsMap map;
        int offset;
    };
    const std::vector<Case> cases = {
        {"depth 0", MakeRecordTestMap(0, 0, 1, 3), 0},
        {"depth 3", MakeRecordTestMap(3, 0, 1, 3, 0), 0},
        {"no depth", withoutDepth, 0},
        {"pattern past the list", MakeRecordTestMap(1, 2, 1, 3), 2},
        {"pattern before the list", MakeRecordTestMap(1, 0, 1, 3), -1},
        {"inner shape past the pattern's list", MakeRecordTestMap(2, 1, 1, 3, 1), 0},
        {"inner shape of a pattern without any", MakeRecordTestMap(2, 0, 1, 3, 0), 0},
        {"shape without lines", MakeRecordTestMap(1, 3, 1, 3), 0},
        {"no start index", withoutStart, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = MakeParametricLine();
        EXPECT_FALSE(line->Load(c.map, garment.editor, c.offset, false));
        EXPECT_EQ(line->GetStartLine(), nullptr);
    }
}

TEST(ParametricLineRecordTest, SecondListIsEnteredAtTheFirstPathEntryWithoutOffset)
{
    RecordTestGarment garment(3);
    PatternList& second = garment.editor->GetSecondPatternList();
    for (int i = 0; i < 2; ++i) {
        second.push_back(MakeOutlineTestShape<Pattern>(kRecordTestSquare, true));
        RecordTestGarment::AddInner(second.back());
        RecordTestGarment::AddInner(second.back());
    }
    // Inner shape 1 of pattern 0: the first entry (1) picks both.
    const TsMap map = MakeRecordTestMap(2, 0, 1, 3, 1);
    auto line = MakeParametricLine();
    ASSERT_TRUE(line->Load(map, garment.editor, 2, true));
    ExpectRecordTestSectionOn(*line, second[1]->GetInnerShapes()[1]);

    auto onPattern = MakeParametricLine();
    ASSERT_TRUE(onPattern->Load(MakeRecordTestMap(1, 1, 1, 3), garment.editor, 2, true));
    ExpectRecordTestSectionOn(*onPattern, second[1]);
}

TEST(ParametricLineRecordTest, BlockConnectionsStartWhereTheCallerSays)
{
    RecordTestGarment garment(3);
    auto ownBlock = MakeOutlineTestShape<PatternBlock>(kRecordTestSquare, true);
    auto innerOfOwnBlock = RecordTestGarment::AddInner(ownBlock);
    PatternBlockList& blocks = garment.editor->GetPatternBlockList();
    blocks.push_back(MakeOutlineTestShape<PatternBlock>(kRecordTestSquare, true));
    blocks.push_back(nullptr);
    blocks.push_back(MakeOutlineTestShape<PatternBlock>(kRecordTestSquare, true));
    auto innerOfBlock2 = RecordTestGarment::AddInner(blocks[2]);
    const std::shared_ptr<Shape2D> noBlock;
    auto plainShape = MakeOutlineTestShape(kRecordTestSquare, true);

    struct Case
    {
        const char* name;
        std::shared_ptr<Shape2D> block;
        bool useBlock;
        int offset;
        TsMap map;
        std::shared_ptr<Shape2D> expected;
    };
    const std::vector<Case> cases = {
        {"the block itself", ownBlock, true, 7, MakeRecordTestMap(1, 5, 1, 3), ownBlock},
        {"inner shape of the block", ownBlock, true, 7, MakeRecordTestMap(2, 5, 1, 3, 0), innerOfOwnBlock},
        {"a plain shape as the block", plainShape, true, 0, MakeRecordTestMap(1, 0, 1, 3), nullptr},
        {"pattern at offset", ownBlock, false, 1, MakeRecordTestMap(1, 1, 1, 3), garment.PatternAt(2)},
        {"pattern past the list", ownBlock, false, 1, MakeRecordTestMap(1, 2, 1, 3), nullptr},
        {"pattern before the list", ownBlock, false, -2, MakeRecordTestMap(1, 1, 1, 3), nullptr},
        {"block at offset", noBlock, false, 1, MakeRecordTestMap(1, 1, 1, 3), blocks[2]},
        {"inner shape of a listed block", noBlock, false, 2, MakeRecordTestMap(2, 7, 1, 3, 0), innerOfBlock2},
        {"empty block entry", noBlock, false, 0, MakeRecordTestMap(1, 1, 1, 3), nullptr},
        {"block past the list", noBlock, false, 3, MakeRecordTestMap(1, 0, 1, 3), nullptr},
        {"inner shape past the block's list", ownBlock, true, 0, MakeRecordTestMap(2, 0, 1, 3, 1), nullptr},
        {"line past the outline", ownBlock, true, 0, MakeRecordTestMap(1, 0, 1, 4), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = MakeParametricLine();
        const bool loaded = line->LoadBlockConnection(c.map, garment.editor, c.block, c.useBlock, c.offset);
        EXPECT_EQ(loaded, c.expected != nullptr);
        if (c.expected) {
            ExpectRecordTestSectionOn(*line, c.expected);
        }
    }
}

TEST(ParametricLineRecordTest, BlockConnectionWithoutColourKeepsTheLinesColour)
{
    auto block = MakeOutlineTestShape<PatternBlock>(kRecordTestSquare, true);
    TsMap map = MakeRecordTestMap(1, 0, 1, 3);
    map.Remove("v3Color");
    auto line = MakeParametricLine();
    line->SetColor(Vec3(0.7f, 0.6f, 0.5f));
    ASSERT_TRUE(line->LoadBlockConnection(map, nullptr, block, true, 0));
    EXPECT_FLOAT_EQ(line->GetColor().x, 0.7f);
}

TEST(ParametricLineRecordTest, BinaryRecordRoundTripsAtBothDepths)
{
    RecordTestGarment saved(3);
    auto inner = RecordTestGarment::AddInner(saved.PatternAt(2));
    saved.editor->ReindexChildren();
    RecordTestGarment loaded(5);
    auto innerTarget = RecordTestGarment::AddInner(loaded.PatternAt(4));

    struct Case
    {
        const char* name;
        std::shared_ptr<Shape2D> shape;
        int size;
        std::shared_ptr<Shape2D> target;
    };
    const Case cases[] = {
        {"pattern", saved.PatternAt(1), 37, loaded.PatternAt(3)},
        {"inner shape", inner, 41, innerTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = RecordTestBinaryOf(*MakeRecordTestSection(c.shape));
        ASSERT_EQ(bytes.size(), c.size);

        RecordTestStream stream(bytes);
        auto line = MakeParametricLine();
        ASSERT_TRUE(line->LoadLegacy(stream.Get(), 50, loaded.editor, 2));
        ExpectRecordTestSectionOn(*line, c.target);
        EXPECT_EQ(stream.Position(), c.size);

        // A record cut anywhere is refused.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            RecordTestStream truncated(bytes.left(cut));
            EXPECT_FALSE(MakeParametricLine()->LoadLegacy(truncated.Get(), 50, loaded.editor, 2)) << "cut " << cut;
        }
    }
}

TEST(ParametricLineRecordTest, LegacyBinaryRefusesDamagedPathsAndLineIndices)
{
    RecordTestGarment saved(2);
    saved.editor->ReindexChildren();
    const QByteArray good = RecordTestBinaryOf(*MakeRecordTestSection(saved.PatternAt(1)));
    RecordTestGarment loaded(2);

    // Byte offsets of the depth-1 record: depth 0, pattern 4, start line 20,
    // end line 24.
    const auto patched = [&good](int at, std::uint32_t value) {
        QByteArray bytes = good;
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::uint32_t offset;
    };
    const Case cases[] = {
        {"depth 0", patched(0, 0), 0},
        {"depth 3", patched(0, 3), 0},
        {"huge depth", patched(0, 0xFFFFFFF0u), 0},
        {"pattern past the list", good, 1},
        {"start line past the outline", patched(20, 4), 0},
        {"end line past the outline", patched(24, 0xFFFFFFFFu), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTestStream stream(c.bytes);
        auto line = MakeParametricLine();
        EXPECT_FALSE(line->LoadLegacy(stream.Get(), 60, loaded.editor, c.offset));
        EXPECT_EQ(line->GetStartLine(), nullptr);
    }
}

TEST(ParametricLineRecordTest, LegacyTextRecordReadsTheColourFromVersion13)
{
    RecordTestGarment garment(3);
    auto target = RecordTestGarment::AddInner(garment.PatternAt(2));
    struct Case
    {
        std::uint32_t version;
        const char* text;
        bool loads;
        float colorY;
    };
    const Case cases[] = {
        {12, "2 0 1 1 3 0.25 0.5 1 ", true, 0.0f},
        {13, "2 0 1 0.1 0.2 0.3 1 3 0.25 0.5 7\n", true, 0.2f},
        {49, "2\n0\n1\n0.1 0.2 0.3\n1 3 0.25 0.5 1", true, 0.2f},
        {13, "2 0 1 0.1 0.2 0.3 1 4 0.25 0.5 1 ", false, 0.0f},
        {13, "2 0 1 0.1 0.2 0.3 -1 3 0.25 0.5 1 ", false, 0.0f},
        {13, "2 -1 1 0.1 0.2 0.3 1 3 0.25 0.5 1 ", false, 0.0f},
        {13, "0 1 0.1 0.2 0.3 1 3 0.25 0.5 1 ", false, 0.0f},
        {13, "2 0 1 0.1 0.2", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordTestStream stream(QByteArray(c.text));
        auto line = MakeParametricLine();
        ASSERT_EQ(line->LoadLegacy(stream.Get(), c.version, garment.editor, 1), c.loads);
        if (!c.loads) {
            EXPECT_EQ(line->GetStartLine(), nullptr);
            continue;
        }
        ASSERT_EQ(line->GetShape(), target);
        EXPECT_EQ(line->GetStartLine(), target->GetLineList()[1]);
        EXPECT_EQ(line->GetEndLine(), target->GetLineList()[3]);
        EXPECT_FLOAT_EQ(line->GetRatioEnd(), 0.5f);
        EXPECT_TRUE(line->GetDirection());
        EXPECT_FLOAT_EQ(line->GetColor().y, c.colorY);
    }
}

TEST(ParametricLineRecordTest, BinaryRecordOnAGivenShapeSkipsThePathAndFallsBackToTheFirstLine)
{
    RecordTestGarment saved(3);
    auto inner = RecordTestGarment::AddInner(saved.PatternAt(2));
    saved.editor->ReindexChildren();
    auto section = MakeRecordTestSection(inner);
    auto shape = MakeOutlineTestShape(kRecordTestSquare, true);

    RecordTestStream stream(RecordTestBinaryOf(*section));
    auto line = MakeParametricLine();
    ASSERT_TRUE(line->LoadBinaryOnShape(stream.Get(), shape));
    ExpectRecordTestSectionOn(*line, shape);

    // Start line 9 of a four-line outline: bytes 24 to 27 at depth 2.
    QByteArray bytes = RecordTestBinaryOf(*section);
    bytes[24] = 9;
    RecordTestStream pastTheOutline(bytes);
    ASSERT_TRUE(line->LoadBinaryOnShape(pastTheOutline.Get(), shape));
    EXPECT_EQ(line->GetStartLine(), shape->GetLineList()[0]);
    EXPECT_EQ(line->GetEndLine(), shape->GetLineList()[3]);

    RecordTestStream onEmpty(RecordTestBinaryOf(*section));
    EXPECT_FALSE(MakeParametricLine()->LoadBinaryOnShape(onEmpty.Get(), MakeSharedObject<Shape2D>()));
    QByteArray deep = RecordTestBinaryOf(*section);
    deep[0] = 9;
    RecordTestStream tooDeep(deep);
    EXPECT_FALSE(MakeParametricLine()->LoadBinaryOnShape(tooDeep.Get(), shape));
}

TEST(ParametricLineRecordTest, ExchangeElementWritesGidsAndShortNumbers)
{
    auto pattern = MakeOutlineTestShape<Pattern>(kRecordTestSquare, true);
    pattern->SetTextRecord(GIDInfo(QString(), 12, 0, false, false));
    pattern->GetLineList()[1]->GetGIDInfo().SetLineGID(31);
    pattern->GetLineList()[3]->GetGIDInfo().SetLineGID(33);
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    line->Place(pattern, pattern->GetLineList()[1], 0.333333343f, pattern->GetLineList()[3], 0.75f, true);
    line->SetColor(Vec3(1.0f, 0.5f, 0.25f));

    QString text;
    QXmlStreamWriter writer(&text);
    line->WriteXML(writer);
    EXPECT_EQ(text,
        QStringLiteral("<ParametricLine RefShapeGID=\"12\" ColorR=\"1\" ColorG=\"0.5\" ColorB=\"0.25\" "
                       "StartLineGID=\"31\" EndLineGID=\"33\" StartRatio=\"0.333333\" EndRatio=\"0.75\" "
                       "Direction=\"1\"/>"));
}

TEST(ParametricLineRecordTest, ExchangeRecordFindsTheShapeAndLinesByGid)
{
    RecordTestGarment garment(2);
    auto inner = RecordTestGarment::AddInner(garment.PatternAt(1));
    inner->SetTextRecord(GIDInfo(QString(), 7, 0, false, false));
    inner->GetLineList()[1]->GetGIDInfo().SetLineGID(31);
    inner->GetLineList()[3]->GetGIDInfo().SetLineGID(33);
    ParametricLineXMLRecord record;
    // The file path of the record does not count.
    record.refShapeGID = GIDInfo(QStringLiteral("other.zpac"), 7, 0, false, true);
    record.startLineGID = GIDInfo(QString(), 7, 31, false, false);
    record.endLineGID = GIDInfo(QString(), 7, 33, false, false);
    record.color = Vec3(0.1f, 0.2f, 0.3f);
    record.startRatio = 0.25f;
    record.endRatio = 0.5f;
    record.direction = true;

    auto line = MakeParametricLine();
    EXPECT_TRUE(line->AssignFromXMLRecordInList(record, garment.editor));
    ExpectRecordTestSectionOn(*line, inner);

    // A line GID the shape lacks leaves that end empty.
    record.endLineGID.SetLineGID(99);
    record.direction = false;
    auto onShape = MakeParametricLine();
    onShape->AssignFromXMLRecordOnShape(record, inner);
    EXPECT_EQ(onShape->GetShape(), inner);
    EXPECT_EQ(onShape->GetStartLine(), inner->GetLineList()[1]);
    EXPECT_EQ(onShape->GetEndLine(), nullptr);
    EXPECT_FALSE(onShape->GetDirection());

    record.refShapeGID.SetPatternGID(8);
    auto nowhere = MakeParametricLine();
    EXPECT_FALSE(nowhere->AssignFromXMLRecordInList(record, garment.editor));
    EXPECT_EQ(nowhere->GetShape(), nullptr);
    EXPECT_EQ(nowhere->GetStartLine(), nullptr);
}

} // namespace
} // namespace Tessaro
