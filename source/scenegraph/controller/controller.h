#pragma once

#include "scenegraph/sceneobject/sceneobject.h"

#include <memory>

namespace Tessaro {

class DeforTessaroProperty;

// A scene object that changes other scene objects from one simulation frame
// to the next. It hangs in the controller list of the 3D node that owns it
// (its parent) and in the Library's controller list.
class Controller : public SceneObject
{
public:
    Controller();
    ~Controller() override;

    void Render(int renderPass, glShader* shader) override;
    void RenderPicking(int renderPass, glShader* shader, int pickValue) override;
    void RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool flag, int value) override;
    void RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag) override;
    void RenderGeometryOnly() override;
    // Leaves the owning node's controller list.
    void DetachFromParent() override;

    // One frame of the controller's work; true when it advanced its targets.
    virtual bool Simulate(double timeStep, DeforTessaroProperty* settings);
    // Whether the controller takes part in simulation.
    virtual void SetSimulating(bool simulating);
    bool IsSimulating() const { return bSimulating; }

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<Controller> GetSharedController();

protected:
    bool bSimulating;
};

} // namespace Tessaro
