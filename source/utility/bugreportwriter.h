#pragma once

#include <QString>

#include <functional>

namespace Tessaro {

class ICrashHandleService;

// Writes the bug-report files of failure reports. The text about the
// program's modes that each report carries comes from a source that the
// Library installs (without one: no pattern editor and no 3D view); the
// crash service is the one main() installs (not owned; null until then).
// The Library forwards its bug-report and crash-service operations here and
// resets them when it is destroyed.
class BugReportWriter
{
public:
    // Writes a bug report for a source location into
    // <system temporary folder>/BugReport_yyyy_MM_dd_hh_mm_ss.txt (appending
    // when it exists) and returns its path, also when it could not be opened.
    // Callable from any thread.
    static QString Write(const char* sourceFile, unsigned line);
    // The path of the last report written; empty before the first.
    static QString GetLastReportPath();

    // The mode text written after the location line; an empty function
    // removes the source.
    static void SetModeDescriptionSource(std::function<QString()> source);

    static ICrashHandleService* GetCrashHandleService();
    static void SetCrashHandleService(ICrashHandleService* service);

    // Forgets the last path, the mode source and the crash service.
    static void Reset();
};

} // namespace Tessaro
