#pragma once

#include <QString>

namespace Tessaro {

// The crash service that main() installs (BugReportWriter keeps it). The
// fatal-error path switches its automatic report off and writes a minidump
// on demand; the error-report dialog attaches that dump. The defaults do
// nothing, so that a stand-in needs to override only what it uses.
class ICrashHandleService
{
public:
    virtual ~ICrashHandleService() = default;

    // Whether the dump callback sends a crash report.
    virtual void SetSendReportOnCrash(bool /*enable*/) { }
    // Writes a minidump of the running process now and remembers its path.
    virtual bool WriteMinidump() { return false; }
    // The path of the last minidump written through WriteMinidump.
    virtual QString GetMinidumpPath() { return QString(); }
};

} // namespace Tessaro
