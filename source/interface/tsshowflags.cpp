#include "interface/tsshowflags.h"

#include "utility/tsassert.h"

#include <utility>

namespace Tessaro {

namespace {
std::function<bool(std::uint64_t)>& ShowFlagAvailabilityRule()
{
    static std::function<bool(std::uint64_t)> rule;
    return rule;
}
} // namespace

TsShowFlags::TsShowFlags(std::uint64_t index, bool checkLibrary)
{
    Set(index, checkLibrary);
}

TsShowFlags::TsShowFlags(std::uint64_t a, std::uint64_t b, bool checkLibrary)
{
    Set(a, checkLibrary).Set(b, checkLibrary);
}

TsShowFlags::TsShowFlags(std::uint64_t a, std::uint64_t b, std::uint64_t c, bool checkLibrary)
{
    Set(a, checkLibrary).Set(b, checkLibrary).Set(c, checkLibrary);
}

TsShowFlags::TsShowFlags(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d, bool checkLibrary)
{
    Set(a, checkLibrary).Set(b, checkLibrary).Set(c, checkLibrary).Set(d, checkLibrary);
}

TsShowFlags::~TsShowFlags() = default;

bool TsShowFlags::IsValidIndex(std::uint64_t index)
{
    TS_ASSERT_RECOVER(index < kFlagCount, return false);
    return true;
}

TsShowFlags TsShowFlags::FromBits(std::uint64_t bits)
{
    TsShowFlags flags;
    flags.m_bits = bits & kAllFlags;
    return flags;
}

TsShowFlags& TsShowFlags::Set(std::uint64_t index, bool checkLibrary)
{
    if (!IsValidIndex(index)) {
        return *this;
    }
    if (checkLibrary && !IsAvailable(index)) {
        m_bits &= ~(std::uint64_t {1} << index);
    } else {
        m_bits |= std::uint64_t {1} << index;
    }
    return *this;
}

TsShowFlags& TsShowFlags::SetFromLibrary(std::uint64_t index)
{
    return Set(index, true);
}

TsShowFlags& TsShowFlags::Off(std::uint64_t index)
{
    if (IsValidIndex(index)) {
        m_bits &= ~(std::uint64_t {1} << index);
    }
    return *this;
}

TsShowFlags& TsShowFlags::Toggle(std::uint64_t index)
{
    if (!IsValidIndex(index)) {
        return *this;
    }
    return (m_bits >> index & 1) ? Off(index) : SetFromLibrary(index);
}

TsShowFlags TsShowFlags::With(std::uint64_t index) const
{
    TsShowFlags copy(*this);
    copy.SetFromLibrary(index);
    return copy;
}

TsShowFlags TsShowFlags::Without(std::uint64_t index) const
{
    TsShowFlags copy(*this);
    copy.Off(index);
    return copy;
}

bool TsShowFlags::IsOn(std::uint64_t index) const
{
    if (!IsValidIndex(index)) {
        return false;
    }
    return (m_bits >> index & 1) != 0;
}

void TsShowFlags::SetAllFromLibrary()
{
    for (std::uint64_t i = 0; i < kFlagCount; ++i) {
        SetFromLibrary(i);
    }
}

bool TsShowFlags::IsAvailable(std::uint64_t index)
{
    const std::function<bool(std::uint64_t)>& rule = ShowFlagAvailabilityRule();
    return !rule || rule(index);
}

void TsShowFlags::SetAvailabilityRule(std::function<bool(std::uint64_t)> rule)
{
    ShowFlagAvailabilityRule() = std::move(rule);
}

} // namespace Tessaro
