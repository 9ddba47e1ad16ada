#include "scenegraph/sceneobject/sceneobject.h"

#include "scenegraph/sceneobject/transformer.h"
#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

SceneObject::SceneObject() = default;

SceneObject::SceneObject(const SceneObject& other)
    : MultipleInheritableEnableSharedFromThis(), Element(other), parent(other.parent), owner(other.owner)
{
}

SceneObject::~SceneObject() = default;

void SceneObject::Render(int /*renderPass*/, glShader* /*shader*/)
{
}

void SceneObject::RenderPicking(int /*renderPass*/, glShader* /*shader*/, int /*pickValue*/)
{
}

void SceneObject::RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool /*flag*/, int /*value*/)
{
    node.reset();
}

void SceneObject::RenderShadow(std::shared_ptr<Transformer3D> camera, bool /*flag*/)
{
    camera.reset();
}

void SceneObject::RenderGeometryOnly()
{
}

void SceneObject::DetachFromParent()
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    const auto node = std::dynamic_pointer_cast<Transformer3D>(holder);
    if (!node) {
        return;
    }
    node->RemoveMatShape(GetSharedPointer());
}

void SceneObject::SetParent(std::shared_ptr<Transformer> newParent)
{
    parent = newParent;
}

std::shared_ptr<SceneObject> SceneObject::GetSharedPointer()
{
    return LockSharedFromThis<SceneObject>(this);
}

} // namespace Tessaro
