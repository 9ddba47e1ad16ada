#pragma once

#include "utility/filedialogprovider.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>

class QIcon;
class QImage;
class QObject;
class QSize;

namespace Tessaro {

class Element;
class RenderState3D;

// The document and window services that the main window offers to the rest
// of the program. Tools, dialogs, the Library and the scripting API reach it
// through Library::GetMainFrame and call its virtual operations; every
// operation has a harmless default here, so a call on a bare MainFrameBase
// does nothing or answers a neutral value.
class MainFrameBase : public FileDialogProvider
{
public:
    MainFrameBase() = default;
    MainFrameBase(const MainFrameBase&) = delete;
    MainFrameBase& operator=(const MainFrameBase&) = delete;
    // Unregisters from the Library when it is the registered main frame.
    ~MainFrameBase() override;

    // The file and folder dialogs are those of FileDialogProvider.

    // Panel refreshes after a change of the selected objects (a locked-aspect
    // size change of a 3D node runs all three, in this order).
    virtual void UpdatePropertyFromSelection();
    virtual void RefreshPropertyWidget();
    virtual void RefreshObjectBrowser();

    // Thumbnail rendering of the 3D view. RenderThumbnail renders a new image
    // of the size (null by default). ApplyModeDisplayState prepares the scene
    // for a file-type id, a level and a framing mode; SetViewCamera puts the
    // camera on a standard view (0 front, 1 back, 5 left) with a framing mode
    // and a display-option set; RestoreRenderState3D puts back a captured
    // state. The defaults do nothing.
    virtual std::unique_ptr<QImage> RenderThumbnail(const QSize& size, bool clearSelection);
    virtual void ApplyModeDisplayState(int modeId, int level, int flag);
    virtual void RestoreRenderState3D(const RenderState3D& state, bool patternBlock);
    virtual void SetViewCamera(int view, int framingMode, int displayOptions);

    // Style lists: RefreshStyleList rebuilds the style list widgets after a
    // style changed; NotifyElementRenamed tells the lists that an element
    // got a new name. The defaults do nothing.
    virtual void RefreshStyleList();
    virtual void NotifyElementRenamed(std::shared_ptr<Element> element, const QString& name);

    // Stops a running simulation and remembers whether it ran; the pop puts
    // that state back. Pairs bracket work that must not race the solver.
    // The defaults do nothing.
    virtual void PushSimulationStateAndStop();
    virtual void PopSimulationState();

    // The action of the active tool (the 2D tool's while the 2D window is
    // active, else the 3D tool's); null by default. Undo records take their
    // icon and text from it.
    virtual QObject* GetCurrentToolAction();

    // Panels that undo and redo refresh. The defaults do nothing.
    virtual void RefreshGradingPanel();
    virtual void RefreshAnimationDock();
    virtual void RefreshColorwayList();
    virtual void RebuildColorwayList();
    // Rebuilds the property panel for the first selected element.
    virtual void RebuildPropertyPanel();
    // Refreshes one object-browser tab (keys 0 Scene to 6 Grading); with
    // rebuild its list is built anew.
    virtual void RefreshObjectBrowserTab(int key, bool rebuild);

    // The history list beside the 2D window, kept in step with the editor's
    // undo history: an entry per step, the current one marked. The defaults
    // do nothing.
    virtual void AppendHistoryListEntry(const QString& title, const QIcon& icon);
    virtual void RemoveHistoryListEntry(int position);
    virtual void ClearHistoryList();
    // The current step moved from previous to current (-1: none).
    virtual void MarkHistoryListEntries(int previous, int current);

    // The panels a history step names: every key but 7 refreshes its tab,
    // key 7 rebuilds the property panel.
    void RefreshChangedElementTypes(const std::unordered_map<int, bool>& types);
};

} // namespace Tessaro
