#include "TsSceneGraph/undo/unreprobe.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/undo/unrefunctionfromfile.h"
#include "scenegraph/undo/unremultipleoperations.h"
#include "utility/programfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using ::Tessaro::Test::UnReLog;

// A file-backed record that writes its file at once and restores in place
// only while told to.
class SnapshotProbe : public UnReFunctionFromFile
{
public:
    SnapshotProbe(const std::shared_ptr<Editor2D>& editor, UnReLog* log, const QDateTime& created)
        : UnReFunctionFromFile(editor, QStringLiteral("Snapshot"), created)
        , m_log(log)
    {
        Write();
    }
    SnapshotProbe(const std::shared_ptr<Editor2D>& editor, UnReLog* log)
        : UnReFunctionFromFile(editor, QStringLiteral("Snapshot"))
        , m_log(log)
    {
        Write();
    }

    bool UndoInPlace(std::shared_ptr<Editor2D>) override { return Note("undo in place", inPlace); }
    void UndoFromFile(std::shared_ptr<Editor2D>) override { Note("undo from file", true); }
    bool RedoInPlace(std::shared_ptr<Editor2D>) override { return Note("redo in place", inPlace); }
    void RedoFromFile(std::shared_ptr<Editor2D>) override { Note("redo from file", true); }
    void PrepareFileStep() override { Note("prepare", true); }

    bool inPlace = false;

private:
    void Write()
    {
        QFile file(GetFilePath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write("snapshot");
        }
    }
    bool Note(const char* what, bool answer)
    {
        m_log->push_back(what);
        return answer;
    }

    UnReLog* m_log;
};

class UnReFunctionFromFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Library::DestroyInstance();
        ASSERT_FALSE(GetDocumentFolderPath(true).isEmpty()) << "the test needs a writable document folder";
    }
    void TearDown() override { Library::DestroyInstance(); }

    UnReLog log;
    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST_F(UnReFunctionFromFileTest, ThePathIsTheDocumentFolderAndTheCreationTime)
{
    const QDateTime created(QDate(2024, 3, 5), QTime(7, 8, 9, 10));
    SnapshotProbe record(editor, &log, created);
    EXPECT_EQ(record.GetFilePath(), GetDocumentFolderPath(true) + QStringLiteral("20240305070809010"));
    EXPECT_EQ(record.GetKind(), UnReFunction::kKindCloth);
    EXPECT_EQ(record.GetUpdateType(), 0);
}

TEST_F(UnReFunctionFromFileTest, RecordsOfTheSameMillisecondGetFilesOfTheirOwn)
{
    const QDateTime created(QDate(2024, 3, 5), QTime(7, 8, 9, 10));
    QString firstPath;
    {
        const SnapshotProbe first(editor, &log, created);
        const SnapshotProbe second(editor, &log, created);
        const SnapshotProbe third(editor, &log, created);
        firstPath = first.GetFilePath();
        EXPECT_NE(first.GetFilePath(), second.GetFilePath());
        EXPECT_NE(second.GetFilePath(), third.GetFilePath());
        EXPECT_NE(first.GetFilePath(), third.GetFilePath());
        EXPECT_TRUE(second.GetFilePath().startsWith(firstPath));
        EXPECT_EQ(QFileInfo(second.GetFilePath()).path(), QFileInfo(firstPath).path());
    }
    // Destroying one record must not take another's snapshot with it.
    const SnapshotProbe kept(editor, &log, created);
    {
        const SnapshotProbe other(editor, &log, created);
        ASSERT_NE(other.GetFilePath(), kept.GetFilePath());
    }
    EXPECT_TRUE(QFile::exists(kept.GetFilePath()));
    EXPECT_EQ(kept.GetFilePath(), firstPath);

    // A file of a free name that someone else left is not taken over.
    const QString foreignPath = firstPath + QStringLiteral("_1");
    QFile foreign(foreignPath);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    {
        const SnapshotProbe next(editor, &log, created);
        EXPECT_EQ(next.GetFilePath(), firstPath + QStringLiteral("_2"));
    }
    EXPECT_TRUE(QFile::exists(foreignPath));
    QFile::remove(foreignPath);
}

TEST_F(UnReFunctionFromFileTest, UndoAndRedoFallBackToTheFile)
{
    SnapshotProbe record(editor, &log);
    record.Undo(editor);
    record.Redo(editor);
    record.inPlace = true;
    record.Undo(editor);
    record.Redo(editor);
    EXPECT_EQ(log, (UnReLog{"undo in place", "prepare", "undo from file", "redo in place", "prepare",
                       "redo from file", "undo in place", "redo in place"}));
}

TEST_F(UnReFunctionFromFileTest, TheHistoryRemovesTheFilesOfTheRecordsItDrops)
{
    editor->PushUndoOperation(std::make_unique<SnapshotProbe>(editor, &log), false, false);
    const auto* first = dynamic_cast<UnReMultipleOperations*>(editor->GetCurrentStep());
    ASSERT_NE(first, nullptr);
    const QString firstPath = dynamic_cast<SnapshotProbe*>(first->GetOperation(0))->GetFilePath();
    ASSERT_TRUE(QFile::exists(firstPath));

    // Undo, then a new push drops the undone step with its file.
    editor->Undo();
    editor->PushUndoOperation(std::make_unique<SnapshotProbe>(editor, &log), false, false);
    EXPECT_FALSE(QFile::exists(firstPath));
    const QString secondPath =
        dynamic_cast<SnapshotProbe*>(
            dynamic_cast<UnReMultipleOperations*>(editor->GetCurrentStep())->GetOperation(0))
            ->GetFilePath();
    ASSERT_TRUE(QFile::exists(secondPath));
    editor->ClearHistory();
    EXPECT_FALSE(QFile::exists(secondPath));

    editor->PushUndoOperation(std::make_unique<SnapshotProbe>(editor, &log), false, false);
    const QString thirdPath =
        dynamic_cast<SnapshotProbe*>(
            dynamic_cast<UnReMultipleOperations*>(editor->GetCurrentStep())->GetOperation(0))
            ->GetFilePath();
    ASSERT_TRUE(QFile::exists(thirdPath));
    editor.reset();
    EXPECT_FALSE(QFile::exists(thirdPath));
}

TEST_F(UnReFunctionFromFileTest, ARecordWhoseFileWasNeverWrittenGoesQuietly)
{
    const QString folder = GetDocumentFolderPath(true);
    const QStringList before = QDir(folder).entryList(QDir::Files);
    {
        const UnReFunctionFromFile record(editor, QStringLiteral("Nothing written"));
        EXPECT_FALSE(QFile::exists(record.GetFilePath()));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
}

} // namespace
} // namespace Tessaro
