#include "scenegraph/material/material.h"

#include "scenegraph/material/image.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/tsassert.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// Older records keep the normal intensity in tenths of the percentage; a
// damaged value is clamped so that the percentage fits its int field.
std::int32_t MaterialPercentFromTenths(std::int32_t tenths)
{
    constexpr std::int32_t kLimit = std::numeric_limits<std::int32_t>::max() / 10;
    return std::clamp(tenths, -kLimit, kLimit) * 10;
}

constexpr float kAmbientFactor = 0.25713187f;
constexpr float kDiffuseFactor = 0.81960785f;
// Older records kept the diffuse colour, 209/256 of the base colour.
constexpr float kDiffuseToBase = 1.2248803f;

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

bool IsTextureImageUsable(const std::shared_ptr<Texture>& texture)
{
    const std::shared_ptr<Image> image = texture ? texture->GetImage() : nullptr;
    if (!image) {
        return false;
    }
    if (image->GetImageType() != Image::KindFile) {
        return true;
    }
    const QFileInfo info(image->GetFilePath());
    return info.exists() && !info.isDir();
}

// Slots whose images decide whether the surface is see-through, in the order
// they are asked.
constexpr std::int32_t kTransparencySlots[] = {Texture::TypeOpacity, Texture::TypeAlpha, Texture::TypeMain};

float ShininessToGlossiness(float shininess)
{
    if (!(shininess > 2.0f)) {
        return 0.0f;
    }
    return Clamp01((std::log2(std::min(shininess, 128.0f)) - 1.0f) * 1.3f / 10.0f);
}

} // namespace

Material::Material()
{
    Initialize();
}

Material::~Material() = default;

std::shared_ptr<Material> Material::CreateShared()
{
    return MakeSharedObject<Material>();
}

void Material::Initialize()
{
    SetTypeAndName(kElementType, QStringLiteral("Material%1").arg(GetID()));
    TextureSizePolicy = 0;
    RepeatUV = Vec2(1.0f, 1.0f);
    MaterialType = 0;
    Textures.clear();
    BlendFuncSrc = 770;
    BlendFuncDst = 771;
    BlendColor = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    OpaqueMode = 0;
    BaseColor = TsColor(Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    Metalness = 0.0f;
    Glossiness = 0.5f;
    ReflectionIntensity = 0.15f;
    EmissionColor = TsColor();
    UseMetalnessRoughnessPBR = true;
    BumpMode = 1;
    NormalIntensityInPercentage = 0;
    Desaturated = false;
    ShadowIntensity = 0;
    ShadowGray = 0;
    FixedAspectRatio = false;
}

bool Material::IsTransparent() const
{
    for (const std::int32_t slot : kTransparencySlots) {
        if (const std::shared_ptr<Texture> texture = GetTexture(slot); texture && texture->HasTransparency()) {
            return true;
        }
    }
    const float alpha = BaseColor.GetA();
    switch (OpaqueMode) {
    case 0:
        return alpha <= 0.99f;
    case 1:
        return BlendColor.x >= 0.01f || BlendColor.y >= 0.01f || BlendColor.z >= 0.01f;
    case 2:
        return alpha >= 0.01f;
    case 3:
        return BlendColor.x <= 0.99f || BlendColor.y <= 0.99f || BlendColor.z <= 0.99f;
    default:
        // A file can hold any mode: report it and draw the surface opaque.
        tsAssertRecovered("known opaque mode", __FILE__, __LINE__);
        return false;
    }
}

bool Material::IsInvisible() const
{
    for (const std::int32_t slot : kTransparencySlots) {
        if (const std::shared_ptr<Texture> texture = GetTexture(slot); texture && texture->IsFullyTransparent()) {
            return true;
        }
    }
    const float alpha = BaseColor.GetA();
    return (OpaqueMode == 2 && alpha == 1.0f) || (OpaqueMode == 0 && alpha == 0.0f);
}

void Material::SetColor(const TsColor& color)
{
    BaseColor = color;
    BaseColor.SetR(Clamp01(color.GetR()));
    BaseColor.SetG(Clamp01(color.GetG()));
    BaseColor.SetB(Clamp01(color.GetB()));
}

void Material::SetBaseColorRGB(const Vec3& rgb)
{
    BaseColor.SetRGB(Vec3(Clamp01(rgb.x), Clamp01(rgb.y), Clamp01(rgb.z)));
}

void Material::GetColorRGB(Vec3& rgb) const
{
    rgb = Vec3(BaseColor.GetR(), BaseColor.GetG(), BaseColor.GetB());
}

int Material::GetOpacityPercent() const
{
    return static_cast<int>(std::lround(BaseColor.GetA() * 100.0f));
}

void Material::SetOpacityPercent(int percent)
{
    BaseColor.SetA(Clamp01(static_cast<float>(percent) / 100.0f));
}

std::shared_ptr<Texture> Material::GetTexture(std::int32_t type) const
{
    const auto found = Textures.find(type);
    return found == Textures.end() ? nullptr : found->second;
}

void Material::SetTextureByType(const std::shared_ptr<Texture>& texture)
{
    if (texture) {
        Textures[texture->GetType()] = texture;
    }
}

void Material::RemoveTexture(std::int32_t type)
{
    Textures.erase(type);
}

void Material::ClearTextures()
{
    Textures.clear();
}

QString Material::GetMainTextureFilePath() const
{
    // A material without textures (a plain colour) has no main texture file.
    if (Textures.empty()) {
        return QString();
    }
    return Textures.begin()->second ? Textures.begin()->second->GetImageFilePath() : QString();
}

void Material::CopyFrom(const std::shared_ptr<Material>& other, bool deep)
{
    if (!other || other.get() == this) {
        return;
    }
    ClearTextures();
    for (const auto& [type, texture] : other->Textures) {
        if (!texture) {
            continue;
        }
        if (!deep) {
            Textures[type] = texture;
            continue;
        }
        auto copy = MakeSharedObject<Texture>();
        copy->AssignFrom(texture, true);
        if (IsTextureImageUsable(copy)) {
            Textures[type] = copy;
        }
    }
    CopyParameters(*other);
}

void Material::CopyParameters(const Material& other)
{
    if (&other == this) {
        return;
    }
    MaterialType = other.MaterialType;
    BlendFuncSrc = other.BlendFuncSrc;
    BlendFuncDst = other.BlendFuncDst;
    BlendColor = other.BlendColor;
    OpaqueMode = other.OpaqueMode;
    BaseColor = other.BaseColor;
    Metalness = other.Metalness;
    Glossiness = other.Glossiness;
    ReflectionIntensity = other.ReflectionIntensity;
    UseMetalnessRoughnessPBR = other.UseMetalnessRoughnessPBR;
    BumpMode = other.BumpMode;
    NormalIntensityInPercentage = other.NormalIntensityInPercentage;
    Desaturated = other.Desaturated;
    ShadowIntensity = other.ShadowIntensity;
    ShadowGray = other.ShadowGray;
    TextureSizePolicy = other.TextureSizePolicy;
    RepeatUV = other.RepeatUV;
    FixedAspectRatio = other.FixedAspectRatio;
}

void Material::Save(TsMap& map)
{
    map.Set("bFixedAspectRatio", TsVariant(FixedAspectRatio));
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.Set("iVersion", TsVariant(static_cast<std::int32_t>(1)));
    const Vec4& rgba = BaseColor.GetRGBA();
    map.Set("v3BaseColor", TsVariant(Vec3(rgba.x, rgba.y, rgba.z)));
    const Vec4 ambient(rgba.x * kAmbientFactor, rgba.y * kAmbientFactor, rgba.z * kAmbientFactor, rgba.w);
    const Vec4 diffuse(rgba.x * kDiffuseFactor, rgba.y * kDiffuseFactor, rgba.z * kDiffuseFactor, rgba.w);
    map.Set("v4Ambient", TsVariant(ambient));
    map.Set("v4Diffuse", TsVariant(diffuse));
    const float specular = ReflectionIntensity * Glossiness;
    map.Set("v4Specular", TsVariant(Vec4(specular, specular, specular, 1.0f)));
    map.Set("v4Emission", TsVariant(EmissionColor.GetRGBA()));
    TsColor ambientColor(ambient);
    ambientColor.SetName(BaseColor.GetName());
    TsColor diffuseColor(diffuse);
    diffuseColor.SetName(BaseColor.GetName());
    TsMap ambientMap;
    ambientColor.Save(ambientMap);
    map.Set("mapAmbientColor", TsVariant(ambientMap));
    TsMap diffuseMap;
    diffuseColor.Save(diffuseMap);
    map.Set("mapDiffuseColor", TsVariant(diffuseMap));
    TsMap emissionMap;
    EmissionColor.Save(emissionMap);
    map.Set("mapEmissionColor", TsVariant(emissionMap));
    map.Set("iMaterialType", TsVariant(MaterialType));
    map.Set("fShininess", TsVariant(std::min(std::pow(2.0f, Glossiness * 10.0f / 1.3f + 1.0f), 128.0f)));
    map.Set("fGlossiness", TsVariant(Glossiness));
    map.Set("bMetal", TsVariant(Metalness != 0.0f));
    map.Set("fMetalness", TsVariant(Metalness));
    map.Set("fReflectionIntensity", TsVariant(ReflectionIntensity));
    map.Set("uiBlendFuncSrc", TsVariant(BlendFuncSrc));
    map.Set("uiBlendFuncDst", TsVariant(BlendFuncDst));
    map.Set("v4BlendColor", TsVariant(BlendColor));
    map.Set("enOpaqueMode", TsVariant(OpaqueMode));
    TsMap baseMap;
    BaseColor.Save(baseMap);
    map.Set("mapBaseColor", TsVariant(baseMap));
    map.Set("bUseMetalnessRoughnessPBR", TsVariant(UseMetalnessRoughnessPBR));
    TsVariantList textures;
    for (const auto& [type, texture] : Textures) {
        if (texture) {
            TsMap textureMap;
            texture->Save(textureMap);
            textures.Append(TsVariant(textureMap));
        }
    }
    map.Set("listTexture", TsVariant(textures));
    map.Set("fDesaturated", TsVariant(Desaturated ? 1.0f : 0.0f));
    map.Set("iNormalIntensityInPercentage", TsVariant(NormalIntensityInPercentage));
    map.Set("iShadowIntensity", TsVariant(ShadowIntensity));
    map.Set("iShadowGray", TsVariant(ShadowGray));
    map.Set("fBumpMode", TsVariant(BumpMode == 1 ? 1.0f : (BumpMode == 2 ? 2.0f : 0.0f)));
    map.Set("iTextureSizePolicy", TsVariant(TextureSizePolicy));
    map.Set("v2RepeatUV", TsVariant(RepeatUV));
}

bool Material::Load(const TsMap& map, const QString& folder)
{
    FixedAspectRatio = false;
    map.GetBool("bFixedAspectRatio", FixedAspectRatio);
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    Vec4 emission = EmissionColor.GetRGBA();
    if (map.GetVec4("v4Emission", emission)) {
        EmissionColor.SetRGBA(emission);
    }
    float shininess = 0.0f;
    if (map.GetFloat("fShininess", shininess)) {
        Glossiness = ShininessToGlossiness(shininess);
    }
    map.GetFloat("fGlossiness", Glossiness);
    Glossiness = Clamp01(Glossiness);
    map.GetInt("iMaterialType", MaterialType);
    map.GetFloat("fMetalness", Metalness);
    bool metal = true;
    if (map.GetBool("bMetal", metal) && !metal) {
        Metalness = 0.0f;
    }
    map.GetFloat("fReflectionIntensity", ReflectionIntensity);
    UseMetalnessRoughnessPBR = true;
    map.GetBool("bUseMetalnessRoughnessPBR", UseMetalnessRoughnessPBR);
    map.GetUInt("uiBlendFuncSrc", BlendFuncSrc);
    map.GetUInt("uiBlendFuncDst", BlendFuncDst);
    map.GetVec4("v4BlendColor", BlendColor);
    map.GetInt("enOpaqueMode", OpaqueMode);
    TsMap baseMap;
    if (map.GetMap("mapBaseColor", baseMap)) {
        BaseColor.Load(baseMap);
    } else {
        Vec3 rgb;
        if (map.GetVec3("v3BaseColor", rgb)) {
            BaseColor.SetRGB(rgb);
        }
    }
    TextureSizePolicy = 0;
    map.GetInt("iTextureSizePolicy", TextureSizePolicy);
    RepeatUV = Vec2(1.0f, 1.0f);
    map.GetVec2("v2RepeatUV", RepeatUV);
    TsVariantList textures;
    if (map.GetList("listTexture", textures)) {
        ClearTextures();
        for (const TsVariant& item : textures) {
            TsMap textureMap;
            if (item.Type() != TsVariant::TypeMap || !item.toMap(textureMap)) {
                continue;
            }
            auto texture = MakeSharedObject<Texture>(textureMap, folder);
            // The first usable texture of a type wins.
            if (IsTextureImageUsable(texture) && !GetTexture(texture->GetType())) {
                SetTexture(texture);
            }
        }
    }
    std::int32_t legacyIntensity = 0;
    if (map.GetInt("iNormalIntensity", legacyIntensity)) {
        NormalIntensityInPercentage = MaterialPercentFromTenths(legacyIntensity);
    }
    map.GetInt("iNormalIntensityInPercentage", NormalIntensityInPercentage);
    map.GetInt("iShadowIntensity", ShadowIntensity);
    map.GetInt("iShadowGray", ShadowGray);
    float desaturated = 0.0f;
    if (map.GetFloat("fDesaturated", desaturated)) {
        Desaturated = desaturated == 1.0f;
    }
    float bumpMode = 0.0f;
    if (map.GetFloat("fBumpMode", bumpMode)) {
        if (bumpMode == 0.0f) {
            NormalIntensityInPercentage = 0;
            BumpMode = 1;
        } else if (bumpMode == 1.0f || !GetTexture(Texture::TypeNormal)) {
            BumpMode = 1;
        } else {
            BumpMode = 2;
        }
    }
    return true;
}

bool Material::ReadLegacyRecord(std::FILE* file, const QString& folder, std::uint32_t version, bool withPrefix)
{
    using namespace LegacyStream;
    if (!file || version <= 49) {
        return false;
    }
    if (withPrefix && version >= 217) {
        if (version < 227) {
            float ignored = 0.0f;
            if (!ReadF32(file, ignored) || !ReadF32(file, ignored) || !ReadF32(file, ignored)) {
                return false;
            }
        }
        if (!ReadBool8(file, FixedAspectRatio)) {
            return false;
        }
    }
    float skipped[4];
    Vec4 diffuse;
    for (int block = 0; block < 2; ++block) {
        for (float& value : skipped) {
            if (!ReadF32(file, value)) {
                return false;
            }
        }
    }
    if (!ReadF32(file, diffuse.x) || !ReadF32(file, diffuse.y) || !ReadF32(file, diffuse.z) ||
        !ReadF32(file, diffuse.w)) {
        return false;
    }
    for (int i = 0; i < 20; ++i) {
        if (!ReadF32(file, skipped[0])) {
            return false;
        }
    }
    float shininess = 0.0f;
    std::uint32_t unused = 0;
    std::uint32_t opaqueMode = 0;
    Vec4 blend;
    if (!ReadF32(file, shininess) || !ReadU32(file, unused) || !ReadU32(file, BlendFuncSrc) ||
        !ReadU32(file, BlendFuncDst) || !ReadF32(file, blend.x) || !ReadF32(file, blend.y) ||
        !ReadF32(file, blend.z) || !ReadF32(file, blend.w) || !ReadU32(file, opaqueMode)) {
        return false;
    }
    Glossiness = ShininessToGlossiness(shininess);
    BlendColor = blend;
    OpaqueMode = static_cast<std::int32_t>(opaqueMode);
    if (version >= 74) {
        Vec3 rgb;
        if (!ReadF32(file, rgb.x) || !ReadF32(file, rgb.y) || !ReadF32(file, rgb.z)) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!ReadU32(file, unused)) {
                return false;
            }
        }
    }
    std::uint32_t count = 0;
    if (!ReadU32(file, count)) {
        return false;
    }
    ClearTextures();
    // Every record consumes bytes, so a damaged count ends at the end of
    // the stream rather than running on.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (std::feof(file) || std::ferror(file)) {
            return false;
        }
        auto texture = MakeSharedObject<Texture>();
        if (!texture->ReadFromStream(file, folder, version, true)) {
            return false;
        }
        if (IsTextureImageUsable(texture)) {
            SetTexture(texture);
        }
    }
    if (version >= 203) {
        float desaturated = 0.0f;
        std::int32_t intensityTenths = 0;
        float bumpMode = 0.0f;
        if (!ReadF32(file, desaturated) || !ReadI32(file, intensityTenths) || !ReadI32(file, ShadowIntensity) ||
            !ReadI32(file, ShadowGray) || !ReadF32(file, bumpMode)) {
            return false;
        }
        NormalIntensityInPercentage = MaterialPercentFromTenths(intensityTenths);
        Desaturated = desaturated == 1.0f;
        if (bumpMode == 0.0f) {
            BumpMode = 1;
            NormalIntensityInPercentage = 0;
        } else if (bumpMode == 1.0f) {
            BumpMode = 1;
        } else {
            BumpMode = 2;
        }
    }
    BaseColor.SetRGBA(Vec4(Clamp01(diffuse.x * kDiffuseToBase), Clamp01(diffuse.y * kDiffuseToBase),
                           Clamp01(diffuse.z * kDiffuseToBase), diffuse.w));
    return true;
}

bool Material::IsEqual(const std::shared_ptr<Material>& other) const
{
    if (!other) {
        return false;
    }
    if (other.get() == this) {
        return true;
    }
    const bool sameValues =
        BlendFuncSrc == other->BlendFuncSrc && BlendFuncDst == other->BlendFuncDst &&
        BlendColor.x == other->BlendColor.x && BlendColor.y == other->BlendColor.y &&
        BlendColor.z == other->BlendColor.z && BlendColor.w == other->BlendColor.w &&
        OpaqueMode == other->OpaqueMode && MaterialType == other->MaterialType && BaseColor == other->BaseColor &&
        Metalness == other->Metalness && Glossiness == other->Glossiness &&
        ReflectionIntensity == other->ReflectionIntensity &&
        UseMetalnessRoughnessPBR == other->UseMetalnessRoughnessPBR && BumpMode == other->BumpMode &&
        NormalIntensityInPercentage == other->NormalIntensityInPercentage && Desaturated == other->Desaturated &&
        ShadowIntensity == other->ShadowIntensity && ShadowGray == other->ShadowGray;
    if (!sameValues || Textures.size() != other->Textures.size()) {
        return false;
    }
    for (const auto& [type, texture] : Textures) {
        const std::shared_ptr<Texture> otherTexture = other->GetTexture(type);
        if (!texture || !otherTexture) {
            if (texture != otherTexture) {
                return false;
            }
            continue;
        }
        if (!texture->IsSameTexture(*otherTexture)) {
            return false;
        }
    }
    return true;
}

} // namespace Tessaro
