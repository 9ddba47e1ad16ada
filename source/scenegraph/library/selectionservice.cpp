#include "scenegraph/library/selectionservice.h"

#include "scenegraph/library.h"

#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/uidelement.h"

#include <algorithm>

namespace Tessaro {

void SelectionService::GetSelectedElementList(std::vector<SelectedElement>& selected)
{
    if (m_bSelectionOrderDirty) {
        std::vector<SelectedElement> collected;
        for (const std::shared_ptr<Element>& element : UIDElement::GetInstance()->GetLiveElements()) {
            element->CollectSelectedElements(collected);
        }
        m_selectionOrder.clear();
        for (const SelectedElement& record : collected) {
            const std::shared_ptr<Element>& element = record.GetElement();
            if (element && !element->IsHideFromSelectionList()) {
                m_selectionOrder.push_back(element);
            }
        }
        m_bSelectionOrderDirty = false;
    }

    selected.clear();
    for (auto it = m_selectionOrder.begin(); it != m_selectionOrder.end();) {
        if (const std::shared_ptr<Element> element = it->lock()) {
            element->CollectSelectedElements(selected);
            ++it;
        } else {
            it = m_selectionOrder.erase(it);
        }
    }
    selected.erase(std::remove_if(selected.begin(), selected.end(),
                                  [](const SelectedElement& record) { return !record.GetElement(); }),
                   selected.end());
}

void SelectionService::DeselectAll()
{
    for (const std::shared_ptr<Element>& element : UIDElement::GetInstance()->GetLiveElements()) {
        element->DeselectAndNotify();
    }
    // The 3D tool, the cloth controller and the 2D texture tool drop their own
    // selection here once they exist.
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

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

} // namespace Tessaro
