#include "scenegraph/library/presetservice.h"

#include "scenegraph/library.h"

#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/messagedialog.h"
#include "utility/programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Tessaro {

QString PresetService::GetMultiStitchPresetFolder()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/Tx/");
}

void PresetService::LoadMultiStitchPresets()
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

std::shared_ptr<MultiStitchProperty> PresetService::GetMultiStitchPreset(int index)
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

void PresetService::AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset)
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

void PresetService::ClearMultiStitchPresets()
{
    m_multiStitchPresetNames.clear();
    m_multiStitchPresets.clear();
}

void PresetService::LoadPuckeringPresets(const QString& folder)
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

std::shared_ptr<PuckeringProperty> PresetService::GetPuckeringPreset(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_puckeringPresets.size())) {
        return nullptr;
    }
    return m_puckeringPresets[static_cast<std::size_t>(index)];
}

void PresetService::AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset)
{
    if (preset && std::find(m_puckeringPresets.begin(), m_puckeringPresets.end(), preset) == m_puckeringPresets.end()) {
        m_puckeringPresets.push_back(preset);
    }
}

int PresetService::StyleSlot(int typeCode)
{
    if (typeCode == ToCode(ElementTypeCode::TopstitchStyle)) {
        return 0;
    }
    return typeCode == ToCode(ElementTypeCode::PuckeringStyle) ? 1 : -1;
}

std::shared_ptr<StyleLibraryHandle> PresetService::GetStyleLibrary(int typeCode) const
{
    const int slot = StyleSlot(typeCode);
    return slot < 0 ? nullptr : m_styleLibraries[slot];
}

void PresetService::SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library)
{
    const int slot = StyleSlot(typeCode);
    if (slot >= 0) {
        m_styleLibraries[slot] = std::move(library);
    }
}

std::vector<std::shared_ptr<Element>>* PresetService::GetLiveStyles(int typeCode)
{
    const int slot = StyleSlot(typeCode);
    return slot < 0 ? nullptr : &m_liveStyles[slot];
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

void Library::LoadMultiStitchPresets()
{
    m_pPresets->LoadMultiStitchPresets();
}

std::shared_ptr<MultiStitchProperty> Library::GetMultiStitchPreset(int index)
{
    return m_pPresets->GetMultiStitchPreset(index);
}

void Library::AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset)
{
    m_pPresets->AddMultiStitchPreset(preset);
}

int Library::GetMultiStitchPresetCount() const
{
    return m_pPresets->GetMultiStitchPresetCount();
}

const QStringList& Library::GetMultiStitchPresetNames() const
{
    return m_pPresets->GetMultiStitchPresetNames();
}

void Library::ClearMultiStitchPresets()
{
    m_pPresets->ClearMultiStitchPresets();
}

void Library::LoadPuckeringPresets(const QString& folder)
{
    m_pPresets->LoadPuckeringPresets(folder);
}

std::shared_ptr<PuckeringProperty> Library::GetPuckeringPreset(int index) const
{
    return m_pPresets->GetPuckeringPreset(index);
}

int Library::GetPuckeringPresetCount() const
{
    return m_pPresets->GetPuckeringPresetCount();
}

void Library::AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset)
{
    m_pPresets->AddPuckeringPreset(preset);
}

void Library::ClearPuckeringPresets()
{
    m_pPresets->ClearPuckeringPresets();
}

std::shared_ptr<StyleLibraryHandle> Library::GetStyleLibrary(int typeCode) const
{
    return m_pPresets->GetStyleLibrary(typeCode);
}

void Library::SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library)
{
    m_pPresets->SetStyleLibrary(typeCode, std::move(library));
}

std::vector<std::shared_ptr<Element>>* Library::GetLiveStyles(int typeCode)
{
    return m_pPresets->GetLiveStyles(typeCode);
}

QString Library::GetMultiStitchPresetFolder()
{
    return PresetService::GetMultiStitchPresetFolder();
}

} // namespace Tessaro
