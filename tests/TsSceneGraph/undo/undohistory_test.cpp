#include "TsSceneGraph/undo/unreprobe.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/view2dbase.h"
#include "scenegraph/undo/unrelambda.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using ::Tessaro::Test::UnReLog;
using ::Tessaro::Test::UnReProbeCloth;

// A pattern editor whose garment synchronisation is counted and can be made
// to fail.
class CountingPatternEditor : public PatternEditor
{
public:
    std::vector<int> synchronizedLevels;
    bool failSynchronization = false;

protected:
    bool SynchronizeGarment(int level) override
    {
        synchronizedLevels.push_back(level);
        return !failSynchronization;
    }
};

class PatternEditorHistoryTest : public ::testing::Test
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

    std::unique_ptr<UnReProbeCloth> Record(const char* name, int level = 0, ChangedElementTypes types = {},
        bool refreshAfterPush = false)
    {
        return std::make_unique<UnReProbeCloth>(
            editor, QString(), name, &log, level, std::move(types), refreshAfterPush);
    }

    ::Tessaro::Test::UnReProbeMainFrame mainFrame;
    UnReLog log;
    std::shared_ptr<CountingPatternEditor> editor = std::make_shared<CountingPatternEditor>();
};

TEST_F(PatternEditorHistoryTest, ACommandsRecordsBecomeOneStepUndoneInReverse)
{
    const auto command = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Cut Pattern"), false);
    Library::GetInstance()->SetTriggeringAction(command.get());
    auto records = std::make_unique<UnReMultipleOperations>(editor, QString());
    records->AddOperation(Record("A"));
    records->AddOperation(Record("B"));
    records->AddOperation(Record("C"));
    editor->PushUndoOperation(std::move(records), false, false);

    ASSERT_EQ(editor->GetHistoryCount(), 1);
    EXPECT_EQ(editor->GetCurrentStep()->GetTitle(), QStringLiteral("Cut Pattern"));
    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { editor->DumpHistory(f); }),
        "stack size: 1, curStackPos: 0\n[0] O Tessaro::UnReMultipleOperations\n");

    editor->Undo();
    EXPECT_EQ(editor->GetHistoryIndex(), -1);
    editor->Undo();
    editor->Redo();
    EXPECT_EQ(editor->GetHistoryIndex(), 0);
    editor->Redo();
    EXPECT_EQ(log, (UnReLog{"undo C", "undo B", "undo A", "redo A", "redo B", "redo C"}));
}

TEST_F(PatternEditorHistoryTest, StepsReadEditInPlacementAndUVStates)
{
    for (int state : {3, 8}) {
        Library::GetInstance()->SetApplicationState(state);
        editor->PushUndoOperation(std::make_unique<UnReProbeCloth>(editor, QStringLiteral("Move"), "r", nullptr),
            false, false);
        EXPECT_EQ(editor->GetCurrentStep()->GetTitle(), QStringLiteral("Edit")) << state;
    }
}

TEST_F(PatternEditorHistoryTest, SynchronisationFollowsTheStepLevel)
{
    editor->PushUndoOperation(Record("quiet", 0), false, false);
    EXPECT_TRUE(editor->synchronizedLevels.empty());
    EXPECT_FALSE(editor->GetCurrentStep()->IsSyncBoundary());

    editor->PushUndoOperation(Record("light", 2), false, false);
    EXPECT_TRUE(editor->synchronizedLevels.empty());
    EXPECT_EQ(log, UnReLog{});

    editor->PushUndoOperation(Record("outline", 8), false, true);
    EXPECT_EQ(editor->synchronizedLevels, std::vector<int>{8});
    EXPECT_EQ(log, UnReLog{"raise outline"});
    EXPECT_TRUE(editor->GetCurrentStep()->IsSyncBoundary());
}

TEST_F(PatternEditorHistoryTest, APendingLevelJoinsTheNextCommit)
{
    editor->PushUndoOperation(Record("graphics", 4), false, false);
    EXPECT_EQ(editor->GetPendingLevel(), 4);
    editor->PushUndoOperation(Record("select", 0), false, true);
    EXPECT_EQ(editor->synchronizedLevels, (std::vector<int>{4, 4}));
    EXPECT_EQ(editor->GetPendingLevel(), 0);
}

TEST_F(PatternEditorHistoryTest, AStepWhoseSynchronisationFailsIsUndoneAndDropped)
{
    editor->PushUndoOperation(Record("kept", 0), false, false);
    editor->failSynchronization = true;
    editor->PushUndoOperation(Record("failing", 8), false, false);
    EXPECT_EQ(editor->GetHistoryCount(), 1);
    EXPECT_EQ(editor->GetHistoryIndex(), 0);
    EXPECT_EQ(log, (UnReLog{"raise failing", "undo failing", "raise failing", "~failing"}));
}

TEST_F(PatternEditorHistoryTest, PropertyPanelReturnsOnUndoAndRedoOfAStepThatAsks)
{
    editor->PushUndoOperation(Record("value"), false, false);
    // The property panel marks the step it pushed.
    editor->GetCurrentStep()->SetUpdatePropertyPanel(true);
    EXPECT_EQ(mainFrame.propertyPanelRebuilds, 0);
    editor->Undo();
    EXPECT_EQ(mainFrame.propertyPanelRebuilds, 1);
    editor->Redo();
    EXPECT_EQ(mainFrame.propertyPanelRebuilds, 2);

    editor->PushUndoOperation(Record("plain"), false, false);
    editor->Undo();
    EXPECT_EQ(mainFrame.propertyPanelRebuilds, 2);
}

TEST_F(PatternEditorHistoryTest, ObjectBrowserRefreshesAfterAPushOnlyWhenAsked)
{
    editor->PushUndoOperation(Record("silent", 0, {{1, true}}), false, false);
    EXPECT_TRUE(mainFrame.refreshedTabs.empty());
    editor->Undo();
    EXPECT_EQ(mainFrame.refreshedTabs, (std::vector<std::pair<int, bool>>{{1, true}}));

    mainFrame.refreshedTabs.clear();
    editor->PushUndoOperation(Record("asking", 0, {{4, false}, {7, false}}, true), false, false);
    EXPECT_EQ(mainFrame.refreshedTabs, (std::vector<std::pair<int, bool>>{{4, false}}));
    EXPECT_EQ(mainFrame.propertyPanelRebuilds, 1);
}

TEST_F(PatternEditorHistoryTest, RedoWaitsWhileTheLibraryIsBusy)
{
    editor->PushUndoOperation(Record("A"), false, false);
    editor->Undo();
    Library::GetInstance()->SetBusy(true);
    editor->Redo();
    EXPECT_EQ(editor->GetHistoryIndex(), -1);
    Library::GetInstance()->SetBusy(false);
    editor->Redo();
    EXPECT_EQ(editor->GetHistoryIndex(), 0);
}

TEST_F(PatternEditorHistoryTest, UndoAndRedoLeaveThePivotWhereTheOperationPutIt)
{
    View2DBase view;
    Library::GetInstance()->SetView2D(&view);
    view.SetPivot(Vec2(1.0f, 1.0f));
    auto record = Record("move");
    view.SetPivot(Vec2(5.0f, 5.0f));
    editor->PushUndoOperation(std::move(record), false, false);
    // The wrapped record swaps on its own; the step is a composite and does
    // not swap again.
    editor->Undo();
    EXPECT_EQ(view.GetPivot().x, 1.0f);
    editor->Redo();
    EXPECT_EQ(view.GetPivot().x, 5.0f);
    Library::GetInstance()->SetView2D(nullptr);
}

TEST_F(PatternEditorHistoryTest, UndoCommitsUnlessAClothRecreationLiesAboveTheLastBoundary)
{
    // Commit (boundary) steps synchronise alone; an undo synchronises in
    // commit mode when the step below is a boundary or no level-8 step lies
    // between the last boundary and the undone step.
    editor->PushUndoOperation(Record("base", 4), false, true);
    editor->PushUndoOperation(Record("recreate", 8), false, false);
    editor->PushUndoOperation(Record("graphics", 4), false, false);
    ASSERT_FALSE(editor->GetHistoryStep(2)->IsSyncBoundary());
    editor->Undo();
    // Undoing "graphics": "recreate" lies above the boundary, so no commit.
    EXPECT_FALSE(editor->GetHistoryStep(2)->IsSyncBoundary());
    editor->Undo();
    // Undoing "recreate": the step below is the boundary, so commit.
    EXPECT_TRUE(editor->GetHistoryStep(1)->IsSyncBoundary());
}

TEST_F(PatternEditorHistoryTest, ALambdaStepRunsOneCallablePerDirectionWithoutSynchronising)
{
    std::vector<std::string> calls;
    editor->PushUndoOperation(std::make_unique<UnReLambda>(editor, QStringLiteral("Paint"),
                                  [&calls] { calls.push_back("undo"); }, [&calls] { calls.push_back("redo"); }),
        false, true);
    EXPECT_EQ(editor->GetCurrentStep()->GetTitle(), QStringLiteral("Paint"));
    EXPECT_EQ(editor->GetCurrentStep()->GetUpdateType(), 0);
    editor->Undo();
    editor->Redo();
    EXPECT_EQ(calls, (std::vector<std::string>{"undo", "redo"}));
    EXPECT_TRUE(editor->synchronizedLevels.empty());
}

} // namespace
} // namespace Tessaro
