#include "scenegraph/undo/unrechangeline.h"

#include "scenegraph/cloth/basegeometry/undoline.h"
#include "utility/tsassert.h"

#include <utility>

namespace Tessaro {

namespace {
// The level of a recreated cloth.
constexpr int kUnReChangeLineUpdateType = 8;
} // namespace

UnReChangeLine::UnReChangeLine(
    const std::shared_ptr<Editor2D>& editor, std::vector<std::shared_ptr<UndoLine>> snapshots, const QString& title)
    : UnReFunctionCloth(editor, title)
    , m_snapshots(std::move(snapshots))
{
    TS_ASSERT_RECOVER(!m_snapshots.empty(), (void)0);
}

UnReChangeLine::~UnReChangeLine() = default;

void UnReChangeLine::Undo(std::shared_ptr<Editor2D> editor)
{
    UnReFunctionCloth::Undo(std::move(editor));
    for (auto it = m_snapshots.rbegin(); it != m_snapshots.rend(); ++it) {
        if (*it) {
            (*it)->Restore(true);
        }
    }
}

void UnReChangeLine::Redo(std::shared_ptr<Editor2D> editor)
{
    UnReFunctionCloth::Redo(std::move(editor));
    for (const std::shared_ptr<UndoLine>& snapshot : m_snapshots) {
        if (snapshot) {
            snapshot->Restore(true);
        }
    }
}

int UnReChangeLine::GetUpdateType()
{
    return kUnReChangeLineUpdateType;
}

} // namespace Tessaro
