#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Element;
class SelectedElement;

// The document's selection. Every select and deselect of an element raises
// the selection-changed flag; the list of selected elements is rebuilt from
// the id registry the next time it is asked for.
class SelectionService
{
public:
    void InvalidateSelectionOrder() { m_bSelectionOrderDirty = true; }
    bool IsSelectionOrderDirty() const { return m_bSelectionOrderDirty; }
    // Fills selected with the records of the selected elements, in list order.
    void GetSelectedElementList(std::vector<SelectedElement>& selected);
    // Deselects every registered element.
    void DeselectAll();

private:
    std::vector<std::weak_ptr<Element>> m_selectionOrder;
    bool m_bSelectionOrderDirty = true;
};

} // namespace Tessaro
