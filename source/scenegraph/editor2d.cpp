#include "scenegraph/editor2d.h"

#include "scenegraph/library.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/undo/unremultipleoperations.h"

namespace Tessaro {

namespace {

bool Editor2DIsInHistory(int position, int count)
{
    return position >= -1 && position < count;
}

MainFrameBase* Editor2DMainFrame()
{
    return Library::GetInstance()->GetMainFrame();
}

} // namespace

Editor2D::Editor2D() = default;

Editor2D::~Editor2D()
{
    DestroyHistory();
}

void Editor2D::Update3DView() { }

void Editor2D::UpdatePivotForSelection(const std::vector<std::shared_ptr<Shape2D>>& /*before*/,
    const std::vector<std::shared_ptr<Shape2D>>& /*after*/)
{
}

UnReFunction* Editor2D::GetHistoryStep(int position) const
{
    if (position < 0 || position >= GetHistoryCount()) {
        return nullptr;
    }
    return m_history[static_cast<std::size_t>(position)].get();
}

void Editor2D::AppendHistoryEntry(std::unique_ptr<UnReFunction> step)
{
    if (!step) {
        return;
    }
    DiscardRedo();
    const QString title = step->GetTitle();
    const QIcon icon = step->GetIcon();
    m_history.push_back(std::move(step));
    m_historyIndex = GetHistoryCount() - 1;
    if (MainFrameBase* mainFrame = Editor2DMainFrame()) {
        mainFrame->AppendHistoryListEntry(title, icon);
        mainFrame->MarkHistoryListEntries(m_historyIndex - 1, m_historyIndex);
    }
}

void Editor2D::DiscardRedo()
{
    if (GetHistoryCount() <= m_historyIndex + 1) {
        return;
    }
    MainFrameBase* mainFrame = Editor2DMainFrame();
    while (GetHistoryCount() > m_historyIndex + 1) {
        m_history.pop_back();
        if (mainFrame) {
            mainFrame->RemoveHistoryListEntry(GetHistoryCount());
        }
    }
    if (mainFrame && m_history.empty()) {
        mainFrame->ClearHistoryList();
    }
}

void Editor2D::ClearHistory()
{
    DestroyHistory();
    if (MainFrameBase* mainFrame = Editor2DMainFrame()) {
        mainFrame->ClearHistoryList();
    }
}

void Editor2D::DestroyHistory()
{
    while (!m_history.empty()) {
        m_history.pop_back();
    }
    m_historyIndex = -1;
}

void Editor2D::EraseHistoryStep(int position)
{
    if (position >= 0 && position < GetHistoryCount()) {
        m_history.erase(m_history.begin() + position);
        if (MainFrameBase* mainFrame = Editor2DMainFrame()) {
            mainFrame->RemoveHistoryListEntry(position);
        }
    }
}

void Editor2D::PruneHistory(int* position, bool avatarSide)
{
    const int count = GetHistoryCount();
    if (count == 0 || !Editor2DIsInHistory(m_historyIndex, count)
        || (position && !Editor2DIsInHistory(*position, count))) {
        return;
    }
    for (int i = count - 1; i >= 0; --i) {
        UnReFunction* step = m_history[static_cast<std::size_t>(i)].get();
        bool keep = false;
        if (auto* composite = dynamic_cast<UnReMultipleOperations*>(step)) {
            composite->RemoveOperationsOfKind(avatarSide);
            keep = composite->CountOperationsDeep() > 0;
        } else {
            keep = !avatarSide && step->GetKind() == UnReFunction::kKindAvatar;
        }
        if (keep) {
            continue;
        }
        if (avatarSide && step->IsSyncBoundary() && i > 0) {
            m_history[static_cast<std::size_t>(i - 1)]->SetSyncBoundary(true);
        }
        EraseHistoryStep(i);
        if (m_historyIndex >= i) {
            --m_historyIndex;
        }
        if (position && *position >= i) {
            --*position;
        }
    }
}

void Editor2D::DumpHistory(FILE* file) const
{
    std::fprintf(file, "stack size: %d, curStackPos: %d\n", GetHistoryCount(), m_historyIndex);
    for (int i = 0; i < GetHistoryCount(); ++i) {
        std::fprintf(file, "[%d] ", i);
        m_history[static_cast<std::size_t>(i)]->Dump(file);
    }
}

std::shared_ptr<Editor2D> Editor2D::GetSharedEditor2D()
{
    return weak_from_this().lock();
}

} // namespace Tessaro
