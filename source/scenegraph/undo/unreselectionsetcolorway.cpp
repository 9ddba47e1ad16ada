#include "scenegraph/undo/unreselectionsetcolorway.h"

#include "scenegraph/library.h"

namespace Tessaro {

UnReSelectionSetColorway::UnReSelectionSetColorway(const std::shared_ptr<Editor2D>& editor,
    const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after, int colorwayIndex)
    : UnReSelection(editor, before, after)
    , m_colorwayIndex(colorwayIndex)
{
    SetRefreshColorwayList(1);
}

UnReSelectionSetColorway::~UnReSelectionSetColorway() = default;

void UnReSelectionSetColorway::Undo(std::shared_ptr<Editor2D> editor)
{
    UnReSelection::Undo(std::move(editor));
    SwapColorway();
}

void UnReSelectionSetColorway::Redo(std::shared_ptr<Editor2D> editor)
{
    UnReSelection::Redo(std::move(editor));
    SwapColorway();
}

void UnReSelectionSetColorway::SwapColorway()
{
    Library* library = Library::GetInstance();
    const int current = static_cast<int>(library->GetCurrentColorwayIndex());
    if (current == m_colorwayIndex) {
        return;
    }
    // An index the document no longer has makes the first colourway current,
    // as choosing a colourway does.
    const bool valid = m_colorwayIndex >= 0 && m_colorwayIndex < library->GetColorwayCount();
    library->SetCurrentColorwayIndex(valid ? static_cast<std::uint32_t>(m_colorwayIndex) : 0u);
    m_colorwayIndex = current;
    // The 3D view's redraw joins here once the Library holds the 3D view.
}

ChangedElementTypes UnReSelectionSetColorway::GetChangedElementTypes()
{
    return {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}};
}

} // namespace Tessaro
