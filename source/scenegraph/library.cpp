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

QString Library::GetMultiStitchPresetFolder()
{
    return PresetService::GetMultiStitchPresetFolder();
}

// ---------------------------------------------------------------------------
// Forwarders to the services

bool Library::IsAutoSave() const
{
    return m_pDocumentFiles->IsAutoSave();
}

void Library::SetAutoSave(bool autoSave)
{
    m_pDocumentFiles->SetAutoSave(autoSave);
}

QString Library::GetModeDescription() const
{
    return m_pUnitsAndModes->GetModeDescription();
}

const TsFileInfo& Library::GetFileInfo(FileRecordKind kind) const
{
    return m_pDocumentFiles->GetFileInfo(kind);
}

void Library::SetFileInfo(FileRecordKind kind, const QString& path)
{
    m_pDocumentFiles->SetFileInfo(kind, path);
}

void Library::ResetFileInfo(FileRecordKind kind)
{
    m_pDocumentFiles->ResetFileInfo(kind);
}

void Library::InvalidateSelectionOrder()
{
    m_pSelection->InvalidateSelectionOrder();
}

bool Library::IsSelectionOrderDirty() const
{
    return m_pSelection->IsSelectionOrderDirty();
}

void Library::GetSelectedElementList(std::vector<SelectedElement>& selected)
{
    m_pSelection->GetSelectedElementList(selected);
}

void Library::DeselectAll()
{
    m_pSelection->DeselectAll();
}

ClothControllerDisplayState& Library::GetClothDisplayState()
{
    return m_pDisplayState->GetClothDisplayState();
}

const ClothControllerDisplayState& Library::GetClothDisplayState() const
{
    return m_pDisplayState->GetClothDisplayState();
}

bool Library::IsPlugInEnabled(int index) const
{
    return m_pPlugIns->IsPlugInEnabled(index);
}

void Library::SetPlugInEnabled(int index, bool enabled)
{
    m_pPlugIns->SetPlugInEnabled(index, enabled);
}

void Library::AddMatShapeReference(const std::shared_ptr<MatShape>& shape)
{
    m_pSceneState->AddMatShapeReference(shape);
}

const std::vector<std::weak_ptr<MatShape>>& Library::GetMatShapeReferences() const
{
    return m_pSceneState->GetMatShapeReferences();
}

void Library::AddController(const std::shared_ptr<Controller>& controller)
{
    m_pSceneState->AddController(controller);
}

const std::vector<std::weak_ptr<Controller>>& Library::GetControllers() const
{
    return m_pSceneState->GetControllers();
}

AvatarManager* Library::GetAvatarManager()
{
    return m_pSceneState->GetAvatarManager();
}

void Library::SetAvatarManager(std::shared_ptr<AvatarManager> manager)
{
    m_pSceneState->SetAvatarManager(std::move(manager));
}

int Library::GetUnit() const
{
    return m_pUnitsAndModes->GetUnit();
}

void Library::SetDisplayUnit(int unit)
{
    m_pUnitsAndModes->SetDisplayUnit(unit);
}

float Library::ConvertFromMillimetres(double value) const
{
    return m_pUnitsAndModes->ConvertFromMillimetres(value);
}

float Library::ConvertToMillimetres(double value) const
{
    return m_pUnitsAndModes->ConvertToMillimetres(value);
}

int Library::GetCurrent3DMode() const
{
    return m_pUnitsAndModes->GetCurrent3DMode();
}

void Library::SetCurrent3DMode(int mode)
{
    m_pUnitsAndModes->SetCurrent3DMode(mode);
}

void Library::SetProgress(const QString& text, int percent)
{
    m_pDisplayState->SetProgress(text, percent);
}

AVPreset& Library::GetViewControlPreset()
{
    return m_pViewControl->GetViewControlPreset();
}

void Library::ReloadViewControlPreset()
{
    m_pViewControl->ReloadViewControlPreset();
}

int Library::GetViewControlPresetIndex() const
{
    return m_pViewControl->GetViewControlPresetIndex();
}

void Library::SetViewControlPresetIndex(int index)
{
    m_pViewControl->SetViewControlPresetIndex(index);
}

int Library::GetInputModifiers() const
{
    return m_pViewControl->GetInputModifiers();
}

void Library::SetInputModifiers(int modifiers)
{
    m_pViewControl->SetInputModifiers(modifiers);
}

int Library::GetInputButtons() const
{
    return m_pViewControl->GetInputButtons();
}

void Library::SetInputButtons(int buttons)
{
    m_pViewControl->SetInputButtons(buttons);
}

std::uint32_t Library::GetCurrentColorwayIndex() const
{
    return m_pDisplayState->GetCurrentColorwayIndex();
}

void Library::SetCurrentColorwayIndex(std::uint32_t index)
{
    m_pDisplayState->SetCurrentColorwayIndex(index);
}

int Library::GetColorwayCount() const
{
    return m_pDisplayState->GetColorwayCount();
}

void Library::SetColorwayCount(int count)
{
    m_pDisplayState->SetColorwayCount(count);
}

void Library::LoadMultiStitchPresets()
{
    m_pPresets->LoadMultiStitchPresets();
}

std::shared_ptr<MultiStitchProperty> Library::GetMultiStitchPreset(int index)
{
    return m_pPresets->GetMultiStitchPreset(index);
}

void Library::AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset)
{
    m_pPresets->AddMultiStitchPreset(preset);
}

int Library::GetMultiStitchPresetCount() const
{
    return m_pPresets->GetMultiStitchPresetCount();
}

const QStringList& Library::GetMultiStitchPresetNames() const
{
    return m_pPresets->GetMultiStitchPresetNames();
}

void Library::ClearMultiStitchPresets()
{
    m_pPresets->ClearMultiStitchPresets();
}

void Library::LoadPuckeringPresets(const QString& folder)
{
    m_pPresets->LoadPuckeringPresets(folder);
}

std::shared_ptr<PuckeringProperty> Library::GetPuckeringPreset(int index) const
{
    return m_pPresets->GetPuckeringPreset(index);
}

int Library::GetPuckeringPresetCount() const
{
    return m_pPresets->GetPuckeringPresetCount();
}

void Library::AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset)
{
    m_pPresets->AddPuckeringPreset(preset);
}

void Library::ClearPuckeringPresets()
{
    m_pPresets->ClearPuckeringPresets();
}

std::shared_ptr<ClothController> Library::GetClothController() const
{
    return m_pSimulation->GetClothController();
}

void Library::SetClothController(std::shared_ptr<ClothController> controller)
{
    m_pSimulation->SetClothController(std::move(controller));
}

DeforTessaro* Library::GetActiveSolver() const
{
    return m_pSimulation->GetActiveSolver();
}

std::shared_ptr<SimulationProperties> Library::GetSimulationProperties()
{
    return m_pSimulation->GetSimulationProperties();
}

void Library::LoadSimulationPresets(const QString& folder)
{
    m_pSimulation->LoadSimulationPresets(folder);
}

const std::vector<std::shared_ptr<SimulationProperties>>& Library::GetSimulationPresets() const
{
    return m_pSimulation->GetSimulationPresets();
}

void Library::SetSimulationPresets(std::vector<std::shared_ptr<SimulationProperties>> presets)
{
    m_pSimulation->SetSimulationPresets(std::move(presets));
}

bool Library::IsLoadingSimulationPresets() const
{
    return m_pSimulation->IsLoadingSimulationPresets();
}

int Library::FindSimulationPreset(const QString& name) const
{
    return m_pSimulation->FindSimulationPreset(name);
}

void Library::ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset)
{
    m_pSimulation->ApplySimulationPreset(preset);
}

void Library::ApplySimulationPresetAt(int index)
{
    m_pSimulation->ApplySimulationPresetAt(index);
}

void Library::UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record)
{
    m_pSimulation->UpdateCustomSimulationPreset(record);
}

void Library::SelectSimulationPresetKind(int kind, bool withUndo)
{
    m_pSimulation->SelectSimulationPresetKind(kind, withUndo);
}

std::shared_ptr<StyleLibraryHandle> Library::GetStyleLibrary(int typeCode) const
{
    return m_pPresets->GetStyleLibrary(typeCode);
}

void Library::SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library)
{
    m_pPresets->SetStyleLibrary(typeCode, std::move(library));
}

std::vector<std::shared_ptr<Element>>* Library::GetLiveStyles(int typeCode)
{
    return m_pPresets->GetLiveStyles(typeCode);
}

std::shared_ptr<Texture> Library::LoadTexture(const QString& path, const QString& folder)
{
    return m_pTextures->LoadTexture(path, folder);
}

void Library::RegisterTexture(const std::shared_ptr<Texture>& texture)
{
    m_pTextures->RegisterTexture(texture);
}

std::shared_ptr<Texture> Library::FindTextureByPath(const QString& path) const
{
    return m_pTextures->FindTextureByPath(path);
}

} // namespace Tessaro
