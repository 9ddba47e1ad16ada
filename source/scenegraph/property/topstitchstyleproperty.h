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
#include <utility>
#include <vector>

class QPixmap;

namespace Tessaro {

class Material;
class MultiStitchProperty;
class PatternList;
class SewingStyleStitchProperty;
class TsMap;

// One named topstitch style: the look of the decorative stitching along a
// seam line or an outline. A thin owner of one multi-stitch record (up to
// five parallel stitch lines) that adds the render kind, the trim and
// tech-pack flags, plug-in metadata, an identity (uuid in qsExtraText1,
// platform id in qsExtraText2) and cached pictures. Lines that wear the
// style hold shared pointers to it. Element type code 42.
class TopStitchStyleProperty : public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::TopstitchStyle);
    // Container type index of ".sst" (and ".sew") preset files.
    static constexpr int kPresetContainerType = 24;

    explicit TopStitchStyleProperty(const QString& name = QString());
    TopStitchStyleProperty(const TopStitchStyleProperty&) = delete;
    TopStitchStyleProperty& operator=(const TopStitchStyleProperty&) = delete;
    ~TopStitchStyleProperty() override;

    // Names the style and gives it a fresh multi-stitch (the library's set-up
    // of a new entry); Initialize is the element library's name for it.
    void InitializeWithName(const QString& name);
    void Initialize(const QString& name) { InitializeWithName(name); }
    // Copies the other style's name, item number, flags, multi-stitch content,
    // icon and metadata; never the uuid, platform id, save index or previews.
    // With the style itself only the flags and the metadata are "copied".
    void CopyFrom(const std::shared_ptr<TopStitchStyleProperty>& other);
    // Creates a multi-stitch when there is none and copies the given one in.
    void SetMultiStitch(const std::shared_ptr<MultiStitchProperty>& multiStitch);
    // False when both multi-stitches are equal; else whether the names match.
    bool HasNameConflict(const std::shared_ptr<TopStitchStyleProperty>& other) const;
    // The element library's match test.
    bool IsEqual(const std::shared_ptr<TopStitchStyleProperty>& other) const { return HasNameConflict(other); }

    // Element slots.
    void Rename(QString name) override;
    void UpdateThumbnail() override;
    bool LoadPreset(QString filePath) override;
    void Save(TsMap& map) override;
    using Element::Load;

    void Save(TsMap& map, unsigned version);
    // folder (ending in "/") is where the stitches' files were unpacked.
    void Load(const TsMap& map, const QString& folder, unsigned version);
    // The legacy stream record; false when the stream ends early or holds an
    // impossible count (the fields read so far stay).
    bool LoadBinary(std::FILE* file, const QString& folder, unsigned version);
    // Program defaults of the content; the name stays.
    void Reset();

    // Preset files (".sst"; ".sew" files are read by LoadPreset too).
    bool SavePreset(const QString& path);
    bool LoadPresetFile(const QString& path) { return LoadPreset(path); }
    // Copies every existing file the stitches refer to into folder, under its
    // own file name; a file already there stays.
    void CopyFilesTo(const QString& folder) const;

    // Usage of a caller's list of styles, restricted to given patterns or to
    // the selected patterns.
    static void RecomputeUsageForPatterns(const std::vector<std::shared_ptr<TopStitchStyleProperty>>& styles,
                                          const PatternList& patterns);
    static void RecomputeUsageForSelection(const std::vector<std::shared_ptr<TopStitchStyleProperty>>& styles);

    // Content (forwarded to the multi-stitch; neutral without one).
    std::shared_ptr<MultiStitchProperty> GetMultiStitch() const { return m_multiStitch; }
    std::shared_ptr<SewingStyleStitchProperty> GetFirstActiveStitch() const;
    int CountActiveStitches() const;
    int GetActiveStitchIndex() const;
    void SetActiveStitchIndex(int index);
    // (offset, thickness) of the thickest active stitch; (0, 0) when none is
    // thicker than 0.
    std::pair<float, float> GetThickestStitch() const;
    std::shared_ptr<Material> GetStitchMaterial(int slot) const;
    std::shared_ptr<Material> GetStitchMaterial(int slot, int colourway) const;
    // The additional offset in the display unit / in millimetres.
    float GetAdditionalOffset() const;
    void SetAdditionalOffset(float value);
    float GetAdditionalOffsetMm() const;
    // Offset presets: 0 custom, 1 to 12 the inch fractions of
    // GetOffsetPresetLabels; other indices store 0 mm.
    void SetOffsetIndex(int index);
    static QStringList GetOffsetPresetLabels();
    // Picks a multi-stitch preset of the Library for choice-list entry i.
    void SelectPresetIndex(int index);
    void ApplyOffsets();
    void UpdatePuckering();
    void ApplyDefaultThreadUnit();
    bool IsStitchImageNone() const;
    bool HasEdgeStitchWithoutOffset() const;
    void CollectFiles(std::set<QString>& files) const;

    // Flags and small accessors.
    bool IsStitchObj() const { return bIsStitchObj; }
    // 0 stitch object, any other index texture.
    void SetStitchRenderKind(int index) { bIsStitchObj = index == 0; }
    bool IsUseSameSpecification() const { return bUseSameSpecification; }
    void SetUseSameSpecification(bool value) { bUseSameSpecification = value; }
    bool IsUseSameMaterial() const { return bUseSameMaterial; }
    void SetUseSameMaterial(bool value) { bUseSameMaterial = value; }
    // 0 clears the trim flag, 1 sets it, other values change nothing.
    void SetTrimItem(int index);
    static QStringList GetItemKindNames();
    int GetSaveIndex() const { return m_saveIndex; }
    void SetSaveIndex(int index) { m_saveIndex = index; }
    const QPixmap* GetIcon() const { return m_icon.get(); }
    const QPixmap* GetThumbnail() const { return m_thumbnail.get(); }
    const QVariantMap& GetApiMetaData() const { return m_apiMetaData; }
    // Replaces the metadata with the parsed object when the bytes parse.
    bool SetApiMetaDataFromJson(const QByteArray& json);
    // Position among the attached styles of the Library's style library.
    int GetListPosition();
    // Base image with the multi-stitch preview painted at its corner; with
    // regenerate the preview is rendered first.
    void UpdateIcon(bool regenerate);

private:
    void SetNamingTexts(const QString& name);
    void EnsureUuid();

    QVariantMap m_apiMetaData;
    std::shared_ptr<MultiStitchProperty> m_multiStitch;
    std::unique_ptr<QPixmap> m_icon;
    std::unique_ptr<QPixmap> m_thumbnail;
    std::unique_ptr<QPixmap> m_frontPreview;
    std::unique_ptr<QPixmap> m_backPreview;
    bool bIsStitchObj = true;
    bool bUseSameSpecification = false;
    bool bUseSameMaterial = false;
    int m_saveIndex = 0;
};

} // namespace Tessaro
