#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Element;

// The Library's view of one style library, whatever the style class: enough
// to purge entries nothing refers to any more and to list its entries.
class StyleLibraryHandle
{
public:
    virtual ~StyleLibraryHandle() = default;
    virtual void RemoveUnreferenced() = 0;
    virtual void GetEntries(std::vector<std::shared_ptr<Element>>& entries) const = 0;
};

// Operations of the Library's style libraries by element type code (42
// topstitch styles, 62 puckering styles); other codes do nothing.

// Purges the style library of the kind and rebuilds the list of live styles
// from its attached entries, in library order.
void PurgeLibrary(int typeCode);
// Replaces entries with the Library's list of live styles of the kind.
void GetLibraryEntries(int typeCode, std::vector<Element*>& entries);
// Detaches every entry of the kind's style library, then attaches and lists
// every element of the vector that is of the kind.
void SetLibraryEntries(int typeCode, const std::vector<Element*>& entries);

// The adapter through which undo records of library edits reach the three
// operations above; it purges the library when it is destroyed.
class StyleLibraryUndoAdapter
{
public:
    explicit StyleLibraryUndoAdapter(int typeCode) : m_typeCode(typeCode) {}
    ~StyleLibraryUndoAdapter() { PurgeLibrary(m_typeCode); }
    StyleLibraryUndoAdapter(const StyleLibraryUndoAdapter&) = delete;
    StyleLibraryUndoAdapter& operator=(const StyleLibraryUndoAdapter&) = delete;

    void Read(std::vector<Element*>& entries) const { GetLibraryEntries(m_typeCode, entries); }
    void Write(const std::vector<Element*>& entries) const { SetLibraryEntries(m_typeCode, entries); }

private:
    int m_typeCode;
};

} // namespace Tessaro
