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

} // namespace Tessaro
