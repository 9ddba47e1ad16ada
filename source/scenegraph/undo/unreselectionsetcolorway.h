#pragma once

#include "scenegraph/undo/unreselection.h"

namespace Tessaro {

// A selection change that also switched the current colourway: undo and
// redo exchange the kept colourway index with the current one.
class UnReSelectionSetColorway : public UnReSelection
{
public:
    // colorwayIndex is the index that was current before the change.
    UnReSelectionSetColorway(const std::shared_ptr<Editor2D>& editor, const std::vector<SelectedElement>& before,
        const std::vector<SelectedElement>& after, int colorwayIndex);
    ~UnReSelectionSetColorway() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // Fabric, button, buttonhole, topstitch and puckering, without rebuild.
    ChangedElementTypes GetChangedElementTypes() override;

    int GetColorwayIndex() const { return m_colorwayIndex; }

private:
    void SwapColorway();

    int m_colorwayIndex;
};

} // namespace Tessaro
