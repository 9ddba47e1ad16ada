#include "utility/tsassert.h"

#include "utility/bugreportwriter.h"
#include "utility/dialogswitch.h"
#include "utility/icrashhandleservice.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::ReadFile;

class CountingCrashService : public ICrashHandleService
{
public:
    void SetSendReportOnCrash(bool enable) override { sendReport = enable; }
    bool WriteMinidump() override
    {
        ++dumps;
        return true;
    }

    bool sendReport = true;
    int dumps = 0;
};

// Each test starts with no bug reports in the temporary folder and empty
// fatal-error records; the test main keeps dialogs off and records the
// fatal path instead of quitting.
class FailureReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveBugReports();
        TakeFatalErrorRecords();
        TakeQuitRequestCount();
        ASSERT_FALSE(DialogSwitch::IsShowDialogs());
        ASSERT_TRUE(IsFatalErrorTestMode());
    }

    void TearDown() override
    {
        SetThrowOnFatalError(false);
        BugReportWriter::SetCrashHandleService(nullptr);
        RemoveBugReports();
    }

    static QStringList BugReports()
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("BugReport_*.txt")}, QDir::Files);
    }

    static void RemoveBugReports()
    {
        for (const QString& name : BugReports()) {
            QFile::remove(QDir::tempPath() + QLatin1Char('/') + name);
        }
    }
};

TEST_F(FailureReportTest, HoldingConditionWritesNothing)
{
    tsAssert(true, "never.cpp", 1);
    tsAssertFormat(true, "never.cpp", 2, "%d", 3);
    tsAssertWithoutDialog(true, "never.cpp", 3, QStringLiteral("x"));
    EXPECT_TRUE(BugReports().isEmpty());
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

TEST_F(FailureReportTest, FailedAssertionWithDialogsOffWritesReportAndDoesNotBlock)
{
    QElapsedTimer timer;
    timer.start();
    tsAssert(false, "/src/geometry/mesh.cpp", 123);
    EXPECT_LT(timer.elapsed(), 2000);

    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    const QRegularExpression name(QStringLiteral("^BugReport_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.txt$"));
    EXPECT_TRUE(name.match(reports.first()).hasMatch()) << reports.first().toStdString();

    const QString path = QDir::tempPath() + QLatin1Char('/') + reports.first();
    const QByteArray text = ReadFile(path);
    EXPECT_TRUE(text.startsWith("tsAssert filePath = /src/geometry/mesh.cpp, line = 123\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("2D Mode : ")) << text.toStdString();

    const auto records = TakeFatalErrorRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].code, QStringLiteral("E11000"));
    EXPECT_EQ(records[0].reportPath, path);
    EXPECT_TRUE(records[0].message.startsWith(QStringLiteral("The program has experienced an unexpected error")));
    EXPECT_TRUE(records[0].message.endsWith(QLatin1Char('\n') + path));
    EXPECT_EQ(TakeQuitRequestCount(), 1);
}

TEST_F(FailureReportTest, FormattedTextIsCutTo255Bytes)
{
    const std::string longText(300, 'x');
    tsAssertFormat(false, "a.cpp", 7, "%s", longText.c_str());
    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    const QByteArray text = ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first());
    EXPECT_TRUE(text.endsWith(QByteArray(255, 'x'))) << text.size();
    EXPECT_FALSE(text.contains(QByteArray(256, 'x')));
    EXPECT_EQ(TakeFatalErrorRecords().size(), 1u);
}

TEST_F(FailureReportTest, AssertionWithoutDialogAppendsTextAndQuits)
{
    tsAssertWithoutDialog(false, "b.cpp", 9, QStringLiteral("details here"));
    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first()).endsWith("details here"));
    EXPECT_TRUE(TakeFatalErrorRecords().empty()); // no dialog step
    EXPECT_EQ(TakeQuitRequestCount(), 1);
}

TEST_F(FailureReportTest, NonFatalReportsGoOnWithoutQuitting)
{
    AppendBugReportText(QStringLiteral("Failed to save file."), QStringLiteral("E12016"), "c.cpp", 11);
    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first())
                    .startsWith("tsAssert filePath = c.cpp, line = 11\n"));
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

TEST_F(FailureReportTest, ErrorFileHoldsHeaderAndDetailOnly)
{
    tsError(QStringLiteral("msg"), QStringLiteral("W14013"), "d.cpp", 42, QString());
    QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first()),
        QByteArray("tsError filePath = d.cpp, line = 42\n"));

    // A later report of the same second replaces the file.
    tsError(QStringLiteral("msg"), QStringLiteral("W14013"), "d.cpp", 43, QStringLiteral("second"));
    reports = BugReports();
    ASSERT_GE(reports.size(), 1);
    EXPECT_EQ(ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.last()),
        QByteArray("tsError filePath = d.cpp, line = 43\nsecond"));
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

TEST_F(FailureReportTest, TwoReportsWithinOneSecondShareOneFile)
{
    // Retry when the clock second changes between the two reports.
    for (int attempt = 0; attempt < 3; ++attempt) {
        RemoveBugReports();
        tsAssert(false, "first.cpp", 1);
        tsAssert(false, "second.cpp", 2);
        if (BugReports().size() == 1) {
            break;
        }
    }
    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    const QByteArray text = ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first());
    EXPECT_TRUE(text.contains("first.cpp, line = 1\n"));
    EXPECT_TRUE(text.contains("second.cpp, line = 2\n"));
    EXPECT_LT(text.indexOf("first.cpp"), text.indexOf("second.cpp"));
}

TEST_F(FailureReportTest, ThrowFlagThrowsAfterWritingAndRequestsNoQuit)
{
    CountingCrashService crash;
    BugReportWriter::SetCrashHandleService(&crash);
    SetThrowOnFatalError(true);
    EXPECT_THROW(tsAssert(false, "e.cpp", 5), std::runtime_error);
    EXPECT_EQ(BugReports().size(), 1);
    EXPECT_EQ(TakeQuitRequestCount(), 0);
    // The minidump is written before the throw, with the automatic report off.
    EXPECT_EQ(crash.dumps, 1);
    EXPECT_FALSE(crash.sendReport);
}

TEST_F(FailureReportTest, RecoverMacroWritesReportAndRunsRecovery)
{
    const auto guarded = [](int index) {
        TS_ASSERT_RECOVER(index < 3, return -1);
        return index;
    };
    EXPECT_EQ(guarded(1), 1);
    EXPECT_TRUE(BugReports().isEmpty());
    EXPECT_EQ(guarded(5), -1);
    const QStringList reports = BugReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(ReadFile(QDir::tempPath() + QLatin1Char('/') + reports.first()).contains("condition failed: index < 3"));
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

TEST_F(FailureReportTest, RecoverMacroSkipsTheLoopStepOrLeavesTheLoop)
{
    std::vector<int> kept;
    for (int value : {1, 7, 2}) {
        TS_ASSERT_RECOVER(value < 5, continue);
        kept.push_back(value);
    }
    EXPECT_EQ(kept, (std::vector<int>{1, 2}));

    kept.clear();
    for (int value : {1, 7, 2}) {
        TS_ASSERT_RECOVER(value < 5, break);
        kept.push_back(value);
    }
    EXPECT_EQ(kept, (std::vector<int>{1}));
    EXPECT_FALSE(BugReports().isEmpty());

    // A following else still belongs to the caller's if.
    bool elseTaken = false;
    if (kept.empty())
        TS_ASSERT_RECOVER(false, (void)0);
    else
        elseTaken = true;
    EXPECT_TRUE(elseTaken);
}

} // namespace
} // namespace Tessaro
