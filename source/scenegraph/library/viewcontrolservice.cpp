#include "scenegraph/library/viewcontrolservice.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "utility/settingsstore.h"

#include <QSettings>

namespace Tessaro {

ViewControlService::ViewControlService()
    : m_pViewControlPreset(std::make_unique<AVPreset>())
{
    std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
    bool ok = false;
    const int index = settings->value(QStringLiteral("View Control/3D ViewControl/AVPresetComboBox"), 1).toInt(&ok);
    m_viewControlPresetIndex = ok ? index : 1;
}

ViewControlService::~ViewControlService() = default;

AVPreset& ViewControlService::GetViewControlPreset()
{
    if (!m_pViewControlPreset) {
        m_pViewControlPreset = std::make_unique<AVPreset>();
    }
    return *m_pViewControlPreset;
}

void ViewControlService::ReloadViewControlPreset()
{
    GetViewControlPreset().Load();
}

} // namespace Tessaro
