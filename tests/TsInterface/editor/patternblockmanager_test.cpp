#include "interface/editor/patternblockmanager.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/cloth/sewingtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Tessaro {
namespace {

using Test::MakeSewingTestGroup;
using Test::MakeSewingTestInnerShape;
using Test::MakeSewingTestLine;

// Installs a pattern editor for the test and removes it afterwards.
class BlockEditorScope
{
public:
    BlockEditorScope() : editor(std::make_shared<PatternEditor>()) { Library::GetInstance()->SetPatternEditor(editor); }
    ~BlockEditorScope() { Library::GetInstance()->SetPatternEditor(nullptr); }
    std::shared_ptr<PatternEditor> editor;
};

TEST(PatternBlockManagerTest, CollectsSewingWhoseSidesBothLieOnTheGivenPatterns)
{
    BlockEditorScope scope;
    auto a = MakeSharedObject<Pattern>();
    auto b = MakeSharedObject<Pattern>();
    auto c = MakeSharedObject<Pattern>();
    auto innerOfB = MakeSewingTestInnerShape(b);
    auto betweenAAndB = MakeSewingTestGroup(a, innerOfB);
    auto betweenAAndC = MakeSewingTestGroup(a, c);
    auto withinB = MakeSewingTestGroup(b, b);
    auto& sewing = scope.editor->GetSeamLinePairGroupList();
    sewing.push_back(betweenAAndC);
    sewing.push_back(betweenAAndB);
    sewing.push_back(withinB);

    PatternList given;
    given.push_back(a);
    given.push_back(b);
    SeamLinePairGroupList collected;
    scope.editor->GetPatternBlockManager().CollectSewingBetweenPatterns(given, collected);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0], betweenAAndB);
    EXPECT_EQ(collected[1], withinB);
}

TEST(PatternBlockManagerTest, CollectsNothingWithoutAPatternEditor)
{
    Library::GetInstance()->SetPatternEditor(nullptr);
    PatternBlockManager manager;
    PatternList given;
    given.push_back(MakeSharedObject<Pattern>());
    SeamLinePairGroupList collected;
    manager.CollectSewingBetweenPatterns(given, collected);
    EXPECT_TRUE(collected.empty());
}

TEST(PatternEditorElementsTest, CollectsThickLinesOfPatternsAndInnerShapes)
{
    PatternEditor editor;
    auto pattern = MakeSharedObject<Pattern>();
    auto inner = MakeSewingTestInnerShape(pattern);
    auto stitch = MakeSewingTestLine(inner, ThickLineType::DecorStitch);
    inner->GetDecorStitchList().push_back(stitch);
    auto puckering = MakeSewingTestLine(pattern, ThickLineType::OuterPuckering);
    pattern->GetOuterPuckeringList().push_back(puckering);
    editor.GetPatternList().push_back(pattern);

    std::vector<std::shared_ptr<Element>> elements;
    editor.CollectShapeElements(elements);
    const auto contains = [&elements](const std::shared_ptr<Element>& element) {
        return std::find(elements.begin(), elements.end(), element) != elements.end();
    };
    EXPECT_TRUE(contains(stitch));
    EXPECT_TRUE(contains(puckering));
}

} // namespace
} // namespace Tessaro
