#include "scenegraph/sceneutility/selectedelement.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/uidelement.h"

namespace Tessaro {

SelectedElement::SelectedElement(std::shared_ptr<Element> element)
    : m_pElement(std::move(element)), m_uiID(m_pElement ? m_pElement->GetID() : 0), m_bEntireShape(false)
{
    if (auto* pattern = dynamic_cast<Pattern*>(m_pElement.get())) {
        m_bEntireShape = pattern->IsWhollySelected(true);
    }
}

SelectedElement::~SelectedElement() = default;

void SelectedElement::Restore() const
{
    if (const std::shared_ptr<Element> element = UIDElement::GetInstance()->FindElement(*this)) {
        element->Select();
    }
}

} // namespace Tessaro
