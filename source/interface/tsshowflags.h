#pragma once

#include <cstdint>
#include <functional>

namespace Tessaro {

// The 48 display switches of the 2D pattern window (bit i of one word is flag
// i; bits 48 to 63 stay clear). Every 2D drawing routine tests the set it is
// handed before it draws an element; masks are built on the stack.
//
// A flag can be unavailable when the features behind its display element are
// switched off. Operations that consult availability leave such a flag
// clear. Indexes of 48 or more are refused: the report is written and the set
// stays as it was.
class TsShowFlags
{
public:
    static constexpr std::uint64_t kFlagCount = 48;
    static constexpr std::uint64_t kAllFlags = (std::uint64_t {1} << kFlagCount) - 1;

    TsShowFlags() = default;
    TsShowFlags(const TsShowFlags&) = default;
    TsShowFlags& operator=(const TsShowFlags&) = default;
    // The set of the given flags, each applied with Set(index, checkLibrary).
    TsShowFlags(std::uint64_t index, bool checkLibrary);
    TsShowFlags(std::uint64_t a, std::uint64_t b, bool checkLibrary);
    TsShowFlags(std::uint64_t a, std::uint64_t b, std::uint64_t c, bool checkLibrary);
    TsShowFlags(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d, bool checkLibrary);
    virtual ~TsShowFlags();

    // Sets the bit, or clears it when checkLibrary is set and the flag is
    // unavailable.
    TsShowFlags& Set(std::uint64_t index, bool checkLibrary);
    // Sets the bit when the flag is available, else clears it.
    TsShowFlags& SetFromLibrary(std::uint64_t index);
    TsShowFlags& Off(std::uint64_t index);
    // Clears a set bit; a clear bit gets SetFromLibrary.
    TsShowFlags& Toggle(std::uint64_t index);
    TsShowFlags With(std::uint64_t index) const;
    TsShowFlags Without(std::uint64_t index) const;
    bool IsOn(std::uint64_t index) const;

    void SetAllFromLibrary();
    void Clear() { m_bits = 0; }
    bool Intersects(const TsShowFlags& other) const { return (m_bits & other.m_bits) != 0; }
    std::uint64_t GetBits() const { return m_bits; }

    TsShowFlags operator&(const TsShowFlags& o) const { return FromBits(m_bits & o.m_bits); }
    TsShowFlags operator|(const TsShowFlags& o) const { return FromBits(m_bits | o.m_bits); }
    TsShowFlags operator^(const TsShowFlags& o) const { return FromBits(m_bits ^ o.m_bits); }
    TsShowFlags& operator&=(const TsShowFlags& o) { return *this = *this & o; }
    TsShowFlags& operator|=(const TsShowFlags& o) { return *this = *this | o; }
    TsShowFlags& operator^=(const TsShowFlags& o) { return *this = *this ^ o; }
    // The flags among 0 to 47 that are clear.
    TsShowFlags operator~() const { return FromBits(~m_bits); }
    bool operator==(const TsShowFlags& o) const { return m_bits == o.m_bits; }

    // Whether the features behind a flag are enabled. Flags that no feature
    // gates are available; the document installs the rule for the others.
    static bool IsAvailable(std::uint64_t index);
    static void SetAvailabilityRule(std::function<bool(std::uint64_t)> rule);

private:
    static TsShowFlags FromBits(std::uint64_t bits);
    static bool IsValidIndex(std::uint64_t index);

    std::uint64_t m_bits = 0;
};

} // namespace Tessaro
