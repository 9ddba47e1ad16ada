#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

class QPixmap;

namespace Tessaro {

class Material;
class PatternList;
class Texture;
class TsColor;
class TsMap;

// The wrinkled band ("puckering") that a seam or a topstitch draws beside
// itself: an image used as a normal map (or a colour texture), its intensity,
// width and density, the side of the line and the stitch lines it follows.
// One class serves four owners, told apart by the element type code:
// 62 a style of the garment's puckering library, 45 a puckering record of a
// multi-stitch line, 48 the puckering of a seam allowance, 50 a fixed image.
// Held by std::shared_ptr (create it with MakeSharedObject).
class PuckeringProperty : public Element
{
public:
    // Owner kinds (element type codes).
    static constexpr std::int32_t kKindMultiStitch = ToCode(ElementTypeCode::MultiStitchPuckering);
    static constexpr std::int32_t kKindSeamAllowance = ToCode(ElementTypeCode::SeamAllowancePuckering);
    static constexpr std::int32_t kKindFixedImage = ToCode(ElementTypeCode::FixedImagePuckering);
    static constexpr std::int32_t kKindStyle = ToCode(ElementTypeCode::PuckeringStyle);

    // Texture types of the material's slots.
    static constexpr int kMainTextureType = 0;
    static constexpr int kNormalMapTextureType = 4;

    // Sizes of the source image tables (multi-stitch kind / other kinds).
    static constexpr int kMultiStitchImageCount = 11;
    static constexpr int kOtherImageCount = 7;

    // Reset, then Initialize with an empty text.
    PuckeringProperty();
    // The thumbnail is owned; a copy would share it, so only assignment copies.
    PuckeringProperty(const PuckeringProperty&) = delete;
    ~PuckeringProperty() override;

    // Copies every Element field (the id included) and every field of the
    // record; the material and texture caches become shared with the source,
    // the thumbnail is duplicated.
    PuckeringProperty& operator=(const PuckeringProperty& other);

    // Name "PuckeringProperty", every field to its default, no material, no
    // textures, no thumbnail, no metadata.
    void Reset();
    // Names the style, creates its material with the default cotton image as
    // normal map and makes it a library style (kind 62) not in use.
    void Initialize(const QString& text);
    void ResetWithName(const QString& name);

    // Copies the record's values and the material with deep-copied textures;
    // not the Element data, the kind, the thickness, the page state or the
    // thumbnail.
    void CopyFrom(const std::shared_ptr<PuckeringProperty>& other);
    bool IsEqual(const std::shared_ptr<PuckeringProperty>& other) const;

    // Source image of the preset type: the path UpdateSourcePath would store.
    // A preset type outside the kind's table gives the empty path.
    QString GetSourcePathForPresetType() const;
    void UpdateSourcePath();
    // Loads the source image as normal map; an empty source clears the
    // material's textures.
    void ReloadSourceTexture();
    // Applies the Library's puckering preset of the index, or else reloads
    // the source image of the preset type.
    void SetPresetIndex(int index);
    void ResetToFirstPreset();

    // Element slots.
    void Save(TsMap& map) override;
    using Element::Load;
    void UpdateThumbnail() override;
    // Reads a PTP preset file (SavePreset's form); true when its record file
    // was read.
    bool LoadPreset(QString filePath) override;
    virtual void OnPropertyChanged();

    // Reads the record of Save; folder (ending in "/") is where moved image
    // files are searched. The version is accepted for the callers' sake.
    void Load(const TsMap& map, const QString& folder, unsigned version);
    // Reads the older stream form; false when the stream ends early (the
    // fields read so far stay).
    bool LoadBinary(std::FILE* file, const QString& folder, unsigned version);
    // Adds the image files of the material's normal map and main texture.
    void CollectFiles(std::set<QString>& files) const;

    // PTP preset files.
    bool SavePreset(const QString& path);
    // The element library's name for LoadPreset.
    bool LoadPresetFile(const QString& path) { return LoadPreset(path); }

    std::shared_ptr<Material> GetMaterial() const { return pMaterial; }

    const QString& GetSourceFilePath() const { return qsPuckeringSourceFilePath; }
    void SetSourceFilePath(const QString& path);
    const QString& GetPresetName() const { return qsPuckeringPresetName; }
    void SetPresetName(const QString& name) { qsPuckeringPresetName = name; }
    int GetStitchNumberOfLines() const { return iStitchNumberOfLines; }
    void SetStitchNumberOfLines(int count);
    float GetStitchDistance() const { return fStitchDistance; }
    void SetStitchDistance(float distance) { fStitchDistance = distance; }
    // 0 both faces, 1 front, 2 back.
    int GetRenderType() const { return enRenderType; }
    void SetRenderType(int type) { enRenderType = type; }
    // 0 both, 1 seam side, 2 opposite side, 3 inside, 4 outside.
    int GetSideType() const { return enSideType; }
    void SetSideType(int type);
    int GetPresetType() const { return enPresetType; }
    void SetPresetType(int type);
    int GetPresetIndex() const { return iPresetIndex; }
    int GetIntensity() const { return iIntensity; }
    // Never stores 0: 0 flips to 1 after a negative value, else to -1.
    void SetIntensity(int intensity);
    int GetWidthStep() const { return iWidth; }
    void SetWidthStep(int step) { iWidth = step; }
    // Millimetres.
    float GetWidth() const { return fHeight; }
    void SetWidth(float width) { fHeight = width; }
    // In the document's display unit, for the property page.
    float GetWidthInDisplayUnit() const;
    void SetWidthInDisplayUnit(float width);
    int GetDensity() const { return iDensityNew; }
    void SetDensity(int density) { iDensityNew = density; }
    bool IsLockAspectRatio() const { return bLockAspectRatio; }
    void SetLockAspectRatio(bool lock) { bLockAspectRatio = lock; }
    float GetThickness() const { return fThickness; }
    void SetThickness(float thickness) { fThickness = thickness; }
    bool GetPageCheckState() const { return bPageCheckState; }
    void SetPageCheckState(bool state) { bPageCheckState = state; }
    // Owned by the property; null until UpdateThumbnail found a picture.
    const QPixmap* GetThumbnail() const { return pThumbnail.get(); }

    std::shared_ptr<Texture> GetMainTexture() const;
    std::shared_ptr<Texture> GetNormalMapTexture() const;
    void SetMainTexture(const std::shared_ptr<Texture>& texture);
    void SetNormalMapTexture(const std::shared_ptr<Texture>& texture);
    void SetMainTexture(Texture* texture);
    void SetNormalMapTexture(Texture* texture);

    // Forwarded to the material; the defaults without one.
    TsColor GetColor() const;
    void SetColor(const TsColor& color);
    int GetOpacity() const;
    void SetOpacity(int opacity);
    bool IsDesaturated() const;
    void SetDesaturated(bool desaturated);
    int GetShadowIntensity() const;
    void SetShadowIntensity(int intensity);
    int GetShadowBrightness() const;
    void SetShadowBrightness(int brightness);

    const QVariantMap& GetApiMetaData() const { return mapApiMetaData; }
    void SetApiMetaData(const QVariantMap& metaData) { mapApiMetaData = metaData; }
    // Replaces the metadata when the UTF-8 JSON parses to a different map;
    // returns whether it parsed.
    bool SetApiMetaDataFromJson(const QByteArray& json);

    // Position among the Library's attached puckering styles; -1 when the
    // style is not in the library.
    int GetListPosition();
    // Reports a kind that is none of 62, 45 and 48.
    void CheckKind() const;

    static QStringList GetMapKindNames();
    static QStringList GetFaceNames();
    // Kind 45 only: three names, five for more than one stitch line.
    QStringList GetSideTypeNames() const;
    // The preset names of the Library's puckering presets, in list order.
    static QStringList GetPresetNames();

    using List = std::vector<std::shared_ptr<PuckeringProperty>>;
    static void CollectFilesOfAll(const List& styles, std::set<QString>& files);
    static void CollectAttached(const List& styles, List& attached);
    // Recompute bInUse of the given styles from the given patterns, or from
    // the patterns and seam groups of the current selection.
    static void RecomputeUsageForPatterns(const List& styles, const PatternList& patterns);
    static void RecomputeUsageForSelection(const List& styles);

private:
    void RefreshTextureCaches();

    QString qsPuckeringSourceFilePath;
    std::int32_t iStitchNumberOfLines = 0;
    float fStitchDistance = 0.0f;
    QString qsPuckeringPresetName;
    std::int32_t enRenderType = 0;
    std::int32_t enSideType = 0;
    std::int32_t enPresetType = 0;
    std::int32_t iPresetIndex = 0;
    std::int32_t iIntensity = 10;
    std::int32_t iWidth = 5;
    float fHeight = 5.0f;
    std::int32_t iDensityNew = 50;
    bool bLockAspectRatio = false;
    std::shared_ptr<Material> pMaterial;
    std::shared_ptr<Texture> pNormalMapTexture;
    std::shared_ptr<Texture> pMainTexture;
    float fThickness = 0.0f;
    bool bPageCheckState = true;
    std::unique_ptr<QPixmap> pThumbnail;
    QVariantMap mapApiMetaData;
};

} // namespace Tessaro
