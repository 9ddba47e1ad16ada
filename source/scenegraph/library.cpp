#include "scenegraph/library.h"

#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library/displaystateservice.h"
#include "scenegraph/library/documentfileservice.h"
#include "scenegraph/library/pluginservice.h"
#include "scenegraph/library/presetservice.h"
#include "scenegraph/library/scenestateservice.h"
#include "scenegraph/library/selectionservice.h"
#include "scenegraph/library/simulationservice.h"
#include "scenegraph/library/textureservice.h"
#include "scenegraph/library/unitsandmodesservice.h"
#include "scenegraph/library/viewcontrolservice.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/uidelement.h"

#include "utility/archivenametable.h"
#include "utility/bugreportwriter.h"
#include "utility/dialogswitch.h"
#include "utility/filedialogprovider.h"
#include "utility/servicehost.h"
#include "utility/settingsstore.h"
#include "utility/temporaryfolderbase.h"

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
    : m_pSelection(std::make_unique<SelectionService>())
    , m_pDocumentFiles(std::make_unique<DocumentFileService>())
    , m_pPresets(std::make_unique<PresetService>())
    , m_pSimulation(std::make_unique<SimulationService>())
    , m_pDisplayState(std::make_unique<DisplayStateService>())
    , m_pPlugIns(std::make_unique<PlugInService>())
    , m_pUnitsAndModes(std::make_unique<UnitsAndModesService>())
    , m_pViewControl(std::make_unique<ViewControlService>())
    , m_pSceneState(std::make_unique<SceneStateService>())
    , m_pTextures(std::make_unique<TextureService>(*m_pDocumentFiles))
{
    BugReportWriter::SetModeDescriptionSource([this]() { return GetModeDescription(); });
}

Library::~Library()
{
    Clear();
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

int Library::GetGizmoTypeSetting() const
{
    return ReadGizmoTypeSetting();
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

void Library::SetPatternEditor(std::shared_ptr<IPatternEditor> patternEditor)
{
    m_pPatternEditor = std::move(patternEditor);
}

} // namespace Tessaro
