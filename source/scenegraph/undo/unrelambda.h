#pragma once

#include "scenegraph/undo/unrefunction.h"

#include <functional>

namespace Tessaro {

// A record made of two callables: undo runs the one, redo the other. Editors
// with a command history of their own (the multi-texture editor) wrap each
// of their commands in one. Level 0: it starts no synchronisation.
class UnReLambda : public UnReFunction
{
public:
    // Both callables must be set; an empty one is skipped when its turn
    // comes.
    UnReLambda(const std::shared_ptr<Editor2D>& editor, const QString& title, std::function<void()> undo,
        std::function<void()> redo);
    ~UnReLambda() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace Tessaro
