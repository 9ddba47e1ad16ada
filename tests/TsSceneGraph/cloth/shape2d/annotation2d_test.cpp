#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/annotation2d.h"
#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/sceneutility/view2dbase.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/stringfileio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace Tessaro {
namespace {

// Memo layout measures with the shared 2D font; without one every measure
// would be 0 and the layout tests would prove nothing.
class Annotation2DTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Text::GetShared2D().IsUsable()) << "no font for the shared 2D text object on this machine";
    }

    static float MeasureWidth(const QString& text)
    {
        float width = 0.0f;
        float height = 0.0f;
        Text::GetShared2D().MeasureText(text, width, height);
        return width;
    }
    static float MeasureHeight(const QString& text)
    {
        float width = 0.0f;
        float height = 0.0f;
        Text::GetShared2D().MeasureText(text, width, height);
        return height;
    }
};

struct AnnotationTempFile
{
    AnnotationTempFile()
        : file(std::tmpfile())
    {
    }
    ~AnnotationTempFile()
    {
        if (file) {
            std::fclose(file);
        }
    }
    AnnotationTempFile(const AnnotationTempFile&) = delete;
    AnnotationTempFile& operator=(const AnnotationTempFile&) = delete;
    std::FILE* file;
};

Mat3 AnnotationTestMatrix(float m0, float m1, float m3, float m4, float tx, float ty)
{
    Mat3 matrix;
    matrix[0] = m0;
    matrix[1] = m1;
    matrix[3] = m3;
    matrix[4] = m4;
    matrix[6] = tx;
    matrix[7] = ty;
    return matrix;
}

TEST_F(Annotation2DTest, TextSplitsAtEveryKindOfLineBreakKeepingEmptyLines)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("a\r\nbb\rccc\n"), {"a", "bb", "ccc", ""}},
        {QString(), {""}},
        {QStringLiteral("x\n\r\ny"), {"x", "", "y"}},
        {QStringLiteral("\n\r"), {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Annotation2D::SplitLines(c.text), c.lines) << c.text.toStdString();
    }
}

TEST_F(Annotation2DTest, WidthMeasuresTheLineWithTheMostCharacters)
{
    const auto memo = MakeSharedObject<Annotation2D>();
    // Equal counts: the first line is measured even though the second is wider.
    memo->SetText(QStringLiteral("iii\nWWW"));
    EXPECT_FLOAT_EQ(memo->GetTextWidth(), MeasureWidth(QStringLiteral("iii")));
    ASSERT_LT(MeasureWidth(QStringLiteral("iii")), MeasureWidth(QStringLiteral("WWW")));
    // More characters win over more pixels.
    memo->SetText(QStringLiteral("WW\r\niiii"));
    EXPECT_FLOAT_EQ(memo->GetTextWidth(), MeasureWidth(QStringLiteral("iiii")));
}

TEST_F(Annotation2DTest, LineHeightIsTheTextHeightSharedOverTheLinesAndAtLeastOne)
{
    const auto memo = MakeSharedObject<Annotation2D>();
    memo->SetText(QStringLiteral("Memo"));
    memo->UpdateLayout();
    const float one = MeasureHeight(QStringLiteral("Memo"));
    ASSERT_GT(one, 1.0f);
    EXPECT_FLOAT_EQ(memo->GetTextHeight(), one);
    EXPECT_FLOAT_EQ(memo->GetLineHeight(), one);

    memo->SetText(QStringLiteral("Memo\nMemo\nMemo"));
    memo->UpdateLayout();
    EXPECT_FLOAT_EQ(memo->GetTextHeight(), 3.0f * MeasureHeight(memo->GetText()));
    EXPECT_FLOAT_EQ(memo->GetLineHeight(), MeasureHeight(memo->GetText()));

    memo->SetText(QString());
    memo->UpdateLayout();
    EXPECT_EQ(memo->GetTextHeight(), 0.0f);
    EXPECT_EQ(memo->GetLineHeight(), 1.0f);
}

TEST_F(Annotation2DTest, TextAngleFollowsTheTurnAndReadsForwardsInMirroredPatterns)
{
    const struct
    {
        const char* what;
        float turn;
        float expected;
    } turns[] = {
        {"unturned", 0.0f, 0.0f},
        {"quarter turn", 90.0f, 90.0f},
        {"half turn", 180.0f, 180.0f},
        {"three quarters", 270.0f, 270.0f},
        {"whole turn", 360.0f, 0.0f},
        {"backwards quarter", -90.0f, 270.0f},
    };
    for (const auto& c : turns) {
        const auto memo = MakeSharedObject<Annotation2D>();
        memo->Init(nullptr, QStringLiteral("a"), Vec2(3, 4), Annotation2D::TextMemo, c.turn);
        EXPECT_NEAR(memo->GetTextAngle(Vec2(1, 0)), c.expected, 1e-3f) << c.what;
        EXPECT_GE(memo->GetTextAngle(Vec2(1, 0)), 0.0f) << c.what;
        EXPECT_LT(memo->GetTextAngle(Vec2(1, 0)), 360.0f) << c.what;
    }

    // A pattern mirrored in x: a memo that belongs to it but is not yet a
    // child reads its direction reversed; once it is a child, the pattern's
    // mirror turns it back and the text reads forwards.
    const auto mirrored = MakeSharedObject<Pattern>();
    mirrored->SetLocalMatrix(AnnotationTestMatrix(-1, 0, 0, 1, 0, 0));
    const auto memo = MakeSharedObject<Annotation2D>();
    memo->Init(mirrored, QStringLiteral("a"), Vec2(3, 4));
    EXPECT_NEAR(memo->GetTextAngle(Vec2(1, 0)), 180.0f, 1e-3f);
    mirrored->AddChild(memo);
    EXPECT_NEAR(memo->GetTextAngle(Vec2(1, 0)), 0.0f, 1e-3f);
    // A direction that vanishes on screen reads as (1, 0).
    EXPECT_NEAR(memo->GetTextAngle(Vec2(0, 0)), 0.0f, 1e-3f);
}

TEST_F(Annotation2DTest, InitPlacesTheAnchorInThePatternAndTurnsAboutIt)
{
    const auto pattern = MakeSharedObject<Pattern>();
    pattern->SetLocalMatrix(AnnotationTestMatrix(1, 0, 0, 1, 100, 50));
    const auto memo = MakeSharedObject<Annotation2D>();
    memo->Init(pattern, QStringLiteral("a\nb"), Vec2(110, 70), Annotation2D::NoteMemo, 90.0f);
    EXPECT_EQ(memo->GetPosition2D(), Vec2(10, 20));
    EXPECT_EQ(memo->GetMemoType(), Annotation2D::NoteMemo);
    EXPECT_EQ(memo->GetFontSize(), Annotation2D::kDefaultFontSize);
    EXPECT_FLOAT_EQ(memo->GetVerticalShift(),
        std::fabs(static_cast<float>(Text::kShared2DSize) - static_cast<float>(Annotation2D::kDefaultFontSize)));
    EXPECT_GT(memo->GetLineHeight(), 1.0f);
    // The memo is not a child yet: its anchor's image is its own position,
    // and the turn kept that point where it was.
    const Vec2 anchor = memo->GetGlobalMatrix().TransformPoint(memo->GetPosition2D());
    EXPECT_NEAR(anchor.x, 10.0f, 1e-4f);
    EXPECT_NEAR(anchor.y, 20.0f, 1e-4f);

    const auto loose = MakeSharedObject<Annotation2D>();
    loose->InitWithFontSize(nullptr, QStringLiteral("a"), Vec2(110, 70), Annotation2D::TextMemo, 30);
    EXPECT_EQ(loose->GetPosition2D(), Vec2(110, 70));
    EXPECT_EQ(loose->GetFontSize(), 30);
    EXPECT_FLOAT_EQ(loose->GetVerticalShift(), 30.0f - static_cast<float>(Text::kShared2DSize));
}

TEST_F(Annotation2DTest, RecordRoundTripsTheFontSizeAndEverythingElse)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const auto saved = MakeSharedObject<Annotation2D>();
    saved->InitWithFontSize(pattern, QStringLiteral("Größe\r\nzwei"), Vec2(5, 6), Annotation2D::NoteMemo, 24);
    saved->SetLocalMatrix(AnnotationTestMatrix(0, 1, -1, 0, 7, 8));
    TsMap map;
    saved->Save(map);
    std::int32_t written = 0;
    ASSERT_TRUE(map.GetInt("iFontSize", written));
    EXPECT_EQ(written, 24);

    const auto loaded = MakeSharedObject<Annotation2D>();
    loaded->Load(map, pattern, 0);
    EXPECT_EQ(loaded->GetFontSize(), 24);
    EXPECT_FLOAT_EQ(loaded->GetVerticalShift(), saved->GetVerticalShift());
    EXPECT_EQ(loaded->GetText(), saved->GetText());
    EXPECT_EQ(loaded->GetMemoType(), Annotation2D::NoteMemo);
    EXPECT_EQ(loaded->GetPosition2D(), Vec2(5, 6));
    EXPECT_EQ(loaded->GetLocalMatrix(), saved->GetLocalMatrix());
    EXPECT_EQ(loaded->GetParentPattern(), pattern);
    EXPECT_FLOAT_EQ(loaded->GetLineHeight(), saved->GetLineHeight());
    EXPECT_FLOAT_EQ(loaded->GetTextWidth(), saved->GetTextWidth());

    // A record with only the older key still gives its size; a record
    // without either keeps the memo's.
    TsMap older;
    older.Set("uiFontSize", TsVariant(std::uint32_t(17)));
    const auto fromOlder = MakeSharedObject<Annotation2D>();
    fromOlder->Load(older, nullptr, 0);
    EXPECT_EQ(fromOlder->GetFontSize(), 17);
    fromOlder->Load(TsMap(), nullptr, 0);
    EXPECT_EQ(fromOlder->GetFontSize(), 17);
    EXPECT_EQ(fromOlder->GetMemoType(), Annotation2D::TextMemo);
}

TEST_F(Annotation2DTest, ListRoundTripsAndMakesTheMemosChildrenOfThePattern)
{
    const auto pattern = MakeSharedObject<Pattern>();
    Annotation2DList list;
    for (const char* text : {"one", "two"}) {
        const auto memo = MakeSharedObject<Annotation2D>();
        memo->Init(pattern, QString::fromUtf8(text), Vec2(1, 2));
        list.push_back(memo);
    }
    TsVariantList maps;
    list.Save(maps);
    ASSERT_EQ(maps.Count(), 2u);

    Annotation2DList loaded;
    loaded.Load(maps, 0, pattern);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->GetText(), QStringLiteral("one"));
    EXPECT_EQ(loaded[1]->GetText(), QStringLiteral("two"));
    ASSERT_EQ(pattern->GetChildren().size(), 2u);
    EXPECT_EQ(pattern->GetChildren()[1], loaded[1]);

    // Removing the selected memo detaches it from the pattern too.
    loaded[0]->Select();
    loaded.RemoveSelected();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->GetText(), QStringLiteral("two"));
    ASSERT_EQ(pattern->GetChildren().size(), 1u);
    EXPECT_EQ(pattern->GetChildren()[0], loaded[0]);
}

TEST_F(Annotation2DTest, LegacyRecordsByVersion)
{
    const auto writeMemo = [](std::FILE* file, const char* text, bool withType) {
        WriteQStringToFile(file, QString::fromLatin1(text));
        LegacyStream::WriteF32(file, 3.0f);
        LegacyStream::WriteF32(file, 4.0f);
        for (int i = 0; i < 3; ++i) {
            LegacyStream::WriteU32(file, 0xDEADBEEF);
        }
        if (withType) {
            LegacyStream::WriteU32(file, 0);
        }
    };
    const struct
    {
        std::uint32_t version;
        std::int32_t memoType;
    } cases[] = {{1000, Annotation2D::TextMemo}, {1001, Annotation2D::NoteMemo}};
    for (const auto& c : cases) {
        AnnotationTempFile stream;
        ASSERT_TRUE(stream.file);
        LegacyStream::WriteU32(stream.file, 2);
        writeMemo(stream.file, "first", c.version > 1000);
        writeMemo(stream.file, "second", c.version > 1000);
        const long end = std::ftell(stream.file);
        std::rewind(stream.file);
        Annotation2DList list;
        ASSERT_TRUE(list.LoadLegacy(stream.file, c.version, nullptr)) << c.version;
        EXPECT_EQ(std::ftell(stream.file), end) << c.version;
        ASSERT_EQ(list.size(), 2u) << c.version;
        EXPECT_EQ(list[1]->GetText(), QStringLiteral("second")) << c.version;
        EXPECT_EQ(list[1]->GetPosition2D(), Vec2(3, 4)) << c.version;
        EXPECT_EQ(list[1]->GetMemoType(), c.memoType) << c.version;
    }

    // Up to version 52 the record holds no memos: nothing is read.
    AnnotationTempFile old;
    ASSERT_TRUE(old.file);
    LegacyStream::WriteU32(old.file, 1);
    std::rewind(old.file);
    Annotation2DList none;
    EXPECT_TRUE(none.LoadLegacy(old.file, 52, nullptr));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(std::ftell(old.file), 0L);

    // A count the file cannot hold is refused before any memo is made.
    AnnotationTempFile damaged;
    ASSERT_TRUE(damaged.file);
    LegacyStream::WriteU32(damaged.file, 0x7FFFFFFF);
    writeMemo(damaged.file, "only", false);
    std::rewind(damaged.file);
    Annotation2DList refused;
    EXPECT_FALSE(refused.LoadLegacy(damaged.file, 900, nullptr));
    EXPECT_TRUE(refused.empty());
}

// A 2D view at a zoom of two pixels per model unit.
class AnnotationHalfZoomView : public View2DBase
{
public:
    AnnotationHalfZoomView() { Library::GetInstance()->SetView2D(this); }
    float GetLengthOfPixels(float pixels) const override { return 0.5f * pixels; }
};

TEST_F(Annotation2DTest, BoxCoversTheTextBelowTheAnchorAtTheViewsZoom)
{
    const AnnotationHalfZoomView view;
    const auto pattern = MakeSharedObject<Pattern>();
    const auto memo = MakeSharedObject<Annotation2D>();
    memo->Init(pattern, QStringLiteral("box\nbox"), Vec2(10, 20));
    pattern->AddChild(memo);
    memo->UpdateBoundingBox(false, false, true);
    const float w = 0.5f * memo->GetTextWidth();
    const float h = 0.5f * memo->GetTextHeight();
    const float l = 0.5f * memo->GetLineHeight();
    ASSERT_GT(w, 0.0f);
    const BoundingRectangle& box = memo->GetBoundingBox();
    EXPECT_FLOAT_EQ(box.GetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(box.GetMax().x, 10.0f + w);
    EXPECT_FLOAT_EQ(box.GetMin().y, 20.0f - (h + 1.0f)); // two pixels below the text
    EXPECT_FLOAT_EQ(box.GetMax().y, 20.0f + l);
    EXPECT_EQ(memo->GetOutlineBoundingBox().GetMax(), box.GetMax());
    EXPECT_TRUE(memo->IsPointInside(Vec2(10.0f, 20.0f + l))); // on the bound
    EXPECT_FALSE(memo->IsPointInside(Vec2(9.9f, 20.0f)));

    // Without reset the boxes stay as they are.
    memo->SetPosition2D(Vec2(500, 500));
    memo->UpdateBoundingBox(false, false, false);
    EXPECT_FLOAT_EQ(memo->GetBoundingBox().GetMin().x, 10.0f);

    // In a mirrored pattern the text runs the other way from the anchor,
    // and the pattern's mirror brings it back to the right in the window.
    pattern->SetLocalMatrix(AnnotationTestMatrix(-1, 0, 0, 1, 0, 0));
    memo->SetPosition2D(Vec2(10, 20));
    memo->UpdateBoundingBox(false, false, true);
    EXPECT_FLOAT_EQ(memo->GetBoundingBox().GetMin().x, -10.0f);
    EXPECT_FLOAT_EQ(memo->GetBoundingBox().GetMax().x, -10.0f + w);
}

TEST_F(Annotation2DTest, PickingReachesMemosOnlyWhenAskedForAndCopiesKeepEverything)
{
    const auto memo = MakeSharedObject<Annotation2D>();
    memo->Init(nullptr, QStringLiteral("pick me"), Vec2(0, 0));
    EXPECT_FALSE(memo->Pick(Vec2(0, 0), 1000.0f, false, 0x1F, nullptr, false));

    memo->SetLocalMatrix(AnnotationTestMatrix(0, 1, -1, 0, 7, 8));
    memo->Select();
    std::vector<SelectedElement> selected;
    memo->CollectSelectedElements(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].GetElement(), memo);

    const auto pattern = MakeSharedObject<Pattern>();
    const auto copy = MakeSharedObject<Annotation2D>();
    copy->CopyFrom(pattern, *memo, true);
    EXPECT_EQ(copy->GetSourceShapeID(), memo->GetID());
    EXPECT_EQ(copy->GetText(), memo->GetText());
    EXPECT_EQ(copy->GetLocalMatrix(), memo->GetLocalMatrix());
    EXPECT_EQ(copy->GetParentPattern(), pattern);
    EXPECT_FLOAT_EQ(copy->GetLineHeight(), memo->GetLineHeight());
    EXPECT_TRUE(copy->IsSelected());
    memo->Deselect();
    EXPECT_FALSE(memo->IsSelected());
}

} // namespace
} // namespace Tessaro
