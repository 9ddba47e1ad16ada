#pragma once

#include "scenegraph/value/tsvariant.h"

#include <cstddef>
#include <vector>

namespace Tessaro {

// The in-memory form of an array value (kind 21): an ordered sequence of
// fixed-size values of one kind, stored back to back under a single kind
// byte. Long runs of numbers and vectors (indices, positions) use it.
class TsVariantArray
{
public:
    TsVariantArray() = default;
    // Starts with count empty values (to be assigned through operator[]).
    // A failure to make room prints a line and leaves the array empty; ok,
    // when given, tells whether the room was made.
    explicit TsVariantArray(std::size_t count, bool* ok = nullptr);

    // Appends a copy of a fixed-size value. An empty value is ignored; a
    // variable-size one is refused with a line on standard output.
    void Append(const TsVariant& value);
    void Append(TsVariant&& value);

    std::size_t Count() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.empty(); }
    const TsVariant& At(std::size_t index) const { return m_values[index]; }
    TsVariant& operator[](std::size_t index) { return m_values[index]; }
    const TsVariant& operator[](std::size_t index) const { return m_values[index]; }
    void Clear() { m_values.clear(); }
    void Reserve(std::size_t count) { m_values.reserve(count); }

    std::vector<TsVariant>::const_iterator begin() const { return m_values.begin(); }
    std::vector<TsVariant>::const_iterator end() const { return m_values.end(); }

    bool operator==(const TsVariantArray& other) const { return m_values == other.m_values; }
    bool operator!=(const TsVariantArray& other) const { return !(*this == other); }

private:
    bool AcceptsValue(const TsVariant& value) const;

    std::vector<TsVariant> m_values;
};

} // namespace Tessaro
