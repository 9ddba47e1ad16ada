#include "interface/editor/elementgroup.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/element.h"

#include <algorithm>

namespace Tessaro {

ElementGroup::ElementGroup() = default;

ElementGroup::~ElementGroup()
{
    m_members.clear();
}

bool ElementGroup::IsAcceptableMember(const std::shared_ptr<Element>& element) const
{
    if (!element) {
        return false;
    }
    switch (m_iGroupingMode) {
    case kPatternGroup:
        return element->GetElementType() == ToCode(ElementTypeCode::Pattern);
    case kLineGroup:
        return std::dynamic_pointer_cast<Line>(element) != nullptr;
    default:
        return false;
    }
}

void ElementGroup::AddMember(const std::weak_ptr<Element>& element)
{
    if (IsAcceptableMember(element.lock())) {
        m_members.push_back(element);
    }
}

void ElementGroup::SetMembers(const std::vector<std::shared_ptr<Element>>& elements)
{
    m_members.assign(elements.begin(), elements.end());
}

void ElementGroup::RemoveMember(const std::shared_ptr<Element>& element)
{
    if (!element) {
        return;
    }
    std::erase_if(m_members, [&](const std::weak_ptr<Element>& member) { return member.lock() == element; });
}

std::vector<std::shared_ptr<Element>> ElementGroup::GetMembers() const
{
    std::vector<std::shared_ptr<Element>> live;
    for (const std::weak_ptr<Element>& member : m_members) {
        if (std::shared_ptr<Element> element = member.lock()) {
            live.push_back(std::move(element));
        }
    }
    return live;
}

bool ElementGroup::Contains(const std::shared_ptr<Element>& element) const
{
    if (!element || m_members.empty() || !IsAcceptableMember(element)) {
        return false;
    }
    return std::any_of(m_members.begin(), m_members.end(),
        [&](const std::weak_ptr<Element>& member) { return member.lock() == element; });
}

ElementGroupList::~ElementGroupList() = default;

std::int32_t ElementGroupList::FindGroupIndex(const std::shared_ptr<Element>& element) const
{
    if (!element) {
        return -1;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] && (*this)[i]->Contains(element)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

} // namespace Tessaro
