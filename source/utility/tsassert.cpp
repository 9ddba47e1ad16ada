#include "utility/tsassert.h"

#include "utility/bugreportwriter.h"
#include "utility/dialogswitch.h"
#include "utility/messagedialogkind.h"
#include "utility/fileutility.h"
#include "utility/icrashhandleservice.h"
#include "utility/messagedialog.h"
#include "utility/network/fileupload.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace Tessaro {

namespace {

std::atomic<bool> g_throwOnFatalError {false};
std::atomic<bool> g_fatalErrorTestMode {false};

std::mutex g_recordMutex;
std::vector<FatalErrorRecord> g_fatalErrorRecords;
int g_quitRequestCount = 0;

constexpr int kErrorReportKind = MessageErrorReport;
constexpr int kFatalErrorKind = MessageFatalErrorReport;
const QString kUnexpectedErrorCode = QStringLiteral("E11000");

void AppendBytes(FILE* file, const QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file);
    }
}

QString WriteBugReportOfLocation(const char* sourceFile, int line)
{
    return BugReportWriter::Write(sourceFile, static_cast<unsigned>(line));
}

} // namespace

QString MakeBugReportPath()
{
    return QDir::tempPath() + QStringLiteral("/BugReport_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".txt");
}

QString MakeUnexpectedErrorMessage(const QString& reportPath)
{
    return QCoreApplication::translate("tsAssert",
               "The program has experienced an unexpected error and needs to close. We are sorry for the "
               "inconvenience. Please describe the course of action taken before the error occurred to our "
               "Support Team.")
        + QLatin1Char('\n') + reportPath;
}

void tsAssert(bool ok, const char* sourceFile, int line)
{
    if (ok) {
        return;
    }
    const QString path = WriteBugReportOfLocation(sourceFile, line);
    ShowErrorAndQuit(MakeUnexpectedErrorMessage(path), kUnexpectedErrorCode, path);
}

void tsAssertFormat(bool ok, const char* sourceFile, int line, const char* format, ...)
{
    if (ok) {
        return;
    }
    const QString path = WriteBugReportOfLocation(sourceFile, line);
    FILE* file = OpenFileUtf8(path, "a+");
    if (!file) {
        return;
    }
    char buffer[256] = {};
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(buffer, sizeof(buffer), format, arguments);
        va_end(arguments);
    }
    std::fputs(buffer, file);
    std::fclose(file);
    ShowErrorAndQuit(MakeUnexpectedErrorMessage(path), kUnexpectedErrorCode, path);
}

void tsAssertWithoutDialog(bool ok, const char* sourceFile, int line, const QString& text)
{
    if (ok) {
        return;
    }
    const QString path = WriteBugReportOfLocation(sourceFile, line);
    FILE* file = OpenFileUtf8(path, "a+");
    if (!file) {
        return;
    }
    AppendBytes(file, text.toUtf8());
    std::fclose(file);

    const QString message = QStringLiteral("tsAssertWithoutDialog called. See the bug report for the detail.");
    FileUpload upload(0);
    upload.SendErrorReport(message, false, false, kUnexpectedErrorCode, QStringList {path}, message);
    QuitAndWait();
}

void tsAssertRecovered(const char* condition, const char* sourceFile, int line)
{
    const QString path = WriteBugReportOfLocation(sourceFile, line);
    FILE* file = OpenFileUtf8(path, "a+");
    if (!file) {
        return;
    }
    std::fprintf(file, "condition failed: %s\n", condition ? condition : "");
    std::fclose(file);
}

void AppendBugReportText(const QString& message, const QString& code, const char* sourceFile, int line)
{
    const QString path = WriteBugReportOfLocation(sourceFile, line);
    ShowErrorReport(message, code, path);
}

void tsError(const QString& message, const QString& code, const char* sourceFile, int line, const QString& detail)
{
    const QString path = MakeBugReportPath();
    FILE* file = OpenFileUtf8(path, "w");
    if (!file) {
        return;
    }
    AppendBytes(file,
        QStringLiteral("tsError filePath = %1, line = %2\n")
            .arg(QString::fromLocal8Bit(sourceFile ? sourceFile : ""))
            .arg(line)
            .toUtf8());
    AppendBytes(file, detail.toUtf8());
    std::fclose(file);
    ShowErrorReport(message, code, path);
}

void ShowErrorAndQuit(const QString& message, const QString& code, const QString& reportPath)
{
    if (ICrashHandleService* crashService = BugReportWriter::GetCrashHandleService()) {
        crashService->SetSendReportOnCrash(false);
        crashService->WriteMinidump();
    }
    if (g_throwOnFatalError.load()) {
        throw std::runtime_error(message.toLocal8Bit().toStdString());
    }
    ShowErrorReportDialog(message, kFatalErrorKind, code, reportPath);
    if (g_fatalErrorTestMode.load()) {
        std::lock_guard<std::mutex> lock(g_recordMutex);
        g_fatalErrorRecords.push_back(FatalErrorRecord {message, code, reportPath});
    }
    QuitAndWait();
}

void ShowErrorReport(const QString& message, const QString& code, const QString& reportPath)
{
    ShowErrorReportDialog(message, kErrorReportKind, code, reportPath);
}

int ShowErrorReportDialog(
    const QString& message, int kind, const QString& code, const QString& reportPath, const QSize& size)
{
    if (!DialogSwitch::IsShowDialogs()) {
        return 0;
    }
    return ShowMessageDialogRequest(message, kind, QString(), code, reportPath, size);
}

void QuitAndWait()
{
    if (g_fatalErrorTestMode.load()) {
        std::lock_guard<std::mutex> lock(g_recordMutex);
        ++g_quitRequestCount;
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    const bool guiThread = QThread::currentThread() == app->thread();
    if (!guiThread) {
        QMetaObject::invokeMethod(
            app, []() { QCoreApplication::quit(); }, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
    // The wait lets a report upload end; a background run without dialogs
    // must not stall.
    if (DialogSwitch::IsShowDialogs()) {
        QThread::msleep(3000);
    }
}

void SetThrowOnFatalError(bool flag)
{
    g_throwOnFatalError.store(flag);
}

bool IsThrowOnFatalError()
{
    return g_throwOnFatalError.load();
}

void tsTrace(const char* /*format*/, ...) { }

void CheckCrashTestMarkers()
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(folder + QStringLiteral("/forcethecrash.txt"))) {
        std::abort();
    }
    if (QFileInfo::exists(folder + QStringLiteral("/assertcrash.txt"))) {
        // Fatal on purpose: the marker exists to exercise the fatal report path.
        tsAssert(false, __FILE__, __LINE__);
    }
}

void SetFatalErrorTestMode(bool on)
{
    g_fatalErrorTestMode.store(on);
}

bool IsFatalErrorTestMode()
{
    return g_fatalErrorTestMode.load();
}

std::vector<FatalErrorRecord> TakeFatalErrorRecords()
{
    std::lock_guard<std::mutex> lock(g_recordMutex);
    std::vector<FatalErrorRecord> records;
    records.swap(g_fatalErrorRecords);
    return records;
}

int TakeQuitRequestCount()
{
    std::lock_guard<std::mutex> lock(g_recordMutex);
    const int count = g_quitRequestCount;
    g_quitRequestCount = 0;
    return count;
}

} // namespace Tessaro
