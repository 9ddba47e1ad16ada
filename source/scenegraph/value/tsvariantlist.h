#pragma once

#include "scenegraph/value/tsvariant.h"

#include <cstddef>
#include <vector>

class QString;

namespace Tessaro {

// The in-memory form of a list value (kind 20): an ordered sequence of
// values, meant to be of one kind (only the first element's kind is stored).
// The usual container of nested records, one map per element.
class TsVariantList
{
public:
    TsVariantList() = default;

    // Appends a copy; an empty value is ignored.
    void Append(const TsVariant& value);
    void Append(TsVariant&& value);
    // Appends a byte array (kind 15) of the text's local 8-bit bytes.
    void AppendQString(const QString& text);
    // Appends a byte array of the text's UTF-8 bytes.
    void AppendUtf8QString(const QString& text);
    // Appends the local 8-bit bytes of the name the ArchiveNameTable stores the path
    // under.
    void AppendFilePath(const QString& path);

    std::size_t Count() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.empty(); }
    const TsVariant& At(std::size_t index) const { return m_values[index]; }
    TsVariant& operator[](std::size_t index) { return m_values[index]; }
    const TsVariant& operator[](std::size_t index) const { return m_values[index]; }
    void Clear() { m_values.clear(); }
    void Reserve(std::size_t count) { m_values.reserve(count); }

    std::vector<TsVariant>::const_iterator begin() const { return m_values.begin(); }
    std::vector<TsVariant>::const_iterator end() const { return m_values.end(); }
    std::vector<TsVariant>::iterator begin() { return m_values.begin(); }
    std::vector<TsVariant>::iterator end() { return m_values.end(); }

    bool operator==(const TsVariantList& other) const { return m_values == other.m_values; }
    bool operator!=(const TsVariantList& other) const { return !(*this == other); }

private:
    std::vector<TsVariant> m_values;
};

} // namespace Tessaro
