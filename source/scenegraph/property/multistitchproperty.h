#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class PuckeringProperty;
class SewingStyleStitchProperty;
class TsMap;

// A topstitch of up to five parallel stitch lines: per slot a stitch and a
// puckering record, plus the offset of the first line from the seam. The
// distances between enabled lines and that additional offset are the stored
// truth; the stitch offsets follow from them (ApplyOffsets). Also the record
// of the ".MSTP" preset files. Create it with MakeSharedObject.
class MultiStitchProperty : public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::MultiStitch);
    static constexpr int kSlotCount = 5;
    // Element type code of the puckering records of the slots.
    static constexpr std::int32_t kPuckeringType = ToCode(ElementTypeCode::MultiStitchPuckering);
    // Container type index of ".MSTP" presets.
    static constexpr int kPresetContainerType = 19;
    // Legacy preset streams are refused from this version on.
    static constexpr std::uint32_t kFirstUnsupportedVersion = 1001;

    // Preview sides.
    enum PreviewSide
    {
        PreviewAll = 0,
        PreviewFront = 1,
        PreviewBack = 2,
    };

    using StitchList = std::vector<std::shared_ptr<SewingStyleStitchProperty>>;
    using PuckeringList = std::vector<std::shared_ptr<PuckeringProperty>>;

    MultiStitchProperty();
    ~MultiStitchProperty() override;

    // Set-up and copying.
    void Reset();
    void Clear();
    void CreateDefaults(const QString& name);
    void CopyFrom(const std::shared_ptr<MultiStitchProperty>& other);
    void ResetAndCopyFrom(const std::shared_ptr<MultiStitchProperty>& other);
    bool Equals(const std::shared_ptr<MultiStitchProperty>& other) const;
    std::shared_ptr<MultiStitchProperty> GetSharedPointer();

    // Persistence.
    using Element::Load;
    using Element::Save;
    void Save(TsMap& map, int version);
    void Load(const TsMap& map, const QString& folder, int version);
    // The legacy record; false when the stream ends early or holds a count
    // that cannot fit it (what was read so far stays).
    bool LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version);
    bool LoadPreset(QString filePath) override;
    bool SavePreset(const QString& path);
    void CollectFiles(std::set<QString>& files, bool copy) const;
    // The empty stitch image every preset carries.
    static QString GetEmptyStitchImagePath();

    // Lines.
    int GetStitchCount() const { return static_cast<int>(m_stitches.size()); }
    const StitchList& GetStitches() const { return m_stitches; }
    const PuckeringList& GetPuckerings() const { return m_puckerings; }
    std::shared_ptr<SewingStyleStitchProperty> GetStitch(int slot) const;
    std::shared_ptr<PuckeringProperty> GetPuckering(int slot) const;
    int CountEnabledStitches() const;
    int GetActiveStitchCount() const { return m_activeCount; }
    void SetActiveStitchCount(int count);
    float GetAdditionalOffset() const { return m_additionalOffset; }
    void SetAdditionalOffset(float offset) { m_additionalOffset = offset; }
    int GetOffsetIndex() const { return m_offsetIndex; }
    void SetOffsetIndex(int index) { m_offsetIndex = index; }
    void ApplyOffsets();
    void ApplyOffsets(float additionalOffset);
    bool IsShownOnFront(int slot) const;
    bool IsShownOnBack(int slot) const;
    void ResetToLibraryDefault();
    void SelectPreset(int index);
    void UpdatePuckering();
    void ResetStitchMaterials();

    const QString& GetPresetName() const { return m_presetName; }
    void SetPresetName(const QString& name);
    int GetPresetIndex() const { return m_presetIndex; }
    void SetPresetIndex(int index) { m_presetIndex = index; }

    // Preview (multistitchpreview.cpp): draws the enabled lines of a side
    // into the preview picture.
    void RenderPreview(int width, int height, int side);
    const QImage& GetPreview() const { return m_preview; }
    void UpdateThumbnail() override;

    // Conversions of older records whose stitches hold absolute offsets.
    void EnabledFirst();
    void SortEnabledByOffset();
    void ComputeDistances();

private:
    void AppendDefaultPuckering(const std::shared_ptr<SewingStyleStitchProperty>& stitch);
    // Slot 0's offset, when not 0, becomes the additional offset.
    void TakeFirstOffset();

    QString m_presetName;
    int m_presetIndex = 0;
    StitchList m_stitches;
    PuckeringList m_puckerings;
    QImage m_preview;
    int m_activeCount = 1;
    float m_additionalOffset = 0.0f;
    int m_offsetIndex = 0;
};

} // namespace Tessaro
