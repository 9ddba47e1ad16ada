#include "scenegraph/library/scenestateservice.h"

#include "scenegraph/library.h"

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

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

void Library::AddMatShapeReference(const std::shared_ptr<MatShape>& shape)
{
    m_pSceneState->AddMatShapeReference(shape);
}

const std::vector<std::weak_ptr<MatShape>>& Library::GetMatShapeReferences() const
{
    return m_pSceneState->GetMatShapeReferences();
}

void Library::AddController(const std::shared_ptr<Controller>& controller)
{
    m_pSceneState->AddController(controller);
}

const std::vector<std::weak_ptr<Controller>>& Library::GetControllers() const
{
    return m_pSceneState->GetControllers();
}

AvatarManager* Library::GetAvatarManager()
{
    return m_pSceneState->GetAvatarManager();
}

void Library::SetAvatarManager(std::shared_ptr<AvatarManager> manager)
{
    m_pSceneState->SetAvatarManager(std::move(manager));
}

} // namespace Tessaro
