#include "scenegraph/library/scenestateservice.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/controller/controller.h"
#include "scenegraph/rendershape/matshape.h"

#include <algorithm>

namespace Tessaro {

namespace {
template <class T> void AppendLive(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<T>& entry) { return entry.expired(); }),
        list.end());
    if (item) {
        list.push_back(item);
    }
}
} // namespace

void SceneStateService::AddMatShapeReference(const std::shared_ptr<MatShape>& shape)
{
    AppendLive(m_matShapes, shape);
}

void SceneStateService::AddController(const std::shared_ptr<Controller>& controller)
{
    AppendLive(m_controllers, controller);
}

AvatarManager* SceneStateService::GetAvatarManager()
{
    if (!m_pAvatarManager) {
        m_pAvatarManager = std::make_shared<AvatarManager>();
    }
    return m_pAvatarManager.get();
}

} // namespace Tessaro
