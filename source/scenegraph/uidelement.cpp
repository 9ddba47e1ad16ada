#include "scenegraph/uidelement.h"

#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/selectedelement.h"

namespace Tessaro {

namespace {
// GUI thread only, like every element.
UIDElement* g_pUIDElement = nullptr;
} // namespace

UIDElement* UIDElement::GetInstance()
{
    if (!g_pUIDElement) {
        g_pUIDElement = new UIDElement();
    }
    return g_pUIDElement;
}

UIDElement* UIDElement::GetExistingInstance()
{
    return g_pUIDElement;
}

void UIDElement::DestroyInstance()
{
    if (!g_pUIDElement) {
        return;
    }
    for (const std::shared_ptr<Element>& element : g_pUIDElement->GetLiveElements()) {
        element->LogMemoryLeak();
    }
    delete g_pUIDElement;
    g_pUIDElement = nullptr;
}

UIDElement::UIDElement()
{
    m_elements.rehash(8);
    m_elements.max_load_factor(1.0f);
}

UIDElement::~UIDElement() = default;

void UIDElement::Register(std::uint32_t id, const std::weak_ptr<Element>& element)
{
    m_elements[id] = element;
}

std::shared_ptr<Element> UIDElement::FindElement(std::uint32_t id) const
{
    const auto found = m_elements.find(id);
    if (found == m_elements.end()) {
        return {};
    }
    return found->second.lock();
}

std::shared_ptr<Element> UIDElement::FindElement(const SelectedElement& record) const
{
    const std::shared_ptr<Element>& recorded = record.GetElement();
    const std::shared_ptr<Element> registered = FindElement(record.GetID());
    if (!registered || registered != recorded) {
        return {};
    }
    return recorded;
}

void UIDElement::Remove(std::uint32_t id)
{
    m_elements.erase(id);
}

void UIDElement::RemoveIfOwnedBy(std::uint32_t id, const Element* element)
{
    const auto found = m_elements.find(id);
    if (found == m_elements.end()) {
        return;
    }
    const std::shared_ptr<Element> registered = found->second.lock();
    if (!registered || registered.get() == element) {
        m_elements.erase(found);
    }
}

bool UIDElement::Contains(std::uint32_t id) const
{
    return m_elements.find(id) != m_elements.end();
}

std::vector<std::shared_ptr<Element>> UIDElement::GetLiveElements() const
{
    std::vector<std::shared_ptr<Element>> elements;
    elements.reserve(m_elements.size());
    for (const auto& entry : m_elements) {
        if (std::shared_ptr<Element> element = entry.second.lock()) {
            elements.push_back(std::move(element));
        }
    }
    return elements;
}

} // namespace Tessaro
