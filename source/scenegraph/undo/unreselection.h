#pragma once

#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/undo/unrefunction.h"

#include <vector>

namespace Tessaro {

// The garment selection before and after an operation; undo and redo put
// the one of their direction back. Keeps selection entries only: an element
// deleted meanwhile is skipped. Does not swap the view pivot.
class UnReSelection : public UnReFunctionCloth
{
public:
    // Titled "Select". Both build with the selection-change notification: the
    // editor refreshes the 3D selection and moves the pivot to the new
    // selection's shapes, and the main frame refreshes its grading panel.
    UnReSelection(const std::shared_ptr<Editor2D>& editor, const std::vector<SelectedElement>& before,
        const std::vector<SelectedElement>& after);
    UnReSelection(const std::shared_ptr<Editor2D>& editor, const QString& title,
        const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after);
    ~UnReSelection() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // Fabric, button, buttonhole, topstitch, puckering and property panel,
    // all refreshed without rebuild.
    ChangedElementTypes GetChangedElementTypes() override;
    bool NeedsRefreshAfterPush() override;
    // "O <class>\n" only.
    void Dump(FILE* file) override;

    // After restoring, the main frame refreshes its colourway list.
    void SetRefreshColorwayList(int refresh) { m_bRefreshColorwayList = refresh != 0; }
    bool IsRefreshColorwayList() const { return m_bRefreshColorwayList; }
    const std::vector<SelectedElement>& GetSelectionBefore() const { return m_selectionBefore; }
    const std::vector<SelectedElement>& GetSelectionAfter() const { return m_selectionAfter; }

private:
    void NotifySelectionChange(const std::shared_ptr<Editor2D>& editor);
    void RestoreSelection(const std::vector<SelectedElement>& selection, const std::shared_ptr<Editor2D>& editor);

    bool m_bRefreshColorwayList = false;
    std::vector<SelectedElement> m_selectionBefore;
    std::vector<SelectedElement> m_selectionAfter;
};

} // namespace Tessaro
