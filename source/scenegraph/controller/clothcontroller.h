#pragma once

#include "api/benefit/defortessaro.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/controller/controller.h"

#include <cstdint>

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

    // The simulated patterns; a position in this list is the pattern index
    // of the controller's vertex marks, sewing keys and merged-graph keys.
    PatternList& GetPatternList() { return m_patternList; }
    const PatternList& GetPatternList() const { return m_patternList; }
    static constexpr std::uint32_t kNoPatternIndex = 0xFFFFFFFFu;
    // The position of the pattern in the pattern list; kNoPatternIndex for
    // an empty pointer or a pattern the controller does not simulate.
    std::uint32_t GetPatternIndex(const std::shared_ptr<Pattern>& pattern) const;

private:
    VertexSelection m_selectedVertices;
    PatternList m_patternList;
};

} // namespace Tessaro
