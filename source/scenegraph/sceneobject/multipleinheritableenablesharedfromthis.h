#pragma once

#include <memory>

namespace Tessaro {

// Holds the one weak self-pointer of a data object. Every base that wants to
// hand out shared pointers to the whole object inherits this class virtually,
// so an object built from several such bases still has exactly one weak
// self-pointer, set by the first std::shared_ptr that owns the object.
class MultipleInheritableEnableSharedFromThis
    : public std::enable_shared_from_this<MultipleInheritableEnableSharedFromThis>
{
public:
    MultipleInheritableEnableSharedFromThis() = default;
    // Copies never take the source's owner over: the standard base starts a
    // copy with an empty weak pointer.
    MultipleInheritableEnableSharedFromThis(const MultipleInheritableEnableSharedFromThis&) = default;
    MultipleInheritableEnableSharedFromThis& operator=(const MultipleInheritableEnableSharedFromThis&) = default;
    virtual ~MultipleInheritableEnableSharedFromThis();
};

// Writes the text of the failed weak-pointer lock to the debug log. Used by the
// wrappers that answer an empty pointer instead of throwing.
void LogSharedFromThisFailure();

} // namespace Tessaro
