#include "scenegraph/property/puckeringproperty.h"

#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/material/tscolor.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/stylelibraryhandle.h"
#include "scenegraph/value/tsmap.h"
#include "utility/imagedecoder.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"
#include "utility/variantjson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>


#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

const char* const kMultiStitchImages[PuckeringProperty::kMultiStitchImageCount] = {
    "",
    "Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/jean_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/leather_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/wind_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/polypdding_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg",
};

const char* const kOtherImages[PuckeringProperty::kOtherImageCount] = {
    "",
    "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg",
};

const char* const kFixedImage = "Sewing/Puckering_Image/seam_puckering/normal.jpg";
const char* const kDefaultImage = "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg";
const char* const kThumbnailBase = "Preset/DefaultImage/PTP_base.png";

constexpr int kThumbnailSize = 37;
constexpr int kThumbnailStripHeight = 12;

// A stored path whose file has moved is looked for beside the file being read.
void RelinkMissingFile(QString& path, const QString& folder)
{
    if (path.isEmpty() || QFileInfo::exists(path)) {
        return;
    }
    FindFileInFolders(path, QStringList{folder});
}

std::shared_ptr<Texture> LoadLibraryTexture(const QString& path)
{
    return Library::GetInstance()->LoadTexture(path, QString());
}

bool IsUnderFolder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder, Qt::CaseSensitive);
}

// Same image object, or paths that match (under the document folder by file
// name alone), and the same type.
bool AreTexturesEqual(const Texture& mine, const Texture& other)
{
    if (mine.GetImage() && mine.GetImage() == other.GetImage()) {
        return true;
    }
    const QString myPath = mine.GetImageFilePath();
    const QString otherPath = other.GetImageFilePath();
    if (myPath.isEmpty()) {
        if (!otherPath.isEmpty()) {
            return false;
        }
    } else {
        const QString documentFolder = GetDocumentFolderPath(false);
        if (IsUnderFolder(myPath, documentFolder) && IsUnderFolder(otherPath, documentFolder)) {
            if (GetFileNameFromPath(myPath) != GetFileNameFromPath(otherPath)) {
                return false;
            }
        } else if (myPath != otherPath) {
            return false;
        }
    }
    return mine.GetType() == other.GetType();
}

bool AreOptionalTexturesEqual(const std::shared_ptr<Texture>& mine, const std::shared_ptr<Texture>& other)
{
    if (static_cast<bool>(mine) != static_cast<bool>(other)) {
        return false;
    }
    return !mine || AreTexturesEqual(*mine, *other);
}

} // namespace

PuckeringProperty::PuckeringProperty()
{
    Reset();
    Initialize(QString());
}

PuckeringProperty::~PuckeringProperty() = default;

PuckeringProperty& PuckeringProperty::operator=(const PuckeringProperty& other)
{
    if (this == &other) {
        return *this;
    }
    // Element part, the id included.
    uiID = other.uiID;
    wsName = other.wsName;
    bSelected = other.bSelected;
    enElementType = other.enElementType;
    bPropertyState = other.bPropertyState;
    bVisible = other.bVisible;
    bHideFromSelectionList = other.bHideFromSelectionList;
    textRecord = other.textRecord;
    qsItemNo = other.qsItemNo;
    qsExtraText1 = other.qsExtraText1;
    qsExtraText2 = other.qsExtraText2;
    qsDefaultName = other.qsDefaultName;
    qsNamePrefix = other.qsNamePrefix;
    qsExtraText3 = other.qsExtraText3;
    bForceSelectable = other.bForceSelectable;
    bSelectable = other.bSelectable;
    bSpareFlag = other.bSpareFlag;
    bSelecting = other.bSelecting;
    bAttached = other.bAttached;
    bStateFlag1 = other.bStateFlag1;
    bReferenced = other.bReferenced;
    bEditable = other.bEditable;
    bInUse = other.bInUse;
    iStateValue = other.iStateValue;
    bTechPack = other.bTechPack;
    bTrimItem = other.bTrimItem;
    qsSupplierName = other.qsSupplierName;
    bNewlyCreatedItem = other.bNewlyCreatedItem;

    qsPuckeringSourceFilePath = other.qsPuckeringSourceFilePath;
    iStitchNumberOfLines = other.iStitchNumberOfLines;
    fStitchDistance = other.fStitchDistance;
    qsPuckeringPresetName = other.qsPuckeringPresetName;
    enRenderType = other.enRenderType;
    enSideType = other.enSideType;
    enPresetType = other.enPresetType;
    iPresetIndex = other.iPresetIndex;
    iIntensity = other.iIntensity;
    iWidth = other.iWidth;
    fHeight = other.fHeight;
    iDensityNew = other.iDensityNew;
    bLockAspectRatio = other.bLockAspectRatio;
    pMaterial = other.pMaterial;
    pNormalMapTexture = other.pNormalMapTexture;
    pMainTexture = other.pMainTexture;
    fThickness = other.fThickness;
    bPageCheckState = other.bPageCheckState;
    pThumbnail = other.pThumbnail ? std::make_unique<QPixmap>(*other.pThumbnail) : nullptr;
    mapApiMetaData = other.mapApiMetaData;
    return *this;
}

void PuckeringProperty::Reset()
{
    SetName(QStringLiteral("PuckeringProperty"));
    qsPuckeringSourceFilePath.clear();
    iStitchNumberOfLines = 0;
    fStitchDistance = 0.0f;
    qsPuckeringPresetName.clear();
    enRenderType = 0;
    enSideType = 0;
    enPresetType = 0;
    iPresetIndex = 0;
    iIntensity = 10;
    iWidth = 5;
    fHeight = 5.0f;
    iDensityNew = 50;
    bLockAspectRatio = false;
    pMaterial.reset();
    pNormalMapTexture.reset();
    pMainTexture.reset();
    fThickness = 0.0f;
    bPageCheckState = true;
    pThumbnail.reset();
    mapApiMetaData.clear();
}

void PuckeringProperty::Initialize(const QString& text)
{
    SetName(text);
    qsPuckeringSourceFilePath = text;
    pMaterial = Material::CreateShared();
    const QString defaultPath = GetApplicationDirPath() + QLatin1String(kDefaultImage);
    if (std::shared_ptr<Texture> texture = LoadLibraryTexture(defaultPath)) {
        texture->SetType(kNormalMapTextureType);
        pMaterial->SetTexture(texture);
        pMaterial->SetBumpMode(2);
        pNormalMapTexture = texture;
    }
    qsPuckeringPresetName = GetFileNameFromPath(QLatin1String(kDefaultImage));
    qsDefaultName = QStringLiteral("Default Puckering");
    qsNamePrefix = QStringLiteral("Puckering");
    qsExtraText3.clear();
    SetElementType(kKindStyle);
    SetInUse(false);
}

void PuckeringProperty::ResetWithName(const QString& name)
{
    Reset();
    Initialize(name);
}

void PuckeringProperty::CopyFrom(const std::shared_ptr<PuckeringProperty>& other)
{
    if (other && other.get() != this) {
        qsPuckeringSourceFilePath = other->qsPuckeringSourceFilePath;
        iStitchNumberOfLines = other->iStitchNumberOfLines;
        fStitchDistance = other->fStitchDistance;
        qsPuckeringPresetName = other->qsPuckeringPresetName;
        enRenderType = other->enRenderType;
        enSideType = other->enSideType;
        enPresetType = other->enPresetType;
        iPresetIndex = other->iPresetIndex;
        iIntensity = other->iIntensity;
        iWidth = other->iWidth;
        fHeight = other->fHeight;
        iDensityNew = other->iDensityNew;
        bLockAspectRatio = other->bLockAspectRatio;
        mapApiMetaData = other->mapApiMetaData;
        if (!pMaterial) {
            pMaterial = Material::CreateShared();
        }
        TS_ASSERT_RECOVER(pMaterial, return);
        pMaterial->CopyFrom(other->pMaterial, true);
    }
    RefreshTextureCaches();
}

bool PuckeringProperty::IsEqual(const std::shared_ptr<PuckeringProperty>& other) const
{
    if (!other) {
        return false;
    }
    if (qsPuckeringSourceFilePath != other->qsPuckeringSourceFilePath ||
        iStitchNumberOfLines != other->iStitchNumberOfLines || !(fStitchDistance == other->fStitchDistance) ||
        qsPuckeringPresetName != other->qsPuckeringPresetName || enRenderType != other->enRenderType ||
        enSideType != other->enSideType || enPresetType != other->enPresetType ||
        iPresetIndex != other->iPresetIndex || iIntensity != other->iIntensity ||
        !(fHeight == other->fHeight) || iDensityNew != other->iDensityNew ||
        bLockAspectRatio != other->bLockAspectRatio) {
        return false;
    }
    if (pMaterial != other->pMaterial) {
        if (!pMaterial || !other->pMaterial || !pMaterial->IsEqual(other->pMaterial)) {
            return false;
        }
    }
    const std::shared_ptr<Texture> myNormal = GetNormalMapTexture();
    const std::shared_ptr<Texture> otherNormal = other->GetNormalMapTexture();
    const std::shared_ptr<Texture> myMain = GetMainTexture();
    const std::shared_ptr<Texture> otherMain = other->GetMainTexture();
    if (static_cast<bool>(myNormal) != static_cast<bool>(otherNormal) ||
        static_cast<bool>(myMain) != static_cast<bool>(otherMain)) {
        return false;
    }
    return AreOptionalTexturesEqual(myNormal, otherNormal) && AreOptionalTexturesEqual(myMain, otherMain);
}

QString PuckeringProperty::GetSourcePathForPresetType() const
{
    if (enPresetType == 0) {
        return QString();
    }
    const char* entry = nullptr;
    if (enElementType == kKindMultiStitch) {
        if (enPresetType > 0 && enPresetType < kMultiStitchImageCount) {
            entry = kMultiStitchImages[enPresetType];
        }
    } else if (enElementType == kKindFixedImage) {
        entry = kFixedImage;
    } else if (enPresetType > 0 && enPresetType < kOtherImageCount) {
        entry = kOtherImages[enPresetType];
    }
    // A preset type from a damaged file that no table holds names no image.
    if (entry == nullptr) {
        return QString();
    }
    return GetApplicationDirPath() + QLatin1String(entry);
}

void PuckeringProperty::UpdateSourcePath()
{
    qsPuckeringSourceFilePath = GetSourcePathForPresetType();
}

void PuckeringProperty::ReloadSourceTexture()
{
    if (qsPuckeringSourceFilePath.isEmpty()) {
        if (pMaterial) {
            pMaterial->ClearTextures();
        }
        return;
    }
    if (std::shared_ptr<Texture> texture = LoadLibraryTexture(qsPuckeringSourceFilePath)) {
        texture->SetType(kNormalMapTextureType);
        pNormalMapTexture = texture;
        if (pMaterial) {
            pMaterial->SetTexture(texture);
        }
    }
}

void PuckeringProperty::SetPresetType(int type)
{
    enPresetType = type;
    UpdateSourcePath();
    ReloadSourceTexture();
    CheckKind();
}

void PuckeringProperty::SetPresetIndex(int index)
{
    if (std::shared_ptr<PuckeringProperty> preset = Library::GetInstance()->GetPuckeringPreset(index)) {
        CopyFrom(preset);
    } else {
        UpdateSourcePath();
        ReloadSourceTexture();
    }
    iPresetIndex = index;
}

void PuckeringProperty::ResetToFirstPreset()
{
    SetPresetIndex(0);
    UpdateThumbnail();
}

void PuckeringProperty::OnPropertyChanged()
{
}

void PuckeringProperty::Save(TsMap& map)
{
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.SetQString("qsPuckeringSourceFilePath", qsPuckeringSourceFilePath);
    map.SetQString("qsPuckeringPresetName", qsPuckeringPresetName);
    map.Set("iStitchNumberOfLines", iStitchNumberOfLines);
    map.Set("fStitchDistance", fStitchDistance);
    map.Set("enPresetType", enPresetType);
    map.Set("enSideType", enSideType);
    map.Set("enRenderType", enRenderType);
    map.Set("iIntensity", iIntensity);
    map.Set("iWidth", iWidth);
    map.Set("fHeight", fHeight);
    map.Set("iDensityNew", iDensityNew);
    map.Set("fLockAspectRatio", bLockAspectRatio ? 1.0f : 0.0f);
    if (pMaterial) {
        TsMap material;
        pMaterial->Save(material);
        map.Set("mapFaceMaterial", TsVariant(material));
    }
    map.Set("iVersion", std::int32_t{1});
    map.SetQString("qsAPIMetaData", SerializeJsonToString(QVariant(mapApiMetaData)));
}

void PuckeringProperty::Load(const TsMap& map, const QString& folder, unsigned version)
{
    Q_UNUSED(version);
    TsMap element;
    if (map.Contains("mapElement") && map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    map.GetQString("qsPuckeringSourceFilePath", qsPuckeringSourceFilePath);
    RelinkMissingFile(qsPuckeringSourceFilePath, folder);
    map.GetQString("qsPuckeringPresetName", qsPuckeringPresetName);
    RelinkMissingFile(qsPuckeringPresetName, folder);
    map.GetInt("iStitchNumberOfLines", iStitchNumberOfLines);
    map.GetFloat("fStitchDistance", fStitchDistance);
    map.GetInt("iIntensity", iIntensity);
    map.GetInt("iWidth", iWidth);
    map.GetStoredEnum("enPresetType", enPresetType);
    map.GetStoredEnum("enSideType", enSideType);
    map.GetStoredEnum("enRenderType", enRenderType);

    // Older records kept the band width as a whole number and a density
    // step that the percentage replaced.
    std::int32_t legacyHeight = 0;
    map.GetInt("iHeight", legacyHeight);
    if (legacyHeight > 0) {
        fHeight = static_cast<float>(legacyHeight);
    } else {
        map.GetFloat("fHeight", fHeight);
    }
    std::int32_t legacyDensity = 0;
    map.GetInt("iDensity", legacyDensity);
    if (legacyDensity > 0) {
        iDensityNew = 100;
    } else {
        map.GetInt("iDensityNew", iDensityNew);
    }
    float lock = 0.0f;
    if (map.GetFloat("fLockAspectRatio", lock)) {
        bLockAspectRatio = lock == 1.0f;
    }
    TsMap material;
    if (pMaterial && map.Contains("mapFaceMaterial") && map.GetMap("mapFaceMaterial", material)) {
        pMaterial->Load(material, folder);
    }
    std::int32_t recordVersion = 0;
    map.GetInt("iVersion", recordVersion);
    if (recordVersion != 0) {
        RefreshTextureCaches();
    } else if (pMaterial) {
        // Records before the version key kept the normal map in the main slot.
        pNormalMapTexture = pMaterial->GetMainTexture();
        if (pNormalMapTexture) {
            pMaterial->RemoveTexture(kMainTextureType);
            pNormalMapTexture->SetType(kNormalMapTextureType);
            pMaterial->SetTexture(pNormalMapTexture);
        }
        pMainTexture.reset();
    }
    QString metaData;
    map.GetQString("qsAPIMetaData", metaData);
    mapApiMetaData = ParseJsonNoCheck(metaData).toMap();
    if (pMaterial) {
        pMaterial->SetBumpMode(2);
    }
    UpdateThumbnail();
}

bool PuckeringProperty::LoadBinary(std::FILE* file, const QString& folder, unsigned version)
{
    if (file == nullptr) {
        return false;
    }
    bool ok = true;
    if (version > 276) {
        ok = ReadNameFromFile(file, version);
    }
    ok = ok && ReadQStringFromFile(file, qsPuckeringSourceFilePath);
    if (ok) {
        RelinkMissingFile(qsPuckeringSourceFilePath, folder);
    }
    ok = ok && LegacyStream::ReadI32(file, iStitchNumberOfLines) && LegacyStream::ReadF32(file, fStitchDistance);
    ok = ok && ReadQStringFromFile(file, qsPuckeringPresetName);
    if (ok) {
        RelinkMissingFile(qsPuckeringPresetName, folder);
    }
    if (ok && version > 233) {
        ok = LegacyStream::ReadI32(file, iPresetIndex);
    }
    if (ok && version > 235) {
        ok = LegacyStream::ReadI32(file, enSideType);
    }
    ok = ok && LegacyStream::ReadI32(file, enRenderType) && LegacyStream::ReadI32(file, iIntensity) &&
         LegacyStream::ReadI32(file, iWidth) && LegacyStream::ReadF32(file, fHeight);
    if (ok) {
        if (version > 278) {
            ok = LegacyStream::ReadI32(file, iDensityNew);
        } else {
            // A damaged width gives a density beyond int: clamped.
            const float density = (30.0f - static_cast<float>(iWidth)) * 3.3333333f;
            iDensityNew = static_cast<std::int32_t>(std::clamp(std::trunc(static_cast<double>(density)),
                static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
        }
    }
    float lock = 0.0f;
    if (ok && (ok = LegacyStream::ReadF32(file, lock))) {
        bLockAspectRatio = lock == 1.0f;
    }
    if (ok && pMaterial) {
        ok = pMaterial->ReadLegacyRecord(file, folder, version, true);
    }
    if (pMaterial) {
        pNormalMapTexture = pMaterial->GetMainTexture();
        if (pNormalMapTexture) {
            pMaterial->RemoveTexture(kMainTextureType);
            pNormalMapTexture->SetType(kNormalMapTextureType);
            pMaterial->SetTexture(pNormalMapTexture);
            pMaterial->SetBumpMode(2);
        }
    }
    pMainTexture.reset();
    UpdateThumbnail();
    return ok;
}

void PuckeringProperty::CollectFiles(std::set<QString>& files) const
{
    if (!pMaterial) {
        return;
    }
    if (const std::shared_ptr<Texture> normal = pMaterial->GetTexture(kNormalMapTextureType)) {
        files.insert(pMaterial->GetMainTextureFilePath());
        files.insert(normal->GetImageFilePath());
    }
    if (const std::shared_ptr<Texture> main = pMaterial->GetMainTexture()) {
        files.insert(main->GetImageFilePath());
    }
    files.erase(QString());
}

void PuckeringProperty::SetSourceFilePath(const QString& path)
{
    qsPuckeringSourceFilePath = path;
    CheckKind();
}

void PuckeringProperty::SetStitchNumberOfLines(int count)
{
    iStitchNumberOfLines = count;
    if (iPresetIndex >= 3) {
        enSideType = 0;
    }
    CheckKind();
}

void PuckeringProperty::SetSideType(int type)
{
    enSideType = type;
    CheckKind();
}

void PuckeringProperty::SetIntensity(int intensity)
{
    if (intensity != 0) {
        iIntensity = intensity;
    } else {
        // Zero would switch the band off; step past it in the direction of travel.
        iIntensity = iIntensity < 0 ? 1 : -1;
    }
}

float PuckeringProperty::GetWidthInDisplayUnit() const
{
    return Library::GetInstance()->ConvertFromMillimetres(fHeight);
}

void PuckeringProperty::SetWidthInDisplayUnit(float width)
{
    fHeight = Library::GetInstance()->ConvertToMillimetres(width);
}

std::shared_ptr<Texture> PuckeringProperty::GetMainTexture() const
{
    return pMaterial ? pMaterial->GetTexture(kMainTextureType) : nullptr;
}

std::shared_ptr<Texture> PuckeringProperty::GetNormalMapTexture() const
{
    return pMaterial ? pMaterial->GetTexture(kNormalMapTextureType) : nullptr;
}

void PuckeringProperty::SetMainTexture(const std::shared_ptr<Texture>& texture)
{
    if (pMaterial) {
        pMaterial->SetTexture(texture);
    }
    pMainTexture = texture;
}

void PuckeringProperty::SetNormalMapTexture(const std::shared_ptr<Texture>& texture)
{
    if (pMaterial) {
        pMaterial->SetTexture(texture);
    }
    pNormalMapTexture = texture;
}

void PuckeringProperty::SetMainTexture(Texture* texture)
{
    if (texture != nullptr) {
        SetMainTexture(texture->GetSharedPointer());
    }
}

void PuckeringProperty::SetNormalMapTexture(Texture* texture)
{
    if (texture != nullptr) {
        SetNormalMapTexture(texture->GetSharedPointer());
    }
}

TsColor PuckeringProperty::GetColor() const
{
    return pMaterial ? pMaterial->GetColor() : TsColor();
}

void PuckeringProperty::SetColor(const TsColor& color)
{
    if (pMaterial) {
        pMaterial->SetColor(color);
    }
    CheckKind();
}

int PuckeringProperty::GetOpacity() const
{
    return pMaterial ? pMaterial->GetOpacityPercent() : 100;
}

void PuckeringProperty::SetOpacity(int opacity)
{
    if (pMaterial) {
        pMaterial->SetOpacityPercent(opacity);
    }
}

bool PuckeringProperty::IsDesaturated() const
{
    return pMaterial ? pMaterial->IsDesaturated() : false;
}

void PuckeringProperty::SetDesaturated(bool desaturated)
{
    if (pMaterial) {
        pMaterial->SetDesaturated(desaturated);
    }
    CheckKind();
}

int PuckeringProperty::GetShadowIntensity() const
{
    return pMaterial ? pMaterial->GetShadowIntensity() : 0;
}

void PuckeringProperty::SetShadowIntensity(int intensity)
{
    if (pMaterial) {
        pMaterial->SetShadowIntensity(intensity);
    }
}

int PuckeringProperty::GetShadowBrightness() const
{
    return pMaterial ? pMaterial->GetShadowGray() : 0;
}

void PuckeringProperty::SetShadowBrightness(int brightness)
{
    if (pMaterial) {
        pMaterial->SetShadowGray(brightness);
    }
}

bool PuckeringProperty::SetApiMetaDataFromJson(const QByteArray& json)
{
    bool success = true;
    const QVariant parsed = ParseJson(QString::fromUtf8(json), success);
    if (success) {
        const QVariantMap map = parsed.toMap();
        if (map != mapApiMetaData) {
            mapApiMetaData = map;
        }
    }
    return success;
}

int PuckeringProperty::GetListPosition()
{
    const std::shared_ptr<StyleLibraryHandle> library = Library::GetInstance()->GetStyleLibrary(kKindStyle);
    if (!library) {
        return -1;
    }
    std::vector<std::shared_ptr<Element>> styles;
    library->GetEntries(styles);
    int position = -1;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (styles[i].get() == this) {
            position = static_cast<int>(i);
            break;
        }
    }
    // Detached styles before this one are not listed.
    for (int i = 0; i <= position && i < static_cast<int>(styles.size()); ++i) {
        if (styles[static_cast<std::size_t>(i)] && !styles[static_cast<std::size_t>(i)]->IsAttached()) {
            --position;
        }
    }
    return position;
}

void PuckeringProperty::CheckKind() const
{
    // Every owner sets its kind right after construction; another kind is a
    // programming error, reported without stopping the program.
    TS_ASSERT_RECOVER(enElementType == kKindStyle || enElementType == kKindMultiStitch ||
                          enElementType == kKindSeamAllowance,
                      return);
}

QStringList PuckeringProperty::GetMapKindNames()
{
    return {QCoreApplication::translate("PuckeringProperty", "Normal Map"),
            QCoreApplication::translate("PuckeringProperty", "Texture")};
}

QStringList PuckeringProperty::GetFaceNames()
{
    return {QCoreApplication::translate("PuckeringProperty", "Both"),
            QCoreApplication::translate("PuckeringProperty", "Front"),
            QCoreApplication::translate("PuckeringProperty", "Back")};
}

QStringList PuckeringProperty::GetSideTypeNames() const
{
    QStringList names;
    if (enElementType != kKindMultiStitch) {
        return names;
    }
    names << QStringLiteral("Both") << QStringLiteral("Seam Side") << QStringLiteral("Opposite Side");
    if (iStitchNumberOfLines > 1) {
        names << QStringLiteral("Inside") << QStringLiteral("Outside");
    }
    return names;
}

QStringList PuckeringProperty::GetPresetNames()
{
    QStringList names;
    Library* library = Library::GetInstance();
    for (int i = 0; i < library->GetPuckeringPresetCount(); ++i) {
        if (const std::shared_ptr<PuckeringProperty> preset = library->GetPuckeringPreset(i)) {
            names << preset->GetPresetName();
        }
    }
    return names;
}

void PuckeringProperty::CollectFilesOfAll(const List& styles, std::set<QString>& files)
{
    for (const std::shared_ptr<PuckeringProperty>& style : styles) {
        if (style) {
            style->CollectFiles(files);
        }
    }
}

void PuckeringProperty::CollectAttached(const List& styles, List& attached)
{
    for (const std::shared_ptr<PuckeringProperty>& style : styles) {
        if (style && style->IsAttached()) {
            attached.push_back(style);
        }
    }
}

void PuckeringProperty::RefreshTextureCaches()
{
    pNormalMapTexture = GetNormalMapTexture();
    pMainTexture = GetMainTexture();
}

void PuckeringProperty::UpdateThumbnail()
{
    pThumbnail.reset();
    RefreshTextureCaches();
    const bool pictureIsMain = static_cast<bool>(pMainTexture);
    const std::shared_ptr<Texture> picture = pictureIsMain ? pMainTexture : pNormalMapTexture;
    if (!picture) {
        return;
    }
    const QString path = picture->GetImageFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return;
    }
    QImage image;
    QString error;
    if (!DecodeImageFile(path, image, error) || image.width() <= 0 || image.height() <= 0) {
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    // A strip three times as wide as high, taken from the top-left corner.
    const QImage strip =
        height < width ? image.copy(0, 0, 3 * height, height) : image.copy(0, 0, width, width / 3);
    const QImage scaled = strip.scaled(kThumbnailSize, kThumbnailStripHeight, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    auto thumbnail = std::make_unique<QPixmap>(kThumbnailSize, kThumbnailSize);
    thumbnail->load(GetApplicationDirPath() + QLatin1String(kThumbnailBase));
    if (thumbnail->isNull()) {
        // Without the base picture the strip still shows on a blank tile.
        *thumbnail = QPixmap(kThumbnailSize, kThumbnailSize);
        thumbnail->fill(Qt::transparent);
    }
    QPainter painter(thumbnail.get());
    painter.drawImage(0, kThumbnailStripHeight, scaled);
    painter.end();
    pThumbnail = std::move(thumbnail);
}

} // namespace Tessaro
