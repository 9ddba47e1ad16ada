#include "scenegraph/avatar/avatarmanager.h"

#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/rendershape/matshape.h"

namespace Tessaro {

AvatarManager::AvatarManager()
    : m_pAvatarGroup(MakeSharedObject<Transformer3D>(QStringLiteral("Avatar")))
{
}

// The group and its avatars go with their last owner; nothing here reaches
// the Library, which may be tearing down.
AvatarManager::~AvatarManager() = default;

void AvatarManager::AddAvatar(const std::shared_ptr<AvatarRoot>& avatar)
{
    if (!avatar) {
        return;
    }
    m_pAvatarGroup->AddChild(avatar);
    if (!m_wpCurrentAvatar.lock()) {
        m_wpCurrentAvatar = avatar;
    }
}

std::vector<std::shared_ptr<AvatarRoot>> AvatarManager::GetAvatars() const
{
    std::vector<std::shared_ptr<AvatarRoot>> avatars;
    for (const std::shared_ptr<Transformer>& child : m_pAvatarGroup->GetChildren()) {
        if (auto avatar = std::dynamic_pointer_cast<AvatarRoot>(child)) {
            avatars.push_back(avatar);
        }
    }
    return avatars;
}

void AvatarManager::GetAllMeasures(std::vector<std::shared_ptr<Measure>>& measures) const
{
    for (const std::shared_ptr<AvatarRoot>& avatar : GetAvatars()) {
        measures.insert(measures.end(), avatar->GetMeasures().begin(), avatar->GetMeasures().end());
    }
}

std::shared_ptr<AvatarRoot> AvatarManager::FindAvatarOf(const std::shared_ptr<Transformer3D>& node) const
{
    std::shared_ptr<Transformer> current = node;
    while (current) {
        if (auto avatar = std::dynamic_pointer_cast<AvatarRoot>(current)) {
            return avatar;
        }
        if (const auto* node3D = dynamic_cast<const Transformer3D*>(current.get()); node3D && node3D->IsAccessory()) {
            return {};
        }
        current = current->GetParent();
    }
    return {};
}

std::shared_ptr<Transformer3D> AvatarManager::FindShapeOwner(const std::shared_ptr<MatShape>& shape) const
{
    const auto holder = shape ? std::dynamic_pointer_cast<Transformer3D>(shape->GetParent()) : nullptr;
    if (!holder || !holder->IsAccessory()) {
        return {};
    }
    for (std::shared_ptr<Transformer> current = holder; current; current = current->GetParent()) {
        if (std::dynamic_pointer_cast<AvatarRoot>(current)) {
            return holder;
        }
    }
    return {};
}

std::vector<std::uint32_t> AvatarManager::GetPelvisIDs() const
{
    std::vector<std::uint32_t> ids;
    for (const std::shared_ptr<AvatarRoot>& avatar : GetAvatars()) {
        ids.push_back(avatar->GetPelvisID());
    }
    return ids;
}

void AvatarManager::RenderOverlays(int /*renderPass*/, glShader* /*shader*/)
{
    // The avatars' measures and cut lines draw here once they exist.
}

} // namespace Tessaro
