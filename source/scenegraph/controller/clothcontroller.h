#pragma once

#include "api/benefit/defortessaro.h"
#include "scenegraph/controller/controller.h"

#include <memory>
#include <set>
#include <utility>

namespace Tessaro {

// The simulated garment in the 3D scene (type code 8): a controller that is
// at the same time the cloth solver. So far it offers what the document's
// simulation settings need: resetting the simulation and the solver's thread
// count (inherited).
class ClothController : public Controller, public DeforTessaro
{
public:
    static constexpr std::int32_t kClothControllerType = ToCode(ElementTypeCode::ClothController);

    ClothController();
    ~ClothController() override;

    // Clears the solver, so that the next frame rebuilds the simulation mesh
    // from the current shape with the current settings.
    void ResetSimulation();

    std::shared_ptr<ClothController> GetSharedClothController();

    // Marked cloth vertices, each (pattern position in the controller's
    // pattern list, vertex index), as the brush selection tools paint them.
    using VertexSelection = std::set<std::pair<int, int>>;
    // With clearFirst the earlier marks go; otherwise the vertices join them.
    void SetSelectedVertices(const VertexSelection& vertices, bool clearFirst);
    const VertexSelection& GetSelectedVertices() const { return m_selectedVertices; }

private:
    VertexSelection m_selectedVertices;
};

} // namespace Tessaro
