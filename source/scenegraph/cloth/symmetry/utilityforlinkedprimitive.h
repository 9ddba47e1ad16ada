#pragma once

#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// Which objects belong together with a given one: the ring of its instance
// copies, its mirrored partner, or both with the partner's own ring. The
// templates only read links. T need not derive from Instance or Symmetry: an
// object that is neither takes part in no link. Identity is by address.
namespace Tessaro::UtilityForLinkedPrimitive {

// Appends obj's instance ring, obj first, in next-link order; members that are
// no T are walked through but not appended. An object in no ring is appended
// alone.
template <class T>
void CollectLinkChain(const std::shared_ptr<T>& obj, std::vector<std::shared_ptr<T>>& out)
{
    const std::shared_ptr<Instance> start = std::dynamic_pointer_cast<Instance>(obj);
    if (!start) {
        TS_ASSERT_RECOVER(obj, return);
        if (obj) {
            out.push_back(obj);
        }
        return;
    }
    std::shared_ptr<Instance> current = start;
    do {
        if (std::shared_ptr<T> member = std::dynamic_pointer_cast<T>(current)) {
            out.push_back(std::move(member));
        }
        current = current->GetNextInstance();
    } while (current && current != start);
}

// obj's mirrored partner as a T. With searchInstances and no direct partner,
// the partner of the last member of obj's ring that has one.
template <class T>
std::shared_ptr<T> GetLinkedSource(const std::shared_ptr<T>& obj, bool searchInstances)
{
    const std::shared_ptr<Symmetry> symmetry = std::dynamic_pointer_cast<Symmetry>(obj);
    if (!symmetry) {
        return {};
    }
    std::shared_ptr<Symmetry> partner = symmetry->GetSymmetricPartner();
    if (!searchInstances || partner) {
        return std::dynamic_pointer_cast<T>(partner);
    }
    std::vector<std::shared_ptr<Symmetry>> ring;
    CollectLinkChain(symmetry, ring);
    std::shared_ptr<Symmetry> candidate;
    for (const std::shared_ptr<Symmetry>& member : ring) {
        if (std::shared_ptr<Symmetry> memberPartner = GetLinkedSource(member, false)) {
            candidate = std::move(memberPartner);
        }
    }
    return std::dynamic_pointer_cast<T>(candidate);
}

// Appends obj's ring, then its partner's ring (found through the ring when obj
// has no direct partner). Each object is listed once: a partner that is obj
// itself, or that lies in obj's own ring, adds nothing more, so that a
// relative move applied over the list moves every object once.
template <class T>
void CollectLinkedPrimitives(const std::shared_ptr<T>& obj, std::vector<std::shared_ptr<T>>& out)
{
    const std::size_t first = out.size();
    CollectLinkChain(obj, out);
    const std::shared_ptr<T> partner = GetLinkedSource(obj, true);
    if (!partner) {
        return;
    }
    // The link runs both ways.
    TS_ASSERT_RECOVER(partner == obj || GetLinkedSource(partner, false), (void)0);
    std::vector<std::shared_ptr<T>> partnerRing;
    CollectLinkChain(partner, partnerRing);
    for (std::shared_ptr<T>& member : partnerRing) {
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), member) == out.end()) {
            out.push_back(std::move(member));
        }
    }
}

// Splits obj's linked set by side: obj's ring (obj first) goes to sameSide and
// its partner's ring to otherSide; an object already listed on either side is
// not listed again. A relative edit then applies as it is on sameSide and
// mirrored on otherSide. Both lists are emptied first.
template <class T>
void CollectLinkedPrimitivesPerSide(const std::shared_ptr<T>& obj, std::vector<std::shared_ptr<T>>& sameSide,
                                    std::vector<std::shared_ptr<T>>& otherSide)
{
    sameSide.clear();
    otherSide.clear();
    CollectLinkChain(obj, sameSide);
    const std::shared_ptr<T> partner = GetLinkedSource(obj, true);
    if (!partner) {
        return;
    }
    std::vector<std::shared_ptr<T>> partnerRing;
    CollectLinkChain(partner, partnerRing);
    for (std::shared_ptr<T>& member : partnerRing) {
        if (std::find(sameSide.begin(), sameSide.end(), member) == sameSide.end()
            && std::find(otherSide.begin(), otherSide.end(), member) == otherSide.end()) {
            otherSide.push_back(std::move(member));
        }
    }
}

// Appends obj and the objects linked to it by the chosen kinds of link, obj
// first. out must be empty on entry. With symmetry alone, an object that is no
// Symmetry gives nothing at all.
template <class T>
void GetLinkedPrimitives(const std::shared_ptr<T>& obj, bool withSymmetry, bool withInstances,
                         std::vector<std::shared_ptr<T>>& out)
{
    if (withSymmetry && withInstances) {
        CollectLinkedPrimitives(obj, out);
    } else if (withSymmetry) {
        if (std::dynamic_pointer_cast<Symmetry>(obj)) {
            out.push_back(obj);
            if (std::shared_ptr<T> partner = GetLinkedSource(obj, false)) {
                out.push_back(std::move(partner));
            }
        }
    } else if (withInstances) {
        CollectLinkChain(obj, out);
    } else if (obj) {
        out.push_back(obj);
    }
    if (!out.empty()) {
        TS_ASSERT_RECOVER(out.front() == obj, (void)0);
    }
}

// GetLinkedPrimitives without obj itself; nothing when both flags are false.
template <class T>
void GetLinkedPrimitivesWithoutSelf(const std::shared_ptr<T>& obj, bool withSymmetry, bool withInstances,
                                    std::vector<std::shared_ptr<T>>& out)
{
    if (!withSymmetry && !withInstances) {
        return;
    }
    GetLinkedPrimitives(obj, withSymmetry, withInstances, out);
    if (!out.empty()) {
        out.erase(out.begin());
    }
}

} // namespace Tessaro::UtilityForLinkedPrimitive
