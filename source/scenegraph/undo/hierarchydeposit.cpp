#include "scenegraph/undo/hierarchydeposit.h"

#include "scenegraph/sceneobject/transformer.h"
#include "utility/tsassert.h"

#include <QString>

namespace Tessaro {

namespace {

// The assertion code of broken record state; the report does not end the
// program, the restore goes on with what it still has.
const QString kHierarchyDepositErrorCode = QStringLiteral("E11000");

} // namespace

HierarchyDeposit::HierarchyDeposit(const std::shared_ptr<Transformer>& node)
    : m_node(node)
{
    if (!node) {
        return;
    }
    m_children.reserve(node->GetChildren().size());
    for (const std::shared_ptr<Transformer>& child : node->GetChildren()) {
        m_children.push_back(std::make_unique<HierarchyDeposit>(child));
    }
}

HierarchyDeposit::~HierarchyDeposit()
{
    for (std::unique_ptr<HierarchyDeposit>& child : m_children) {
        child.reset();
    }
}

void HierarchyDeposit::Restore() const
{
    const std::shared_ptr<Transformer> node = m_node.lock();
    if (!node) {
        AppendBugReportText(QStringLiteral("HierarchyDeposit has been corrupted"), kHierarchyDepositErrorCode,
            __FILE__, __LINE__);
        return;
    }
    node->ClearChildList();
    for (const std::unique_ptr<HierarchyDeposit>& child : m_children) {
        // AddChild ignores a node that is gone; the child's own restore then
        // reports it.
        node->AddChild(child->m_node.lock());
        child->Restore();
    }
}

bool HierarchyDeposit::RestoreExpected(const HierarchyDeposit* deposit)
{
    if (!deposit) {
        AppendBugReportText(QStringLiteral("HierarchyDeposit is missing"), kHierarchyDepositErrorCode, __FILE__,
            __LINE__);
        return false;
    }
    deposit->Restore();
    return true;
}

} // namespace Tessaro
