#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace Tessaro {

class Material;
class Texture;
class TsMap;

// The relief drawn along the seam lines of a seam-line pair group: a
// material whose type-4 texture is the relief image, an intensity and a
// thickness. The group saves it under "mapSeamLineNormalMapProperty".
class SeamlineNormalMapProperty
{
public:
    // A new material with the default relief image.
    SeamlineNormalMapProperty();

    // Program folder + "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg".
    static QString GetDefaultNormalMapPath();

    // Puts the default image into the relief slot (a texture the Library
    // already knows is shared); nothing when it cannot be found.
    void LoadDefaultNormalMap();
    // Shares other's relief texture and copies intensity and thickness; the
    // rest of the material stays.
    void CopyFrom(const SeamlineNormalMapProperty* other);

    std::shared_ptr<Material> GetMaterial() const { return pMaterial; }
    std::shared_ptr<Texture> GetNormalMapTexture() const;
    void SetNormalMapTexture(const std::shared_ptr<Texture>& texture);
    void RemoveNormalMap();

    std::int32_t GetIntensity() const { return iSeamNormalIntensity; }
    void SetIntensity(std::int32_t intensity) { iSeamNormalIntensity = intensity; }
    float GetThickness() const { return fSeamThickness; }
    void SetThickness(float thickness) { fSeamThickness = thickness; }

    // The material under "mapSeamMaterial", the relief texture's own record
    // under "mapNormalTextureNew5_2" (so that the chosen image survives a
    // save), intensity and thickness.
    void Save(TsMap& map) const;
    // The stored relief texture when it has an image; the default image
    // otherwise. Texture files are looked for against folder.
    void Load(const TsMap& map, const QString& folder);

private:
    std::shared_ptr<Material> pMaterial;
    std::int32_t iSeamNormalIntensity = 10;
    float fSeamThickness = 1.5f;
};

} // namespace Tessaro
