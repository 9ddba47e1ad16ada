#pragma once

#include "scenegraph/controller/clothcontrollerdisplaystate.h"
#include "scenegraph/filerecordkind.h"
#include "utility/tsfileinfo.h"

#include <QMap>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Tessaro {

class Element;
class ICrashHandleService;
class MainFrameBase;
class AvatarManager;
class Controller;
class MatShape;
class PatternEditor;
class SelectedElement;
class StyleLibraryHandle;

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
    bool IsShowDialogs() const { return m_bShowDialogs.load(); }
    void SetShowDialogs(bool show) { m_bShowDialogs.store(show); }

    // Whether the 3D view draws; while off it only marks itself for a later
    // redraw. Lowered while a modal message or a progress display is shown.
    bool IsInteractive() const { return m_bInteractive.load(); }
    void SetInteractive(bool interactive) { m_bInteractive.store(interactive); }

    // The base folder of the temporary process folders. When the stored text
    // does not name an existing folder it is first reset to the default base
    // (the per-user application data folder + "/").
    QString GetDocumentRoot();
    void SetDocumentRoot(const QString& folder);
    // Numbers of the temporary work folders: an atomic fetch-and-add that
    // returns the value before the addition; callable from any thread.
    int NextRequestNumber() { return m_requestCounter.fetch_add(1); }
    void ResetRequestCounter() { m_requestCounter.store(kFirstRequestNumber); }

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
    void SetMainFrame(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }
    // The crash service installed by main(); not owned; null until then.
    ICrashHandleService* GetCrashHandleService() const { return m_pCrashHandleService; }
    void SetCrashHandleService(ICrashHandleService* service) { m_pCrashHandleService = service; }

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
    std::shared_ptr<PatternEditor> GetPatternEditor() const { return m_pPatternEditor; }

    // The host name of the program's online services for this run; empty
    // until start-up has chosen it. Set on the GUI thread before any worker
    // reads it.
    const QString& GetServiceHost() const { return m_serviceHost; }
    void SetServiceHost(const QString& host) { m_serviceHost = host; }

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
    void SetPatternEditor(std::shared_ptr<PatternEditor> patternEditor) { m_pPatternEditor = std::move(patternEditor); }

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

protected:
    Library();

private:
    void Init();
    void Clear();
    // Garment and button files keep their button files' names in step.
    void RenameButtonArchiveEntries(const QString& garmentName);
    QString GetButtonArchiveName(const QString& path) const;

    static constexpr int kFirstRequestNumber = 1000;

    std::atomic<bool> m_bShowDialogs{true};
    std::atomic<bool> m_bInteractive{true};
    // Read by worker threads that ask for temporary folders.
    std::mutex m_documentRootMutex;
    QString m_documentRoot;
    std::atomic<int> m_requestCounter{kFirstRequestNumber};
    std::mutex m_bugReportMutex;
    QString m_bugReportPath;
    MainFrameBase* m_pMainFrame = nullptr;
    ICrashHandleService* m_pCrashHandleService = nullptr;
    std::array<TsFileInfo, static_cast<int>(FileRecordKind::Count)> m_fileInfo;
    std::vector<std::weak_ptr<Element>> m_selectionOrder;
    bool m_bSelectionOrderDirty = true;
    std::shared_ptr<PatternEditor> m_pPatternEditor;
    QString m_serviceHost;
    ClothControllerDisplayState m_clothDisplayState;
    std::vector<bool> m_plugInEnabled;
    // Path -> stored name (see GetArchiveName).
    QMap<QString, QString> m_archiveNames;
    std::vector<std::weak_ptr<MatShape>> m_matShapes;
    std::vector<std::weak_ptr<Controller>> m_controllers;
    std::shared_ptr<AvatarManager> m_pAvatarManager;
    int m_displayUnit = 4;
    int m_current3DMode = 73;
    static int StyleSlot(int typeCode) { return typeCode == 42 ? 0 : (typeCode == 62 ? 1 : -1); }
    std::array<std::shared_ptr<StyleLibraryHandle>, 2> m_styleLibraries;
    std::array<std::vector<std::shared_ptr<Element>>, 2> m_liveStyles;
};

} // namespace Tessaro
