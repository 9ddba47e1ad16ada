#include "scenegraph/controller/clothcontroller.h"

#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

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

} // namespace Tessaro
