#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

class SymmetryInfos;

// How two symmetric partners correspond: equal statuses in the same order,
// different statuses in reverse order.
enum SymmetryStatus : std::int32_t
{
    NONE = 0,
    FIRST = 1,
    SECOND = 2,
};

// The other side: FIRST and SECOND swap; NONE has no other side (a report,
// and NONE).
SymmetryStatus operator!(SymmetryStatus status);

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
    // Breaks the link on both sides (both statuses NONE) and returns the
    // former partner, empty when there was none. With infos, the pair is
    // recorded first, while both statuses are still set.
    virtual std::shared_ptr<Symmetry> UnlinkSymmetricPartner(SymmetryInfos* infos);
    // Unlinks and links the partner again, which sets the statuses anew.
    virtual void RelinkSymmetricPartner();
    // Records the current link, when there is one.
    virtual void CollectSymmetryInfo(SymmetryInfos& infos);

    // Like LinkSymmetricPartner, but this object then takes the status of
    // the other side, so that the partners run in opposite directions.
    void LinkMirroredSymmetricPartner(const std::shared_ptr<Symmetry>& partner);
    // The partner's status, or NONE without a partner.
    void CopyPartnerStatus() { UpdateStatusFromPartner(false); }
    // The other side of the partner's status, or NONE without a partner.
    void InvertPartnerStatus() { UpdateStatusFromPartner(true); }

    // The mirror of the half-symmetric frame: x negated in local coordinates.
    static Vec2 GetSymmetricPosition(const Vec2& position) { return Vec2(-position.x, position.y); }
    static Vec2 GetSymmetricDirection(const Vec2& direction) { return Vec2(-direction.x, direction.y); }
    static bool IsOnSymmetryAxis(const Vec2& position, float tolerance);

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
    void UpdateStatusFromPartner(bool inverse);

    std::weak_ptr<Symmetry> m_partner;
    SymmetryStatus m_status = NONE;
};

} // namespace Tessaro
