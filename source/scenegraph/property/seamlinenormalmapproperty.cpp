#include "scenegraph/property/seamlinenormalmapproperty.h"

#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"

namespace Tessaro {

namespace {

std::shared_ptr<Texture> FindOrLoadTexture(const QString& path)
{
    Library* library = Library::GetInstance();
    std::shared_ptr<Texture> texture = library->FindTextureByPath(path);
    return texture ? texture : library->LoadTexture(path, QString());
}

} // namespace

SeamlineNormalMapProperty::SeamlineNormalMapProperty()
    : pMaterial(Material::CreateShared())
{
    LoadDefaultNormalMap();
}

QString SeamlineNormalMapProperty::GetDefaultNormalMapPath()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg");
}

void SeamlineNormalMapProperty::LoadDefaultNormalMap()
{
    const std::shared_ptr<Texture> texture = FindOrLoadTexture(GetDefaultNormalMapPath());
    if (!texture || !pMaterial) {
        return;
    }
    texture->SetType(Texture::TypeNormal);
    pMaterial->SetTexture(texture);
}

void SeamlineNormalMapProperty::CopyFrom(const SeamlineNormalMapProperty* other)
{
    if (!other || other == this) {
        return;
    }
    if (pMaterial) {
        pMaterial->RemoveTexture(Texture::TypeNormal);
        if (const std::shared_ptr<Texture> texture = other->GetNormalMapTexture()) {
            texture->SetType(Texture::TypeNormal);
            pMaterial->SetTexture(texture);
        }
    }
    iSeamNormalIntensity = other->iSeamNormalIntensity;
    fSeamThickness = other->fSeamThickness;
}

std::shared_ptr<Texture> SeamlineNormalMapProperty::GetNormalMapTexture() const
{
    return pMaterial ? pMaterial->GetTexture(Texture::TypeNormal) : nullptr;
}

void SeamlineNormalMapProperty::SetNormalMapTexture(const std::shared_ptr<Texture>& texture)
{
    if (!pMaterial) {
        return;
    }
    pMaterial->RemoveTexture(Texture::TypeNormal);
    if (texture) {
        texture->SetType(Texture::TypeNormal);
        pMaterial->SetTexture(texture);
    }
}

void SeamlineNormalMapProperty::RemoveNormalMap()
{
    if (pMaterial) {
        pMaterial->RemoveTexture(Texture::TypeNormal);
    }
}

void SeamlineNormalMapProperty::Save(TsMap& map) const
{
    if (pMaterial) {
        TsMap materialMap;
        pMaterial->Save(materialMap);
        map.Set("mapSeamMaterial", TsVariant(materialMap));
    }
    if (const std::shared_ptr<Texture> texture = GetNormalMapTexture()) {
        TsMap textureMap;
        texture->Save(textureMap);
        map.Set("mapNormalTextureNew5_2", TsVariant(textureMap));
    }
    map.Set("iSeamNormalIntensity", TsVariant(iSeamNormalIntensity));
    map.Set("fSeamThickness", TsVariant(fSeamThickness));
}

void SeamlineNormalMapProperty::Load(const TsMap& map, const QString& folder)
{
    if (!pMaterial) {
        // Nothing to load into; the record keeps its values.
        tsAssertRecovered("Material should exist in Tessaro::SeamlineNormalMapProperty::Load", __FILE__, __LINE__);
    } else {
        TsMap materialMap;
        if (map.GetMap("mapSeamMaterial", materialMap)) {
            pMaterial->Load(materialMap, folder);
        }
        bool relinked = false;
        TsMap textureMap;
        if (map.GetMap("mapNormalTextureNew5_2", textureMap)) {
            auto texture = MakeSharedObject<Texture>(textureMap, folder);
            if (texture->GetImage()) {
                texture->SetType(Texture::TypeNormal);
                Library::GetInstance()->RegisterTexture(texture);
                pMaterial->SetTexture(texture);
                relinked = true;
            }
        }
        if (!relinked) {
            if (const std::shared_ptr<Texture> texture = FindOrLoadTexture(GetDefaultNormalMapPath())) {
                texture->SetType(Texture::TypeNormal);
                pMaterial->SetTexture(texture);
            }
        }
    }
    map.GetInt("iSeamNormalIntensity", iSeamNormalIntensity);
    map.GetFloat("fSeamThickness", fSeamThickness);
}

} // namespace Tessaro
