#include "TsSceneGraph/undo/unreprobe.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using ::Tessaro::Test::UnReLog;
using ::Tessaro::Test::UnReProbeAvatar;
using ::Tessaro::Test::UnReProbeCloth;

class Editor2DHistoryTest : public ::testing::Test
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

    // Appends a step titled title holding a cloth record for every 'c' and an
    // avatar record for every 'a' of kinds.
    void AppendStep(const char* title, const std::string& kinds, bool boundary = false)
    {
        auto step = std::make_unique<UnReMultipleOperations>(editor, QString::fromLatin1(title));
        for (char kind : kinds) {
            if (kind == 'a') {
                step->AddOperation(std::make_unique<UnReProbeAvatar>(editor, title, &log));
            } else {
                step->AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), title, &log));
            }
        }
        step->SetSyncBoundary(boundary);
        editor->AppendHistoryEntry(std::move(step));
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < editor->GetHistoryCount(); ++i) {
            titles << editor->GetHistoryStep(i)->GetTitle();
        }
        return titles;
    }

    // The main frame's history list shows the steps, the current one marked.
    void ExpectListMatches(int line) const
    {
        EXPECT_EQ(mainFrame.historyList, Titles()) << "line " << line;
        EXPECT_EQ(mainFrame.markedHistoryEntry, editor->GetHistoryIndex()) << "line " << line;
    }

    ::Tessaro::Test::UnReProbeMainFrame mainFrame;
    UnReLog log;
    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST_F(Editor2DHistoryTest, PruningAvatarRecordsKeepsTheIndexOnItsStep)
{
    AppendStep("S0", "c");
    AppendStep("S1", "a", true);
    AppendStep("S2", "ca");
    AppendStep("S3", "a");
    AppendStep("S4", "c");
    editor->Undo();
    editor->Undo();
    ASSERT_EQ(editor->GetHistoryIndex(), 2);
    int position = 4;

    ExpectListMatches(__LINE__);
    editor->PruneHistory(&position, true);
    EXPECT_EQ(Titles(), (QStringList{"S0", "S2", "S4"}));
    EXPECT_EQ(mainFrame.historyList, Titles());
    EXPECT_EQ(editor->GetHistoryIndex(), 1);
    EXPECT_EQ(position, 2);
    auto* kept = dynamic_cast<UnReMultipleOperations*>(editor->GetHistoryStep(1));
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->GetOperationCount(), 1u);
    EXPECT_EQ(kept->GetOperation(0)->GetKind(), UnReFunction::kKindCloth);
    // The dropped S1 was a synchronisation boundary; S0 takes the mark.
    EXPECT_TRUE(editor->GetHistoryStep(0)->IsSyncBoundary());
}

TEST_F(Editor2DHistoryTest, PruningTheGarmentSideKeepsAvatarSteps)
{
    AppendStep("S0", "c");
    AppendStep("S1", "a");
    AppendStep("S2", "cc");
    editor->PruneHistory(nullptr, false);
    EXPECT_EQ(Titles(), (QStringList{"S1"}));
    EXPECT_EQ(editor->GetHistoryIndex(), 0);
    // Removing every step below and at the index leaves it at -1.
    editor->PruneHistory(nullptr, true);
    EXPECT_EQ(editor->GetHistoryCount(), 0);
    EXPECT_EQ(editor->GetHistoryIndex(), -1);
}

TEST_F(Editor2DHistoryTest, PruningChangesNothingOutsideTheHistory)
{
    int position = 0;
    editor->PruneHistory(&position, true);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(editor->GetHistoryIndex(), -1);

    AppendStep("S0", "a");
    AppendStep("S1", "a");
    for (int outside : {2, 7, -2}) {
        position = outside;
        editor->PruneHistory(&position, true);
        EXPECT_EQ(position, outside);
        EXPECT_EQ(editor->GetHistoryCount(), 2);
        EXPECT_EQ(editor->GetHistoryIndex(), 1);
    }
}

TEST_F(Editor2DHistoryTest, DumpListsEveryStep)
{
    AppendStep("S0", "c");
    AppendStep("S1", "a");
    editor->Undo();
    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { editor->DumpHistory(f); }),
        "stack size: 2, curStackPos: 0\n"
        "[0] O Tessaro::UnReMultipleOperations\n"
        "[1] O Tessaro::UnReMultipleOperations\n");
}

TEST_F(Editor2DHistoryTest, AppendingDropsTheRedoTailAndClearingDestroysEverything)
{
    AppendStep("S0", "c");
    AppendStep("S1", "c");
    AppendStep("S2", "c");
    editor->Undo();
    editor->Undo();
    log.clear();
    AppendStep("S3", "c");
    EXPECT_EQ(log, (UnReLog{"~S2", "~S1"}));
    EXPECT_EQ(Titles(), (QStringList{"S0", "S3"}));
    EXPECT_EQ(editor->GetHistoryIndex(), 1);
    ExpectListMatches(__LINE__);
    editor->Undo();
    ExpectListMatches(__LINE__);
    editor->Redo();
    ExpectListMatches(__LINE__);
    log.clear();
    editor->ClearHistory();
    EXPECT_TRUE(mainFrame.historyList.isEmpty());
    EXPECT_EQ(log, (UnReLog{"~S3", "~S0"}));
    EXPECT_EQ(editor->GetHistoryIndex(), -1);
}

} // namespace
} // namespace Tessaro
