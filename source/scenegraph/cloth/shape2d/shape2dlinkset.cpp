// Shapes linked as symmetric partners and instance copies: how a link
// between two shapes reaches their points and lines, and the upkeep of
// those links after an edit.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/cloth/symmetry/symmetryinfos.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <unordered_set>

namespace Tessaro {

void Shape2D::RefreshSymmetryLinks(const std::shared_ptr<Shape2D>& shape)
{
    if (!shape) {
        return;
    }
    std::vector<std::shared_ptr<Shape2D>> ring;
    UtilityForLinkedPrimitive::CollectLinkChain(shape, ring);
    std::vector<std::shared_ptr<Shape2D>> sourceRing;
    if (const std::shared_ptr<Shape2D> source = UtilityForLinkedPrimitive::GetLinkedSource(shape, true)) {
        UtilityForLinkedPrimitive::CollectLinkChain(source, sourceRing);
    }
    if (!ring.empty()) {
        ring.front()->RelinkInstances();
    }
    if (!sourceRing.empty()) {
        sourceRing.front()->RelinkInstances();
    }
    for (const std::shared_ptr<Shape2D>& member : ring) {
        if (const std::shared_ptr<Symmetry> partner = member->GetSymmetricPartner()) {
            member->LinkSymmetricPartner(partner);
        }
    }
}

bool Shape2D::IsLinkedPrimitive(const std::shared_ptr<Element>& element, const std::shared_ptr<Element>& candidate,
    bool withSymmetry, bool withInstances)
{
    if (!element || !candidate) {
        return false;
    }
    std::vector<std::shared_ptr<Element>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(element, withSymmetry, withInstances, linked);
    return std::find(linked.begin(), linked.end(), candidate) != linked.end();
}

void Shape2D::SaveHalfSymmetryIndices(
    const std::vector<std::shared_ptr<ThickParametricLine>>& lines, TsMap& map, const char* key) const
{
    if (!IsHalfSymmetry()) {
        return;
    }
    TsVariantArray indices;
    indices.Reserve(lines.size());
    for (const std::shared_ptr<ThickParametricLine>& line : lines) {
        std::int32_t index = -1;
        if (line) {
            const std::shared_ptr<ThickParametricLine> source = UtilityForLinkedPrimitive::GetLinkedSource(line, true);
            const auto found = source ? std::find(lines.begin(), lines.end(), source) : lines.end();
            if (found != lines.end()) {
                index = static_cast<std::int32_t>(found - lines.begin());
            }
        }
        indices.Append(TsVariant(index));
    }
    map.Set(key, TsVariant(indices));
}

void Shape2D::LoadHalfSymmetryIndices(
    const std::vector<std::shared_ptr<ThickParametricLine>>& lines, const TsMap& map, const char* key) const
{
    if (!IsHalfSymmetry()) {
        return;
    }
    TsVariantArray indices;
    if (!map.GetArray(key, indices)) {
        return;
    }
    // The values come from a file: only pairs of two different lines of the
    // list are linked.
    const std::size_t count = std::min(indices.Count(), lines.size());
    TS_ASSERT_RECOVER(indices.Count() <= lines.size(), (void)0);
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t j = -1;
        if (!indices[i].toInt(j) || j < 0) {
            continue;
        }
        const auto partnerIndex = static_cast<std::size_t>(j);
        TS_ASSERT_RECOVER(partnerIndex < lines.size() && partnerIndex != i, continue);
        if (lines[i] && lines[partnerIndex]) {
            lines[i]->LinkSymmetricPartner(lines[partnerIndex]);
        }
    }
}

void Shape2D::CollectSymmetryPairs(const std::vector<std::shared_ptr<Element>>& elements, SymmetryInfos& infos)
{
    // A set of visited objects rather than marks on the objects: nothing is
    // left marked afterwards, partners outside the list included.
    std::unordered_set<const void*> visited;
    for (const std::shared_ptr<Element>& element : elements) {
        if (!element || visited.count(element.get()) != 0) {
            continue;
        }
        std::shared_ptr<Symmetry> symmetry;
        std::shared_ptr<Symmetry> partner;
        if (const auto point = std::dynamic_pointer_cast<Point>(element)) {
            symmetry = point;
            partner = std::dynamic_pointer_cast<Point>(point->GetSymmetricPartner());
        } else if (const auto line = std::dynamic_pointer_cast<Line>(element)) {
            symmetry = line;
            partner = std::dynamic_pointer_cast<Line>(line->GetSymmetricPartner());
        } else if (const auto shape = std::dynamic_pointer_cast<Shape2D>(element)) {
            symmetry = shape;
            partner = std::dynamic_pointer_cast<Shape2D>(shape->GetSymmetricPartner());
        } else {
            continue;
        }
        visited.insert(element.get());
        if (!partner) {
            continue;
        }
        // The partner is looked up by its Element address, as the list holds
        // elements.
        visited.insert(dynamic_cast<const Element*>(partner.get()));
        symmetry->CollectSymmetryInfo(infos);
    }
}

} // namespace Tessaro
