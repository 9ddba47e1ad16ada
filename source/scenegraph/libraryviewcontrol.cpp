#include "scenegraph/library.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "utility/settingsstore.h"

#include <QSettings>

namespace Tessaro {

void Library::InitViewControl()
{
    m_pViewControlPreset = std::make_shared<AVPreset>();
    std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
    bool ok = false;
    const int index = settings->value(QStringLiteral("View Control/3D ViewControl/AVPresetComboBox"), 1).toInt(&ok);
    m_viewControlPresetIndex = ok ? index : 1;
}

AVPreset& Library::GetViewControlPreset()
{
    if (!m_pViewControlPreset) {
        m_pViewControlPreset = std::make_shared<AVPreset>();
    }
    return *m_pViewControlPreset;
}

void Library::ReloadViewControlPreset()
{
    GetViewControlPreset().Load();
}

} // namespace Tessaro
