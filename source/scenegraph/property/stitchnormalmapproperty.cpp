#include "scenegraph/property/stitchnormalmapproperty.h"

#include "scenegraph/cloth/stitch/stitchproperty.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"

namespace Tessaro {

namespace {

constexpr std::uint32_t kFirstStreamVersion = 268;

} // namespace

StitchNormalMapProperty::StitchNormalMapProperty()
{
    Reset();
    SetNormalMapFile(GetDefaultNormalMapPath());
}

StitchNormalMapProperty::StitchNormalMapProperty(std::weak_ptr<StitchProperty> owner)
{
    Reset();
    SetNormalMapFile(GetDefaultNormalMapPath());
    pOwner = std::move(owner);
}

StitchNormalMapProperty::StitchNormalMapProperty(std::weak_ptr<StitchProperty> owner, const QString& relativePath)
{
    Reset();
    SetNormalMapFile(GetApplicationDirPath() + relativePath);
    pOwner = std::move(owner);
}

StitchNormalMapProperty::StitchNormalMapProperty(const std::shared_ptr<StitchNormalMapProperty>& other)
{
    Reset();
    SetNormalMapFile(GetDefaultNormalMapPath());
    CopyFrom(other);
}

StitchNormalMapProperty::~StitchNormalMapProperty() = default;

QString StitchNormalMapProperty::GetDefaultNormalMapPath()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Stitch_NormalMap/Default_normal.jpg");
}

void StitchNormalMapProperty::Reset()
{
    SetTypeAndName(kElementType, QStringLiteral("StitchNormalMapProperty"));
    iIntensity = 10;
    fHeight = 3.0f;
    pMaterial.reset();
    pNormalMapTexture.reset();
    bPageCheckState = true;
}

void StitchNormalMapProperty::SetNormalMapFile(const QString& path)
{
    pMaterial = Material::CreateShared();
    if (path.isEmpty()) {
        pNormalMapTexture.reset();
        return;
    }
    Library* library = Library::GetInstance();
    std::shared_ptr<Texture> texture = library->FindTextureByPath(path);
    if (!texture) {
        texture = library->LoadTexture(path, QString());
    }
    if (texture) {
        texture->SetType(Texture::TypeNormal);
        pMaterial->SetTexture(texture);
        pNormalMapTexture = texture;
    }
}

void StitchNormalMapProperty::CopyFrom(const std::shared_ptr<StitchNormalMapProperty>& other)
{
    if (!other) {
        Reset();
        return;
    }
    if (other.get() != this) {
        pOwner = other->pOwner;
        iIntensity = other->iIntensity;
        fHeight = other->fHeight;
        if (pMaterial && other->pMaterial) {
            pMaterial->CopyFrom(other->pMaterial, true);
        } else if (pMaterial) {
            pMaterial->ClearTextures();
            pNormalMapTexture.reset();
        } else if (other->pMaterial) {
            pMaterial = Material::CreateShared();
            if (pMaterial) {
                pMaterial->CopyFrom(other->pMaterial, true);
            } else {
                tsAssertRecovered("Material::CreateShared()", __FILE__, __LINE__);
            }
        }
    }
    pNormalMapTexture = GetNormalMapTexture();
}

bool StitchNormalMapProperty::IsEqual(const std::shared_ptr<StitchNormalMapProperty>& other) const
{
    if (!other) {
        return false;
    }
    if (pOwner.lock() != other->pOwner.lock()) {
        return false;
    }
    if (iIntensity != other->iIntensity || !(fHeight == other->fHeight)) {
        return false;
    }
    if (pMaterial != other->pMaterial && (!pMaterial || !pMaterial->IsEqual(other->pMaterial))) {
        return false;
    }
    if (pNormalMapTexture && other->pNormalMapTexture) {
        return pNormalMapTexture->IsSameTexture(*other->pNormalMapTexture);
    }
    return true;
}

void StitchNormalMapProperty::Save(TsMap& map)
{
    map.Set("iIntensity", TsVariant(iIntensity));
    map.Set("fHeight", TsVariant(fHeight));
    map.Set("iStitchNormalMapMaterial", TsVariant(static_cast<std::int32_t>(pMaterial ? 1 : 0)));
    if (pMaterial) {
        TsMap materialMap;
        pMaterial->Save(materialMap);
        map.Set("mapStitchNormalMapMaterial", TsVariant(materialMap));
    }
}

void StitchNormalMapProperty::Load(const TsMap& map, const QString& folder)
{
    map.GetInt("iIntensity", iIntensity);
    map.GetFloat("fHeight", fHeight);
    std::int32_t hasMaterial = 0;
    if (map.GetInt("iStitchNormalMapMaterial", hasMaterial) && hasMaterial != 0) {
        if (!pMaterial) {
            pMaterial = Material::CreateShared();
        }
        TsMap materialMap;
        map.GetMap("mapStitchNormalMapMaterial", materialMap);
        pMaterial->Load(materialMap, folder);
    }
    RepairReliefTexture();
}

bool StitchNormalMapProperty::LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version)
{
    bool ok = true;
    if (version >= kFirstStreamVersion) {
        QString dropped;
        std::int32_t intensity = iIntensity;
        float height = fHeight;
        std::int32_t hasMaterial = 0;
        ok = file && ReadQStringFromFile(file, dropped) && LegacyStream::ReadI32(file, intensity) &&
             LegacyStream::ReadF32(file, height) && LegacyStream::ReadI32(file, hasMaterial);
        if (ok) {
            iIntensity = intensity;
            fHeight = height;
            if (hasMaterial != 0) {
                if (!pMaterial) {
                    pMaterial = Material::CreateShared();
                }
                ok = pMaterial->ReadLegacyRecord(file, folder, version, false);
            }
        }
    }
    if (pMaterial && pMaterial->GetMainTexture()) {
        RepairReliefTexture();
    }
    return ok;
}

void StitchNormalMapProperty::RepairReliefTexture()
{
    if (!pMaterial) {
        return;
    }
    if (const std::shared_ptr<Texture> main = pMaterial->GetMainTexture()) {
        main->SetType(Texture::TypeNormal);
        pMaterial->RemoveTexture(Texture::TypeMain);
        pMaterial->SetTexture(main);
        pNormalMapTexture = main;
        return;
    }
    pNormalMapTexture = pMaterial->GetTexture(Texture::TypeNormal);
}

void StitchNormalMapProperty::CollectFiles(std::set<QString>& files) const
{
    const std::shared_ptr<Texture> texture = GetNormalMapTexture();
    if (texture && !texture->GetImageFilePath().isEmpty()) {
        files.insert(texture->GetImageFilePath());
    }
}

void StitchNormalMapProperty::ClearNormalMap()
{
    if (pMaterial) {
        pMaterial->ClearTextures();
    }
    pNormalMapTexture.reset();
}

std::shared_ptr<Texture> StitchNormalMapProperty::GetNormalMapTexture() const
{
    return pMaterial ? pMaterial->GetTexture(Texture::TypeNormal) : nullptr;
}

void StitchNormalMapProperty::SetNormalMapTexture(const std::shared_ptr<Texture>& texture)
{
    if (texture) {
        texture->SetType(Texture::TypeNormal);
        if (!pMaterial) {
            pMaterial = Material::CreateShared();
        }
        pMaterial->SetTexture(texture);
    }
    pNormalMapTexture = GetNormalMapTexture();
}

void StitchNormalMapProperty::SetNormalMapTexture(Texture* texture)
{
    if (texture) {
        SetNormalMapTexture(texture->GetSharedPointer());
    }
}

float StitchNormalMapProperty::GetHeightInDisplayUnit() const
{
    return Library::GetInstance()->ConvertFromMillimetres(fHeight);
}

void StitchNormalMapProperty::SetHeightInDisplayUnit(float height)
{
    fHeight = Library::GetInstance()->ConvertToMillimetres(height);
}

std::shared_ptr<StitchNormalMapProperty> StitchNormalMapProperty::GetSharedPointer()
{
    return std::dynamic_pointer_cast<StitchNormalMapProperty>(Element::GetSharedPointer());
}

std::shared_ptr<StitchProperty> StitchNormalMapProperty::LockOwner() const
{
    std::shared_ptr<StitchProperty> owner = pOwner.lock();
    // Callers fall back to the defaults of a stitch without owner.
    TS_ASSERT_RECOVER(owner, (void)0);
    return owner;
}

float StitchNormalMapProperty::GetOwnerStitchDistance() const
{
    const auto owner = LockOwner();
    return owner ? owner->GetStitchDistanceRaw() : 0.0f;
}

float StitchNormalMapProperty::GetOwnerOffset() const
{
    const auto owner = LockOwner();
    return owner ? owner->GetOffsetRaw() : 0.0f;
}

float StitchNormalMapProperty::GetOwnerOffsetInDisplayUnit() const
{
    const auto owner = LockOwner();
    return owner ? Library::GetInstance()->ConvertFromMillimetres(owner->GetOffsetRaw()) : 0.0f;
}

int StitchNormalMapProperty::GetOwnerRenderType() const
{
    const auto owner = LockOwner();
    return owner ? owner->GetRenderSide() : 0;
}

int StitchNormalMapProperty::GetOwnerLineCount() const
{
    const auto owner = LockOwner();
    return owner ? owner->GetNumberOfLines() : 0;
}

float StitchNormalMapProperty::GetOwnerDistanceStep() const
{
    const auto owner = LockOwner();
    return owner ? static_cast<float>(owner->GetStitchDistanceIndex()) : 0.0f;
}

float StitchNormalMapProperty::GetOwnerBandValue() const
{
    const auto owner = LockOwner();
    return owner ? owner->GetThicknessRaw() : 0.0f;
}

int StitchNormalMapProperty::GetOwnerBandValueInt() const
{
    return static_cast<int>(GetOwnerBandValue());
}

void StitchNormalMapProperty::OnPropertyChanged()
{
}

} // namespace Tessaro
