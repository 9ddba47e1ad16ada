#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class AvatarManager;
class Controller;
class MatShape;

// Scene state of the 3D nodes: the render shapes that loaders create, the
// controllers driven by the per-frame loop, and the avatar manager.
class SceneStateService
{
public:
    // Weak references to the render shapes; expired entries are dropped when
    // a new one is added.
    void AddMatShapeReference(const std::shared_ptr<MatShape>& shape);
    const std::vector<std::weak_ptr<MatShape>>& GetMatShapeReferences() const { return m_matShapes; }
    // Weak; expired entries are dropped when a new one is added.
    void AddController(const std::shared_ptr<Controller>& controller);
    const std::vector<std::weak_ptr<Controller>>& GetControllers() const { return m_controllers; }
    // The avatar manager; created on first use.
    AvatarManager* GetAvatarManager();
    void SetAvatarManager(std::shared_ptr<AvatarManager> manager) { m_pAvatarManager = std::move(manager); }

private:
    std::vector<std::weak_ptr<MatShape>> m_matShapes;
    std::vector<std::weak_ptr<Controller>> m_controllers;
    std::shared_ptr<AvatarManager> m_pAvatarManager;
};

} // namespace Tessaro
