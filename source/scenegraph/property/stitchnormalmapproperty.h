#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>

namespace Tessaro {

class Material;
class StitchProperty;
class Texture;
class TsMap;

// The relief (normal map) a stitch draws on the cloth around its thread: a
// material whose type-4 texture is the relief image, an intensity and a
// height in millimetres. It belongs to one stitch, whose values it forwards
// to the thick-region renderer. Always held by std::shared_ptr.
class StitchNormalMapProperty : public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::StitchNormalMap);

    // Program folder + "Preset/Sewing/Stitch_NormalMap/Default_normal.jpg"
    // as the relief image.
    StitchNormalMapProperty();
    explicit StitchNormalMapProperty(std::weak_ptr<StitchProperty> owner);
    // relativePath is taken under the program folder.
    StitchNormalMapProperty(std::weak_ptr<StitchProperty> owner, const QString& relativePath);
    explicit StitchNormalMapProperty(const std::shared_ptr<StitchNormalMapProperty>& other);
    ~StitchNormalMapProperty() override;

    static QString GetDefaultNormalMapPath();

    void Reset();
    // A new material with the image of path as its relief (a texture the
    // Library already knows is shared); an empty path only clears the cache.
    void SetNormalMapFile(const QString& path);

    // Null resets the record. Otherwise copies owner, intensity, height and
    // the material with deep-copied textures.
    void CopyFrom(const std::shared_ptr<StitchNormalMapProperty>& other);
    bool IsEqual(const std::shared_ptr<StitchNormalMapProperty>& other) const;

    void Save(TsMap& map) override;
    // A material image kept as the main texture is moved to the relief slot.
    void Load(const TsMap& map, const QString& folder);
    void Load(const TsMap& map) override { Load(map, QString()); }
    // The record inside older stitch streams (version 268 on; earlier
    // versions hold none). False when the stream is cut short or damaged.
    bool LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version);
    void CollectFiles(std::set<QString>& files) const;

    void ClearNormalMap();
    std::shared_ptr<Material> GetMaterial() const { return pMaterial; }
    std::shared_ptr<Texture> GetNormalMapTexture() const;
    void SetNormalMapTexture(const std::shared_ptr<Texture>& texture);
    void SetNormalMapTexture(Texture* texture);

    std::int32_t GetIntensity() const { return iIntensity; }
    void SetIntensity(std::int32_t intensity) { iIntensity = intensity; }
    float GetHeight() const { return fHeight; }
    void SetHeight(float height) { fHeight = height; }
    float GetHeightInDisplayUnit() const;
    void SetHeightInDisplayUnit(float height);
    bool GetPageCheckState() const { return bPageCheckState; }
    void SetPageCheckState(bool state) { bPageCheckState = state; }

    void SetOwner(std::weak_ptr<StitchProperty> owner) { pOwner = std::move(owner); }
    std::shared_ptr<StitchProperty> GetOwner() const { return pOwner.lock(); }
    std::shared_ptr<StitchNormalMapProperty> GetSharedPointer();

    // Values of the owning stitch. An owner that no longer exists is
    // reported as an internal error and gives 0.
    float GetOwnerStitchDistance() const;
    float GetOwnerOffset() const;
    float GetOwnerOffsetInDisplayUnit() const;
    int GetOwnerRenderType() const;
    int GetOwnerLineCount() const;
    float GetOwnerDistanceStep() const;
    float GetOwnerBandValue() const;
    int GetOwnerBandValueInt() const;

    virtual void OnPropertyChanged();

private:
    std::shared_ptr<StitchProperty> LockOwner() const;
    // A main-texture image becomes the relief; otherwise the cache follows
    // the material's relief slot.
    void RepairReliefTexture();

    std::weak_ptr<StitchProperty> pOwner;
    std::int32_t iIntensity = 10;
    float fHeight = 3.0f;
    std::shared_ptr<Material> pMaterial;
    std::shared_ptr<Texture> pNormalMapTexture;
    bool bPageCheckState = true;
};

} // namespace Tessaro
