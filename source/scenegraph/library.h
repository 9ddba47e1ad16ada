#pragma once

#include "scenegraph/filerecordkind.h"

#include <QString>
#include <QStringList>

class QObject;

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class AvatarManager;
class AVPreset;
class ArrangementService;
class ClothController;
class ClothControllerDisplayState;
class Controller;
class DeforTessaro;
class DisplayStateService;
class DocumentFileService;
class Element;
class ICrashHandleService;
class IPatternEditor;
class MainFrameBase;
class MatShape;
class MergedGraph;
class MultiStitchProperty;
class PlugInService;
class PresetService;
class PuckeringProperty;
class SceneStateService;
class SelectedElement;
class SelectionService;
class SimulationProperties;
class SimulationService;
class StyleLibraryHandle;
class Texture;
class TextureService;
class TsFileInfo;
class UnitsAndModesService;
class View2DBase;
class ViewControlService;

// The document state of the running application, reached through one getter.
// The Library is a thin face: its state lives in service classes grouped by
// concern (source/scenegraph/library/), and process state that the lower
// layers need lives in the utilities' services (ArchiveNameTable,
// BugReportWriter, DialogSwitch, TemporaryFolderBase, the service host).
// Each operation below forwards to its service; new code that needs one
// concern takes that service (GetSelectionService() and so on) rather than
// the whole Library. docs/architecture.md has the rule.
class Library
{
public:
    // The process-wide Library; created on first use (on the GUI thread,
    // from main before any other thread exists).
    static Library* GetInstance();
    // Deletes the Library and clears the process-wide pointer; a later
    // GetInstance() creates a fresh one (and the process services start
    // afresh).
    static void DestroyInstance();

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    virtual ~Library();

    // The services.
    SelectionService& GetSelectionService() { return *m_pSelection; }
    DocumentFileService& GetDocumentFileService() { return *m_pDocumentFiles; }
    PresetService& GetPresetService() { return *m_pPresets; }
    SimulationService& GetSimulationService() { return *m_pSimulation; }
    DisplayStateService& GetDisplayStateService() { return *m_pDisplayState; }
    PlugInService& GetPlugInService() { return *m_pPlugIns; }
    UnitsAndModesService& GetUnitsAndModesService() { return *m_pUnitsAndModes; }
    ViewControlService& GetViewControlService() { return *m_pViewControl; }
    SceneStateService& GetSceneStateService() { return *m_pSceneState; }
    TextureService& GetTextureService() { return *m_pTextures; }

    // Process switches (DialogSwitch): message dialogs are shown only while
    // ShowDialogs is on; the 3D view draws only while Interactive is on.
    bool IsShowDialogs() const;
    void SetShowDialogs(bool show);
    bool IsInteractive() const;
    void SetInteractive(bool interactive);

    // Automatic save switch (DocumentFileService).
    bool IsAutoSave() const;
    void SetAutoSave(bool autoSave);

    // Temporary folders (TemporaryFolderBase).
    QString GetDocumentRoot();
    void SetDocumentRoot(const QString& folder);
    int NextRequestNumber();
    void ResetRequestCounter();

    // Bug reports (BugReportWriter); the report carries GetModeDescription.
    QString WriteBugReport(const char* sourceFile, unsigned line);
    // "2D Mode : <2D mode>\n 3D Mode : <3D mode>" (UnitsAndModesService).
    QString GetModeDescription() const;
    // Reads the "GizmoType" preference: 1 for "Divided", otherwise 0.
    int GetGizmoTypeSetting() const;

    // The main window's service interface; null without a main window. Also
    // installs the main frame as the file-dialog provider of the widget
    // utilities.
    MainFrameBase* GetMainFrame() const { return m_pMainFrame; }
    void SetMainFrame(MainFrameBase* mainFrame);
    // The 2D pattern window's service interface; null without a 2D view.
    View2DBase* GetView2D() const { return m_pView2D; }
    void SetView2D(View2DBase* view) { m_pView2D = view; }
    // The crash service installed by main(); not owned; null until then.
    ICrashHandleService* GetCrashHandleService() const;
    void SetCrashHandleService(ICrashHandleService* service);

    // File records (DocumentFileService); "NULL" names no file.
    const TsFileInfo& GetFileInfo(FileRecordKind kind) const;
    void SetFileInfo(FileRecordKind kind, const QString& path);
    void ResetFileInfo(FileRecordKind kind);
    // The document's GID counter raised by one (DocumentFileService).
    std::uint32_t NextGID();
    // The document's pin-group counter (DocumentFileService).
    std::uint32_t& GetPinGroupCounter();

    // Selection (SelectionService).
    void InvalidateSelectionOrder();
    bool IsSelectionOrderDirty() const;
    void GetSelectedElementList(std::vector<SelectedElement>& selected);
    void DeselectAll();

    // The garment's pattern editor; empty until the main window creates it.
    std::shared_ptr<IPatternEditor> GetPatternEditor() const { return m_pPatternEditor; }
    void SetPatternEditor(std::shared_ptr<IPatternEditor> patternEditor);

    // The host name of the program's online services (utility/servicehost).
    QString GetServiceHost() const;
    void SetServiceHost(const QString& host);

    // Display state (DisplayStateService).
    ClothControllerDisplayState& GetClothDisplayState();
    const ClothControllerDisplayState& GetClothDisplayState() const;

    // Optional functions by number (PlugInService).
    static constexpr int kPlugInCount = 167;
    bool IsPlugInEnabled(int index) const;
    void SetPlugInEnabled(int index, bool enabled);

    // Stored names of files (ArchiveNameTable); pairs live as long as the
    // Library.
    QString GetArchiveName(const QString& path);
    QString GetSourceName(const QString& name) const;
    void SetArchiveName(const QString& path, const QString& name);
    QString MakeArchiveName(const QString& path);

    // Scene state of the 3D nodes (SceneStateService).
    void AddMatShapeReference(const std::shared_ptr<MatShape>& shape);
    const std::vector<std::weak_ptr<MatShape>>& GetMatShapeReferences() const;
    void AddController(const std::shared_ptr<Controller>& controller);
    const std::vector<std::weak_ptr<Controller>>& GetControllers() const;
    AvatarManager* GetAvatarManager();
    void SetAvatarManager(std::shared_ptr<AvatarManager> manager);

    // Units and modes (UnitsAndModesService): display length unit 2 inch,
    // 3 centimetre, 4 millimetre; the 3D tool mode, 73 without a 3D view.
    int GetUnit() const;
    void SetDisplayUnit(int unit);
    float ConvertFromMillimetres(double value) const;
    float ConvertToMillimetres(double value) const;
    int GetCurrent3DMode() const;
    void SetCurrent3DMode(int mode);
    // The application state and the actions that undo records take their
    // titles from (UnitsAndModesService). The current tool action comes from
    // the main frame; null without one.
    int GetApplicationState() const;
    void SetApplicationState(int state);
    QObject* GetTriggeringAction() const;
    void SetTriggeringAction(QObject* action);
    void ClearTriggeringAction();
    QObject* GetCurrentToolAction() const;
    // Progress of a long operation (DisplayStateService).
    void SetProgress(const QString& text, int percent);
    bool IsBusy() const;
    void SetBusy(bool busy);

    // View-control bindings and input state (ViewControlService).
    AVPreset& GetViewControlPreset();
    void ReloadViewControlPreset();
    int GetViewControlPresetIndex() const;
    void SetViewControlPresetIndex(int index);
    int GetInputModifiers() const;
    void SetInputModifiers(int modifiers);
    int GetInputButtons() const;
    void SetInputButtons(int buttons);

    // Colourways (DisplayStateService).
    std::uint32_t GetCurrentColorwayIndex() const;
    void SetCurrentColorwayIndex(std::uint32_t index);
    int GetColorwayCount() const;
    void SetColorwayCount(int count);

    // Multi-stitch presets (PresetService).
    void LoadMultiStitchPresets();
    std::shared_ptr<MultiStitchProperty> GetMultiStitchPreset(int index);
    void AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset);
    int GetMultiStitchPresetCount() const;
    const QStringList& GetMultiStitchPresetNames() const;
    void ClearMultiStitchPresets();
    static QString GetMultiStitchPresetFolder();

    // Puckering presets (PresetService).
    void LoadPuckeringPresets(const QString& folder);
    std::shared_ptr<PuckeringProperty> GetPuckeringPreset(int index) const;
    int GetPuckeringPresetCount() const;
    void AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset);
    void ClearPuckeringPresets();

    // Simulation settings (SimulationService).
    std::shared_ptr<ClothController> GetClothController() const;
    void SetClothController(std::shared_ptr<ClothController> controller);
    DeforTessaro* GetActiveSolver() const;
    std::shared_ptr<SimulationProperties> GetSimulationProperties();
    void LoadSimulationPresets(const QString& folder);
    const std::vector<std::shared_ptr<SimulationProperties>>& GetSimulationPresets() const;
    void SetSimulationPresets(std::vector<std::shared_ptr<SimulationProperties>> presets);
    bool IsLoadingSimulationPresets() const;
    int FindSimulationPreset(const QString& name) const;
    void ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset);
    void ApplySimulationPresetAt(int index);
    void UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record);
    void SelectSimulationPresetKind(int kind, bool withUndo);

    // Style libraries and live styles by element type code (PresetService).
    std::shared_ptr<StyleLibraryHandle> GetStyleLibrary(int typeCode) const;
    void SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library);
    std::vector<std::shared_ptr<Element>>* GetLiveStyles(int typeCode);

    // Textures (TextureService).
    std::shared_ptr<Texture> LoadTexture(const QString& path, const QString& folder);
    void RegisterTexture(const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Texture> FindTextureByPath(const QString& path) const;

    // Redraw requests of the views (DisplayStateService).
    void RequestUpdate();
    bool IsUpdatePending() const;
    void ClearUpdatePending();

    // Arrangement bodies and points (ArrangementService, made on first use).
    ArrangementService& GetArrangementService();
    std::int32_t GetDefaultArrangementType();

    // The merged graph of the active garment (SimulationService).
    MergedGraph* GetMergedGraph(bool& outRebuilt);
    MergedGraph* GetMergedGraph();

private:
    std::shared_ptr<ArrangementService> m_pArrangementService;

protected:
    Library();

private:
    void Clear();
    static void ResetProcessServices();

    std::unique_ptr<SelectionService> m_pSelection;
    std::unique_ptr<DocumentFileService> m_pDocumentFiles;
    std::unique_ptr<PresetService> m_pPresets;
    std::unique_ptr<SimulationService> m_pSimulation;
    std::unique_ptr<DisplayStateService> m_pDisplayState;
    std::unique_ptr<PlugInService> m_pPlugIns;
    std::unique_ptr<UnitsAndModesService> m_pUnitsAndModes;
    std::unique_ptr<ViewControlService> m_pViewControl;
    std::unique_ptr<SceneStateService> m_pSceneState;
    std::unique_ptr<TextureService> m_pTextures;
    MainFrameBase* m_pMainFrame = nullptr;
    View2DBase* m_pView2D = nullptr;
    std::shared_ptr<IPatternEditor> m_pPatternEditor;
};

} // namespace Tessaro
