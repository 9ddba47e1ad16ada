#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tessaro {

class Element;
class SelectedElement;

// The process-wide registry from an element id to the live element. It never
// keeps an element alive: entries are weak and outlive their elements until
// the element's destructor removes them.
class UIDElement
{
public:
    // The registry, created with an empty map on first use.
    static UIDElement* GetInstance();
    // The registry when it exists, else null; never creates it. Destructors
    // use it so that an element dying after shutdown does not bring the
    // registry back.
    static UIDElement* GetExistingInstance();
    // Reports every element still alive ("Memory Leak Log : ...") and deletes
    // the registry. Part of the Library's teardown.
    static void DestroyInstance();

    UIDElement(const UIDElement&) = delete;
    UIDElement& operator=(const UIDElement&) = delete;
    virtual ~UIDElement();

    // Creates the entry of the id or replaces its weak pointer.
    void Register(std::uint32_t id, const std::weak_ptr<Element>& element);
    // The live element of the id, empty when the id is unknown or expired.
    // Never adds an entry.
    std::shared_ptr<Element> FindElement(std::uint32_t id) const;
    // The record's element when the registry maps the record's id to that very
    // object; empty otherwise.
    std::shared_ptr<Element> FindElement(const SelectedElement& record) const;
    // Erases the entry of the id; nothing when it is absent.
    void Remove(std::uint32_t id);
    // Erases the entry of the id only when it refers to this element or has
    // expired, so that an element sharing its id with a live copy leaves the
    // copy's entry in place.
    void RemoveIfOwnedBy(std::uint32_t id, const Element* element);
    bool Contains(std::uint32_t id) const;
    std::size_t GetEntryCount() const { return m_elements.size(); }
    // The live elements, in the registry's own order. A copy, so that callers
    // may create or destroy elements while they walk it.
    std::vector<std::shared_ptr<Element>> GetLiveElements() const;

private:
    UIDElement();

    std::unordered_map<std::uint32_t, std::weak_ptr<Element>> m_elements;
};

} // namespace Tessaro
