#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class AvatarRoot;
class Measure;
class MatShape;
class Transformer3D;
class glShader;

// Keeps the avatars of the scene under one group node and answers which
// avatar a node or render shape belongs to.
class AvatarManager
{
public:
    AvatarManager();
    AvatarManager(const AvatarManager&) = delete;
    AvatarManager& operator=(const AvatarManager&) = delete;
    virtual ~AvatarManager();

    // The node that holds all avatars.
    std::shared_ptr<Transformer3D> GetAvatarGroup() const { return m_pAvatarGroup; }
    // Adds the avatar under the group node; the first avatar becomes current.
    void AddAvatar(const std::shared_ptr<AvatarRoot>& avatar);
    std::vector<std::shared_ptr<AvatarRoot>> GetAvatars() const;
    std::shared_ptr<AvatarRoot> GetCurrentAvatar() const { return m_wpCurrentAvatar.lock(); }
    void SetCurrentAvatar(const std::shared_ptr<AvatarRoot>& avatar) { m_wpCurrentAvatar = avatar; }

    // The avatar whose non-accessory nodes include node: the first avatar
    // root above it, when neither the node nor a node between is an
    // accessory. The avatar root answers itself.
    std::shared_ptr<AvatarRoot> FindAvatarOf(const std::shared_ptr<Transformer3D>& node) const;
    // The accessory node of an avatar that holds the render shape; empty when
    // the shape is not an avatar accessory's.
    std::shared_ptr<Transformer3D> FindShapeOwner(const std::shared_ptr<MatShape>& shape) const;
    // Appends the measures of every avatar, avatar by avatar; the lines of
    // the patterns name their avatar tapes by position in this list.
    void GetAllMeasures(std::vector<std::shared_ptr<Measure>>& measures) const;
    // The pelvis joint ids of all avatars.
    std::vector<std::uint32_t> GetPelvisIDs() const;

    // 1 hands joint moves to the avatar's posing solver.
    int GetPosingMode() const { return m_iPosingMode; }
    void SetPosingMode(int mode) { m_iPosingMode = mode; }

    // Draws the per-avatar overlays for pass 3 and the scene overlays for
    // pass 1; the program is released while they draw.
    virtual void RenderOverlays(int renderPass, glShader* shader);

private:
    std::shared_ptr<Transformer3D> m_pAvatarGroup;
    std::weak_ptr<AvatarRoot> m_wpCurrentAvatar;
    int m_iPosingMode = 0;
};

} // namespace Tessaro
