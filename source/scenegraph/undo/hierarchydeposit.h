#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Transformer;

// Which node hangs under which in the element tree below a node, in order,
// as it was when the deposit was taken. Records take one before and one
// after an operation that adds, removes or reorders garment objects, and
// restore the one of their direction. A deposit keeps no node alive and no
// other state of the nodes; restoring it any number of times gives the same
// tree.
class HierarchyDeposit
{
public:
    // Records node and, recursively, its children in their order. An empty
    // node gives an empty deposit whose restore reports it.
    explicit HierarchyDeposit(const std::shared_ptr<Transformer>& node);
    HierarchyDeposit(const HierarchyDeposit&) = delete;
    HierarchyDeposit& operator=(const HierarchyDeposit&) = delete;
    virtual ~HierarchyDeposit();

    // Empties the node's child list and appends the recorded children again,
    // each restored in turn, depth first. Children added after the deposit
    // drop out of the list. A node that no longer exists is reported
    // ("HierarchyDeposit has been corrupted", not fatal) and its subtree is
    // skipped; the rest is restored.
    void Restore() const;

    // Restores the deposit a record expected to hold; a missing one is
    // reported, not fatal, and skipped. False when it was missing.
    static bool RestoreExpected(const HierarchyDeposit* deposit);

    std::shared_ptr<Transformer> GetNode() const { return m_node.lock(); }
    std::size_t GetChildCount() const { return m_children.size(); }

private:
    std::weak_ptr<Transformer> m_node;
    std::vector<std::unique_ptr<HierarchyDeposit>> m_children;
};

} // namespace Tessaro
