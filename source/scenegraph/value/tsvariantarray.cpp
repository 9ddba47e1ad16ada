#include "scenegraph/value/tsvariantarray.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace Tessaro {

TsVariantArray::TsVariantArray(std::size_t count, bool* ok)
{
    bool made = true;
    try {
        m_values.resize(count);
    } catch (const std::length_error&) {
        std::puts("TsVariantArray exception : failed in length_error");
        made = false;
    } catch (const std::bad_alloc&) {
        std::puts("TsVariantArray exception : failed in bad_allocation");
        made = false;
    }
    if (ok) {
        *ok = made;
    }
}

bool TsVariantArray::AcceptsValue(const TsVariant& value) const
{
    if (!value.IsValid()) {
        return false;
    }
    if (!value.IsFixedSize()) {
        std::puts("TsVariantArray exception : only fixed size data allowed in array");
        return false;
    }
    return true;
}

void TsVariantArray::Append(const TsVariant& value)
{
    if (AcceptsValue(value)) {
        m_values.push_back(value);
    }
}

void TsVariantArray::Append(TsVariant&& value)
{
    if (AcceptsValue(value)) {
        m_values.push_back(std::move(value));
    }
}

} // namespace Tessaro
