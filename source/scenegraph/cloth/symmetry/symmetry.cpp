#include "scenegraph/cloth/symmetry/symmetry.h"

namespace Tessaro {

Symmetry::~Symmetry() = default;

void Symmetry::LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner)
{
    if (!partner || partner.get() == this) {
        return;
    }
    // The partner must be able to refer back; an unowned object cannot.
    const std::shared_ptr<Symmetry> self = LockSharedFromThis<Symmetry>(this);
    if (!self) {
        return;
    }
    SymmetryStatus status = partner->m_status;
    if (status == NONE) {
        partner->m_status = FIRST;
        status = FIRST;
    }
    m_partner = partner;
    partner->m_partner = self;
    m_status = status;
}

void Symmetry::ClearSymmetricPartner()
{
    m_partner.reset();
    m_status = NONE;
}

} // namespace Tessaro
