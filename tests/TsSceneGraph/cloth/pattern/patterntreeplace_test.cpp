#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

std::shared_ptr<Shape2D> AddTreePlaceInnerSquare(const std::shared_ptr<Pattern>& pattern)
{
    auto inner = MakeOutlineTestShape({{1, 1}, {2, 1}, {2, 2}}, true);
    inner->SetParentPattern(pattern);
    pattern->GetInnerShapes().push_back(inner);
    return inner;
}

TEST(ShapeTreePlaceTest, DepthAndInnerIndexFollowThePatternThatHoldsTheShape)
{
    auto pattern = MakeSharedObject<Pattern>();
    auto first = AddTreePlaceInnerSquare(pattern);
    auto second = AddTreePlaceInnerSquare(pattern);
    auto stray = MakeSharedObject<Shape2D>();
    // Claims the pattern but is not in its list.
    auto detached = MakeSharedObject<Shape2D>();
    detached->SetParentPattern(pattern);

    struct Case
    {
        const char* name;
        std::shared_ptr<Shape2D> shape;
        int depth;
        std::uint32_t indexInPattern;
    };
    const Case cases[] = {
        {"pattern", pattern, 1, Shape2D::kNoIndex},
        {"first inner shape", first, 2, 0},
        {"second inner shape", second, 2, 1},
        {"shape outside any pattern", stray, 0, Shape2D::kNoIndex},
        {"shape missing from its pattern's list", detached, 2, Shape2D::kNoIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape->GetDepth(), c.depth);
        EXPECT_EQ(c.shape->GetIndexInPattern(), c.indexInPattern);
    }
}

TEST(ShapeTreePlaceTest, FindsLinesAndShapesByTheirGlobalIds)
{
    PatternList patterns;
    auto a = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    auto b = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    patterns.push_back(a);
    patterns.push_back(b);
    auto innerOfA = AddTreePlaceInnerSquare(a);
    innerOfA->SetTextRecord(GIDInfo(QString(), 7, 0, false, false));
    // A later pattern with the same id wins over an earlier inner shape.
    b->SetTextRecord(GIDInfo(QStringLiteral("elsewhere.zpac"), 7, 0, false, false));
    a->GetLineList()[2]->GetGIDInfo().SetLineGID(40);

    EXPECT_EQ(patterns.FindShapeByTag(GIDInfo(QString(), 7, 0, false, true)), b);
    b->SetTextRecord(GIDInfo(QString(), 7, 0, true, false));
    EXPECT_EQ(patterns.FindShapeByTag(GIDInfo(QString(), 7, 0, false, false)), innerOfA);
    EXPECT_EQ(patterns.FindShapeByTag(GIDInfo(QString(), 8, 0, false, false)), nullptr);

    EXPECT_EQ(a->FindLineByGID(GIDInfo(QString(), 0, 40, false, false)), a->GetLineList()[2]);
    EXPECT_EQ(a->FindLineByGID(GIDInfo(QString(), 0, 41, false, false)), nullptr);
}

TEST(ShapeTreePlaceTest, EditorRenumbersPatternsAndTheOutlinesBelowThem)
{
    auto editor = std::make_shared<PatternEditor>();
    for (int i = 0; i < 3; ++i) {
        editor->GetPatternList().push_back(MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true));
    }
    const auto& patterns = editor->GetPatternList();
    auto inner = AddTreePlaceInnerSquare(patterns[2]);
    // Stale numbers, as after reordering and editing.
    patterns[0]->SetIndex(9);
    patterns[2]->SetIndex(0);
    inner->GetLineList()[1]->SetLineIndex(5);
    inner->GetPointList()[2]->SetSelfIndex(0);

    editor->ReindexChildren();
    for (std::uint32_t i = 0; i < patterns.size(); ++i) {
        EXPECT_EQ(patterns[i]->GetIndex(), i);
    }
    EXPECT_EQ(inner->GetLineList()[1]->GetLineIndex(), 1);
    EXPECT_EQ(inner->GetPointList()[2]->GetSelfIndex(), 2);
}

} // namespace
} // namespace Tessaro
