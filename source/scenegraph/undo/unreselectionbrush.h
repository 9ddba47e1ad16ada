#pragma once

#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/undo/unrefunction.h"

#include <memory>
#include <unordered_map>

namespace Tessaro {

class Pattern;

// The vertex selection and brush weights that a 3D brush selection stroke
// painted on the simulated garment. Undo and redo need an active cloth
// controller; without one they change nothing.
class UnReSelectionBrush : public UnReFunctionCloth
{
public:
    using BrushWeights = std::unordered_map<std::shared_ptr<Pattern>, std::unordered_map<int, float>>;

    UnReSelectionBrush(const std::shared_ptr<Editor2D>& editor, const BrushWeights& weightsBefore,
        const BrushWeights& weightsAfter, const ClothController::VertexSelection& verticesBefore,
        const ClothController::VertexSelection& verticesAfter, const QString& title);
    ~UnReSelectionBrush() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;

private:
    static void Restore(const BrushWeights& weights, const ClothController::VertexSelection& vertices);

    BrushWeights m_weightsBefore;
    BrushWeights m_weightsAfter;
    ClothController::VertexSelection m_verticesBefore;
    ClothController::VertexSelection m_verticesAfter;
};

} // namespace Tessaro
