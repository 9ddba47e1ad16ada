#include "scenegraph/controller/clothcontroller.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <algorithm>

namespace Tessaro {

ClothController::ClothController()
{
    enElementType = kClothControllerType;
}

ClothController::~ClothController() = default;

void ClothController::ResetSimulation()
{
    Clear();
}

std::shared_ptr<ClothController> ClothController::GetSharedClothController()
{
    return LockSharedFromThis<ClothController>(this);
}

void ClothController::SetSelectedVertices(const VertexSelection& vertices, bool clearFirst)
{
    if (clearFirst) {
        m_selectedVertices = vertices;
    } else {
        m_selectedVertices.insert(vertices.begin(), vertices.end());
    }
}

std::uint32_t ClothController::GetPatternIndex(const std::shared_ptr<Pattern>& pattern) const
{
    if (!pattern) {
        return kNoPatternIndex;
    }
    const auto it = std::find(m_patternList.begin(), m_patternList.end(), pattern);
    if (it == m_patternList.end()) {
        return kNoPatternIndex;
    }
    return static_cast<std::uint32_t>(it - m_patternList.begin());
}

} // namespace Tessaro
