#pragma once

#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

// How two symmetric partners correspond: equal statuses in the same order,
// different statuses in reverse order.
enum SymmetryStatus : std::int32_t
{
    NONE = 0,
    FIRST = 1,
    SECOND = 2,
};

// The link of an object to its one mirrored partner. Both sides hold weak
// references, so neither keeps the other alive.
class Symmetry : public inheritable_enable_shared_from_this<Symmetry>
{
public:
    Symmetry() = default;
    ~Symmetry() override;

    // Links both ways with equal statuses (the partner's, or FIRST when it
    // has none). Linking an object with itself is ignored; a former partner
    // of either side is not told.
    virtual void LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner);

    // The partner, empty when unlinked or when it no longer exists.
    std::shared_ptr<Symmetry> GetSymmetricPartner() const { return m_partner.lock(); }
    // Forgets the partner on this side only.
    void ClearSymmetricPartner();

    SymmetryStatus GetSymmetryStatus() const { return m_status; }
    void SetSymmetryStatus(SymmetryStatus status) { m_status = status; }

protected:
    Symmetry(const Symmetry&) = default;
    Symmetry& operator=(const Symmetry&) = default;

private:
    std::weak_ptr<Symmetry> m_partner;
    SymmetryStatus m_status = NONE;
};

} // namespace Tessaro
