// The Library's multi-stitch presets.

#include "scenegraph/library.h"

#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/programfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace Tessaro {

QString Library::GetMultiStitchPresetFolder()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/Tx/");
}

void Library::LoadMultiStitchPresets()
{
    std::shared_ptr<MultiStitchProperty> none = MakeSharedObject<MultiStitchProperty>();
    none->ResetStitchMaterials();
    none->SetName(QCoreApplication::translate("Library", "None"));
    m_multiStitchPresetNames.append(QStringLiteral("None"));
    m_multiStitchPresets.push_back(none);

    const QDir folder(GetMultiStitchPresetFolder());
    if (!folder.exists()) {
        return;
    }
    const QStringList names = folder.entryList({QStringLiteral("*.MSTP")}, QDir::Files);
    for (const QString& name : names) {
        m_multiStitchPresetNames.append(name);
        m_multiStitchPresets.push_back(nullptr);
    }
}

std::shared_ptr<MultiStitchProperty> Library::GetMultiStitchPreset(int index)
{
    if (index < 0 || index >= static_cast<int>(m_multiStitchPresets.size())) {
        return nullptr;
    }
    std::shared_ptr<MultiStitchProperty>& entry = m_multiStitchPresets[index];
    if (!entry) {
        entry = MakeSharedObject<MultiStitchProperty>();
        // A preset that fails to load still fills its entry.
        if (index < m_multiStitchPresetNames.size()) {
            entry->LoadPreset(QDir(GetMultiStitchPresetFolder()).filePath(m_multiStitchPresetNames[index]));
        }
    }
    return entry;
}

void Library::AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset)
{
    if (!preset) {
        return;
    }
    for (const auto& entry : m_multiStitchPresets) {
        if (entry == preset) {
            return;
        }
    }
    m_multiStitchPresetNames.append(preset->GetPresetName());
    m_multiStitchPresets.push_back(preset);
}

void Library::ClearMultiStitchPresets()
{
    m_multiStitchPresetNames.clear();
    m_multiStitchPresets.clear();
}

} // namespace Tessaro
