#pragma once

#include <QSize>
#include <QString>

#include <vector>

namespace Tessaro {

// Failure reports. A fatal report (an assertion that failed) writes a
// bug-report file, tells the user that the program must close and asks the
// application to quit; the failing code then runs on until control reaches
// the event loop. A non-fatal report writes a bug-report file and shows the
// error-report dialog; the program goes on. Every dialog step shows nothing
// while DialogSwitch's message dialogs are switched off.

// Fatal when ok is false: bug report, kind-10 dialog with "E11000", quit.
void tsAssert(bool ok, const char* sourceFile, int line);

// As tsAssert, first appending the formatted text (at most 255 bytes) to the
// bug report. Nothing at all when the report file cannot be opened.
void tsAssertFormat(bool ok, const char* sourceFile, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Fatal without asking: appends text to the bug report, sends the report and
// quits. Nothing at all when the report file cannot be opened.
void tsAssertWithoutDialog(bool ok, const char* sourceFile, int line, const QString& text);

// Non-fatal report of a failed file operation: bug report and the kind-9
// error dialog with the message and code (a letter and five digits).
void AppendBugReportText(const QString& message, const QString& code, const char* sourceFile, int line);

// Non-fatal report into a file of its own, beginning
// "tsError filePath = <sourceFile>, line = <line>" and followed by detail.
void tsError(const QString& message, const QString& code, const char* sourceFile, int line, const QString& detail);

// Writes the bug report for an internal failure that the caller recovers
// from: no dialog, no upload, no quit. Used by TS_ASSERT_RECOVER.
void tsAssertRecovered(const char* condition, const char* sourceFile, int line);

// The fatal step: minidump through the crash service, the kind-10 dialog,
// then QuitAndWait. Throws std::runtime_error instead while
// SetThrowOnFatalError(true) is in force (scripted runs catch it at their
// boundary).
void ShowErrorAndQuit(const QString& message, const QString& code, const QString& reportPath);

// The kind-9 error dialog; the answer is ignored.
void ShowErrorReport(const QString& message, const QString& code, const QString& reportPath);

// The error-report dialog of the given kind; 0 at once while message
// dialogs are off. A size of (-1, -1) is the dialog's own size.
int ShowErrorReportDialog(const QString& message, int kind, const QString& code, const QString& reportPath,
    const QSize& size = QSize(-1, -1));

// Asks the application to quit; on the GUI thread with dialogs on, waits
// 3 s so that a report upload can end.
void QuitAndWait();

// While set, ShowErrorAndQuit throws instead of showing the dialog and
// quitting.
void SetThrowOnFatalError(bool flag);
bool IsThrowOnFatalError();

// Debug trace of a progress text; does nothing.
void tsTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Crash-path test hook: "forcethecrash.txt" in the application folder aborts
// the process; "assertcrash.txt" there raises a failed tsAssert.
void CheckCrashTestMarkers();

// The unexpected-error message followed by a line feed and the report path.
QString MakeUnexpectedErrorMessage(const QString& reportPath);

// The path of a bug-report file for the current second in the system's
// temporary folder: "BugReport_yyyy_MM_dd_hh_mm_ss.txt".
QString MakeBugReportPath();

// Test switch. While on, the fatal path records its report and the quit
// request instead of quitting and waiting, so that tests can check both.
struct FatalErrorRecord
{
    QString message;
    QString code;
    QString reportPath;
};
void SetFatalErrorTestMode(bool on);
bool IsFatalErrorTestMode();
// The fatal reports recorded since the last call, oldest first.
std::vector<FatalErrorRecord> TakeFatalErrorRecords();
// The quit requests recorded since the last call.
int TakeQuitRequestCount();

} // namespace Tessaro

// Fatal assertion at the call site.
#define TS_ASSERT(condition) ::Tessaro::tsAssert(static_cast<bool>(condition), __FILE__, __LINE__)

// Internal check with a safe way out: writes the bug report and runs the
// recovery statement, for example TS_ASSERT_RECOVER(index < count, return false).
// An if/else rather than do/while, so that `continue` and `break` as the
// recovery reach the caller's loop; the empty else keeps a following `else`
// bound to the caller's `if`.
#define TS_ASSERT_RECOVER(condition, recovery)                                                                         \
    if (!(condition)) {                                                                                                \
        ::Tessaro::tsAssertRecovered(#condition, __FILE__, __LINE__);                                                  \
        recovery;                                                                                                      \
    } else                                                                                                             \
        static_cast<void>(0)
