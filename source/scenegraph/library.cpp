#include "scenegraph/library.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/uidelement.h"

#include "utility/archivenametable.h"
#include "utility/bugreportwriter.h"
#include "utility/dialogswitch.h"
#include "utility/editmodenames.h"
#include "utility/filedialogprovider.h"
#include "utility/servicehost.h"
#include "utility/settingsstore.h"
#include "utility/temporaryfolderbase.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

namespace {
// One GUI thread creates and destroys the Library; a plain pointer is enough.
Library* g_pLibrary = nullptr;
} // namespace

Library* Library::GetInstance()
{
    if (!g_pLibrary) {
        g_pLibrary = new Library();
    }
    return g_pLibrary;
}

void Library::DestroyInstance()
{
    if (g_pLibrary) {
        delete g_pLibrary;
        g_pLibrary = nullptr;
    } else {
        // The services may hold state from before any Library existed.
        ResetProcessServices();
    }
    // Every element still registered now was never released.
    UIDElement::DestroyInstance();
}

Library::Library()
{
    Init();
}

Library::~Library()
{
    Clear();
}

void Library::Init()
{
    BugReportWriter::SetModeDescriptionSource([this]() { return GetModeDescription(); });
    for (TsFileInfo& record : m_fileInfo) {
        record.SetFile(QStringLiteral("NULL"));
    }
    InitViewControl();
}

void Library::Clear()
{
    if (m_pMainFrame && GetFileDialogProvider() == m_pMainFrame) {
        SetFileDialogProvider(nullptr);
    }
    ResetProcessServices();
}

void Library::ResetProcessServices()
{
    // The process services that the Library forwards to start afresh with
    // the next Library.
    BugReportWriter::Reset();
    ArchiveNameTable::Clear();
    DialogSwitch::Reset();
    TemporaryFolderBase::Reset();
    Tessaro::SetServiceHost(QString());
}

QString Library::GetDocumentRoot()
{
    return TemporaryFolderBase::GetDocumentRoot();
}

void Library::SetDocumentRoot(const QString& folder)
{
    TemporaryFolderBase::SetDocumentRoot(folder);
}

int Library::NextRequestNumber()
{
    return TemporaryFolderBase::NextRequestNumber();
}

void Library::ResetRequestCounter()
{
    TemporaryFolderBase::ResetRequestCounter();
}

void Library::SetMainFrame(MainFrameBase* mainFrame)
{
    m_pMainFrame = mainFrame;
    SetFileDialogProvider(mainFrame);
}

bool Library::IsShowDialogs() const
{
    return DialogSwitch::IsShowDialogs();
}

void Library::SetShowDialogs(bool show)
{
    DialogSwitch::SetShowDialogs(show);
}

bool Library::IsInteractive() const
{
    return DialogSwitch::IsInteractive();
}

void Library::SetInteractive(bool interactive)
{
    DialogSwitch::SetInteractive(interactive);
}

QString Library::WriteBugReport(const char* sourceFile, unsigned line)
{
    return BugReportWriter::Write(sourceFile, line);
}

ICrashHandleService* Library::GetCrashHandleService() const
{
    return BugReportWriter::GetCrashHandleService();
}

void Library::SetCrashHandleService(ICrashHandleService* service)
{
    BugReportWriter::SetCrashHandleService(service);
}

QString Library::GetServiceHost() const
{
    return Tessaro::GetServiceHost();
}

void Library::SetServiceHost(const QString& host)
{
    Tessaro::SetServiceHost(host);
}

QString Library::GetModeDescription() const
{
    // Without a pattern editor the 2D mode has no name; without a 3D view the
    // 3D mode is the invalid mode (73).
    return MakeModeDescription(static_cast<std::uint32_t>(m_current3DMode));
}

int Library::GetGizmoTypeSetting() const
{
    return ReadGizmoTypeSetting();
}

const TsFileInfo& Library::GetFileInfo(FileRecordKind kind) const
{
    return m_fileInfo.at(static_cast<size_t>(kind));
}

void Library::SetFileInfo(FileRecordKind kind, const QString& path)
{
    m_fileInfo.at(static_cast<size_t>(kind)).SetFile(path);
}

void Library::ResetFileInfo(FileRecordKind kind)
{
    SetFileInfo(kind, QStringLiteral("NULL"));
}


// ---------------------------------------------------------------------------
// Stored names of files

QString Library::GetArchiveName(const QString& path)
{
    return ArchiveNameTable::GetArchiveName(path);
}

QString Library::GetSourceName(const QString& name) const
{
    return ArchiveNameTable::GetSourceName(name);
}

void Library::SetArchiveName(const QString& path, const QString& name)
{
    ArchiveNameTable::SetArchiveName(path, name);
}

QString Library::MakeArchiveName(const QString& path)
{
    return ArchiveNameTable::MakeArchiveName(path);
}

} // namespace Tessaro
