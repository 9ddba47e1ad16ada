#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Tessaro {

// A vector of shared pointers that lists can derive from and that can be
// deleted through a base pointer.
template <class T>
class SuperSharedPointerVector : public std::vector<std::shared_ptr<T>>
{
public:
    using Base = std::vector<std::shared_ptr<T>>;
    using iterator = typename Base::iterator;

    SuperSharedPointerVector() = default;
    SuperSharedPointerVector(const SuperSharedPointerVector&) = default;
    SuperSharedPointerVector& operator=(const SuperSharedPointerVector&) = default;
    virtual ~SuperSharedPointerVector() = default;

    // Releases every entry and leaves the vector empty.
    virtual void Clear() { Base::clear(); }

    // Erases the first entry that points to the object; answers the position
    // after it, or end() when there is none.
    iterator Remove(const T* object)
    {
        for (auto it = Base::begin(); it != Base::end(); ++it) {
            if (it->get() == object) {
                return Base::erase(it);
            }
        }
        return Base::end();
    }

    // Erases the entry at the index; nothing when the index is out of range.
    void RemoveAt(std::size_t index)
    {
        if (index < Base::size()) {
            Base::erase(Base::begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
};

} // namespace Tessaro
