#pragma once

#include "scenegraph/controller/clothcontrollerdisplaystate.h"
#include "scenegraph/filerecordkind.h"
#include "utility/tsfileinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Tessaro {

class Element;
class ICrashHandleService;
class MainFrameBase;
class AvatarManager;
class AVPreset;
class ClothController;
class Controller;
class DeforTessaro;
class MatShape;
class MultiStitchProperty;
class IPatternEditor;
class PuckeringProperty;
class SelectedElement;
class SimulationProperties;
class StyleLibraryHandle;
class Texture;

// The document state of the running application, reached through one getter.
// Members arrive with the features that need them; large groups of members
// live in helper classes grouped by concern, with the Library as a thin face.
class Library
{
public:
    // The process-wide Library; created on first use (on the GUI thread,
    // from main before any other thread exists).
    static Library* GetInstance();
    // Deletes the Library and clears the process-wide pointer; a later
    // GetInstance() creates a fresh one.
    static void DestroyInstance();

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    virtual ~Library();

    // Message dialogs are shown only while this switch is on (on by default;
    // off in background runs and in tests).
    bool IsShowDialogs() const;
    void SetShowDialogs(bool show);

    // Whether the 3D view draws; while off it only marks itself for a later
    // redraw. Lowered while a modal message or a progress display is shown.
    bool IsInteractive() const;
    void SetInteractive(bool interactive);

    // Whether the periodic automatic save may write (on by default). Batch
    // commands that replace the scene switch it off for their run.
    bool IsAutoSave() const { return m_bAutoSave; }
    void SetAutoSave(bool autoSave) { m_bAutoSave = autoSave; }

    // The base folder of the temporary process folders. When the stored text
    // does not name an existing folder it is first reset to the default base
    // (the per-user application data folder + "/").
    QString GetDocumentRoot();
    void SetDocumentRoot(const QString& folder);
    // Numbers of the temporary work folders: an atomic fetch-and-add that
    // returns the value before the addition; callable from any thread.
    int NextRequestNumber();
    void ResetRequestCounter();

    // Writes a bug report for a source location into
    // <system temporary folder>/BugReport_yyyy_MM_dd_hh_mm_ss.txt (appending
    // when it exists) and returns its path, also when it could not be opened.
    QString WriteBugReport(const char* sourceFile, unsigned line);
    // "2D Mode : <2D mode>\n 3D Mode : <3D mode>".
    QString GetModeDescription() const;
    // Reads the "GizmoType" preference: 1 for "Divided", otherwise 0.
    int GetGizmoTypeSetting() const;

    // The main window's service interface; null without a main window.
    MainFrameBase* GetMainFrame() const { return m_pMainFrame; }
    // Also installs the main frame as the file-dialog provider of the widget
    // utilities.
    void SetMainFrame(MainFrameBase* mainFrame);
    // The crash service installed by main(); not owned; null until then.
    ICrashHandleService* GetCrashHandleService() const;
    void SetCrashHandleService(ICrashHandleService* service);

    // The remembered file record of a kind; "NULL" names no file.
    const TsFileInfo& GetFileInfo(FileRecordKind kind) const;
    void SetFileInfo(FileRecordKind kind, const QString& path);
    void ResetFileInfo(FileRecordKind kind);

    // Selection. Every select and deselect of an element raises the
    // selection-changed flag; the list of selected elements is rebuilt from
    // the id registry the next time it is asked for.
    void InvalidateSelectionOrder() { m_bSelectionOrderDirty = true; }
    bool IsSelectionOrderDirty() const { return m_bSelectionOrderDirty; }
    // Fills selected with the records of the selected elements, in list order.
    void GetSelectedElementList(std::vector<SelectedElement>& selected);
    // Deselects every registered element.
    void DeselectAll();

    // The garment's pattern editor; empty until the main window creates it.
    std::shared_ptr<IPatternEditor> GetPatternEditor() const { return m_pPatternEditor; }

    // The host name of the program's online services for this run; empty
    // until start-up has chosen it. Set on the GUI thread before any worker
    // reads it.
    QString GetServiceHost() const;
    void SetServiceHost(const QString& host);

    // What the user has chosen to see of the simulated garment.
    ClothControllerDisplayState& GetClothDisplayState() { return m_clothDisplayState; }
    const ClothControllerDisplayState& GetClothDisplayState() const { return m_clothDisplayState; }

    // Optional functions by number (0 to kPlugInCount - 1). The table is empty
    // until the main window fills it; an empty table or an index out of range
    // answers false.
    static constexpr int kPlugInCount = 167;
    bool IsPlugInEnabled(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_plugInEnabled.size()) && m_plugInEnabled[index];
    }
    // Fills the table (all entries disabled) on first use.
    void SetPlugInEnabled(int index, bool enabled)
    {
        if (index < 0 || index >= kPlugInCount) {
            return;
        }
        m_plugInEnabled.resize(kPlugInCount, false);
        m_plugInEnabled[index] = enabled;
    }
    void SetPatternEditor(std::shared_ptr<IPatternEditor> patternEditor) { m_pPatternEditor = std::move(patternEditor); }

    // Stored names of files: a saved path is written as the name under which
    // the document keeps the file (normally its file name; a generated ASCII
    // name when the file name holds a character above U+007F). Pairs live as
    // long as the Library.
    // A null or empty path and "null" (any letter case) come back unchanged;
    // otherwise the remembered name, or a new one (MakeArchiveName) that is
    // remembered.
    QString GetArchiveName(const QString& path);
    // The path of the first pair (in path order) stored under name; name
    // itself when none is.
    QString GetSourceName(const QString& name) const;
    // Records that path is stored under name (inserting or replacing).
    void SetArchiveName(const QString& path, const QString& name);
    // A new stored name for path (not remembered).
    QString MakeArchiveName(const QString& path);

    // Scene state of the 3D nodes (definitions in libraryscene.cpp).
    // Weak references to the render shapes that loaders create; expired
    // entries are dropped when a new one is added.
    void AddMatShapeReference(const std::shared_ptr<MatShape>& shape);
    const std::vector<std::weak_ptr<MatShape>>& GetMatShapeReferences() const { return m_matShapes; }
    // The controllers driven by the per-frame loop (weak; expired entries are
    // dropped when a new one is added).
    void AddController(const std::shared_ptr<Controller>& controller);
    const std::vector<std::weak_ptr<Controller>>& GetControllers() const { return m_controllers; }
    // The avatar manager; created on first use.
    AvatarManager* GetAvatarManager();
    void SetAvatarManager(std::shared_ptr<AvatarManager> manager) { m_pAvatarManager = std::move(manager); }
    // Display length unit: 2 inch, 3 centimetre, 4 millimetre.
    int GetUnit() const { return m_displayUnit; }
    void SetDisplayUnit(int unit) { m_displayUnit = unit; }
    float ConvertFromMillimetres(double value) const;
    float ConvertToMillimetres(double value) const;
    // The current 3D tool mode; 73 while there is no 3D view.
    int GetCurrent3DMode() const { return m_current3DMode; }
    void SetCurrent3DMode(int mode) { m_current3DMode = mode; }
    // Progress of a long operation; a text and a percentage. Without a
    // progress display nothing is shown.
    void SetProgress(const QString& text, int percent);

    // View-control bindings and input state (libraryviewcontrol.cpp).
    // The bindings that the views read; filled from the settings by
    // ReloadViewControlPreset.
    AVPreset& GetViewControlPreset();
    void ReloadViewControlPreset();
    // Index of the preset chosen in the preferences' list; starts with the
    // stored "AVPresetComboBox", 1 when absent. 5 and 6 are the pen presets.
    int GetViewControlPresetIndex() const { return m_viewControlPresetIndex; }
    void SetViewControlPresetIndex(int index) { m_viewControlPresetIndex = index; }
    // Input state of the current event, rewritten by the views: the modifier
    // word (Qt's Ctrl 0x4000000, Shift 0x2000000 and Alt 0x8000000 bits, and
    // 0x20 while Space is held) and the button word (left 1, right 2,
    // middle 4).
    int GetInputModifiers() const { return m_inputModifiers; }
    void SetInputModifiers(int modifiers) { m_inputModifiers = modifiers; }
    int GetInputButtons() const { return m_inputButtons; }
    void SetInputButtons(int buttons) { m_inputButtons = buttons; }

    // Colourways. Items keep one material entry per colourway and ask for
    // the current one's index; a document has at least one colourway.
    std::uint32_t GetCurrentColorwayIndex() const { return m_currentColorwayIndex; }
    void SetCurrentColorwayIndex(std::uint32_t index) { m_currentColorwayIndex = index; }
    int GetColorwayCount() const { return m_colorwayCount; }
    void SetColorwayCount(int count) { m_colorwayCount = count < 1 ? 1 : count; }

    // Multi-stitch presets: "None" first, then the "*.MSTP" files of the
    // multi-stitch preset folder, each read on first use (librarymultistitch.cpp).
    void LoadMultiStitchPresets();
    // The preset of the index, read on first use; empty for an index below 0
    // or beyond the list.
    std::shared_ptr<MultiStitchProperty> GetMultiStitchPreset(int index);
    // Appends unless the same object is already present.
    void AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset);
    int GetMultiStitchPresetCount() const { return static_cast<int>(m_multiStitchPresets.size()); }
    const QStringList& GetMultiStitchPresetNames() const { return m_multiStitchPresetNames; }
    void ClearMultiStitchPresets();
    // Application folder + "Preset/Sewing/Multi_Stitch/Tx/".
    static QString GetMultiStitchPresetFolder();

    // Puckering presets: the styles read from the "*.PTP" files of the
    // puckering preset folder (librarypuckering.cpp).
    // Replaces the list; when no file loads, one default style is added and
    // "No Puckering Preset files (PTP)." is shown.
    void LoadPuckeringPresets(const QString& folder);
    // The preset of the index; empty for an index below 0 or beyond the list.
    std::shared_ptr<PuckeringProperty> GetPuckeringPreset(int index) const;
    int GetPuckeringPresetCount() const { return static_cast<int>(m_puckeringPresets.size()); }
    void AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset);
    void ClearPuckeringPresets() { m_puckeringPresets.clear(); }

    // Simulation settings (librarysimulation.cpp).
    // The active cloth controller; empty while no garment is simulated.
    std::shared_ptr<ClothController> GetClothController() const { return m_pClothController; }
    void SetClothController(std::shared_ptr<ClothController> controller);
    // The running solver of the active simulation (the cloth controller's
    // solver part); null without one.
    DeforTessaro* GetActiveSolver() const;
    // The document's current simulation settings; created on first use.
    std::shared_ptr<SimulationProperties> GetSimulationProperties();
    // The simulation presets: the "*.smp" files of the folder in the order
    // "Fast", "GPU", "Normal", "Complete", "Nonlinear" (each when its file
    // exists), then a default record named "Custom".
    void LoadSimulationPresets(const QString& folder);
    const std::vector<std::shared_ptr<SimulationProperties>>& GetSimulationPresets() const
    {
        return m_simulationPresets;
    }
    void SetSimulationPresets(std::vector<std::shared_ptr<SimulationProperties>> presets)
    {
        m_simulationPresets = std::move(presets);
    }
    // Raised while LoadSimulationPresets reads the preset folder.
    bool IsLoadingSimulationPresets() const { return m_bLoadingSimulationPresets; }
    // Index of the first preset of that name ("Fast" and "GPU" are one
    // name); -1 when none.
    int FindSimulationPreset(const QString& name) const;
    void ApplySimulationPreset(const std::shared_ptr<SimulationProperties>& preset);
    // Other indices do nothing.
    void ApplySimulationPresetAt(int index);
    // Copies the record into every preset named "Custom".
    void UpdateCustomSimulationPreset(const std::shared_ptr<SimulationProperties>& record);
    // Makes the preset of a kind (0 to 4) current.
    void SelectSimulationPresetKind(int kind, bool withUndo);

    // Style libraries of the document by element type code (42 topstitch
    // styles, 62 puckering styles), and the list of live styles of each kind
    // that undo records read and restore. Other codes have neither (null).
    std::shared_ptr<StyleLibraryHandle> GetStyleLibrary(int typeCode) const
    {
        const int slot = StyleSlot(typeCode);
        return slot < 0 ? nullptr : m_styleLibraries[slot];
    }
    void SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library)
    {
        const int slot = StyleSlot(typeCode);
        if (slot >= 0) {
            m_styleLibraries[slot] = std::move(library);
        }
    }
    std::vector<std::shared_ptr<Element>>* GetLiveStyles(int typeCode)
    {
        const int slot = StyleSlot(typeCode);
        return slot < 0 ? nullptr : &m_liveStyles[slot];
    }

    // Textures (definitions in librarytexture.cpp).
    // A texture of the image file path (a relative or missing path is looked
    // for in folder), registered; its folder is remembered for the next file
    // dialog. Empty when the image file cannot be found.
    std::shared_ptr<Texture> LoadTexture(const QString& path, const QString& folder);
    // Keeps a weak reference to the texture; expired entries are dropped.
    void RegisterTexture(const std::shared_ptr<Texture>& texture);
    // The first live registered texture whose image file path equals path.
    std::shared_ptr<Texture> FindTextureByPath(const QString& path) const;

protected:
    Library();

private:
    void Init();
    void InitViewControl();
    void Clear();
    static void ResetProcessServices();

    bool m_bAutoSave = true;
    MainFrameBase* m_pMainFrame = nullptr;
    std::array<TsFileInfo, static_cast<int>(FileRecordKind::Count)> m_fileInfo;
    std::vector<std::weak_ptr<Element>> m_selectionOrder;
    bool m_bSelectionOrderDirty = true;
    std::shared_ptr<IPatternEditor> m_pPatternEditor;
    ClothControllerDisplayState m_clothDisplayState;
    std::vector<bool> m_plugInEnabled;
    std::vector<std::weak_ptr<MatShape>> m_matShapes;
    std::vector<std::weak_ptr<Controller>> m_controllers;
    std::shared_ptr<AvatarManager> m_pAvatarManager;
    int m_displayUnit = 4;
    int m_current3DMode = 73;
    // Shared so that this header needs no definition of AVPreset.
    std::shared_ptr<AVPreset> m_pViewControlPreset;
    int m_viewControlPresetIndex = 1;
    int m_inputModifiers = 0;
    int m_inputButtons = 0;
    static int StyleSlot(int typeCode) { return typeCode == 42 ? 0 : (typeCode == 62 ? 1 : -1); }
    std::array<std::shared_ptr<StyleLibraryHandle>, 2> m_styleLibraries;
    std::array<std::vector<std::shared_ptr<Element>>, 2> m_liveStyles;
    std::vector<std::weak_ptr<Texture>> m_registeredTextures;
    std::shared_ptr<ClothController> m_pClothController;
    std::shared_ptr<SimulationProperties> m_pSimulationProperties;
    std::vector<std::shared_ptr<SimulationProperties>> m_simulationPresets;
    bool m_bLoadingSimulationPresets = false;
    std::vector<std::shared_ptr<PuckeringProperty>> m_puckeringPresets;
    std::uint32_t m_currentColorwayIndex = 0;
    int m_colorwayCount = 1;
    QStringList m_multiStitchPresetNames;
    std::vector<std::shared_ptr<MultiStitchProperty>> m_multiStitchPresets;
};

} // namespace Tessaro
