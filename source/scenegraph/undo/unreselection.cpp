#include "scenegraph/undo/unreselection.h"

#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/editor2d.h"
#include "scenegraph/library.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/uidelement.h"

#include <QCoreApplication>

namespace Tessaro {

namespace {

// The 2D shapes of a selection that still exist: patterns, inner shapes,
// graphic overlays and shapes of type code 31, in list order.
std::vector<std::shared_ptr<Shape2D>> UnReSelectionCollectShapes(const std::vector<SelectedElement>& selection)
{
    std::vector<std::shared_ptr<Shape2D>> shapes;
    for (const SelectedElement& record : selection) {
        const std::shared_ptr<Element> element = UIDElement::GetInstance()->FindElement(record);
        if (!element) {
            continue;
        }
        const std::int32_t type = element->GetElementType();
        if (type != ToCode(ElementTypeCode::Pattern) && type != ToCode(ElementTypeCode::Shape2D)
            && type != ToCode(ElementTypeCode::GraphicOverlay) && type != 31) {
            continue;
        }
        if (auto shape = std::dynamic_pointer_cast<Shape2D>(element)) {
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

} // namespace

UnReSelection::UnReSelection(const std::shared_ptr<Editor2D>& editor, const std::vector<SelectedElement>& before,
    const std::vector<SelectedElement>& after)
    : UnReSelection(editor, QCoreApplication::translate("UnReSelection", "Select"), before, after)
{
}

UnReSelection::UnReSelection(const std::shared_ptr<Editor2D>& editor, const QString& title,
    const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after)
    : UnReFunctionCloth(editor, title)
    , m_selectionBefore(before)
    , m_selectionAfter(after)
{
    NotifySelectionChange(editor);
}

UnReSelection::~UnReSelection() = default;

void UnReSelection::NotifySelectionChange(const std::shared_ptr<Editor2D>& editor)
{
    if (editor) {
        editor->Update3DView();
        editor->UpdatePivotForSelection(
            UnReSelectionCollectShapes(m_selectionBefore), UnReSelectionCollectShapes(m_selectionAfter));
    }
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        mainFrame->RefreshGradingPanel();
    }
}

void UnReSelection::Undo(std::shared_ptr<Editor2D> editor)
{
    RestoreSelection(m_selectionBefore, editor);
}

void UnReSelection::Redo(std::shared_ptr<Editor2D> editor)
{
    RestoreSelection(m_selectionAfter, editor);
}

void UnReSelection::RestoreSelection(
    const std::vector<SelectedElement>& selection, const std::shared_ptr<Editor2D>& editor)
{
    Library* library = Library::GetInstance();
    library->DeselectAll();
    for (const SelectedElement& record : selection) {
        record.Restore();
    }
    if (editor) {
        editor->Update3DView();
    }
    if (MainFrameBase* mainFrame = library->GetMainFrame()) {
        if (library->GetApplicationState() == 0) {
            mainFrame->RefreshAnimationDock();
        }
        if (m_bRefreshColorwayList) {
            mainFrame->RefreshColorwayList();
        }
    }
}

ChangedElementTypes UnReSelection::GetChangedElementTypes()
{
    return {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {7, false}};
}

bool UnReSelection::NeedsRefreshAfterPush()
{
    return true;
}

void UnReSelection::Dump(FILE* file)
{
    UnReFunction::Dump(file);
}

} // namespace Tessaro
