#pragma once

#include "scenegraph/material/material2dlist.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"

#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>

namespace Tessaro {

class Material;
class Shape;
class StitchNormalMapProperty;
class TsMap;

// One line of stitching as the user edits it: its place beside the line it
// decorates, the look of one stitch, the thread, its material per colourway
// (the Material2DList base, slot 0 of each face set being the thread
// material), the side it is drawn on and an optional relief. Lengths are
// millimetres; the operations named "display" convert through the Library's
// display unit. Held by std::shared_ptr.
class StitchProperty : public Material2DList, public inheritable_enable_shared_from_this<StitchProperty>
{
public:
    static constexpr int kStitchDataWords = 18;
    // Stored in word 8 for "0 lines".
    static constexpr std::int32_t kNoLines = 10000;
    // 0 and 1/32 ... 1 inch, in millimetres.
    static constexpr std::array<float, 12> kDistanceTable = {0.0f,   0.79375f, 1.5875f, 3.175f,  4.7625f, 6.35f,
                                                             7.9375f, 9.525f,  12.7f,   15.875f, 19.05f,  25.4f};

    StitchProperty();
    ~StitchProperty() override;

    // The thread material of the current colourway; empty without one.
    virtual std::shared_ptr<Material> GetMaterial() const;
    // The thread material of colourway k; empty out of range.
    std::shared_ptr<Material> GetMaterialOfColorway(std::size_t colorway) const;

    // Own shared pointer; empty (logged) while no shared pointer owns it.
    std::shared_ptr<StitchProperty> GetSharedPointer();

    // Copying and comparing.
    // Nothing when other is this object or null; keepMaterials leaves the
    // per-colourway materials alone.
    void Assign(const std::shared_ptr<StitchProperty>& other, bool keepMaterials);
    void AssignCopy(const std::shared_ptr<StitchProperty>& other) { Assign(other, false); }
    // The per-colourway materials (deep, textures deep-copied).
    void CopyMaterials(const StitchProperty& other);
    // Kind, names, block words 0, 8, 9, render side, puckering flag, texture
    // path, stitch distance, enabled, custom-object flag and the normal map.
    void CopyAppearance(const StitchProperty& other);
    // Offset, thickness, lengths, thread thicknesses and unit, block words
    // 1 to 7 and 10, distance-from-stitch value and index.
    void CopyGeometryValues(const StitchProperty& other);
    void CopyStitchObjects(const StitchProperty& other);
    // Materials, the look values and the stitch data that the editors see;
    // "Basic" and "Default" count as the same preset name.
    bool IsEqual(const std::shared_ptr<StitchProperty>& other) const;

    // Materials.
    // One fresh face set; the stitch-object colourways become empty.
    void ResetMaterials();
    // Colourway 0's thread material copied into every other colourway but
    // the current one.
    void PropagateMaterialToColorways();

    // Persistence.
    void Save(TsMap& map, bool saveFlag) const;
    // folder is where the document's texture files were unpacked (ending in
    // "/"); normalMapVersion is handed to the normal map's load.
    void Load(const TsMap& map, const QString& folder, int normalMapVersion);
    // The older binary record of file version `version`; false when the
    // stream ends early or holds an impossible length (the fields read so
    // far stay).
    bool LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version);
    // The thread material's main texture file; with the flag also the
    // stitch-object colourway files; the texture variants; the normal map's
    // files.
    void CollectTextureFiles(std::set<QString>& files, bool withColorways) const;
    void CollectTextureVariants(std::set<QString>& files) const;

    // Geometry (display units unless "Raw").
    void SetOffset(float value);
    float GetOffset() const;
    // max(0, offset) in the display unit.
    float GetOffsetClamped() const;
    float GetOffsetRaw() const { return fOffset; }
    void SetOffsetRaw(float value) { fOffset = value; }
    void SetOffsetIndex(int index);
    int GetOffsetIndex() const { return m_stitchData[1]; }
    void SetThickness(float value);
    float GetThickness() const;
    float GetThicknessRaw() const { return fThickness; }
    void SetThicknessRaw(float value) { fThickness = value; }
    void SetStitchLength(float value);
    void SetStitchLengthRaw(float value);
    float GetStitchLength() const { return fStitchLength; }
    void SetStitchSpace(float value);
    void SetStitchSpaceRaw(float value);
    float GetStitchSpace() const;
    float GetStitchSpaceRaw() const { return fStitchSpace; }
    float GetPeriod() const { return fPeriod; }
    // -1 nothing; 0 stores "0 lines"; others themselves.
    void SetNumberOfLines(int count);
    // "0 lines" gives 0; values below 2 give 1.
    int GetNumberOfLines() const;
    void SetStitchDistance(float value);
    float GetStitchDistance() const;
    float GetStitchDistanceRaw() const { return fStitchDistance; }
    void SetStitchDistanceRaw(float value) { fStitchDistance = value; }
    void SetStitchDistanceIndex(int index);
    // Word 9 - 1, 0 when word 9 is 0.
    int GetStitchDistanceIndex() const;
    // Distance from the previous line of a multi-stitch.
    void SetStitchDistanceTab(float value);
    float GetStitchDistanceTab() const;
    void SetStitchDistanceTabRaw(float value) { fStitchDistanceTab = value; }
    float GetStitchDistanceTabRaw() const { return fStitchDistanceTab; }
    // 0 stores index 0 and keeps the value; else index + 1 and the value of
    // the distance table at index - 1 (0 outside the table).
    void SetStitchDistanceTabIndex(int index);
    int GetStitchDistanceTabIndex() const;
    int GetStitchDistanceTabIndexRaw() const { return iStitchDistanceTabIndex; }
    void SetRenderSide(int side) { enRenderType = side; }
    int GetRenderSide() const { return enRenderType; }
    void SetSPIIndex(int index) { m_stitchData[6] = index; }
    int GetSPIIndex() const { return m_stitchData[6]; }
    void SetPickIntervalIndex(int index) { m_stitchData[7] = index; }
    int GetPickIntervalIndex() const { return m_stitchData[7]; }
    void SetSelectionWord(int word, int value);
    std::int32_t GetStitchDataWord(int word) const;
    const std::array<std::int32_t, kStitchDataWords>& GetStitchData() const { return m_stitchData; }

    // Thread.
    // Also the band thickness unless the kind is "Zigzag", "Overlock" or
    // "ButtonHole"; millimetres from the display unit.
    void SetThreadThickness(float value);
    float GetThreadThicknessRaw() const { return fThreadThickness; }
    float GetThinThreadThickness() const { return fThinThreadThickness; }
    float GetThickThreadThickness() const { return fThickThreadThickness; }
    // Accepted for 0 to 6 only.
    void SetThreadThicknessUnit(int unit);
    int GetThreadThicknessUnit() const { return eThreadThicknessUnit; }
    // The unit from the preference "Etc/DefaultThreadThickness".
    void SetDefaultThreadThicknessUnit();

    // Names, flags and paths.
    const QString& GetStitchTypeName() const { return qsStitchTypeName; }
    void SetStitchTypeName(const QString& name) { qsStitchTypeName = name; }
    const QString& GetSTPName() const { return qsSTPName; }
    void SetSTPName(const QString& name) { qsSTPName = name; }
    const QString& GetTexturePath() const { return qsTexturePath; }
    void SetTexturePath(const QString& path) { qsTexturePath = path; }
    bool IsEnabled() const { return bEnableFlag; }
    void SetEnabled(bool enabled) { bEnableFlag = enabled; }
    bool IsCurved() const { return bCurved; }
    void SetCurved(bool curved) { bCurved = curved; }
    bool IsPuckeringShown() const { return bPuckeringShow; }
    void SetPuckeringShown(bool shown) { bPuckeringShow = shown; }
    bool IsCustomObject() const { return bCustomObject; }
    void SetCustomObject(bool custom) { bCustomObject = custom; }
    QString GetStitchObjectSource() const { return qsStitchObjectSource; }

    // Stitch objects.
    std::shared_ptr<Shape> GetStitchObject() const { return pStitchObject; }
    std::shared_ptr<Shape> GetThickStitchObject() const { return pThickStitchObject; }
    std::shared_ptr<Shape> GetThinStitchObject() const { return pThinStitchObject; }

    // Normal map.
    void EnsureNormalMapProperty();
    void SetNormalMapEnabled(bool on);
    // Drops the current map; attaches map itself or, with copy, a new map
    // holding a copy of its content.
    void SetNormalMapProperty(const std::shared_ptr<StitchNormalMapProperty>& map, bool copy);
    std::shared_ptr<StitchNormalMapProperty> GetNormalMapProperty() const { return pNormalMapProperty; }
    bool HasNormalMapProperty() const { return pNormalMapProperty != nullptr; }

    // The base name of a stitch texture file without its thickness tag.
    static QString GetStitchTextureBaseName(const QString& path);

protected:
    void AttachNormalMap(std::shared_ptr<StitchNormalMapProperty> map);
    // The texture path from the thread material's texture after a load.
    void DeriveTexturePath(const QString& folder, bool plainBaseName);
    void UpdatePeriod();

    std::array<std::int32_t, kStitchDataWords> m_stitchData{};
    QString qsTexturePath;
    QString qsSTPName;
    QString qsStitchTypeName;
    float fOffset = 5.0f;
    float fThickness = 0.25f;
    float fPeriod = 3.0f;
    float fStitchLength = 3.0f;
    float fStitchSpace = 0.0f;
    float fThreadThickness = 0.25f;
    float fStitchDistance = 6.35f;
    float fThinThreadThickness = 0.1f;
    float fThickThreadThickness = 1.0f;
    float fStitchDistanceTab = 1.5875f;
    std::int32_t iStitchDistanceTabIndex = 2;
    bool bCurved = false;
    std::int32_t eThreadThicknessUnit = 0;
    QString qsStitchObjectSource;
    QString qsThickStitchObjectSource;
    QString qsThinStitchObjectSource;
    std::int32_t enRenderType = 1;
    bool bPuckeringShow = false;
    bool bEnableFlag = false;
    bool bCustomObject = false;
    std::shared_ptr<Shape> pStitchObject;
    std::shared_ptr<Shape> pThickStitchObject;
    std::shared_ptr<Shape> pThinStitchObject;
    std::shared_ptr<Shape> pLoadedStitchObject;
    std::shared_ptr<Shape> pLoadedThickStitchObject;
    std::shared_ptr<Shape> pLoadedThinStitchObject;
    std::shared_ptr<Shape> pDefaultStitchObject;
    std::shared_ptr<StitchNormalMapProperty> pNormalMapProperty;
};

} // namespace Tessaro
