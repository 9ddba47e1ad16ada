#include "scenegraph/undo/unreselectionavatar.h"

#include "scenegraph/editor2d.h"
#include "scenegraph/library.h"

#include <QCoreApplication>

namespace Tessaro {

UnReSelectionAvatar::UnReSelectionAvatar(const std::shared_ptr<Editor2D>& editor,
    const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after)
    : UnReSelectionAvatar(editor, QCoreApplication::translate("UnReSelection", "Select"), before, after)
{
}

UnReSelectionAvatar::UnReSelectionAvatar(const std::shared_ptr<Editor2D>& editor, const QString& title,
    const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after)
    : UnReFunctionAvatar(editor, title)
    , m_selectionBefore(before)
    , m_selectionAfter(after)
{
    if (editor) {
        editor->Update3DView();
    }
}

UnReSelectionAvatar::~UnReSelectionAvatar() = default;

void UnReSelectionAvatar::Undo(std::shared_ptr<Editor2D> editor)
{
    RestoreSelection(m_selectionBefore, editor);
}

void UnReSelectionAvatar::Redo(std::shared_ptr<Editor2D> editor)
{
    RestoreSelection(m_selectionAfter, editor);
}

void UnReSelectionAvatar::RestoreSelection(
    const std::vector<SelectedElement>& selection, const std::shared_ptr<Editor2D>& editor)
{
    Library::GetInstance()->DeselectAll();
    for (const SelectedElement& record : selection) {
        record.Restore();
    }
    if (editor) {
        editor->Update3DView();
    }
}

ChangedElementTypes UnReSelectionAvatar::GetChangedElementTypes()
{
    return {{7, false}};
}

bool UnReSelectionAvatar::NeedsRefreshAfterPush()
{
    return true;
}

void UnReSelectionAvatar::Dump(FILE* file)
{
    UnReFunction::Dump(file);
}

} // namespace Tessaro
