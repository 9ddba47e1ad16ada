#include "scenegraph/cloth/symmetry/instance.h"

#include "utility/tsassert.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"

#include <algorithm>
#include <vector>

namespace Tessaro {

Instance::~Instance() = default;

void Instance::SetNextInstance(const std::shared_ptr<Instance>& from, const std::shared_ptr<Instance>& other)
{
    from->m_next = other;
    other->m_previous = from;
    if (from->m_previous.expired()) {
        from->m_previous = other;
    }
    if (other->m_next.expired()) {
        other->m_next = from;
    }
}

void Instance::InsertInstance(const std::shared_ptr<Instance>& other)
{
    TS_ASSERT_RECOVER(other, return );
    const std::shared_ptr<Instance> self = LockSharedFromThis<Instance>(this);
    if (!other || !self) {
        return;
    }
    std::shared_ptr<Instance> otherPrevious = other->m_previous.lock();
    if (!otherPrevious) {
        otherPrevious = other;
    }
    std::shared_ptr<Instance> thisNext = m_next.lock();
    if (!thisNext) {
        thisNext = self;
    }
    SetNextInstance(self, other);
    SetNextInstance(otherPrevious, thisNext);
}

void Instance::LinkInstance(const std::shared_ptr<Instance>& other)
{
    const std::shared_ptr<Instance> self = LockSharedFromThis<Instance>(this);
    if (!other || !self) {
        return;
    }
    std::vector<std::shared_ptr<Instance>> members;
    UtilityForLinkedPrimitive::CollectLinkChain(self, members);
    if (std::find(members.begin(), members.end(), other) != members.end()) {
        return;
    }
    if (HasLinkedInstance()) {
        InsertInstance(other);
    } else {
        other->InsertInstance(self);
    }
}

void Instance::DetachInstance()
{
    const std::shared_ptr<Instance> previous = m_previous.lock();
    const std::shared_ptr<Instance> next = m_next.lock();
    const bool sameNeighbour = previous == next;
    if (previous) {
        if (sameNeighbour) {
            previous->m_next.reset();
        } else {
            previous->m_next = next;
        }
    }
    if (next) {
        if (sameNeighbour) {
            next->m_previous.reset();
        } else {
            next->m_previous = previous;
        }
    }
    m_next.reset();
    m_previous.reset();
}

void Instance::UnlinkInstance(bool all)
{
    if (!all) {
        DetachInstance();
        return;
    }
    const std::shared_ptr<Instance> self = LockSharedFromThis<Instance>(this);
    if (!self) {
        DetachInstance();
        return;
    }
    std::vector<std::shared_ptr<Instance>> members;
    UtilityForLinkedPrimitive::CollectLinkChain(self, members);
    for (const std::shared_ptr<Instance>& member : members) {
        member->DetachInstance();
    }
}

void Instance::RelinkInstances()
{
    const std::shared_ptr<Instance> self = LockSharedFromThis<Instance>(this);
    if (!self) {
        return;
    }
    std::vector<std::shared_ptr<Instance>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(self, ring);
    for (std::size_t i = 1; i < ring.size(); ++i) {
        ring.front()->LinkInstance(ring[i]);
    }
}

} // namespace Tessaro
