#include "scenegraph/undo/unreselectionbrush.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"

namespace Tessaro {

UnReSelectionBrush::UnReSelectionBrush(const std::shared_ptr<Editor2D>& editor, const BrushWeights& weightsBefore,
    const BrushWeights& weightsAfter, const ClothController::VertexSelection& verticesBefore,
    const ClothController::VertexSelection& verticesAfter, const QString& title)
    : UnReFunctionCloth(editor, title)
    , m_weightsBefore(weightsBefore)
    , m_weightsAfter(weightsAfter)
    , m_verticesBefore(verticesBefore)
    , m_verticesAfter(verticesAfter)
{
}

UnReSelectionBrush::~UnReSelectionBrush() = default;

void UnReSelectionBrush::Undo(std::shared_ptr<Editor2D> /*editor*/)
{
    Restore(m_weightsBefore, m_verticesBefore);
}

void UnReSelectionBrush::Redo(std::shared_ptr<Editor2D> /*editor*/)
{
    Restore(m_weightsAfter, m_verticesAfter);
}

void UnReSelectionBrush::Restore(const BrushWeights& weights, const ClothController::VertexSelection& vertices)
{
    Library* library = Library::GetInstance();
    const std::shared_ptr<ClothController> controller = library->GetClothController();
    if (!controller) {
        return;
    }
    library->DeselectAll();
    controller->SetSelectedVertices(vertices, true);
    for (const auto& [pattern, patternWeights] : weights) {
        if (!pattern) {
            continue;
        }
        for (const auto& [vertex, weight] : patternWeights) {
            pattern->SetBrushWeight(vertex, weight);
        }
    }
}

} // namespace Tessaro
