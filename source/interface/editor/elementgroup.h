#pragma once

#include "scenegraph/sceneobject/tsshared.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Element;

// Garment parts bound together so that the 2D editor treats them as one: a
// group of patterns (mode 0) or a group of outline lines (mode 1). Members
// are held weakly: a group never keeps a deleted pattern or line alive, and
// expired members are skipped.
class ElementGroup : public TsShared
{
public:
    static constexpr std::int32_t kPatternGroup = 0;
    static constexpr std::int32_t kLineGroup = 1;

    ElementGroup();
    ~ElementGroup() override;

    std::int32_t GetGroupingMode() const { return m_iGroupingMode; }
    void SetGroupingMode(std::int32_t mode) { m_iGroupingMode = mode; }
    bool IsOpen() const { return m_bOpen; }
    void SetOpen(bool open) { m_bOpen = open; }

    // A live element the mode accepts: a pattern in mode 0, a line in mode
    // 1, nothing in any other mode.
    bool IsAcceptableMember(const std::shared_ptr<Element>& element) const;
    // Appends an acceptable member; duplicates are not checked.
    void AddMember(const std::weak_ptr<Element>& element);
    // Replaces the members by the given elements, in order, unchecked.
    void SetMembers(const std::vector<std::shared_ptr<Element>>& elements);
    // Removes every live member that is the element.
    void RemoveMember(const std::shared_ptr<Element>& element);
    // The live members in member order.
    std::vector<std::shared_ptr<Element>> GetMembers() const;
    // An acceptable element that is a live member.
    bool Contains(const std::shared_ptr<Element>& element) const;

private:
    std::int32_t m_iGroupingMode = kPatternGroup;
    std::vector<std::weak_ptr<Element>> m_members;
    bool m_bOpen = false;
};

// The element groups of a garment, in order.
class ElementGroupList : public std::vector<std::shared_ptr<ElementGroup>>
{
public:
    virtual ~ElementGroupList();

    // Index of the first group that contains the element; -1 when none does
    // or the element is empty.
    std::int32_t FindGroupIndex(const std::shared_ptr<Element>& element) const;
    bool IsInAnyGroup(const std::shared_ptr<Element>& element) const { return FindGroupIndex(element) >= 0; }
};

} // namespace Tessaro
