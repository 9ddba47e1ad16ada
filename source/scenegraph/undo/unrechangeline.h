#pragma once

#include "scenegraph/undo/unrefunction.h"

#include <memory>
#include <vector>

namespace Tessaro {

class UndoLine;

// A change of the control points of one or more lines ("Change Length",
// "Optimize All Curve Points"). It keeps one UndoLine snapshot per line;
// undo restores them from the last to the first, redo from the first, each
// exchange refreshing the line, its linked lines and their outlines.
class UnReChangeLine : public UnReFunctionCloth
{
public:
    // At least one snapshot is expected; an empty list makes a record that
    // changes nothing.
    UnReChangeLine(const std::shared_ptr<Editor2D>& editor, std::vector<std::shared_ptr<UndoLine>> snapshots,
        const QString& title);
    ~UnReChangeLine() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // The cloth is built anew from the changed outlines.
    int GetUpdateType() override;

    const std::vector<std::shared_ptr<UndoLine>>& GetSnapshots() const { return m_snapshots; }

private:
    std::vector<std::shared_ptr<UndoLine>> m_snapshots;
};

} // namespace Tessaro
