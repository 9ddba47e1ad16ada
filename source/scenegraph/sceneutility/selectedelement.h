#pragma once

#include <cstdint>
#include <memory>

namespace Tessaro {

class Element;

// One entry of a selection snapshot: the selected element (kept alive by the
// record) and the id it had when the record was made. Element kinds with
// selectable parts add their part selection.
class SelectedElement
{
public:
    // Takes the element's id; 0 for an empty pointer. A pattern that is
    // selected whole is marked as such.
    explicit SelectedElement(std::shared_ptr<Element> element);
    SelectedElement(const SelectedElement&) = default;
    SelectedElement& operator=(const SelectedElement&) = default;
    virtual ~SelectedElement();

    const std::shared_ptr<Element>& GetElement() const { return m_pElement; }
    std::uint32_t GetID() const { return m_uiID; }
    bool IsEntireShape() const { return m_bEntireShape; }
    // Selects the element again when the id registry still maps the id to
    // it; nothing otherwise.
    void Restore() const;

private:
    std::shared_ptr<Element> m_pElement;
    std::uint32_t m_uiID;
    bool m_bEntireShape;
};

} // namespace Tessaro
