#include "TsSceneGraph/undo/unreprobe.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/uidelement.h"
#include "scenegraph/undo/unreselection.h"
#include "scenegraph/undo/unreselectionavatar.h"
#include "scenegraph/undo/unreselectionbrush.h"
#include "scenegraph/undo/unreselectionsetcolorway.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A pattern editor that keeps what the selection records tell it.
class SelectionWatchingEditor : public PatternEditor
{
public:
    void Update3DView() override { ++updates3D; }
    void UpdatePivotForSelection(const std::vector<std::shared_ptr<Shape2D>>& before,
        const std::vector<std::shared_ptr<Shape2D>>& after) override
    {
        pivotBefore = before;
        pivotAfter = after;
    }

    int updates3D = 0;
    std::vector<std::shared_ptr<Shape2D>> pivotBefore;
    std::vector<std::shared_ptr<Shape2D>> pivotAfter;
};

class UnReSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Library::DestroyInstance();
        Library::GetInstance()->SetMainFrame(&mainFrame);
    }
    void TearDown() override
    {
        Library::GetInstance()->SetMainFrame(nullptr);
        Library::DestroyInstance();
    }

    static std::vector<SelectedElement> Records(const std::vector<std::shared_ptr<Element>>& elements)
    {
        std::vector<SelectedElement> records;
        for (const std::shared_ptr<Element>& element : elements) {
            records.emplace_back(element);
        }
        return records;
    }

    ::Tessaro::Test::UnReProbeMainFrame mainFrame;
    std::shared_ptr<SelectionWatchingEditor> editor = std::make_shared<SelectionWatchingEditor>();
};

TEST_F(UnReSelectionTest, UndoAndRedoPutTheirSelectionBack)
{
    const auto a = MakeSharedObject<Point>();
    const auto b = MakeSharedObject<Point>();
    const auto c = MakeSharedObject<Point>();
    UnReSelection record(editor, Records({a}), Records({b, c}));
    EXPECT_EQ(record.GetTitle(), QStringLiteral("Select"));
    EXPECT_EQ(record.GetUpdateType(), 0);
    EXPECT_TRUE(record.NeedsRefreshAfterPush());
    EXPECT_EQ(record.GetChangedElementTypes(),
        (ChangedElementTypes{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {7, false}}));

    b->Select();
    record.Undo(editor);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    record.Redo(editor);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_TRUE(c->IsSelected());

    // An element whose id no longer names it is skipped; the others come
    // back.
    UIDElement::GetInstance()->Remove(c->GetID());
    c->Deselect();
    record.Undo(editor);
    record.Redo(editor);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(c->IsSelected());
}

TEST_F(UnReSelectionTest, AnEmptySelectionBeforeLeavesNothingSelected)
{
    const auto a = MakeSharedObject<Point>();
    UnReSelection record(editor, {}, Records({a}));
    a->Select();
    record.Undo(editor);
    EXPECT_FALSE(a->IsSelected());
    std::vector<SelectedElement> selected;
    Library::GetInstance()->GetSelectedElementList(selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(UnReSelectionTest, BuildingNotifiesEditorAndMainFrame)
{
    const auto front = MakeSharedObject<Pattern>();
    const auto back = MakeSharedObject<Pattern>();
    const auto point = MakeSharedObject<Point>();
    const UnReSelection record(editor, Records({front, point}), Records({back}));
    EXPECT_EQ(editor->updates3D, 1);
    ASSERT_EQ(editor->pivotBefore.size(), 1u);
    EXPECT_EQ(editor->pivotBefore[0], front);
    ASSERT_EQ(editor->pivotAfter.size(), 1u);
    EXPECT_EQ(editor->pivotAfter[0], back);
    EXPECT_EQ(mainFrame.gradingPanelRefreshes, 1);
}

TEST_F(UnReSelectionTest, ColorwaySelectionSwitchesBetweenTheTwoIndices)
{
    Library* library = Library::GetInstance();
    library->SetColorwayCount(3);
    library->SetCurrentColorwayIndex(2);
    UnReSelectionSetColorway record(editor, {}, {}, 0);
    EXPECT_TRUE(record.IsRefreshColorwayList());
    record.Undo(editor);
    EXPECT_EQ(library->GetCurrentColorwayIndex(), 0u);
    EXPECT_EQ(record.GetColorwayIndex(), 2);
    EXPECT_EQ(mainFrame.colorwayListRefreshes, 1);
    record.Redo(editor);
    EXPECT_EQ(library->GetCurrentColorwayIndex(), 2u);
    EXPECT_EQ(record.GetColorwayIndex(), 0);

    UnReSelectionSetColorway same(editor, {}, {}, 2);
    same.Undo(editor);
    EXPECT_EQ(library->GetCurrentColorwayIndex(), 2u);
    EXPECT_EQ(same.GetColorwayIndex(), 2);
    EXPECT_EQ(same.GetChangedElementTypes().count(7), 0u);
}

TEST_F(UnReSelectionTest, AvatarSelectionRestoresItsLists)
{
    const auto joint = MakeSharedObject<Point>();
    UnReSelectionAvatar record(editor, Records({joint}), {});
    EXPECT_EQ(record.GetKind(), UnReFunction::kKindAvatar);
    EXPECT_EQ(record.GetChangedElementTypes(), (ChangedElementTypes{{7, false}}));
    record.Undo(editor);
    EXPECT_TRUE(joint->IsSelected());
    record.Redo(editor);
    EXPECT_FALSE(joint->IsSelected());
    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { record.Dump(f); }), "O Tessaro::UnReSelectionAvatar\n");
}

TEST_F(UnReSelectionTest, BrushSelectionNeedsAClothController)
{
    const auto pattern = MakeSharedObject<Pattern>();
    pattern->SetBrushWeight(5, 0.5f);
    const UnReSelectionBrush::BrushWeights before{{pattern, {{1, 0.0f}}}};
    const UnReSelectionBrush::BrushWeights after{{pattern, {{1, 1.0f}, {2, 0.25f}}}};
    UnReSelectionBrush record(editor, before, after, {{0, 1}}, {{0, 1}, {0, 2}}, QStringLiteral("Brush"));

    record.Redo(editor);
    EXPECT_EQ(pattern->GetBrushWeights().size(), 1u);

    const auto controller = MakeSharedObject<ClothController>();
    Library::GetInstance()->SetClothController(controller);
    record.Redo(editor);
    EXPECT_EQ(controller->GetSelectedVertices(), (ClothController::VertexSelection{{0, 1}, {0, 2}}));
    EXPECT_EQ(pattern->GetBrushWeights().at(2), 0.25f);
    record.Undo(editor);
    EXPECT_EQ(controller->GetSelectedVertices(), (ClothController::VertexSelection{{0, 1}}));
    EXPECT_EQ(pattern->GetBrushWeights().at(1), 0.0f);
    // Vertices the stroke did not name keep their weight.
    EXPECT_EQ(pattern->GetBrushWeights().at(2), 0.25f);
    EXPECT_EQ(pattern->GetBrushWeights().at(5), 0.5f);
    Library::GetInstance()->SetClothController(nullptr);
}

} // namespace
} // namespace Tessaro
