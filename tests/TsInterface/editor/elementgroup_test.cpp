#include "interface/editor/elementgroup.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// Installs a pattern editor as the garment for one test.
struct ElementGroupTestGarment
{
    ElementGroupTestGarment() { Library::GetInstance()->SetPatternEditor(editor); }
    ~ElementGroupTestGarment() { Library::GetInstance()->SetPatternEditor(nullptr); }
    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST(ElementGroupTest, GroupsHoldOnlyLiveMembersOfTheirKind)
{
    const auto pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    const std::shared_ptr<Line> line = pattern->GetLineList()[0];

    ElementGroup patterns;
    patterns.AddMember(pattern);
    patterns.AddMember(line);
    EXPECT_EQ(patterns.GetMembers(), (std::vector<std::shared_ptr<Element>> {pattern})) << "a line is refused";
    EXPECT_TRUE(patterns.Contains(pattern));
    EXPECT_FALSE(patterns.Contains(line));

    // SetMembers does not check; Contains still asks the mode.
    ElementGroup lines;
    lines.SetGroupingMode(ElementGroup::kLineGroup);
    auto gone = MakeSharedObject<Line>();
    lines.SetMembers({pattern, line, gone});
    EXPECT_FALSE(lines.Contains(pattern));
    EXPECT_TRUE(lines.Contains(line));
    gone.reset();
    EXPECT_EQ(lines.GetMembers().size(), 2u) << "an expired member is skipped";
    lines.RemoveMember(line);
    EXPECT_FALSE(lines.Contains(line));

    ElementGroup other;
    other.SetGroupingMode(7);
    other.SetMembers({pattern, line});
    EXPECT_FALSE(other.Contains(pattern));
    EXPECT_FALSE(other.Contains(line));
    EXPECT_FALSE(other.Contains(nullptr));
}

TEST(ElementGroupTest, LineAsksTheGarmentsGroups)
{
    const auto pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}}, true);
    const std::shared_ptr<Line> grouped = pattern->GetLineList()[0];
    const std::shared_ptr<Line> loose = pattern->GetLineList()[1];
    EXPECT_FALSE(grouped->IsInElementGroup()) << "no garment";

    ElementGroupTestGarment garment;
    const auto& editor = garment.editor;
    auto patterns = MakeSharedObject<ElementGroup>();
    patterns->AddMember(pattern);
    auto lines = MakeSharedObject<ElementGroup>();
    lines->SetGroupingMode(ElementGroup::kLineGroup);
    lines->AddMember(grouped);
    editor->GetElementGroupList().push_back(patterns);
    editor->GetElementGroupList().push_back(lines);

    EXPECT_TRUE(grouped->IsInElementGroup());
    EXPECT_FALSE(loose->IsInElementGroup());
    EXPECT_EQ(editor->GetElementGroupList().FindGroupIndex(grouped), 1);
    EXPECT_EQ(editor->GetElementGroupList().FindGroupIndex(pattern), 0);
}

} // namespace
} // namespace Tessaro
