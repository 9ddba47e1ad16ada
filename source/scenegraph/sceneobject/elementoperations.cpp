// Element's virtual operations with their base behaviour, and the selection
// rules that follow symmetry partners and instance copies.
#include "scenegraph/sceneobject/element.h"

#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"

namespace Tessaro {

// Selection

void Element::Select()
{
    SelectUnlessLinkedSelected(true, true, true);
}

void Element::Deselect()
{
    DeselectAndNotify();
}

bool Element::IsSelected() const
{
    return bSelected;
}

bool Element::IsLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf)
{
    const std::shared_ptr<Element> self = GetSharedPointer();
    if (!self) {
        return false;
    }
    std::vector<std::shared_ptr<Element>> linked;
    if (includeSelf) {
        UtilityForLinkedPrimitive::GetLinkedPrimitives(self, withSymmetry, withInstances, linked);
    } else {
        UtilityForLinkedPrimitive::GetLinkedPrimitivesWithoutSelf(self, withSymmetry, withInstances, linked);
    }
    for (const std::shared_ptr<Element>& element : linked) {
        if (element && element->IsSelected()) {
            return true;
        }
    }
    return false;
}

bool Element::IsInstanceSelected()
{
    return IsLinkedSelected(false, true, true);
}

bool Element::IsSymmetryPartnerSelected()
{
    return IsLinkedSelected(true, false, false);
}

bool Element::IsPartnerInstanceSelected()
{
    const Symmetry* symmetry = dynamic_cast<const Symmetry*>(this);
    if (!symmetry) {
        return false;
    }
    const std::shared_ptr<Element> partner = std::dynamic_pointer_cast<Element>(symmetry->GetSymmetricPartner());
    return partner && partner->IsInstanceSelected();
}

void Element::SelectUnlessLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf)
{
    if (IsLinkedSelected(withSymmetry, withInstances, includeSelf)) {
        return;
    }
    if (!IsSelectable() || IsSelected()) {
        return;
    }
    bSelected = true;
    NotifySelectionChanged();
}

void Element::SelectIfSelectable()
{
    if (!IsSelectable() || IsSelected()) {
        return;
    }
    bSelected = true;
    NotifySelectionChanged();
}

void Element::DeselectAndNotify()
{
    if (!bSelected) {
        return;
    }
    bSelected = false;
    NotifySelectionChanged();
}

bool Element::IsSameKind(const std::shared_ptr<Element>& other) const
{
    if (!other) {
        return false;
    }
    if (enElementType == other->enElementType) {
        return true;
    }
    return IsPickExcluded() && other->IsPickExcluded();
}

void Element::SetForceSelectable()
{
    bForceSelectable = true;
}

void Element::ClearForceSelectable()
{
    bForceSelectable = false;
}

bool Element::IsForceSelectable() const
{
    return bForceSelectable;
}

bool Element::IsSelectable() const
{
    return IsForceSelectable() || bSelectable;
}

void Element::SetSelectable(bool selectable)
{
    bSelectable = selectable;
}

bool Element::IsSelecting() const
{
    return bSelecting;
}

void Element::SetSelecting()
{
    // Only the plain selectable flag counts: a forced element is not highlighted.
    if (bSelectable) {
        bSelecting = true;
    }
}

void Element::ClearSelecting()
{
    bSelecting = false;
}

void Element::CollectSelected(std::vector<std::shared_ptr<Element>>& selected)
{
    if (IsSelectable() && IsSelected()) {
        if (std::shared_ptr<Element> self = GetSharedPointer()) {
            selected.push_back(std::move(self));
        }
    }
}

void Element::CollectSelectedElements(std::vector<SelectedElement>& selected)
{
    if (IsSelectable() && IsSelected()) {
        if (std::shared_ptr<Element> self = GetSharedPointer()) {
            selected.emplace_back(std::move(self));
        }
    }
}

void Element::CollectSelectedObjects(std::vector<std::shared_ptr<Element>>& selected)
{
    Element::CollectSelected(selected);
}

// Property base

std::shared_ptr<TsProperty> Element::GetLinkedObject(int option)
{
    return TsProperty::GetLinkedObject(option);
}

bool Element::GetPropertyState() const
{
    return TsProperty::GetPropertyState();
}

void Element::SetPropertyState(bool state)
{
    TsProperty::SetPropertyState(state);
}

// Flags

bool Element::IsPickExcluded() const
{
    return false;
}

bool Element::SpareQuery1() const
{
    return false;
}

bool Element::IsVisible() const
{
    return bVisible;
}

void Element::SetVisible(bool visible)
{
    if (bVisible != visible) {
        bVisible = visible;
    }
}

void Element::UpdateHook()
{
}

std::shared_ptr<Element> Element::FindById(std::uint32_t id)
{
    if (id != uiID) {
        return {};
    }
    return GetSharedPointer();
}

bool Element::IsEditable() const
{
    return bEditable;
}

void Element::SetEditable(bool editable)
{
    bEditable = editable;
}

// Transform and glue hooks of the 3D tree

void Element::Transform(const Vec3& /*offset*/)
{
}

void Element::ScaleInFrame(float /*factor*/, const Mat3& /*frame*/, int /*axis*/)
{
}

void Element::RotateAroundAxis(const Vec3& /*axis*/, float /*angle*/, const Vec3& /*centre*/)
{
}

void Element::TransformGlobal(const Mat4& /*matrix*/)
{
}

std::shared_ptr<Element> Element::GlueTo(std::shared_ptr<Pattern> pattern, int /*triangleIndex*/,
                                         const Vec3& /*weights*/, GlueData& /*oldRecord*/)
{
    pattern.reset();
    return {};
}

bool Element::IsGlueIndexValid()
{
    return false;
}

bool Element::QueryMeshState()
{
    return false;
}

bool Element::IsGlueToOtherPatternPossible() const
{
    return true;
}

std::shared_ptr<Pattern> Element::GetGluedPattern()
{
    return {};
}

// Geometry queries

Vec3 Element::GetPosition()
{
    return {0.0f, 0.0f, 0.0f};
}

Vec3 Element::GetCenter()
{
    return {0.0f, 0.0f, 0.0f};
}

Vec3 Element::GetNormal()
{
    return {0.0f, 0.0f, 1.0f};
}

float Element::GetDisplaySize()
{
    return 500.0f;
}

Vec3 Element::GetAxis(int /*axis*/)
{
    return {1.0f, 0.0f, 0.0f};
}

Vec3 Element::TransformDirection(const Vec3& direction)
{
    return direction;
}

Mat4 Element::GetWorldMatrix()
{
    return Mat4::Identity();
}

void Element::PickByRay(const Vec3& /*rayOrigin*/, const Vec3& /*rayDirection*/, std::shared_ptr<Element> context)
{
    Select();
    context.reset();
}

void Element::UpdatePending()
{
}

std::shared_ptr<Element> Element::GetRenderObject(int /*index*/)
{
    return {};
}

// Document membership and library marks

void Element::Detach()
{
    Deselect();
    bAttached = false;
}

void Element::Attach()
{
    bAttached = true;
}

bool Element::IsAttached() const
{
    return bAttached;
}

void Element::SetAttached(bool attached)
{
    bAttached = attached;
}

void Element::SetStateFlag1()
{
    bStateFlag1 = true;
}

void Element::ClearStateFlag1()
{
    bStateFlag1 = false;
}

bool Element::IsStateFlag1() const
{
    return bStateFlag1;
}

void Element::StoreStateFlag1(bool flag)
{
    bStateFlag1 = flag;
}

bool Element::IsReferenced() const
{
    return bReferenced;
}

void Element::SetReferenced(bool referenced)
{
    bReferenced = referenced;
}

bool Element::IsInUse() const
{
    return bInUse;
}

void Element::SetInUse(bool inUse)
{
    bInUse = inUse;
}

void Element::SetTechPack(bool techPack)
{
    bTechPack = techPack;
}

bool Element::IsTechPack() const
{
    return bTechPack;
}

// Hooks of style and settings records

void Element::UpdateThumbnail()
{
}

bool Element::LoadPreset(QString /*filePath*/)
{
    // An element without a preset format of its own loads nothing.
    return false;
}

void Element::ValidateValues()
{
}

void Element::SpareHook()
{
}

bool Element::SpareQuery2() const
{
    return false;
}

} // namespace Tessaro
