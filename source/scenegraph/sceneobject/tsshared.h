#pragma once

#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Tessaro {

// Root of every data object that lives in a std::shared_ptr.
class TsShared : public inheritable_enable_shared_from_this<TsShared>
{
public:
    TsShared() = default;
    ~TsShared() override;

    // Called once the first shared pointer owns the object. Work that needs the
    // object's own shared pointer (registration) belongs here, not in the
    // constructor.
    virtual void PostCreate();

protected:
    TsShared(const TsShared&) = default;
    TsShared& operator=(const TsShared&) = default;
};

// The creation pattern of every factory: construct, give the object its first
// shared pointer (which sets the weak self-pointer unless a live owner already
// set it) and call PostCreate. When the shared pointer cannot be made, the
// object is destroyed and the exception propagates.
template <class T, class... Args>
std::shared_ptr<T> MakeSharedObject(Args&&... args)
{
    std::shared_ptr<T> object(new T(std::forward<Args>(args)...));
    if (object) {
        if constexpr (std::is_base_of_v<TsShared, T>) {
            static_cast<TsShared*>(object.get())->PostCreate();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* shared = dynamic_cast<TsShared*>(object.get())) {
                shared->PostCreate();
            }
        }
    }
    return object;
}

} // namespace Tessaro
