#include "scenegraph/undo/unresetarrangementpoint.h"

#include "scenegraph/cloth/arrangement/arrangement.h"
#include "scenegraph/cloth/pattern/pattern.h"

namespace Tessaro {

UnReSetArrangementPoint::UnReSetArrangementPoint(const std::shared_ptr<Editor2D>& editor,
    std::vector<Placement> previous, const std::vector<SelectedElement>& before,
    const std::vector<SelectedElement>& after)
    : UnReSelection(editor, QString(), before, after)
    , m_previous(std::move(previous))
{
    for (const Placement& old : m_previous) {
        Placement now;
        now.pattern = old.pattern;
        if (old.pattern) {
            now.arrangement = std::make_shared<Arrangement>();
            now.arrangement->CopyPlacementFrom(*old.pattern->GetArrangement());
            now.offsetMatrix = old.pattern->GetArrangementOffsetMatrix();
            now.selected = old.pattern->IsSelected();
        }
        m_next.push_back(now);
    }
}

UnReSetArrangementPoint::~UnReSetArrangementPoint() = default;

void UnReSetArrangementPoint::Apply(const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        if (placement.pattern && placement.arrangement) {
            placement.pattern->GetArrangement()->CopyPlacementFrom(*placement.arrangement);
            placement.pattern->SetArrangementOffsetMatrix(placement.offsetMatrix);
        }
    }
}

void UnReSetArrangementPoint::Undo(std::shared_ptr<Editor2D> editor)
{
    Apply(m_previous);
    UnReSelection::Undo(std::move(editor));
}

void UnReSetArrangementPoint::Redo(std::shared_ptr<Editor2D> editor)
{
    Apply(m_next);
    UnReSelection::Redo(std::move(editor));
}

} // namespace Tessaro
