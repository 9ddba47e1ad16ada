#include "scenegraph/controller/controller.h"

#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

Controller::Controller()
    : bSimulating(true)
{
}

Controller::~Controller() = default;

std::shared_ptr<Controller> Controller::GetSharedController()
{
    return LockSharedFromThis<Controller>(this);
}

void Controller::Render(int /*renderPass*/, glShader* /*shader*/) { }

void Controller::RenderPicking(int /*renderPass*/, glShader* /*shader*/, int /*pickValue*/) { }

void Controller::RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool /*flag*/, int /*value*/)
{
    node.reset();
}

void Controller::RenderShadow(std::shared_ptr<Transformer3D> camera, bool /*flag*/)
{
    camera.reset();
}

void Controller::RenderGeometryOnly() { }

void Controller::DetachFromParent()
{
    const auto node = std::dynamic_pointer_cast<Transformer3D>(parent.lock());
    if (!node) {
        return;
    }
    node->RemoveController(GetSharedController());
}

bool Controller::Simulate(double /*timeStep*/, DeforTessaroProperty* /*settings*/)
{
    return false;
}

void Controller::SetSimulating(bool simulating)
{
    bSimulating = simulating;
}

} // namespace Tessaro
