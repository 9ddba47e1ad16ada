#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace Tessaro {

class Element;
class MultiStitchProperty;
class PuckeringProperty;
class StyleLibraryHandle;

// Presets and style libraries of the document: the multi-stitch and
// puckering presets, and the style libraries with their live styles.
class PresetService
{
public:
    // Multi-stitch presets: "None" first, then the "*.MSTP" files of the
    // multi-stitch preset folder, each read on first use.
    void LoadMultiStitchPresets();
    // The preset of the index, read on first use; empty for an index below 0
    // or beyond the list.
    std::shared_ptr<MultiStitchProperty> GetMultiStitchPreset(int index);
    // Appends unless the same object is already present.
    void AddMultiStitchPreset(const std::shared_ptr<MultiStitchProperty>& preset);
    int GetMultiStitchPresetCount() const { return static_cast<int>(m_multiStitchPresets.size()); }
    const QStringList& GetMultiStitchPresetNames() const { return m_multiStitchPresetNames; }
    void ClearMultiStitchPresets();
    // Application folder + "Preset/Sewing/Multi_Stitch/Tx/".
    static QString GetMultiStitchPresetFolder();

    // Puckering presets: the styles read from the "*.PTP" files of a folder.
    // Replaces the list; when no file loads, one default style is added and
    // "No Puckering Preset files (PTP)." is shown.
    void LoadPuckeringPresets(const QString& folder);
    // The preset of the index; empty for an index below 0 or beyond the list.
    std::shared_ptr<PuckeringProperty> GetPuckeringPreset(int index) const;
    int GetPuckeringPresetCount() const { return static_cast<int>(m_puckeringPresets.size()); }
    void AddPuckeringPreset(const std::shared_ptr<PuckeringProperty>& preset);
    void ClearPuckeringPresets() { m_puckeringPresets.clear(); }

    // Style libraries by element type code (topstitch styles, puckering
    // styles), and the list of live styles of each kind that undo records
    // read and restore. Other codes have neither (null).
    std::shared_ptr<StyleLibraryHandle> GetStyleLibrary(int typeCode) const;
    void SetStyleLibrary(int typeCode, std::shared_ptr<StyleLibraryHandle> library);
    std::vector<std::shared_ptr<Element>>* GetLiveStyles(int typeCode);

private:
    static int StyleSlot(int typeCode);

    QStringList m_multiStitchPresetNames;
    std::vector<std::shared_ptr<MultiStitchProperty>> m_multiStitchPresets;
    std::vector<std::shared_ptr<PuckeringProperty>> m_puckeringPresets;
    std::array<std::shared_ptr<StyleLibraryHandle>, 2> m_styleLibraries;
    std::array<std::vector<std::shared_ptr<Element>>, 2> m_liveStyles;
};

} // namespace Tessaro
