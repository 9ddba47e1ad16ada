#include "scenegraph/library/arrangementservice.h"

#include "scenegraph/cloth/arrangement/arrangement.h"
#include "scenegraph/library.h"

namespace Tessaro {

std::shared_ptr<Pan> ArrangementService::FindPanByName(const QString& name) const
{
    for (const std::shared_ptr<Pan>& pan : m_pans) {
        if (pan && pan->GetQStringName().compare(name, Qt::CaseInsensitive) == 0) {
            return pan;
        }
    }
    return nullptr;
}

std::shared_ptr<Arrangement> ArrangementService::FindArrangementByName(const QString& name) const
{
    for (const std::shared_ptr<Arrangement>& point : m_points) {
        if (point && point->GetQStringName().compare(name, Qt::CaseInsensitive) == 0) {
            return point;
        }
    }
    return nullptr;
}

ArrangementList ArrangementService::CollectArrangementsOnPan(const QString& name) const
{
    ArrangementList points;
    for (const std::shared_ptr<Arrangement>& point : m_points) {
        if (point && point->GetPanName().compare(name, Qt::CaseInsensitive) == 0) {
            points.push_back(point);
        }
    }
    return points;
}

} // namespace Tessaro

namespace Tessaro {

ArrangementService& Library::GetArrangementService()
{
    if (!m_pArrangementService) {
        m_pArrangementService = std::make_shared<ArrangementService>();
    }
    return *m_pArrangementService;
}

std::int32_t Library::GetDefaultArrangementType()
{
    return GetArrangementService().GetDefaultArrangementType();
}

} // namespace Tessaro
