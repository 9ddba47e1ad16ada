// The Library's scene state of the 3D nodes: render-shape and controller
// references, the avatar manager, the display unit and progress.
#include "scenegraph/library.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/controller/controller.h"
#include "scenegraph/rendershape/matshape.h"

#include <algorithm>

namespace Tessaro {

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10.0;

double MillimetresPerUnit(int unit)
{
    switch (unit) {
    case 2:
        return kMillimetresPerInch;
    case 3:
        return kMillimetresPerCentimetre;
    default:
        return 1.0;
    }
}

template <class T> void AppendLive(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<T>& entry) { return entry.expired(); }),
        list.end());
    if (item) {
        list.push_back(item);
    }
}
} // namespace

void Library::AddMatShapeReference(const std::shared_ptr<MatShape>& shape)
{
    AppendLive(m_matShapes, shape);
}

void Library::AddController(const std::shared_ptr<Controller>& controller)
{
    AppendLive(m_controllers, controller);
}

AvatarManager* Library::GetAvatarManager()
{
    if (!m_pAvatarManager) {
        m_pAvatarManager = std::make_shared<AvatarManager>();
    }
    return m_pAvatarManager.get();
}

float Library::ConvertFromMillimetres(double value) const
{
    return static_cast<float>(value / MillimetresPerUnit(m_displayUnit));
}

float Library::ConvertToMillimetres(double value) const
{
    return static_cast<float>(value * MillimetresPerUnit(m_displayUnit));
}

void Library::SetProgress(const QString& /*text*/, int /*percent*/)
{
    // The progress display belongs to the main window; headless runs show
    // nothing.
}

} // namespace Tessaro
