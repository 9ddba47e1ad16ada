#pragma once

#include <atomic>
#include <cstdint>

namespace Tessaro {

// Hands out object ids: the first value, then each next one. Safe to use from
// any thread. After 2^32 - 1 values the counter wraps to 0; a process never
// creates that many objects, and the wrap is left as a documented limit.
class TsIdCounter
{
public:
    constexpr explicit TsIdCounter(std::uint32_t firstValue = 1) : m_next(firstValue) {}
    TsIdCounter(const TsIdCounter&) = delete;
    TsIdCounter& operator=(const TsIdCounter&) = delete;

    // The value before the increment.
    std::uint32_t Next() { return m_next.fetch_add(1, std::memory_order_relaxed); }
    // The value that Next will hand out, for diagnostics.
    std::uint32_t Peek() const { return m_next.load(std::memory_order_relaxed); }

    // The process-wide counter that every TsData draws its id from; it starts
    // at 1.
    static TsIdCounter& Process();

private:
    std::atomic<std::uint32_t> m_next;
};

} // namespace Tessaro
