#include "TsSceneGraph/undo/unreprobe.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/view2dbase.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using ::Tessaro::Test::UnReLog;
using ::Tessaro::Test::UnReProbeAvatar;
using ::Tessaro::Test::UnReProbeCloth;

class UnReFunctionTest : public ::testing::Test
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

    ::Tessaro::Test::UnReProbeMainFrame mainFrame;
    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST_F(UnReFunctionTest, TitleAndIconFollowTheActionRule)
{
    const auto command = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Cut"), true);
    const auto tool = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Move"), true);
    struct Case
    {
        const char* what;
        bool triggering;
        bool withTool;
        int appState;
        QString passed;
        QString title;
        QObject* action;
        bool icon;
    };
    const Case cases[] = {
        {"command wins over a passed title", true, true, 1, QStringLiteral("Mine"), QStringLiteral("Cut"),
         command.get(), true},
        {"states 3 and 8 say Edit", false, true, 3, QStringLiteral("Mine"), QStringLiteral("Edit"), nullptr,
         false},
        {"state 8", false, false, 8, QString(), QStringLiteral("Edit"), nullptr, false},
        {"tool text for an empty title", false, true, 1, QString(), QStringLiteral("Move"), tool.get(), true},
        {"passed title, tool icon", false, true, 1, QStringLiteral("Mine"), QStringLiteral("Mine"), tool.get(),
         true},
        {"no action at all", false, false, 1, QStringLiteral("Mine"), QStringLiteral("Mine"), nullptr, false},
    };
    for (const Case& c : cases) {
        Library* library = Library::GetInstance();
        library->SetApplicationState(c.appState);
        library->SetTriggeringAction(c.triggering ? command.get() : nullptr);
        mainFrame.toolAction = c.withTool ? tool.get() : nullptr;
        const UnReProbeCloth record(editor, c.passed, "r", nullptr);
        EXPECT_EQ(record.GetTitle(), c.title) << c.what;
        EXPECT_EQ(record.GetAction(), c.action) << c.what;
        EXPECT_EQ(!record.GetIcon().isNull(), c.icon) << c.what;
        EXPECT_EQ(record.GetAppState(), c.appState) << c.what;
    }
}

TEST_F(UnReFunctionTest, OnlyTheFirstRecordOfACommandTakesItsAction)
{
    const auto command = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Cut"), false);
    const auto tool = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Move"), true);
    mainFrame.toolAction = tool.get();
    Library::GetInstance()->SetApplicationState(1);
    Library::GetInstance()->SetTriggeringAction(command.get());

    const UnReProbeCloth first(editor, QStringLiteral("Mine"), "a", nullptr);
    const UnReProbeCloth second(editor, QString(), "b", nullptr);
    const UnReProbeCloth third(editor, QStringLiteral("Third"), "c", nullptr);
    EXPECT_EQ(first.GetTitle(), QStringLiteral("Cut"));
    // The command's action has no icon: in state 1 the tool's is taken.
    EXPECT_FALSE(first.GetIcon().isNull());
    EXPECT_EQ(second.GetTitle(), QStringLiteral("Move"));
    EXPECT_EQ(third.GetTitle(), QStringLiteral("Third"));
    EXPECT_EQ(Library::GetInstance()->GetTriggeringAction(), nullptr);
}

TEST_F(UnReFunctionTest, AnActionDestroyedMeanwhileIsForgotten)
{
    auto command = ::Tessaro::Test::MakeUnReProbeAction(QStringLiteral("Cut"), false);
    Library::GetInstance()->SetTriggeringAction(command.get());
    const UnReProbeCloth record(editor, QString(), "a", nullptr);
    command.reset();
    EXPECT_EQ(record.GetAction(), nullptr);
    EXPECT_EQ(record.GetTitle(), QStringLiteral("Cut"));
}

TEST_F(UnReFunctionTest, KindsAndDumpLines)
{
    UnReProbeCloth cloth(editor, QString(), "c", nullptr);
    UnReProbeAvatar avatar(editor, "a", nullptr);
    UnReMultipleOperations step(editor, QString());
    EXPECT_EQ(cloth.GetKind(), UnReFunction::kKindCloth);
    EXPECT_EQ(avatar.GetKind(), UnReFunction::kKindAvatar);
    EXPECT_EQ(step.GetKind(), UnReFunction::kKindMultiple);

    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { cloth.Dump(f); }),
        "O Tessaro::Test::UnReProbeCloth\n- Cloth\n");
    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { avatar.Dump(f); }),
        "O Tessaro::Test::UnReProbeAvatar\n- Avatar\n");
    step.AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "c", nullptr));
    // The children are not dumped.
    EXPECT_EQ(::Tessaro::Test::CaptureUnReDump([&](FILE* f) { step.Dump(f); }), "O Tessaro::UnReMultipleOperations\n");
}

TEST_F(UnReFunctionTest, GarmentRecordsSwapTheViewPivot)
{
    View2DBase view;
    Library::GetInstance()->SetView2D(&view);
    view.SetPivot(Vec2(1.0f, 2.0f));
    UnReProbeCloth record(editor, QString(), "r", nullptr);
    EXPECT_EQ(record.GetViewPivot().x, 1.0f);

    // The operation then moved the view.
    view.SetPivot(Vec2(10.0f, 20.0f));
    record.Undo(editor);
    EXPECT_EQ(view.GetPivot().x, 1.0f);
    EXPECT_EQ(view.GetPivotCompanion().y, 2.0f);
    EXPECT_EQ(record.GetViewPivot().y, 20.0f);
    record.Redo(editor);
    EXPECT_EQ(view.GetPivot().x, 10.0f);
    EXPECT_EQ(view.GetPivot().y, 20.0f);
    EXPECT_EQ(view.GetPivotCompanion().x, 10.0f);

    // Without an editor at build time nothing is saved; without a view
    // nothing is swapped.
    const UnReProbeCloth unsaved(nullptr, QString(), "u", nullptr);
    EXPECT_EQ(unsaved.GetViewPivot().x, 0.0f);
    Library::GetInstance()->SetView2D(nullptr);
    record.Undo(editor);
    EXPECT_EQ(record.GetViewPivot().x, 1.0f);
}

TEST_F(UnReFunctionTest, AnEmptyStepAnswersNothing)
{
    UnReMultipleOperations step(editor, QString());
    EXPECT_EQ(step.GetUpdateType(), 0);
    EXPECT_EQ(step.RaiseModifiedLevels(), 0);
    EXPECT_TRUE(step.GetChangedElementTypes().empty());
    EXPECT_FALSE(step.NeedsRefreshAfterPush());
    EXPECT_EQ(step.CountOperationsDeep(), 0);
    EXPECT_EQ(step.GetOperation(0), nullptr);
    step.Undo(editor);
    step.Redo(editor);
    step.AddOperation(nullptr);
    EXPECT_EQ(step.GetOperationCount(), 0u);
}

TEST_F(UnReFunctionTest, AStepRunsItsChildrenInOrderAndJoinsTheirAnswers)
{
    UnReLog log;
    {
        std::vector<std::unique_ptr<UnReFunction>> records;
        records.push_back(std::make_unique<UnReProbeCloth>(editor, QString(), "A", &log, 0,
            ChangedElementTypes{{0, true}, {7, false}}));
        records.push_back(
            std::make_unique<UnReProbeCloth>(editor, QString(), "B", &log, 8, ChangedElementTypes{{0, false}}));
        records.push_back(std::make_unique<UnReProbeCloth>(editor, QString(), "C", &log, 4,
            ChangedElementTypes{{1, true}}, true));
        UnReMultipleOperations step(editor, std::move(records), QString());
        EXPECT_EQ(step.GetUpdateType(), 8);
        EXPECT_EQ(step.GetChangedElementTypes(), (ChangedElementTypes{{0, true}, {1, true}, {7, false}}));
        EXPECT_TRUE(step.NeedsRefreshAfterPush());
        EXPECT_EQ(step.RaiseModifiedLevels(), 8);
        step.Undo(editor);
        step.Redo(editor);
    }
    EXPECT_EQ(log, (UnReLog{"raise A", "raise B", "raise C", "undo C", "undo B", "undo A", "redo A", "redo B",
                       "redo C", "~C", "~B", "~A"}));
}

TEST_F(UnReFunctionTest, ASyncBoundaryCarriesUpwardButIsNeverCleared)
{
    UnReMultipleOperations step(editor, QString());
    auto marked = std::make_unique<UnReProbeCloth>(editor, QString(), "m", nullptr);
    marked->SetSyncBoundary(true);
    step.AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "a", nullptr));
    EXPECT_FALSE(step.IsSyncBoundary());
    step.AddOperation(std::move(marked));
    EXPECT_TRUE(step.IsSyncBoundary());
    step.AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "b", nullptr));
    EXPECT_TRUE(step.IsSyncBoundary());
}

// A step of: cloth A, avatar B, a nested step (avatar C, nested step (avatar
// D)), cloth E.
std::unique_ptr<UnReMultipleOperations> MakeUnReMixedStep(const std::shared_ptr<Editor2D>& editor, UnReLog* log)
{
    auto step = std::make_unique<UnReMultipleOperations>(editor, QString());
    step->AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "A", log));
    step->AddOperation(std::make_unique<UnReProbeAvatar>(editor, "B", log));
    auto inner = std::make_unique<UnReMultipleOperations>(editor, QString());
    inner->AddOperation(std::make_unique<UnReProbeAvatar>(editor, "C", log));
    auto innermost = std::make_unique<UnReMultipleOperations>(editor, QString());
    innermost->AddOperation(std::make_unique<UnReProbeAvatar>(editor, "D", log));
    inner->AddOperation(std::move(innermost));
    step->AddOperation(std::move(inner));
    step->AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "E", log));
    return step;
}

TEST_F(UnReFunctionTest, PruningDropsOneSideAndEmptiedNestedSteps)
{
    UnReLog log;
    auto step = MakeUnReMixedStep(editor, &log);
    EXPECT_EQ(step->CountOperationsDeep(), 4 + 2 + 1);

    step->RemoveOperationsOfKind(true);
    ASSERT_EQ(step->GetOperationCount(), 2u);
    EXPECT_EQ(step->GetOperation(0)->GetKind(), UnReFunction::kKindCloth);
    EXPECT_EQ(step->GetOperation(1)->GetKind(), UnReFunction::kKindCloth);
    EXPECT_TRUE(log.empty());

    auto other = MakeUnReMixedStep(editor, &log);
    log.clear();
    other->RemoveOperationsOfKind(false);
    EXPECT_EQ(log, (UnReLog{"~E", "~A"}));
    ASSERT_EQ(other->GetOperationCount(), 2u);
    EXPECT_EQ(other->GetOperation(0)->GetKind(), UnReFunction::kKindAvatar);
    EXPECT_EQ(other->GetOperation(1)->GetKind(), UnReFunction::kKindMultiple);
    EXPECT_EQ(other->CountOperationsDeep(), 2 + 2 + 1);
}

TEST_F(UnReFunctionTest, UndoLastOperationRollsBackTheLastRecordWithTheLibrarysEditor)
{
    UnReLog log;
    UnReMultipleOperations step(editor, QString());
    step.UndoLastOperation();
    EXPECT_EQ(step.GetOperationCount(), 0u);

    step.AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "A", &log));
    step.AddOperation(std::make_unique<UnReProbeCloth>(editor, QString(), "B", &log));
    // Without an editor in the Library nothing happens.
    step.UndoLastOperation();
    EXPECT_EQ(step.GetOperationCount(), 2u);
    EXPECT_TRUE(log.empty());

    Library::GetInstance()->SetPatternEditor(editor);
    step.UndoLastOperation();
    EXPECT_EQ(log, (UnReLog{"undo B", "~B"}));
    ASSERT_EQ(step.GetOperationCount(), 1u);
    Library::GetInstance()->SetPatternEditor(nullptr);
}

} // namespace
} // namespace Tessaro
