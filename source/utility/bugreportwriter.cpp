#include "utility/bugreportwriter.h"

#include "utility/editmodenames.h"
#include "utility/fileutility.h"
#include "utility/tsassert.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Tessaro {

namespace {

struct BugReportWriterState
{
    std::mutex mutex;
    QString lastPath;
    std::function<QString()> modeDescription;
    std::atomic<ICrashHandleService*> crashService {nullptr};
};

BugReportWriterState& TheBugReportWriterState()
{
    static BugReportWriterState state;
    return state;
}

} // namespace

QString BugReportWriter::Write(const char* sourceFile, unsigned line)
{
    BugReportWriterState& state = TheBugReportWriterState();
    const QString path = MakeBugReportPath();
    std::function<QString()> modeDescription;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.lastPath = path;
        modeDescription = state.modeDescription;
    }
    FILE* file = OpenFileUtf8(path, "a+");
    if (!file) {
        return path;
    }
    std::fprintf(file, "tsAssert filePath = %s, line = %u\n", sourceFile ? sourceFile : "", line);
    const QByteArray modes = (modeDescription ? modeDescription() : MakeModeDescription(kNo3DViewMode)).toLocal8Bit();
    std::fwrite(modes.constData(), 1, static_cast<size_t>(modes.size()), file);
    std::fputc('\n', file);
    // The pattern editor's undo-stack dump follows here once the editor exists.
    std::fclose(file);
    return path;
}

QString BugReportWriter::GetLastReportPath()
{
    BugReportWriterState& state = TheBugReportWriterState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.lastPath;
}

void BugReportWriter::SetModeDescriptionSource(std::function<QString()> source)
{
    BugReportWriterState& state = TheBugReportWriterState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.modeDescription = std::move(source);
}

ICrashHandleService* BugReportWriter::GetCrashHandleService()
{
    return TheBugReportWriterState().crashService.load();
}

void BugReportWriter::SetCrashHandleService(ICrashHandleService* service)
{
    TheBugReportWriterState().crashService.store(service);
}

void BugReportWriter::Reset()
{
    BugReportWriterState& state = TheBugReportWriterState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.lastPath.clear();
    state.modeDescription = nullptr;
    state.crashService.store(nullptr);
}

} // namespace Tessaro
