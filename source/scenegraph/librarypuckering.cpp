#include "scenegraph/library.h"

#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/messagedialog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Tessaro {

void Library::LoadPuckeringPresets(const QString& folder)
{
    m_puckeringPresets.clear();
    const QDir directory(folder);
    const QFileInfoList files =
        directory.entryInfoList(QStringList{QStringLiteral("*.PTP")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        std::shared_ptr<PuckeringProperty> preset = MakeSharedObject<PuckeringProperty>();
        if (preset->LoadPreset(file.absoluteFilePath())) {
            m_puckeringPresets.push_back(std::move(preset));
        }
    }
    if (m_puckeringPresets.empty()) {
        ShowMessageDialog(QStringLiteral("No Puckering Preset files (PTP)."));
        m_puckeringPresets.push_back(MakeSharedObject<PuckeringProperty>());
    }
}

std::shared_ptr<PuckeringProperty> Library::GetPuckeringPreset(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_puckeringPresets.size())) {
        return nullptr;
    }
    return m_puckeringPresets[static_cast<std::size_t>(index)];
}

void Library::AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset)
{
    if (preset && std::find(m_puckeringPresets.begin(), m_puckeringPresets.end(), preset) == m_puckeringPresets.end()) {
        m_puckeringPresets.push_back(preset);
    }
}

} // namespace Tessaro
