#pragma once

#include "utility/tsassert.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace Tessaro::Test {

// Collects the Qt debug lines written while it lives.
class DebugMessageCapture
{
public:
    DebugMessageCapture() : m_previous(qInstallMessageHandler(&DebugMessageCapture::Handle))
    {
        Messages().clear();
    }
    ~DebugMessageCapture() { qInstallMessageHandler(m_previous); }
    DebugMessageCapture(const DebugMessageCapture&) = delete;
    DebugMessageCapture& operator=(const DebugMessageCapture&) = delete;

    const QStringList& Lines() const { return Messages(); }
    bool Contains(const QString& text) const
    {
        for (const QString& line : Messages()) {
            if (line.contains(text)) {
                return true;
            }
        }
        return false;
    }

private:
    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) { Messages().append(message); }

    QtMessageHandler m_previous;
};

// Records fatal assertion reports instead of showing them and quitting.
class FatalReportCapture
{
public:
    FatalReportCapture()
        : m_wasTestMode(IsFatalErrorTestMode())
    {
        SetFatalErrorTestMode(true);
        TakeFatalErrorRecords();
        TakeQuitRequestCount();
    }
    ~FatalReportCapture()
    {
        TakeFatalErrorRecords();
        TakeQuitRequestCount();
        // Later tests keep the mode the test main set.
        SetFatalErrorTestMode(m_wasTestMode);
    }
    FatalReportCapture(const FatalReportCapture&) = delete;
    FatalReportCapture& operator=(const FatalReportCapture&) = delete;

    std::size_t Count() { return TakeFatalErrorRecords().size(); }

private:
    bool m_wasTestMode;
};

} // namespace Tessaro::Test
