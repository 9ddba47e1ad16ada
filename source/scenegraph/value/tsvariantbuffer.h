#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace Tessaro {

// The owned bytes of a TsVariant. Values of up to kInlineBytes bytes (every
// number, Vec2 to Vec4) live inside the object, so that a list or array read
// back from a file costs one object per element and no heap block each: the
// memory of a read array or list stays a small constant times its stored
// bytes. Longer values own a heap block of exactly their size. The
// interface is the part of std::vector that TsVariant uses; resize throws
// std::bad_alloc as vector does.
class TsVariantBuffer
{
public:
    static constexpr std::size_t kInlineBytes = 16;

    TsVariantBuffer() = default;
    TsVariantBuffer(const TsVariantBuffer& other) { assign(other.begin(), other.end()); }
    TsVariantBuffer(TsVariantBuffer&& other) noexcept { TakeFrom(other); }
    TsVariantBuffer& operator=(const TsVariantBuffer& other)
    {
        if (this != &other) {
            TsVariantBuffer copy(other);
            *this = static_cast<TsVariantBuffer&&>(copy);
        }
        return *this;
    }
    TsVariantBuffer& operator=(TsVariantBuffer&& other) noexcept
    {
        if (this != &other) {
            clear();
            TakeFrom(other);
        }
        return *this;
    }
    ~TsVariantBuffer() { clear(); }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    std::uint8_t* data() { return IsInline() ? m_inline : m_heap; }
    const std::uint8_t* data() const { return IsInline() ? m_inline : m_heap; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + m_size; }
    std::uint8_t& operator[](std::size_t index) { return data()[index]; }
    const std::uint8_t& operator[](std::size_t index) const { return data()[index]; }

    bool operator==(const TsVariantBuffer& other) const
    {
        return m_size == other.m_size && (m_size == 0 || std::memcmp(data(), other.data(), m_size) == 0);
    }

    // Frees the bytes; size 0.
    void clear() noexcept
    {
        if (!IsInline()) {
            delete[] m_heap;
        }
        m_size = 0;
    }

    // Keeps the first bytes, zero-fills new ones.
    void resize(std::size_t length)
    {
        if (length == m_size) {
            return;
        }
        TsVariantBuffer grown;
        grown.MakeRoom(length);
        const std::size_t kept = length < m_size ? length : m_size;
        if (kept > 0) {
            std::memcpy(grown.data(), data(), kept);
        }
        *this = static_cast<TsVariantBuffer&&>(grown);
    }

    void assign(const std::uint8_t* first, const std::uint8_t* last)
    {
        const auto length = static_cast<std::size_t>(last - first);
        TsVariantBuffer copy;
        copy.MakeRoom(length);
        if (length > 0) {
            std::memcpy(copy.data(), first, length);
        }
        *this = static_cast<TsVariantBuffer&&>(copy);
    }

private:
    bool IsInline() const { return m_size <= kInlineBytes; }

    // On an empty buffer: length zero bytes.
    void MakeRoom(std::size_t length)
    {
        if (length > kInlineBytes) {
            m_heap = new std::uint8_t[length]();
        } else {
            std::memset(m_inline, 0, kInlineBytes);
        }
        m_size = length;
    }

    void TakeFrom(TsVariantBuffer& other) noexcept
    {
        m_size = other.m_size;
        if (other.IsInline()) {
            std::memcpy(m_inline, other.m_inline, kInlineBytes);
        } else {
            m_heap = other.m_heap;
        }
        other.m_size = 0;
    }

    std::size_t m_size = 0;
    union {
        std::uint8_t m_inline[kInlineBytes] = {};
        std::uint8_t* m_heap;
    };
};

} // namespace Tessaro
