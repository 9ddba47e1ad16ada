#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/sceneobject/sceneobject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

// A node of the scene's object trees: a scene object with an ordered list of
// child nodes that it owns. Children point back through their weak parent
// link. It numbers, reorders, searches, selects and picks along the tree; the
// matrices belong to the 2D and 3D nodes.
class Transformer : public SceneObject
{
public:
    using TransformerList = std::vector<std::shared_ptr<Transformer>>;

    // Type code 3, no children, pick layer 0.
    Transformer();
    Transformer(const Transformer& other);
    ~Transformer() override;

    // Overrides of the bases.
    std::shared_ptr<Element> FindById(std::uint32_t id) override;
    // This node when selected, then every child's: pre-order.
    void CollectSelected(std::vector<std::shared_ptr<Element>>& selected) override;
    void DetachFromParent() override;

    // The operations added by the node, in their fixed order.

    // Each child's uiIndex becomes its position, then the child numbers its own.
    virtual void ReindexChildren();
    // The element under a 2D position in global coordinates. The 2D editor
    // root picks its children layer by layer, other nodes from the last child
    // to the first.
    virtual std::shared_ptr<Element> Pick(const Vec2& position, float tolerance, bool option, int flags,
                                          std::shared_ptr<Element> context, bool secondOption);
    // The closest picked element below the node; distance receives its
    // distance, or the largest float when nothing is hit. Ties keep the
    // earlier child.
    virtual std::shared_ptr<Element> PickNearest(const Vec2& position, float tolerance, float& distance, bool flag1,
                                                 bool flag2, std::shared_ptr<Element> context, int value);
    virtual int GetStateCode();
    // Selects this node; optionally deselects the siblings' branches and the
    // own subtree first, and walks up selecting every ancestor.
    virtual void SelectInTree(bool walkUp, bool deselectSiblings, bool deselectOwnSubtree);
    // Deselects everything in the tree outside this node's subtree.
    virtual void DeselectOutsideSubtree();
    virtual void DeselectTree();
    virtual void ReservedHook();
    virtual bool HasAnimatedParent();
    virtual bool HasAnimatedChild();
    virtual void ResetAnimation();
    virtual void ResetAnimationTree();
    virtual void UpdateGlobalMatrix();
    virtual void UpdateSubtree();
    // Appends the child and makes this node its parent and owner. The child
    // is not taken from a previous parent; callers detach it first.
    virtual void AddChild(std::shared_ptr<Transformer> child);
    // Dismantles the whole subtree bottom-up.
    virtual void RemoveAllChildren();
    // Pre-order: each node and its selected state.
    virtual void CollectWithSelection(std::vector<std::shared_ptr<Element>>& elements, std::vector<bool>& selected);
    // Pick on the nodes from the last to the first; the first hit.
    virtual std::shared_ptr<Element> PickFromList(const TransformerList& nodes, const Vec2& position, float tolerance,
                                                  bool option, int flags, std::shared_ptr<Element> context,
                                                  bool secondOption);

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<Transformer> SharedFromThis();

    const TransformerList& GetChildren() const { return listChildren; }
    // Empties the child list without detaching the children and without
    // notifications; a hierarchy deposit refills it at once.
    void ClearChildList() { listChildren.clear(); }
    std::uint32_t GetIndex() const { return uiIndex; }
    void SetIndex(std::uint32_t index) { uiIndex = index; }
    std::uint32_t GetSelfID() const { return uiSelfID; }
    void SetSelfID(std::uint32_t id) { uiSelfID = id; }
    std::int32_t GetPickLayer() const { return iPickLayer; }
    void SetPickLayer(std::int32_t layer) { iPickLayer = layer; }

    // Removes the first child that is this object, clearing its parent link.
    void RemoveChild(const std::shared_ptr<Transformer>& child);
    // Erases every child with the type code; their parent links stay.
    void RemoveChildrenOfType(std::uint32_t type);
    // Position among the parent's children; 0 without a parent.
    std::uint32_t GetIndexInParent();
    // True when node is this node or a descendant.
    bool ContainsInSubtree(const std::shared_ptr<Transformer>& node);
    // This node when it is a pattern, else the nearest pattern above it,
    // following the owner link where a node has no parent.
    std::shared_ptr<Transformer> FindPatternAncestor();
    std::shared_ptr<Transformer> FindFirstSelected();
    // The selected node deepest below this one; ties keep the earlier branch.
    std::shared_ptr<Transformer> GetDeepestSelected();
    bool IsSelectedOrAncestorSelected();
    bool IsSelectedOrDescendantSelected();
    // Walking up from this node (itself first): true when ancestor is met
    // before stop.
    bool HasAncestorBefore(const std::shared_ptr<Transformer>& ancestor, const std::shared_ptr<Transformer>& stop);
    // Moves the selected children by kind (0 one step toward the end, 1 to
    // the end, 2 one step toward the start, any other to the start) in this
    // node and every branch below; false without children.
    bool ReorderSelected(int kind, bool includeLinked);
    // Clears the whole selection, then selects this node alone.
    void SelectOnly();

    // The state codes 3 to 11 inclusive.
    static bool IsStateCodeInRange(std::uint32_t code);
    // Orders nodes by uiIndex; an empty pointer (reported) comes first.
    static bool TransformerIndexCompare(const std::shared_ptr<Transformer>& a, const std::shared_ptr<Transformer>& b);

protected:
    TransformerList listChildren;
    std::uint32_t uiIndex;
    std::uint32_t uiSelfID;
    std::int32_t iPickLayer;

private:
    std::shared_ptr<Element> PickByLayer(const Vec2& position, float tolerance, bool option, int flags,
                                         const std::shared_ptr<Element>& context, bool secondOption);
    std::shared_ptr<Transformer> GetDeepestSelected(int depth, int& foundDepth);
    bool IsChildCountedSelected(const std::shared_ptr<Transformer>& child, bool includeLinked);
};

} // namespace Tessaro
