#include "scenegraph/library/viewcontrolservice.h"

#include "scenegraph/library.h"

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

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

AVPreset& Library::GetViewControlPreset()
{
    return m_pViewControl->GetViewControlPreset();
}

void Library::ReloadViewControlPreset()
{
    m_pViewControl->ReloadViewControlPreset();
}

int Library::GetViewControlPresetIndex() const
{
    return m_pViewControl->GetViewControlPresetIndex();
}

void Library::SetViewControlPresetIndex(int index)
{
    m_pViewControl->SetViewControlPresetIndex(index);
}

int Library::GetInputModifiers() const
{
    return m_pViewControl->GetInputModifiers();
}

void Library::SetInputModifiers(int modifiers)
{
    m_pViewControl->SetInputModifiers(modifiers);
}

int Library::GetInputButtons() const
{
    return m_pViewControl->GetInputButtons();
}

void Library::SetInputButtons(int buttons)
{
    m_pViewControl->SetInputButtons(buttons);
}

} // namespace Tessaro
