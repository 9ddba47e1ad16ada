#pragma once

#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/undo/unrefunction.h"

#include <vector>

namespace Tessaro {

// The avatar-side selection before and after an operation.
class UnReSelectionAvatar : public UnReFunctionAvatar
{
public:
    // Titled "Select". The editor refreshes the 3D selection.
    UnReSelectionAvatar(const std::shared_ptr<Editor2D>& editor, const std::vector<SelectedElement>& before,
        const std::vector<SelectedElement>& after);
    UnReSelectionAvatar(const std::shared_ptr<Editor2D>& editor, const QString& title,
        const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after);
    ~UnReSelectionAvatar() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // The property panel, without rebuild.
    ChangedElementTypes GetChangedElementTypes() override;
    bool NeedsRefreshAfterPush() override;
    // "O <class>\n" only.
    void Dump(FILE* file) override;

private:
    void RestoreSelection(const std::vector<SelectedElement>& selection, const std::shared_ptr<Editor2D>& editor);

    std::vector<SelectedElement> m_selectionBefore;
    std::vector<SelectedElement> m_selectionAfter;
};

} // namespace Tessaro
