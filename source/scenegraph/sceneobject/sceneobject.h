#pragma once

#include "scenegraph/sceneobject/element.h"

#include <memory>

namespace Tessaro {

class glShader;
class Transformer;
class Transformer3D;

// An element that takes part in the scene: it can hang below a transform node
// and it can be drawn. Both links to nodes are weak; the holder owns the
// object.
class SceneObject : public Element
{
public:
    SceneObject();
    SceneObject(const SceneObject& other);
    ~SceneObject() override;

    // Drawing hooks called by the views and the 3D nodes; the overriding
    // classes define what each pass draws.
    virtual void Render(int renderPass, glShader* shader);
    virtual void RenderPicking(int renderPass, glShader* shader, int pickValue);
    virtual void RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool flag, int value);
    virtual void RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag);
    virtual void RenderGeometryOnly();
    // Leaves the holding node: a render shape leaves its 3D node's shape list;
    // transform nodes leave their parent's children.
    virtual void DetachFromParent();

    // Stores a weak link to the node; an empty pointer clears the link.
    void SetParent(std::shared_ptr<Transformer> newParent);
    std::shared_ptr<Transformer> GetParent() const { return parent.lock(); }
    // The node whose AddChild last took this object, kept after detaching.
    std::shared_ptr<Transformer> GetOwner() const { return owner.lock(); }

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<SceneObject> GetSharedPointer();

protected:
    std::weak_ptr<Transformer> parent;
    // Written only by Transformer::AddChild.
    std::weak_ptr<Transformer> owner;
};

} // namespace Tessaro
