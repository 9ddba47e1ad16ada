#include "scenegraph/undo/unremultipleoperations.h"

#include "scenegraph/editor2d.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library.h"

#include <algorithm>

namespace Tessaro {

UnReMultipleOperations::UnReMultipleOperations(const std::shared_ptr<Editor2D>& editor, const QString& title)
    : UnReFunction(editor, kKindMultiple, title)
{
}

UnReMultipleOperations::UnReMultipleOperations(const std::shared_ptr<Editor2D>& editor,
    std::vector<std::unique_ptr<UnReFunction>> operations, const QString& title)
    : UnReFunction(editor, kKindMultiple, title)
{
    for (std::unique_ptr<UnReFunction>& operation : operations) {
        AddOperation(std::move(operation));
    }
}

UnReMultipleOperations::~UnReMultipleOperations()
{
    while (!m_operations.empty()) {
        m_operations.pop_back();
    }
}

void UnReMultipleOperations::Undo(std::shared_ptr<Editor2D> editor)
{
    for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it) {
        (*it)->Undo(editor);
    }
}

void UnReMultipleOperations::Redo(std::shared_ptr<Editor2D> editor)
{
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        operation->Redo(editor);
    }
}

int UnReMultipleOperations::GetUpdateType()
{
    int level = 0;
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        level = std::max(level, operation->GetUpdateType());
    }
    return level;
}

int UnReMultipleOperations::RaiseModifiedLevels()
{
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        operation->RaiseModifiedLevels();
    }
    return GetUpdateType();
}

ChangedElementTypes UnReMultipleOperations::GetChangedElementTypes()
{
    ChangedElementTypes merged;
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        for (const auto& [key, rebuild] : operation->GetChangedElementTypes()) {
            auto [it, inserted] = merged.emplace(key, rebuild);
            if (!inserted) {
                it->second = it->second || rebuild;
            }
        }
    }
    return merged;
}

bool UnReMultipleOperations::NeedsRefreshAfterPush()
{
    return std::any_of(m_operations.begin(), m_operations.end(),
        [](const std::unique_ptr<UnReFunction>& operation) { return operation->NeedsRefreshAfterPush(); });
}

void UnReMultipleOperations::AddOperation(std::unique_ptr<UnReFunction> operation)
{
    if (!operation) {
        return;
    }
    if (!IsSyncBoundary() && operation->IsSyncBoundary()) {
        SetSyncBoundary(true);
    }
    m_operations.push_back(std::move(operation));
}

UnReFunction* UnReMultipleOperations::GetOperation(std::size_t index) const
{
    return index < m_operations.size() ? m_operations[index].get() : nullptr;
}

int UnReMultipleOperations::CountOperationsDeep() const
{
    int count = static_cast<int>(m_operations.size());
    for (const std::unique_ptr<UnReFunction>& operation : m_operations) {
        if (const auto* step = dynamic_cast<const UnReMultipleOperations*>(operation.get())) {
            count += step->CountOperationsDeep();
        }
    }
    return count;
}

void UnReMultipleOperations::RemoveOperationsOfKind(bool avatarSide)
{
    for (std::size_t i = m_operations.size(); i-- > 0;) {
        UnReFunction* operation = m_operations[i].get();
        bool drop = false;
        auto* step = operation->GetKind() == kKindMultiple ? dynamic_cast<UnReMultipleOperations*>(operation)
                                                           : nullptr;
        if (step) {
            step->RemoveOperationsOfKind(avatarSide);
            drop = step->CountOperationsDeep() == 0;
        } else {
            const bool isAvatar = operation->GetKind() == kKindAvatar;
            drop = avatarSide ? isAvatar : !isAvatar;
        }
        if (drop) {
            m_operations.erase(m_operations.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void UnReMultipleOperations::UndoLastOperation()
{
    if (m_operations.empty()) {
        return;
    }
    std::shared_ptr<Editor2D> editor =
        std::dynamic_pointer_cast<Editor2D>(Library::GetInstance()->GetPatternEditor());
    if (!editor) {
        return;
    }
    m_operations.back()->Undo(editor);
    m_operations.pop_back();
}

} // namespace Tessaro
