#include "scenegraph/undo/unrelambda.h"

namespace Tessaro {

UnReLambda::UnReLambda(const std::shared_ptr<Editor2D>& editor, const QString& title, std::function<void()> undo,
    std::function<void()> redo)
    : UnReFunction(editor, kKindPlain, title)
    , m_undo(std::move(undo))
    , m_redo(std::move(redo))
{
}

UnReLambda::~UnReLambda() = default;

void UnReLambda::Undo(std::shared_ptr<Editor2D> /*editor*/)
{
    if (m_undo) {
        m_undo();
    }
}

void UnReLambda::Redo(std::shared_ptr<Editor2D> /*editor*/)
{
    if (m_redo) {
        m_redo();
    }
}

} // namespace Tessaro
