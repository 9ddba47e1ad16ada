#pragma once

#include "scenegraph/undo/unrefunction.h"

#include <memory>
#include <vector>

namespace Tessaro {

// One history step: child records in the order they were added. Undo runs
// them from the last to the first, redo from the first to the last.
class UnReMultipleOperations : public UnReFunction
{
public:
    explicit UnReMultipleOperations(const QString& title = QString());
    // Destroys the children, last first.
    ~UnReMultipleOperations() override;

    void Undo(IPatternEditor* context) override;
    void Redo(IPatternEditor* context) override;
    // The largest level of the children; 0 without children.
    int GetUpdateFlag() override;
    int UpdateObjects() override;

    // Takes the record over; its synchronisation need carries to the step.
    void AddOperation(std::unique_ptr<UnReFunction> operation);
    std::size_t GetOperationCount() const { return m_operations.size(); }
    UnReFunction* GetOperation(std::size_t index) const;

private:
    std::vector<std::unique_ptr<UnReFunction>> m_operations;
};

} // namespace Tessaro
