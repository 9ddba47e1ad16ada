#include "scenegraph/undo/unremultipleoperations.h"

#include <algorithm>

namespace Tessaro {

UnReMultipleOperations::UnReMultipleOperations(const QString& title)
    : UnReFunction(title)
{
}

UnReMultipleOperations::~UnReMultipleOperations()
{
    while (!m_operations.empty()) {
        m_operations.pop_back();
    }
}

void UnReMultipleOperations::Undo(IPatternEditor* context)
{
    for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it) {
        (*it)->Undo(context);
    }
}

void UnReMultipleOperations::Redo(IPatternEditor* context)
{
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        operation->Redo(context);
    }
}

int UnReMultipleOperations::GetUpdateFlag()
{
    int level = 0;
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        level = std::max(level, operation->GetUpdateFlag());
    }
    return level;
}

int UnReMultipleOperations::UpdateObjects()
{
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        operation->UpdateObjects();
    }
    return GetUpdateFlag();
}

void UnReMultipleOperations::AddOperation(std::unique_ptr<UnReFunction> operation)
{
    if (!operation) {
        return;
    }
    if (operation->IsSyncNeeded()) {
        SetSyncNeeded(true);
    }
    m_operations.push_back(std::move(operation));
}

UnReFunction* UnReMultipleOperations::GetOperation(std::size_t index) const
{
    return index < m_operations.size() ? m_operations[index].get() : nullptr;
}

} // namespace Tessaro
