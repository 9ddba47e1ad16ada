#pragma once

#include "scenegraph/sceneobject/multipleinheritableenablesharedfromthis.h"

#include <memory>

namespace Tessaro {

// Shared-from-this for one base T of a class that may have several such bases.
// All of them share the weak self-pointer of the virtual base.
template <class T>
class inheritable_enable_shared_from_this : public virtual MultipleInheritableEnableSharedFromThis
{
public:
    // The owning pointer converted to T; shares its control block. Throws
    // std::bad_weak_ptr when no shared pointer owns the object.
    std::shared_ptr<T> shared_from_this()
    {
        return std::dynamic_pointer_cast<T>(MultipleInheritableEnableSharedFromThis::shared_from_this());
    }

    std::shared_ptr<const T> shared_from_this() const
    {
        return std::dynamic_pointer_cast<const T>(MultipleInheritableEnableSharedFromThis::shared_from_this());
    }

protected:
    inheritable_enable_shared_from_this() = default;
    inheritable_enable_shared_from_this(const inheritable_enable_shared_from_this&) = default;
    inheritable_enable_shared_from_this& operator=(const inheritable_enable_shared_from_this&) = default;
    ~inheritable_enable_shared_from_this() override = default;
};

// The object's own shared pointer as a T, or an empty pointer (with the failure
// written to the debug log) while no shared pointer owns the object: during
// construction, during destruction, or for an object that is not held by one.
template <class T>
std::shared_ptr<T> LockSharedFromThis(T* object)
{
    if (!object) {
        return {};
    }
    std::shared_ptr<MultipleInheritableEnableSharedFromThis> owner = object->weak_from_this().lock();
    if (!owner) {
        LogSharedFromThisFailure();
        return {};
    }
    return std::dynamic_pointer_cast<T>(owner);
}

template <class T>
std::shared_ptr<const T> LockSharedFromThis(const T* object)
{
    if (!object) {
        return {};
    }
    std::shared_ptr<const MultipleInheritableEnableSharedFromThis> owner = object->weak_from_this().lock();
    if (!owner) {
        LogSharedFromThisFailure();
        return {};
    }
    return std::dynamic_pointer_cast<const T>(owner);
}

} // namespace Tessaro
