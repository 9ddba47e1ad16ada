#pragma once

#include "scenegraph/undo/unrefunction.h"

#include <memory>
#include <vector>

namespace Tessaro {

// One history step: the records of one user operation, in the order they
// were added, answering for them as one record. Undo runs them from the last
// to the first, redo from the first to the last. A step may hold steps.
class UnReMultipleOperations : public UnReFunction
{
public:
    // The editor is passed on and not kept.
    UnReMultipleOperations(const std::shared_ptr<Editor2D>& editor, const QString& title);
    // Takes the records over, in their order; empty pointers are left out.
    UnReMultipleOperations(const std::shared_ptr<Editor2D>& editor,
        std::vector<std::unique_ptr<UnReFunction>> operations, const QString& title);
    // Destroys the children, last first.
    ~UnReMultipleOperations() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // The largest level of the children; 0 without children.
    int GetUpdateType() override;
    // Every child's, first to last; then the step's own GetUpdateType.
    int RaiseModifiedLevels() override;
    // The children's maps joined; a key named twice gets the OR of its values.
    ChangedElementTypes GetChangedElementTypes() override;
    bool NeedsRefreshAfterPush() override;

    // Takes the record over; a record with syncBoundary sets the step's. An
    // empty pointer is a caller error and is left out.
    void AddOperation(std::unique_ptr<UnReFunction> operation);
    std::size_t GetOperationCount() const { return m_operations.size(); }
    // The child at the index; null past the end.
    UnReFunction* GetOperation(std::size_t index) const;
    // The children plus, for every child that is a step, its own deep count.
    int CountOperationsDeep() const;
    // Drops the avatar records (avatarSide true) or every other record
    // (false), children visited last to first; nested steps are pruned
    // alike and dropped when nothing is left in them.
    void RemoveOperationsOfKind(bool avatarSide);
    // Undoes the last child with the Library's editor, removes and destroys
    // it; an operation rolls back its last record this way when a later step
    // of it fails. Nothing without an editor or without children.
    void UndoLastOperation();

private:
    std::vector<std::unique_ptr<UnReFunction>> m_operations;
};

} // namespace Tessaro
