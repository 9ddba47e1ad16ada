#include "scenegraph/property/puckeringpropertylibrary.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/property/puckeringtestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// A pattern whose part in the current selection the test decides.
class SelectablePattern : public Pattern
{
public:
    bool IsIncludedInSelection(bool) override { return included; }
    bool included = false;
};

std::shared_ptr<PuckeringProperty> NewStyle()
{
    return MakeSharedObject<PuckeringProperty>();
}

void WearOuterPuckering(const std::shared_ptr<Pattern>& pattern, const std::shared_ptr<PuckeringProperty>& style)
{
    auto line = MakeSharedObject<ThickParametricLine>();
    line->SetShape(pattern);
    line->SetType(ThickLineType::OuterPuckering);
    line->SetPuckeringProperty(style);
    pattern->GetOuterPuckeringList().push_back(line);
}

std::shared_ptr<SeamLinePairGroup> Sew(const std::shared_ptr<Pattern>& first, const std::shared_ptr<Pattern>& second,
                                       const std::shared_ptr<PuckeringProperty>& style)
{
    auto group = MakeSharedObject<SeamLinePairGroup>();
    for (int side = 0; side < 2; ++side) {
        auto line = MakeSharedObject<ThickParametricLine>();
        line->SetShape(side == 0 ? first : second);
        line->SetType(ThickLineType::SeamLinePuckering);
        if (side == 1) {
            line->SetPuckeringProperty(style);
        }
        group->AddLine(line, side);
    }
    return group;
}

class PuckeringPropertyLibraryTest : public PuckeringTest::ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        PuckeringTest::ProgramFolderFixture::SetUp();
        m_Editor = std::make_shared<PatternEditor>();
        Library::GetInstance()->SetPatternEditor(m_Editor);
    }
    void TearDown() override
    {
        Library::GetInstance()->SetPatternEditor(nullptr);
        m_Editor.reset();
        PuckeringTest::ProgramFolderFixture::TearDown();
    }

    std::shared_ptr<PatternEditor> m_Editor;
};

TEST_F(PuckeringPropertyLibraryTest, ReferencedStylesNeedAParentLibrary)
{
    const auto worn = NewStyle();
    const auto unworn = NewStyle();
    auto pattern = MakeSharedObject<Pattern>();
    WearOuterPuckering(pattern, worn);
    m_Editor->GetPatternList().push_back(pattern);
    unworn->SetReferenced(true);

    PuckeringPropertyLibrary orphan;
    orphan.Add(worn);
    orphan.Add(unworn);
    orphan.MarkReferencedStyles();
    EXPECT_FALSE(worn->IsReferenced());
    EXPECT_TRUE(unworn->IsReferenced());

    PuckeringPropertyLibrary parent;
    PuckeringPropertyLibrary library(&parent);
    library.Add(worn);
    library.Add(unworn);
    const auto sewn = NewStyle();
    parent.Add(sewn);
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(pattern, pattern, sewn));
    library.MarkReferencedStyles();
    EXPECT_TRUE(worn->IsReferenced());
    EXPECT_TRUE(sewn->IsReferenced());
    EXPECT_FALSE(unworn->IsReferenced());
}

TEST_F(PuckeringPropertyLibraryTest, UsageComesFromSewingAndOuterPuckering)
{
    const auto outer = NewStyle();
    const auto sewn = NewStyle();
    const auto unused = NewStyle();
    PuckeringPropertyLibrary library;
    for (const auto& style : {outer, sewn, unused}) {
        style->SetInUse(true);
        library.Add(style);
    }
    auto first = MakeSharedObject<Pattern>();
    auto second = MakeSharedObject<Pattern>();
    WearOuterPuckering(first, outer);
    m_Editor->GetPatternList().push_back(first);
    m_Editor->GetPatternList().push_back(second);
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(first, second, sewn));

    library.RecomputeUsage();
    EXPECT_TRUE(outer->IsInUse());
    EXPECT_TRUE(sewn->IsInUse());
    EXPECT_FALSE(unused->IsInUse());

    Library::GetInstance()->SetPatternEditor(nullptr);
    library.RecomputeUsage();
    EXPECT_FALSE(outer->IsInUse());
    EXPECT_FALSE(sewn->IsInUse());
}

TEST_F(PuckeringPropertyLibraryTest, UsageOfGivenPatternsCountsOnlyTheirOwnSewing)
{
    const auto outer = NewStyle();
    const auto within = NewStyle();
    const auto toOther = NewStyle();
    auto given = MakeSharedObject<Pattern>();
    auto other = MakeSharedObject<Pattern>();
    WearOuterPuckering(given, outer);
    m_Editor->GetPatternList().push_back(given);
    m_Editor->GetPatternList().push_back(other);
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(given, given, within));
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(given, other, toOther));

    const PuckeringProperty::List styles{outer, within, toOther};
    PatternList patterns;
    patterns.push_back(given);
    PuckeringProperty::RecomputeUsageForPatterns(styles, patterns);
    EXPECT_TRUE(outer->IsInUse());
    EXPECT_TRUE(within->IsInUse());
    EXPECT_FALSE(toOther->IsInUse());
}

TEST_F(PuckeringPropertyLibraryTest, UsageOfTheSelectionTakesSelectedPatternsAndTheirSewing)
{
    const auto selectedOuter = NewStyle();
    const auto otherOuter = NewStyle();
    const auto within = NewStyle();
    const auto toOther = NewStyle();
    auto selected = MakeSharedObject<SelectablePattern>();
    auto other = MakeSharedObject<SelectablePattern>();
    WearOuterPuckering(selected, selectedOuter);
    WearOuterPuckering(other, otherOuter);
    m_Editor->GetPatternList().push_back(selected);
    m_Editor->GetPatternList().push_back(other);
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(selected, selected, within));
    m_Editor->GetSeamLinePairGroupList().push_back(Sew(selected, other, toOther));
    const PuckeringProperty::List styles{selectedOuter, otherOuter, within, toOther};

    PuckeringProperty::RecomputeUsageForSelection(styles);
    for (const auto& style : styles) {
        EXPECT_FALSE(style->IsInUse());
    }

    selected->included = true;
    PuckeringProperty::RecomputeUsageForSelection(styles);
    EXPECT_TRUE(selectedOuter->IsInUse());
    EXPECT_TRUE(within->IsInUse());
    EXPECT_FALSE(otherOuter->IsInUse());
    EXPECT_FALSE(toOther->IsInUse());
}

} // namespace
} // namespace Tessaro
