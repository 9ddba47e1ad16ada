#include "scenegraph/sceneobject/transformer.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <limits>

namespace Tessaro {

Transformer::Transformer() : uiIndex(0), uiSelfID(0), iPickLayer(0)
{
    enElementType = ToCode(ElementTypeCode::Transformer);
}

// A child belongs to one parent, so a copy starts without children.
Transformer::Transformer(const Transformer& other)
    : MultipleInheritableEnableSharedFromThis(),
      SceneObject(other),
      uiIndex(other.uiIndex),
      uiSelfID(other.uiSelfID),
      iPickLayer(other.iPickLayer)
{
}

Transformer::~Transformer() = default;

std::shared_ptr<Transformer> Transformer::SharedFromThis()
{
    return LockSharedFromThis<Transformer>(this);
}

// Overrides of the bases

std::shared_ptr<Element> Transformer::FindById(std::uint32_t id)
{
    if (id == uiID) {
        return GetSharedPointer();
    }
    if (auto* node3D = dynamic_cast<Transformer3D*>(this)) {
        for (const std::shared_ptr<SceneObject>& shape : node3D->GetMatShapes()) {
            if (std::shared_ptr<Element> found = shape ? shape->FindById(id) : nullptr) {
                return found;
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (std::shared_ptr<Element> found = child->FindById(id)) {
            return found;
        }
    }
    return {};
}

void Transformer::CollectSelected(std::vector<std::shared_ptr<Element>>& selected)
{
    if (IsSelected()) {
        if (std::shared_ptr<Element> self = GetSharedPointer()) {
            selected.push_back(std::move(self));
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->CollectSelected(selected);
    }
}

void Transformer::DetachFromParent()
{
    if (const std::shared_ptr<Transformer> holder = parent.lock()) {
        holder->RemoveChild(SharedFromThis());
    }
}

// Numbering and picking

void Transformer::ReindexChildren()
{
    std::uint32_t position = 0;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->uiIndex = position++;
        child->ReindexChildren();
    }
}

std::shared_ptr<Element> Transformer::Pick(const Vec2& position, float tolerance, bool option, int flags,
                                           std::shared_ptr<Element> context, bool secondOption)
{
    if (enElementType == ToCode(ElementTypeCode::EditorRoot2D)) {
        const bool anyPickable = std::any_of(listChildren.begin(), listChildren.end(),
                                             [](const auto& child) { return !child->IsPickExcluded(); });
        if (!anyPickable) {
            return {};
        }
        return PickByLayer(position, tolerance, option, flags, context, secondOption);
    }
    return PickFromList(listChildren, position, tolerance, option, flags, context, secondOption);
}

std::shared_ptr<Element> Transformer::PickByLayer(const Vec2& position, float tolerance, bool option, int flags,
                                                  const std::shared_ptr<Element>& context, bool secondOption)
{
    TransformerList layers[3];
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (child->iPickLayer >= 0 && child->iPickLayer <= 2) {
            layers[child->iPickLayer].push_back(child);
        }
    }
    for (const TransformerList& layer : layers) {
        if (std::shared_ptr<Element> picked =
                PickFromList(layer, position, tolerance, option, flags, context, secondOption)) {
            return picked;
        }
    }
    return {};
}

std::shared_ptr<Element> Transformer::PickFromList(const TransformerList& nodes, const Vec2& position,
                                                   float tolerance, bool option, int flags,
                                                   std::shared_ptr<Element> context, bool secondOption)
{
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!*it) {
            continue;
        }
        if (std::shared_ptr<Element> picked = (*it)->Pick(position, tolerance, option, flags, context, secondOption)) {
            return picked;
        }
    }
    return {};
}

std::shared_ptr<Element> Transformer::PickNearest(const Vec2& position, float tolerance, float& distance, bool flag1,
                                                  bool flag2, std::shared_ptr<Element> context, int value)
{
    distance = std::numeric_limits<float>::max();
    std::shared_ptr<Element> nearest;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        float childDistance = std::numeric_limits<float>::max();
        std::shared_ptr<Element> picked =
            child->PickNearest(position, tolerance, childDistance, flag1, flag2, context, value);
        if (picked && childDistance < distance) {
            nearest = std::move(picked);
            distance = childDistance;
        }
    }
    return nearest;
}

int Transformer::GetStateCode()
{
    return 0;
}

bool Transformer::IsStateCodeInRange(std::uint32_t code)
{
    return code >= 3 && code <= 11;
}

// Selection along the tree

void Transformer::SelectInTree(bool walkUp, bool deselectSiblings, bool deselectOwnSubtree)
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (deselectSiblings && holder) {
        // A copy: deselecting never changes the list, but overrides may.
        const TransformerList siblings = holder->listChildren;
        for (const std::shared_ptr<Transformer>& sibling : siblings) {
            if (sibling.get() != this) {
                sibling->DeselectTree();
            }
        }
    }
    if (deselectOwnSubtree) {
        DeselectTree();
    }
    if (dynamic_cast<Pattern*>(this)) {
        SelectIfSelectable();
    } else {
        Select();
    }
    if (walkUp && holder) {
        holder->SelectInTree(true, deselectSiblings, false);
    }
}

void Transformer::DeselectOutsideSubtree()
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (!holder) {
        return;
    }
    holder->Deselect();
    const TransformerList siblings = holder->listChildren;
    for (const std::shared_ptr<Transformer>& sibling : siblings) {
        if (sibling.get() != this) {
            sibling->DeselectTree();
        }
    }
    holder->DeselectOutsideSubtree();
}

void Transformer::DeselectTree()
{
    Deselect();
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        child->DeselectTree();
    }
}

void Transformer::SelectOnly()
{
    Library::GetInstance()->DeselectAll();
    SelectInTree(false, true, true);
}

void Transformer::ReservedHook()
{
}

// Animation and updates

bool Transformer::HasAnimatedParent()
{
    return false;
}

bool Transformer::HasAnimatedChild()
{
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (child->HasAnimatedChild()) {
            return true;
        }
    }
    return false;
}

void Transformer::ResetAnimation()
{
    if (const std::shared_ptr<Transformer> holder = parent.lock()) {
        holder->ResetAnimation();
    }
}

void Transformer::ResetAnimationTree()
{
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->ResetAnimationTree();
    }
}

void Transformer::UpdateGlobalMatrix()
{
}

void Transformer::UpdateSubtree()
{
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->UpdateSubtree();
    }
}

// Children

void Transformer::AddChild(std::shared_ptr<Transformer> child)
{
    if (!child) {
        return;
    }
    listChildren.push_back(child);
    const std::shared_ptr<Transformer> self = SharedFromThis();
    child->parent = self;
    child->owner = self;
    child->UpdateSubtree();
    child->UpdateGlobalMatrix();
}

void Transformer::RemoveChild(const std::shared_ptr<Transformer>& child)
{
    if (!child) {
        return;
    }
    const auto found = std::find(listChildren.begin(), listChildren.end(), child);
    if (found == listChildren.end()) {
        return;
    }
    (*found)->parent.reset();
    listChildren.erase(found);
}

void Transformer::RemoveAllChildren()
{
    // Children may reach the pattern editor while they go; keep it alive.
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->parent.reset();
        child->RemoveAllChildren();
    }
    listChildren.clear();
}

void Transformer::RemoveChildrenOfType(std::uint32_t type)
{
    listChildren.erase(std::remove_if(listChildren.begin(), listChildren.end(),
                                      [type](const std::shared_ptr<Transformer>& child) {
                                          return static_cast<std::uint32_t>(child->GetElementType()) == type;
                                      }),
                       listChildren.end());
}

void Transformer::CollectWithSelection(std::vector<std::shared_ptr<Element>>& elements, std::vector<bool>& selected)
{
    elements.push_back(GetSharedPointer());
    selected.push_back(IsSelected());
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        child->CollectWithSelection(elements, selected);
    }
}

// Queries along the tree

std::uint32_t Transformer::GetIndexInParent()
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (!holder) {
        return 0;
    }
    const std::shared_ptr<Transformer> self = SharedFromThis();
    const TransformerList& siblings = holder->listChildren;
    const auto found = self ? std::find(siblings.begin(), siblings.end(), self) : siblings.end();
    TS_ASSERT_RECOVER(found != siblings.end(), return 0);
    return static_cast<std::uint32_t>(found - siblings.begin());
}

bool Transformer::ContainsInSubtree(const std::shared_ptr<Transformer>& node)
{
    if (!node) {
        return false;
    }
    if (node.get() == this) {
        return true;
    }
    return std::any_of(listChildren.begin(), listChildren.end(),
                       [&node](const std::shared_ptr<Transformer>& child) { return child->ContainsInSubtree(node); });
}

std::shared_ptr<Transformer> Transformer::FindPatternAncestor()
{
    if (enElementType == ToCode(ElementTypeCode::Pattern)) {
        return SharedFromThis();
    }
    if (const std::shared_ptr<Transformer> holder = parent.lock()) {
        return holder->FindPatternAncestor();
    }
    if (const std::shared_ptr<Transformer> lastOwner = owner.lock()) {
        return lastOwner->FindPatternAncestor();
    }
    return {};
}

std::shared_ptr<Transformer> Transformer::FindFirstSelected()
{
    if (IsSelected()) {
        return SharedFromThis();
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (std::shared_ptr<Transformer> found = child->FindFirstSelected()) {
            return found;
        }
    }
    return {};
}

std::shared_ptr<Transformer> Transformer::GetDeepestSelected()
{
    int depth = 0;
    return GetDeepestSelected(0, depth);
}

std::shared_ptr<Transformer> Transformer::GetDeepestSelected(int depth, int& foundDepth)
{
    std::shared_ptr<Transformer> best;
    int bestDepth = depth;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        int childDepth = depth + 1;
        std::shared_ptr<Transformer> found = child->GetDeepestSelected(depth + 1, childDepth);
        if (found && childDepth > bestDepth) {
            best = std::move(found);
            bestDepth = childDepth;
        }
    }
    if (best) {
        foundDepth = bestDepth;
        return best;
    }
    foundDepth = depth;
    return IsSelected() ? SharedFromThis() : nullptr;
}

bool Transformer::IsSelectedOrAncestorSelected()
{
    if (IsSelected()) {
        return true;
    }
    const std::shared_ptr<Transformer> holder = parent.lock();
    return holder && holder->IsSelectedOrAncestorSelected();
}

bool Transformer::IsSelectedOrDescendantSelected()
{
    if (IsSelected()) {
        return true;
    }
    return std::any_of(listChildren.begin(), listChildren.end(),
                       [](const std::shared_ptr<Transformer>& child) { return child->IsSelectedOrDescendantSelected(); });
}

bool Transformer::HasAncestorBefore(const std::shared_ptr<Transformer>& ancestor,
                                    const std::shared_ptr<Transformer>& stop)
{
    std::shared_ptr<Transformer> holder;
    const Transformer* current = this;
    while (current) {
        if (current == ancestor.get()) {
            return true;
        }
        if (current == stop.get()) {
            return false;
        }
        holder = current->parent.lock();
        current = holder.get();
    }
    return false;
}

// Reordering

bool Transformer::IsChildCountedSelected(const std::shared_ptr<Transformer>& child, bool includeLinked)
{
    return includeLinked ? child->IsLinkedSelected(true, true, true) : child->IsSelected();
}

bool Transformer::TransformerIndexCompare(const std::shared_ptr<Transformer>& a, const std::shared_ptr<Transformer>& b)
{
    if (!a || !b) {
        tsAssertRecovered("nullptr during TransformerIndexCompare", __FILE__, __LINE__);
        // Empty pointers order first; two empties are equivalent.
        return !a && b;
    }
    return a->uiIndex < b->uiIndex;
}

bool Transformer::ReorderSelected(int kind, bool includeLinked)
{
    ReindexChildren();
    if (listChildren.empty()) {
        return false;
    }
    const std::size_t count = listChildren.size();
    std::vector<bool> selected(count);
    for (std::size_t i = 0; i < count; ++i) {
        selected[i] = IsChildCountedSelected(listChildren[i], includeLinked);
    }

    switch (kind) {
    case 0: // one step toward the end
        for (std::size_t i = count; i-- > 0;) {
            if (!selected[i]) {
                continue;
            }
            for (std::size_t j = i + 1; j < count; ++j) {
                if (!selected[j]) {
                    std::swap(listChildren[i]->uiIndex, listChildren[j]->uiIndex);
                    break;
                }
            }
        }
        break;
    case 2: // one step toward the start
        for (std::size_t i = 0; i < count; ++i) {
            if (!selected[i]) {
                continue;
            }
            for (std::size_t j = i; j-- > 0;) {
                if (!selected[j]) {
                    std::swap(listChildren[i]->uiIndex, listChildren[j]->uiIndex);
                    break;
                }
            }
        }
        break;
    default: {
        // 1: unselected first, then selected; any other kind the reverse.
        const bool selectedLast = kind == 1;
        std::uint32_t next = 0;
        for (const bool takeSelected : {!selectedLast, selectedLast}) {
            for (std::size_t i = 0; i < count; ++i) {
                if (selected[i] == takeSelected) {
                    listChildren[i]->uiIndex = next++;
                }
            }
        }
        break;
    }
    }

    std::stable_sort(listChildren.begin(), listChildren.end(), &Transformer::TransformerIndexCompare);
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        child->ReorderSelected(kind, true);
    }
    return true;
}

} // namespace Tessaro
