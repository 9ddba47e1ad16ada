#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/material/tscolor.h"
#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace Tessaro {

class Texture;
class TsMap;

// The render description of a surface: a named base colour whose alpha is
// the opacity, the blend colour and the opaque mode that say when the
// surface is blended, a few shading values, the desaturation settings and
// one texture per texture type. Always held by std::shared_ptr (CreateShared).
class Material : public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::Material);

    Material();
    ~Material() override;

    // A new material in a shared pointer, registered as a new element.
    static std::shared_ptr<Material> CreateShared();

    // Every field back to its default; the textures are dropped.
    void Initialize();

    // Transparent when the opacity map (type 21), the alpha texture (type 6)
    // or the main texture (type 0) has a pixel that is not fully opaque, or
    // else by OpaqueMode: 0 the alpha is at most 0.99, 1 any of the blend
    // colour's r, g, b is at least 0.01, 2 the alpha is at least 0.01, 3 any
    // of them is at most 0.99. Any other mode is reported as an internal
    // error and answers false.
    bool IsTransparent() const;
    // Completely clear: one of those textures is fully transparent, or
    // OpaqueMode 0 with alpha exactly 0, or OpaqueMode 2 with alpha exactly
    // 1. Such a surface is not drawn, so it does not count as blended.
    bool IsInvisible() const;

    const Vec4& GetBaseColor() const { return BaseColor.GetRGBA(); }
    void SetBaseColor(const Vec4& color) { BaseColor.SetRGBA(color); }
    const TsColor& GetTsColor() const { return BaseColor; }
    TsColor GetColor() const { return BaseColor; }
    // Name and components; red, green and blue are clamped to [0, 1].
    void SetColor(const TsColor& color);
    // Red, green and blue (alpha kept), each clamped to [0, 1].
    void SetBaseColorRGB(const Vec3& rgb);
    void GetColorRGB(Vec3& rgb) const;
    float GetOpacity() const { return BaseColor.GetA(); }
    void SetAlpha(float alpha) { BaseColor.SetA(alpha); }
    // Alpha x 100, rounded.
    int GetOpacityPercent() const;
    void SetOpacityPercent(int percent);
    const Vec4& GetBlendColor() const { return BlendColor; }
    void SetBlendColor(const Vec4& color) { BlendColor = color; }
    std::int32_t GetOpaqueMode() const { return OpaqueMode; }
    void SetOpaqueMode(std::int32_t mode) { OpaqueMode = mode; }
    std::int32_t GetMaterialType() const { return MaterialType; }
    void SetMaterialType(std::int32_t type) { MaterialType = type; }

    bool IsDesaturated() const { return Desaturated; }
    void SetDesaturated(bool desaturated) { Desaturated = desaturated; }
    std::int32_t GetShadowIntensity() const { return ShadowIntensity; }
    void SetShadowIntensity(std::int32_t intensity) { ShadowIntensity = intensity; }
    // The shadow brightness (grey level) of the desaturation.
    std::int32_t GetShadowGray() const { return ShadowGray; }
    void SetShadowGray(std::int32_t gray) { ShadowGray = gray; }
    std::int32_t GetBumpMode() const { return BumpMode; }
    void SetBumpMode(std::int32_t mode) { BumpMode = mode; }
    std::int32_t GetNormalIntensityInPercentage() const { return NormalIntensityInPercentage; }
    void SetNormalIntensityInPercentage(std::int32_t percent) { NormalIntensityInPercentage = percent; }
    float GetGlossiness() const { return Glossiness; }
    void SetGlossiness(float glossiness) { Glossiness = glossiness; }
    float GetMetalness() const { return Metalness; }
    void SetMetalness(float metalness) { Metalness = metalness; }
    float GetReflectionIntensity() const { return ReflectionIntensity; }
    void SetReflectionIntensity(float intensity) { ReflectionIntensity = intensity; }
    bool GetFixedAspectRatio() const { return FixedAspectRatio; }
    void SetFixedAspectRatio(bool fixed) { FixedAspectRatio = fixed; }

    // Texture slots, one per texture type (0 the main colour map, 4 the
    // normal map, ...).
    std::shared_ptr<Texture> GetTexture(std::int32_t type) const;
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture(0); }
    // Puts the texture into the slot of its own type, replacing what was
    // there; a null texture changes nothing.
    void SetTextureByType(const std::shared_ptr<Texture>& texture);
    void SetTexture(const std::shared_ptr<Texture>& texture) { SetTextureByType(texture); }
    void RemoveTexture(std::int32_t type);
    void ClearTextures();
    bool HasTextures() const { return !Textures.empty(); }
    const std::map<std::int32_t, std::shared_ptr<Texture>>& GetTextures() const { return Textures; }
    // The image file of the texture in the lowest occupied slot; reported as
    // an internal error, with an empty answer, when there is none.
    QString GetMainTextureFilePath() const;

    // Copies other's textures (deep: new texture and image objects; a copy
    // whose image file is missing is dropped; shallow: the same texture
    // objects) and its parameters. Nothing for an empty pointer or itself.
    virtual void CopyFrom(const std::shared_ptr<Material>& other, bool deep);
    void CopyParameters(const Material& other);

    // Writes the material record, with its textures under "listTexture".
    void Save(TsMap& map) override;
    // Reads the record; texture images are looked for against folder (the
    // folder of the file being read).
    virtual bool Load(const TsMap& map, const QString& folder);
    void Load(const TsMap& map) override { Load(map, QString()); }

    // The record of older documents inside their own streams (binary body,
    // file versions above 49). False, with the fields read so far kept,
    // when the record is cut short or of an older text form.
    bool ReadLegacyRecord(std::FILE* file, const QString& folder, std::uint32_t version, bool withPrefix);

    // Same kind, numeric settings, colours and textures of every type.
    bool IsEqual(const std::shared_ptr<Material>& other) const;

protected:
    std::int32_t TextureSizePolicy;
    Vec2 RepeatUV;
    std::int32_t MaterialType;
    std::map<std::int32_t, std::shared_ptr<Texture>> Textures;
    std::uint32_t BlendFuncSrc;
    std::uint32_t BlendFuncDst;
    Vec4 BlendColor;
    std::int32_t OpaqueMode;
    TsColor BaseColor;
    float Metalness;
    float Glossiness;
    float ReflectionIntensity;
    TsColor EmissionColor;
    bool UseMetalnessRoughnessPBR;
    std::int32_t BumpMode;
    std::int32_t NormalIntensityInPercentage;
    bool Desaturated;
    std::int32_t ShadowIntensity;
    std::int32_t ShadowGray;
    bool FixedAspectRatio;
};

} // namespace Tessaro
