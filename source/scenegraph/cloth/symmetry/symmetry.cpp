#include "scenegraph/cloth/symmetry/symmetry.h"

#include "scenegraph/cloth/symmetry/symmetryinfos.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

SymmetryStatus operator!(SymmetryStatus status)
{
    switch (status) {
    case FIRST:
        return SECOND;
    case SECOND:
        return FIRST;
    default:
        tsAssertFormat(false, __FILE__, __LINE__, "inverse of NONE is not defined in %s", "Tessaro::operator !");
        return NONE;
    }
}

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

std::shared_ptr<Symmetry> Symmetry::UnlinkSymmetricPartner(SymmetryInfos* infos)
{
    std::shared_ptr<Symmetry> partner = GetSymmetricPartner();
    if (partner) {
        if (infos) {
            infos->PushBack(LockSharedFromThis<Symmetry>(this), partner, true);
        }
        // A partner that is this object itself is cleared below.
        partner->ClearSymmetricPartner();
    }
    ClearSymmetricPartner();
    return partner;
}

void Symmetry::RelinkSymmetricPartner()
{
    if (const std::shared_ptr<Symmetry> partner = UnlinkSymmetricPartner(nullptr)) {
        LinkSymmetricPartner(partner);
    }
}

void Symmetry::CollectSymmetryInfo(SymmetryInfos& infos)
{
    if (const std::shared_ptr<Symmetry> partner = GetSymmetricPartner()) {
        infos.PushBack(LockSharedFromThis<Symmetry>(this), partner, true);
    }
}

void Symmetry::LinkMirroredSymmetricPartner(const std::shared_ptr<Symmetry>& partner)
{
    if (!partner || partner.get() == this) {
        return;
    }
    LinkSymmetricPartner(partner);
    if (GetSymmetricPartner() == partner) {
        m_status = partner->m_status == SECOND ? FIRST : SECOND;
    }
}

void Symmetry::UpdateStatusFromPartner(bool inverse)
{
    const std::shared_ptr<Symmetry> partner = GetSymmetricPartner();
    if (!partner) {
        m_status = NONE;
        return;
    }
    m_status = inverse ? !partner->m_status : partner->m_status;
}

bool Symmetry::IsOnSymmetryAxis(const Vec2& position, float tolerance)
{
    return std::fabs(position.x) < tolerance;
}

void Symmetry::ClearSymmetricPartner()
{
    m_partner.reset();
    m_status = NONE;
}

} // namespace Tessaro
