// Symmetric partners and instance copies of shapes: the link of the shapes
// reaches down to their points, lines and thick lines, paired by position,
// so that element edits pass along the element links.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

namespace Tessaro {

namespace {

// Pairs entry i with entry i, only when both lists hold the same, non-zero
// number of entries.
template <class List, class Link>
void Shape2DLinkPairs(const List& own, const List& other, Link link)
{
    if (own.size() != other.size() || own.empty()) {
        return;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i] && other[i]) {
            link(own[i], other[i]);
        }
    }
}

template <class List>
void Shape2DLinkSymmetric(const List& own, const List& other)
{
    Shape2DLinkPairs(own, other, [](const auto& a, const auto& b) { a->LinkSymmetricPartner(b); });
}

template <class List>
void Shape2DLinkInstances(const List& own, const List& other)
{
    Shape2DLinkPairs(own, other, [](const auto& a, const auto& b) { a->LinkInstance(b); });
}

template <class List>
void Shape2DUnlinkSymmetric(const List& own)
{
    for (const auto& element : own) {
        if (element) {
            element->UnlinkSymmetricPartner(nullptr);
        }
    }
}

template <class List>
void Shape2DUnlinkInstances(const List& own, bool all)
{
    for (const auto& element : own) {
        if (element) {
            element->UnlinkInstance(all);
        }
    }
}

} // namespace

void Shape2D::LinkSymmetricPartner(const std::shared_ptr<Symmetry>& partner)
{
    Symmetry::LinkSymmetricPartner(partner);
    const std::shared_ptr<Shape2D> other = std::dynamic_pointer_cast<Shape2D>(partner);
    if (!other || other.get() == this || IsBindingShape()) {
        return;
    }
    Shape2DLinkSymmetric(listPoint, other->listPoint);
    Shape2DLinkSymmetric(listLine, other->listLine);
    Shape2DLinkSymmetric(listDecorStitch, other->listDecorStitch);
    Shape2DLinkSymmetric(listOuterPuckering, other->listOuterPuckering);
    Shape2DLinkSymmetric(listOuterSeamAllowanceLine, other->listOuterSeamAllowanceLine);
    Shape2DLinkSymmetric(listInstructionLine, other->listInstructionLine);
}

std::shared_ptr<Symmetry> Shape2D::UnlinkSymmetricPartner(SymmetryInfos* infos)
{
    const std::shared_ptr<Shape2D> self = LockSharedFromThis<Shape2D>(this);
    const std::shared_ptr<Shape2D> partner = self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false) : nullptr;
    if (!partner) {
        return {};
    }
    std::shared_ptr<Symmetry> former = Symmetry::UnlinkSymmetricPartner(infos);
    if (!IsBindingShape()) {
        Shape2DUnlinkSymmetric(listLine);
        Shape2DUnlinkSymmetric(listPoint);
        Shape2DUnlinkSymmetric(listDecorStitch);
        Shape2DUnlinkSymmetric(listOuterPuckering);
        Shape2DUnlinkSymmetric(listOuterSeamAllowanceLine);
        Shape2DUnlinkSymmetric(listInstructionLine);
    }
    return former;
}

void Shape2D::LinkInstance(const std::shared_ptr<Instance>& other)
{
    Instance::LinkInstance(other);
    const std::shared_ptr<Shape2D> copy = std::dynamic_pointer_cast<Shape2D>(other);
    if (!copy || copy.get() == this || IsBindingShape()) {
        return;
    }
    Shape2DLinkInstances(listLine, copy->listLine);
    Shape2DLinkInstances(listPoint, copy->listPoint);
    Shape2DLinkInstances(listOuterSeamAllowanceLine, copy->listOuterSeamAllowanceLine);
    Shape2DLinkInstances(listInstructionLine, copy->listInstructionLine);
}

void Shape2D::UnlinkInstance(bool all)
{
    Instance::UnlinkInstance(all);
    if (IsBindingShape()) {
        return;
    }
    Shape2DUnlinkInstances(listLine, all);
    Shape2DUnlinkInstances(listPoint, all);
    Shape2DUnlinkInstances(listOuterSeamAllowanceLine, all);
    Shape2DUnlinkInstances(listInstructionLine, all);
}

} // namespace Tessaro
