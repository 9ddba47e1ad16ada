#pragma once

#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <memory>

namespace Tessaro {

// The link of an object into the ring of its instance copies. Each member
// holds weak references to the previous and the next member; following the
// next references visits every member once. A single object has both empty.
class Instance : public inheritable_enable_shared_from_this<Instance>
{
public:
    Instance() = default;
    ~Instance() override;

    // Joins the other object's ring with this object's ring; nothing when the
    // other object is already in this ring.
    virtual void LinkInstance(const std::shared_ptr<Instance>& other);
    // Takes this object (or, with all, every member) out of the ring.
    virtual void UnlinkInstance(bool all);

    // Splices the other object's ring into this ring right after this object.
    void InsertInstance(const std::shared_ptr<Instance>& other);
    // Leaves the ring, which closes over the gap.
    void DetachInstance();

    // The next member, empty when unlinked or when it no longer exists.
    std::shared_ptr<Instance> GetNextInstance() const { return m_next.lock(); }
    std::shared_ptr<Instance> GetPreviousInstance() const { return m_previous.lock(); }
    bool HasLinkedInstance() const { return !m_next.expired(); }

    // --- Relinking a ring after its members changed (instance.cpp).
    // Links the first member of this object's ring with each of the others,
    // so that overrides of LinkInstance carry the ring down to what the
    // members hold.
    void RelinkInstances();

protected:
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;

private:
    // Makes other follow this object and closes open ends.
    static void SetNextInstance(const std::shared_ptr<Instance>& from, const std::shared_ptr<Instance>& other);

    std::weak_ptr<Instance> m_previous;
    std::weak_ptr<Instance> m_next;
};

} // namespace Tessaro
