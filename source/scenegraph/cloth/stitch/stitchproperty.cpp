#include "scenegraph/cloth/stitch/stitchproperty.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/stitchnormalmapproperty.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/value/littleendian.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"
#include "utility/settingsstore.h"
#include "utility/stringfileio.h"

#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <vector>

namespace Tessaro {

namespace {

const QString kTopstitchImageFolder = QStringLiteral("Preset/Sewing/Topstitch_Image/Tx/");

float ToDisplay(float millimetres)
{
    return Library::GetInstance()->ConvertFromMillimetres(millimetres);
}

float FromDisplay(float value)
{
    return Library::GetInstance()->ConvertToMillimetres(value);
}

// Table entries pass through the display unit and back, so that a value set
// from a preset reads back exactly as one typed into the editor.
float TableValueThroughDisplay(float millimetres)
{
    return FromDisplay(ToDisplay(millimetres));
}

bool IsThreadOnlyKind(const QString& kind)
{
    return kind == QLatin1String("Zigzag") || kind == QLatin1String("Overlock") ||
           kind == QLatin1String("ButtonHole");
}

bool IsBasicOrDefault(const QString& name)
{
    return name == QLatin1String("Basic") || name == QLatin1String("Default");
}

QString FileNameAfterLastSlash(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Exact float comparison where an unordered pair counts as different.
bool SameFloat(float a, float b)
{
    return a == b;
}

std::shared_ptr<Shape> DeepCopy(const std::shared_ptr<Shape>& source)
{
    if (!source) {
        return nullptr;
    }
    std::shared_ptr<Shape> copy = MakeSharedObject<Shape>();
    copy->CopyFrom(*source);
    return copy;
}

std::shared_ptr<Shape> LoadShape(const TsMap& map)
{
    std::shared_ptr<Shape> shape = MakeSharedObject<Shape>();
    shape->LoadGeometry(map, PatternList());
    return shape;
}

// The thread texture: a texture on the default image, registered and put
// into the current colourway's thread material when the file exists.
void AttachDefaultTexture(StitchProperty& stitch, const QString& path)
{
    std::shared_ptr<Material> material = stitch.GetMaterial();
    if (!material || !QFileInfo(path).isFile()) {
        return;
    }
    std::shared_ptr<Texture> texture = MakeSharedObject<Texture>(path, QString());
    if (!texture->GetImage()) {
        return;
    }
    texture->SetName(QString());
    texture->SetType(0);
    Library::GetInstance()->RegisterTexture(texture);
    material->SetTexture(texture);
    material->SetOpaqueMode(0);
}

void PropagateThreadMaterial(StitchProperty& stitch)
{
    const std::shared_ptr<Material> source = stitch.GetMaterialOfColorway(0);
    if (!source) {
        return;
    }
    const std::size_t current = Library::GetInstance()->GetCurrentColorwayIndex();
    for (std::size_t k = 1; k < stitch.GetMaterial2DCount(); ++k) {
        if (k == current) {
            continue;
        }
        if (std::shared_ptr<Material> target = stitch.GetMaterialOfColorway(k)) {
            target->CopyFrom(source, false);
        }
    }
}

// The image path of the current thread material's main texture; hasTexture
// tells whether there is such a texture at all.
QString ThreadTextureImagePath(const StitchProperty& stitch, bool& hasTexture)
{
    hasTexture = false;
    const std::shared_ptr<Material> material = stitch.GetMaterial();
    if (!material) {
        return QString();
    }
    const std::shared_ptr<Texture> texture = material->GetMainTexture();
    if (!texture) {
        return QString();
    }
    hasTexture = true;
    return texture->GetImageFilePath();
}

void CollectThreadTextureFile(const StitchProperty& stitch, std::set<QString>& files)
{
    const std::shared_ptr<Material> material = stitch.GetMaterial();
    if (!material || !material->HasTextures()) {
        return;
    }
    const QString path = material->GetMainTextureFilePath();
    if (!path.isEmpty()) {
        files.insert(path);
    }
}

// Version 254 on: the face sets of every colourway, each with its front
// material record.
bool ReadMaterialListBinary(StitchProperty& stitch, std::FILE* file, const QString& folder, std::uint32_t version)
{
    return stitch.LoadMaterial2DsBinary(file, folder, version);
}

// Up to version 253: the current thread material alone.
bool ReadThreadMaterialBinary(StitchProperty& stitch, std::FILE* file, const QString& folder, std::uint32_t version)
{
    std::shared_ptr<Material> material = stitch.GetMaterial();
    if (!material) {
        stitch.AddMaterial2Ds(1);
        material = stitch.GetMaterial();
        if (!material) {
            return false;
        }
    }
    material->ClearTextures();
    return material->ReadLegacyRecord(file, folder, version, true);
}

void SaveNormalMap(StitchNormalMapProperty& map, TsMap& target)
{
    map.Save(target);
}

void LoadNormalMap(StitchNormalMapProperty& map, const TsMap& source, const QString& folder, int /*version*/)
{
    map.Load(source, folder);
}

bool LoadNormalMapBinary(StitchNormalMapProperty& map, std::FILE* file, const QString& folder, std::uint32_t version)
{
    return map.LoadBinary(file, folder, version);
}

void CollectNormalMapFiles(const StitchNormalMapProperty& map, std::set<QString>& files)
{
    map.CollectFiles(files);
}

// The owner link is weak; a stitch not (yet) held by a shared pointer
// leaves it empty.
void SetNormalMapOwner(StitchNormalMapProperty& map, StitchProperty& owner)
{
    map.SetOwner(std::dynamic_pointer_cast<StitchProperty>(owner.weak_from_this().lock()));
}

std::shared_ptr<StitchNormalMapProperty> CreateDefaultNormalMap(StitchProperty& owner)
{
    return MakeSharedObject<StitchNormalMapProperty>(
        std::weak_ptr<StitchProperty>(std::dynamic_pointer_cast<StitchProperty>(owner.weak_from_this().lock())));
}

void CopyNormalMapContent(StitchNormalMapProperty& target, const std::shared_ptr<StitchNormalMapProperty>& source)
{
    target.CopyFrom(source);
}

} // namespace

StitchProperty::StitchProperty()
{
    m_stitchData[0] = 1;
    m_stitchData[2] = 1;
    m_stitchData[8] = kNoLines;
    qsTexturePath = GetApplicationDirPath() + kTopstitchImageFolder + QStringLiteral("None_0956821e_tx.png");
    qsSTPName = QStringLiteral("None");
    qsStitchObjectSource = QStringLiteral("Default");
    SetStitchDistanceIndex(5);
    AttachDefaultTexture(*this, qsTexturePath);
}

StitchProperty::~StitchProperty() = default;

std::shared_ptr<Material> StitchProperty::GetMaterial() const
{
    return GetMaterialOfCurrentColorway(Material2D::kFront);
}

std::shared_ptr<Material> StitchProperty::GetMaterialOfColorway(std::size_t colorway) const
{
    return Material2DList::GetMaterial(colorway, Material2D::kFront);
}

std::shared_ptr<StitchProperty> StitchProperty::GetSharedPointer()
{
    return LockSharedFromThis<StitchProperty>(this);
}

void StitchProperty::Assign(const std::shared_ptr<StitchProperty>& other, bool keepMaterials)
{
    if (!other || other.get() == this) {
        return;
    }
    if (!keepMaterials) {
        CopyMaterials(*other);
    }
    CopyAppearance(*other);
    CopyGeometryValues(*other);
    CopyStitchObjects(*other);
}

void StitchProperty::CopyMaterials(const StitchProperty& other)
{
    if (&other == this || other.GetMaterial2DCount() == 0) {
        return;
    }
    CopyMaterial2Ds(other, true);
}

void StitchProperty::CopyAppearance(const StitchProperty& other)
{
    if (&other == this) {
        return;
    }
    bCurved = other.bCurved;
    qsSTPName = other.qsSTPName;
    qsStitchTypeName = other.qsStitchTypeName;
    m_stitchData[0] = other.m_stitchData[0];
    m_stitchData[8] = other.m_stitchData[8];
    m_stitchData[9] = other.m_stitchData[9];
    enRenderType = other.enRenderType;
    bPuckeringShow = other.bPuckeringShow;
    qsTexturePath = other.qsTexturePath;
    fStitchDistance = other.fStitchDistance;
    bEnableFlag = other.bEnableFlag;
    bCustomObject = other.bCustomObject;
    if (other.pNormalMapProperty) {
        if (pNormalMapProperty) {
            pNormalMapProperty->CopyFrom(other.pNormalMapProperty);
            AttachNormalMap(pNormalMapProperty);
        } else {
            AttachNormalMap(MakeSharedObject<StitchNormalMapProperty>(other.pNormalMapProperty));
        }
    } else {
        pNormalMapProperty.reset();
    }
}

void StitchProperty::CopyGeometryValues(const StitchProperty& other)
{
    if (&other == this) {
        return;
    }
    fOffset = other.fOffset;
    fThickness = other.fThickness;
    fPeriod = other.fPeriod;
    fStitchLength = other.fStitchLength;
    fStitchSpace = other.fStitchSpace;
    fThreadThickness = other.fThreadThickness;
    fThinThreadThickness = other.fThinThreadThickness;
    fThickThreadThickness = other.fThickThreadThickness;
    eThreadThicknessUnit = other.eThreadThicknessUnit;
    for (int word = 1; word <= 7; ++word) {
        m_stitchData[word] = other.m_stitchData[word];
    }
    m_stitchData[10] = other.m_stitchData[10];
    fStitchDistanceTab = other.fStitchDistanceTab;
    iStitchDistanceTabIndex = other.iStitchDistanceTabIndex;
}

void StitchProperty::CopyStitchObjects(const StitchProperty& other)
{
    if (&other == this) {
        return;
    }
    if (other.pStitchObject) {
        pStitchObject = DeepCopy(other.pStitchObject);
        if (qsStitchObjectSource == QLatin1String("Default") && !pDefaultStitchObject) {
            pDefaultStitchObject = DeepCopy(other.pStitchObject);
        }
    } else {
        pStitchObject.reset();
    }
    pThinStitchObject = DeepCopy(other.pThinStitchObject);
    pThickStitchObject = DeepCopy(other.pThickStitchObject);
}

bool StitchProperty::IsEqual(const std::shared_ptr<StitchProperty>& other) const
{
    if (!other) {
        return false;
    }
    if (other.get() == this) {
        return true;
    }
    const StitchProperty& o = *other;
    if (GetMaterial2DCount() != o.GetMaterial2DCount() || !IsEqualMaterial2Ds(o)) {
        return false;
    }
    if (bCurved != o.bCurved || !SameFloat(fOffset, o.fOffset) || !SameFloat(fThickness, o.fThickness) ||
        !SameFloat(fPeriod, o.fPeriod)) {
        return false;
    }
    if (qsSTPName != o.qsSTPName && !(IsBasicOrDefault(qsSTPName) && IsBasicOrDefault(o.qsSTPName))) {
        return false;
    }
    if (!SameFloat(fStitchLength, o.fStitchLength) || !SameFloat(fStitchSpace, o.fStitchSpace) ||
        !SameFloat(fThreadThickness, o.fThreadThickness) || !SameFloat(fThinThreadThickness, o.fThinThreadThickness) ||
        !SameFloat(fThickThreadThickness, o.fThickThreadThickness)) {
        return false;
    }
    if (enRenderType != o.enRenderType || bPuckeringShow != o.bPuckeringShow ||
        !SameFloat(fStitchDistance, o.fStitchDistance) || !SameFloat(fStitchDistanceTab, o.fStitchDistanceTab)) {
        return false;
    }
    if (qsTexturePath != o.qsTexturePath && FileNameAfterLastSlash(qsTexturePath) != FileNameAfterLastSlash(o.qsTexturePath)) {
        return false;
    }
    for (int word = 0; word <= 10; ++word) {
        if (m_stitchData[word] != o.m_stitchData[word]) {
            return false;
        }
    }
    return bEnableFlag == o.bEnableFlag;
}

void StitchProperty::ResetMaterials()
{
    ClearMaterial2Ds();
    AddMaterial2Ds(1);
}

void StitchProperty::PropagateMaterialToColorways()
{
    PropagateThreadMaterial(*this);
}

// Persistence ---------------------------------------------------------------

void StitchProperty::Save(TsMap& map, bool saveFlag) const
{
    TsMap materials;
    SaveMaterial2Ds(materials, !saveFlag);
    map.Set("mapMaterial2DList", materials);
    map.SetQString("qsStitchTypeName", qsStitchTypeName);
    map.SetQString("qsSTPName", qsSTPName);
    map.Set("fOffset", fOffset);
    map.Set("fThickness", fThickness);
    map.Set("fStitchLength", fStitchLength);
    map.Set("fThreadThickness", fThreadThickness);
    map.Set("fThinThreadThickness", fThinThreadThickness);
    map.Set("fThickThreadThickness", fThickThreadThickness);
    map.Set("eThreadThicknessUnit", eThreadThicknessUnit);
    map.Set("bCurved", bCurved);
    map.Set("fStitchSpace", fStitchSpace);
    map.Set("enRenderType", enRenderType);
    map.Set("bPuckeringShow", bPuckeringShow);
    std::uint8_t block[kStitchDataWords * 4];
    for (int word = 0; word < kStitchDataWords; ++word) {
        WriteU32LE(block + word * 4, static_cast<std::uint32_t>(m_stitchData[word]));
    }
    map.Set("baStitch_data", TsVariant(block, sizeof(block)));
    map.Set("fStitchDistance", fStitchDistance);
    map.Set("fStitchDistanceTab", fStitchDistanceTab);
    map.Set("iStitchDataVersion", std::int32_t(100));
    map.Set("iStitchDistanceTabIndex", std::int32_t(0));
    map.Set("iStitchDistanceTabIndexVer100", iStitchDistanceTabIndex);
    map.Set("bEnableFlag", bEnableFlag);
    map.Set("iNormalMap", std::int32_t(pNormalMapProperty ? 1 : 0));
    if (pNormalMapProperty) {
        TsMap normalMap;
        SaveNormalMap(*pNormalMapProperty, normalMap);
        map.Set("mapStitchNormalProperty", normalMap);
    }
    const std::pair<const char*, std::shared_ptr<Shape>> objects[] = {
        {"mapStitchObj", pStitchObject}, {"mapThickStitchObj", pThickStitchObject}, {"mapThinStitchObj", pThinStitchObject}};
    for (const auto& [key, object] : objects) {
        if (object) {
            TsMap objectMap;
            object->Save(objectMap);
            map.Set(key, objectMap);
        }
    }
}

void StitchProperty::Load(const TsMap& map, const QString& folder, int normalMapVersion)
{
    if (map.Contains("qsStitchTypeName")) {
        map.GetQString("qsStitchTypeName", qsStitchTypeName);
    }
    if (map.Contains("qsSTPName")) {
        map.GetQString("qsSTPName", qsSTPName);
    }
    TsMap materials;
    if (map.GetMap("mapMaterial2DList", materials)) {
        LoadMaterial2Ds(materials, folder, false, false);
        if (GetMaterial2DCount() == 0) {
            // A record without face sets would leave the stitch without a
            // thread material, which every reader expects.
            AddMaterial2Ds(Library::GetInstance()->GetColorwayCount());
        }
    }
    map.GetFloat("fOffset", fOffset);
    map.GetFloat("fThickness", fThickness);
    map.GetFloat("fStitchLength", fStitchLength);
    fPeriod = fStitchLength;
    map.GetFloat("fThreadThickness", fThreadThickness);
    map.GetFloat("fThickThreadThickness", fThickThreadThickness);
    map.GetFloat("fThinThreadThickness", fThinThreadThickness);
    map.GetInt("eThreadThicknessUnit", eThreadThicknessUnit);
    map.GetBool("bCurved", bCurved);
    map.GetFloat("fStitchSpace", fStitchSpace);
    map.GetInt("enRenderType", enRenderType);
    map.GetBool("bPuckeringShow", bPuckeringShow);
    std::vector<char> block;
    if (map.GetByteArray("baStitch_data", block)) {
        const std::size_t words = std::min<std::size_t>(block.size(), kStitchDataWords * 4) / 4;
        for (std::size_t word = 0; word < words; ++word) {
            const std::uint32_t value = ReadU32LE(reinterpret_cast<const std::uint8_t*>(block.data() + word * 4));
            m_stitchData[word] = static_cast<std::int32_t>(value);
        }
    }
    UpdatePeriod();

    DeriveTexturePath(folder, false);

    map.GetFloat("fStitchDistance", fStitchDistance);
    fStitchDistanceTab = 0.0f;
    iStitchDistanceTabIndex = 0;
    map.GetFloat("fStitchDistanceTab", fStitchDistanceTab);
    map.GetInt("iStitchDistanceTabIndexVer100", iStitchDistanceTabIndex);
    std::int32_t dataVersion = 0;
    map.GetInt("iStitchDataVersion", dataVersion);
    if (dataVersion < 100) {
        // The distance list gained the entry for 0 at position 1.
        map.GetInt("iStitchDistanceTabIndex", iStitchDistanceTabIndex);
        if (iStitchDistanceTabIndex > 1) {
            ++iStitchDistanceTabIndex;
        }
    }

    map.GetBool("bEnableFlag", bEnableFlag);

    std::int32_t hasNormalMap = 0;
    map.GetInt("iNormalMap", hasNormalMap);
    if (hasNormalMap != 0) {
        EnsureNormalMapProperty();
        TsMap normalMap;
        if (map.GetMap("mapStitchNormalProperty", normalMap)) {
            LoadNormalMap(*pNormalMapProperty, normalMap, folder, normalMapVersion);
        }
        AttachNormalMap(pNormalMapProperty);
    }

    if (qsStitchTypeName.isEmpty()) {
        qsStitchTypeName = qsSTPName;
    }

    struct ObjectSlot
    {
        const char* key;
        std::shared_ptr<Shape>* loaded;
        std::shared_ptr<Shape>* object;
        QString* source;
    };
    const ObjectSlot objectSlots[] = {
        {"mapStitchObj", &pLoadedStitchObject, &pStitchObject, &qsStitchObjectSource},
        {"mapThickStitchObj", &pLoadedThickStitchObject, &pThickStitchObject, &qsThickStitchObjectSource},
        {"mapThinStitchObj", &pLoadedThinStitchObject, &pThinStitchObject, &qsThinStitchObjectSource},
    };
    for (const ObjectSlot& slot : objectSlots) {
        TsMap objectMap;
        if (map.GetMap(slot.key, objectMap)) {
            *slot.loaded = LoadShape(objectMap);
            *slot.object = DeepCopy(*slot.loaded);
            *slot.source = QStringLiteral("Loaded");
        }
    }
}

bool StitchProperty::LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version)
{
    if (!file) {
        return false;
    }
    if (version >= 212) {
        if (!ReadQStringFromFile(file, qsStitchTypeName)) {
            return false;
        }
    } else {
        qsStitchTypeName.clear();
    }
    if (version >= 254) {
        if (!ReadMaterialListBinary(*this, file, folder, version)) {
            return false;
        }
        if (!ReadQStringFromFile(file, qsSTPName)) {
            return false;
        }
    } else {
        if (!ReadThreadMaterialBinary(*this, file, folder, version)) {
            return false;
        }
        if (!ReadQStringFromFile(file, qsSTPName)) {
            return false;
        }
        PropagateMaterialToColorways();
    }
    if (!LegacyStream::ReadF32(file, fOffset) || !LegacyStream::ReadF32(file, fThickness) ||
        !LegacyStream::ReadF32(file, fStitchLength)) {
        return false;
    }
    if (version >= 215 && !LegacyStream::ReadF32(file, fThreadThickness)) {
        return false;
    }
    if (!LegacyStream::ReadBool8(file, bCurved)) {
        return false;
    }
    if (version >= 212) {
        if (!LegacyStream::ReadF32(file, fStitchSpace)) {
            return false;
        }
        enRenderType = 1;
        if (version >= 216 && !LegacyStream::ReadI32(file, enRenderType)) {
            return false;
        }
        bPuckeringShow = false;
        if (version >= 218 && !LegacyStream::ReadBool8(file, bPuckeringShow)) {
            return false;
        }
        for (int word = 0; word < kStitchDataWords; ++word) {
            if (!LegacyStream::ReadI32(file, m_stitchData[word])) {
                return false;
            }
        }
        if (version <= 230) {
            m_stitchData[8] = 1;
            m_stitchData[9] = 0;
            m_stitchData[10] = 0;
        }
        UpdatePeriod();
        DeriveTexturePath(folder, version <= 247);
    }
    if (version >= 228) {
        if (!LegacyStream::ReadF32(file, fStitchDistance) || !LegacyStream::ReadBool8(file, bEnableFlag)) {
            return false;
        }
    } else {
        bEnableFlag = true;
    }
    if (version >= 268) {
        std::int32_t hasNormalMap = 0;
        if (!LegacyStream::ReadI32(file, hasNormalMap)) {
            return false;
        }
        if (hasNormalMap != 0) {
            EnsureNormalMapProperty();
            if (!LoadNormalMapBinary(*pNormalMapProperty, file, folder, version)) {
                return false;
            }
            AttachNormalMap(pNormalMapProperty);
        }
    }
    if (qsStitchTypeName.isEmpty()) {
        qsStitchTypeName = qsSTPName;
    }
    fStitchDistanceTab = 0.0f;
    iStitchDistanceTabIndex = 0;
    return true;
}

void StitchProperty::CollectTextureFiles(std::set<QString>& files, bool withColorways) const
{
    CollectThreadTextureFile(*this, files);
    (void)withColorways; // stitch-object colourways carry no files of their own yet
    CollectTextureVariants(files);
    if (pNormalMapProperty) {
        CollectNormalMapFiles(*pNormalMapProperty, files);
    }
}

void StitchProperty::CollectTextureVariants(std::set<QString>& files) const
{
    if (qsTexturePath.isEmpty()) {
        return;
    }
    files.insert(qsTexturePath);
    const QFileInfo info(qsTexturePath);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = QLatin1Char('.') + info.suffix();
    static const char* const kTags[] = {".verythin", ".thin", ".thick", ".verythick",
                                        "_verythin", "_thin", "_thick", "_verythick"};
    for (const char* tag : kTags) {
        const QString variant = stem + QLatin1String(tag) + suffix;
        if (variant != qsTexturePath && QFileInfo(variant).isFile()) {
            files.insert(variant);
        }
    }
}

// Geometry ------------------------------------------------------------------

void StitchProperty::SetOffset(float value)
{
    fOffset = FromDisplay(value);
}

float StitchProperty::GetOffset() const
{
    return ToDisplay(fOffset);
}

float StitchProperty::GetOffsetClamped() const
{
    return ToDisplay(std::max(0.0f, fOffset));
}

void StitchProperty::SetOffsetIndex(int index)
{
    static constexpr float kOffsets[] = {1.5875f, 3.175f, 4.7625f, 6.35f, 7.9375f, 9.525f, 12.7f, 15.875f, 19.05f, 25.4f};
    m_stitchData[1] = index;
    if (index == 0) {
        return;
    }
    const float value = (index >= 2 && index <= 11) ? kOffsets[index - 2] : 0.0f;
    fOffset = TableValueThroughDisplay(value);
}

void StitchProperty::SetThickness(float value)
{
    fThickness = FromDisplay(value);
}

float StitchProperty::GetThickness() const
{
    return ToDisplay(fThickness);
}

void StitchProperty::UpdatePeriod()
{
    if (!(fStitchLength + fStitchSpace >= 0.1f)) {
        fStitchSpace = 0.0f;
    }
    fPeriod = fStitchLength + fStitchSpace;
}

void StitchProperty::SetStitchLength(float value)
{
    SetStitchLengthRaw(FromDisplay(value));
}

void StitchProperty::SetStitchLengthRaw(float value)
{
    fStitchLength = value;
    UpdatePeriod();
}

void StitchProperty::SetStitchSpace(float value)
{
    SetStitchSpaceRaw(FromDisplay(value));
}

void StitchProperty::SetStitchSpaceRaw(float value)
{
    fStitchSpace = value;
    UpdatePeriod();
}

float StitchProperty::GetStitchSpace() const
{
    return ToDisplay(fStitchSpace);
}

void StitchProperty::SetNumberOfLines(int count)
{
    if (count == -1) {
        return;
    }
    m_stitchData[8] = count == 0 ? kNoLines : count;
}

int StitchProperty::GetNumberOfLines() const
{
    const std::int32_t stored = m_stitchData[8];
    if (stored == kNoLines) {
        return 0;
    }
    return stored < 2 ? 1 : stored;
}

void StitchProperty::SetStitchDistance(float value)
{
    fStitchDistance = FromDisplay(value);
}

float StitchProperty::GetStitchDistance() const
{
    return ToDisplay(fStitchDistance);
}

void StitchProperty::SetStitchDistanceIndex(int index)
{
    if (index == 0) {
        m_stitchData[9] = 0;
        return;
    }
    m_stitchData[9] = index + 1;
    const float value = (index >= 0 && index < static_cast<int>(kDistanceTable.size())) ? kDistanceTable[index] : 0.0f;
    fStitchDistance = TableValueThroughDisplay(value);
}

int StitchProperty::GetStitchDistanceIndex() const
{
    return m_stitchData[9] == 0 ? 0 : m_stitchData[9] - 1;
}

void StitchProperty::SetStitchDistanceTab(float value)
{
    fStitchDistanceTab = FromDisplay(value);
}

float StitchProperty::GetStitchDistanceTab() const
{
    return ToDisplay(fStitchDistanceTab);
}

void StitchProperty::SetStitchDistanceTabIndex(int index)
{
    if (index == 0) {
        iStitchDistanceTabIndex = 0;
        return;
    }
    iStitchDistanceTabIndex = index + 1;
    const float value = (index >= 1 && index <= 12) ? kDistanceTable[index - 1] : 0.0f;
    fStitchDistanceTab = TableValueThroughDisplay(value);
}

int StitchProperty::GetStitchDistanceTabIndex() const
{
    return iStitchDistanceTabIndex == 0 ? 0 : iStitchDistanceTabIndex - 1;
}

void StitchProperty::SetSelectionWord(int word, int value)
{
    if (word >= 3 && word <= 5) {
        m_stitchData[word] = value;
    }
}

std::int32_t StitchProperty::GetStitchDataWord(int word) const
{
    return (word >= 0 && word < kStitchDataWords) ? m_stitchData[word] : 0;
}

// Thread --------------------------------------------------------------------

void StitchProperty::SetThreadThickness(float value)
{
    const float millimetres = FromDisplay(value);
    if (!IsThreadOnlyKind(qsStitchTypeName)) {
        fThickness = millimetres;
    }
    fThreadThickness = millimetres;
}

void StitchProperty::SetThreadThicknessUnit(int unit)
{
    if (unit >= 0 && unit <= 6) {
        eThreadThicknessUnit = unit;
    }
}

void StitchProperty::SetDefaultThreadThicknessUnit()
{
    eThreadThicknessUnit =
        GetSettingValue(QStringLiteral("preference"), QStringLiteral("Etc/DefaultThreadThickness"), 0).toInt();
}

// Normal map ----------------------------------------------------------------

void StitchProperty::AttachNormalMap(std::shared_ptr<StitchNormalMapProperty> map)
{
    pNormalMapProperty = std::move(map);
    if (pNormalMapProperty) {
        SetNormalMapOwner(*pNormalMapProperty, *this);
    }
}

void StitchProperty::EnsureNormalMapProperty()
{
    if (!pNormalMapProperty) {
        AttachNormalMap(CreateDefaultNormalMap(*this));
    }
}

void StitchProperty::SetNormalMapEnabled(bool on)
{
    if (on) {
        EnsureNormalMapProperty();
    } else {
        pNormalMapProperty.reset();
    }
}

void StitchProperty::SetNormalMapProperty(const std::shared_ptr<StitchNormalMapProperty>& map, bool copy)
{
    pNormalMapProperty.reset();
    if (!map) {
        return;
    }
    if (copy) {
        std::shared_ptr<StitchNormalMapProperty> fresh = CreateDefaultNormalMap(*this);
        CopyNormalMapContent(*fresh, map);
        AttachNormalMap(fresh);
    } else {
        AttachNormalMap(map);
    }
}

// Textures ------------------------------------------------------------------

QString StitchProperty::GetStitchTextureBaseName(const QString& path)
{
    const QString fileName = FileNameAfterLastSlash(path);
    QString name = fileName.left(fileName.indexOf(QLatin1Char('.')) < 0 ? fileName.size() : fileName.indexOf(QLatin1Char('.')));
    if (name.contains(QLatin1String("_L")) && name.contains(QLatin1String("_S")) && name.contains(QLatin1String("_T"))) {
        name = name.left(name.indexOf(QLatin1String("_L")));
    }
    static const char* const kTags[] = {"_thin",     ".thin",     "_thick",     ".thick",
                                        "_verythin", ".verythin", "_verythick", ".verythick"};
    for (const char* tag : kTags) {
        const int at = name.indexOf(QLatin1String(tag));
        if (at >= 0) {
            name = name.left(at);
        }
    }
    return name;
}

void StitchProperty::DeriveTexturePath(const QString& folder, bool plainBaseName)
{
    bool hasTexture = false;
    const QString imagePath = ThreadTextureImagePath(*this, hasTexture);
    if (!hasTexture) {
        return;
    }
    const QString builtIn = GetApplicationDirPath() + kTopstitchImageFolder;
    if (imagePath.isEmpty()) {
        qsTexturePath = builtIn + QStringLiteral("Basic.png");
        return;
    }
    const QFileInfo info(imagePath);
    const QString baseName = plainBaseName ? info.baseName() : GetStitchTextureBaseName(imagePath);
    qsTexturePath = folder + baseName + QLatin1Char('.') + info.suffix();
    if (!QFileInfo::exists(qsTexturePath)) {
        qsTexturePath = builtIn + qsSTPName + QStringLiteral(".png");
        if (!QFileInfo::exists(qsTexturePath)) {
            qsTexturePath = builtIn + qsStitchTypeName + QStringLiteral(".png");
        }
    }
}

} // namespace Tessaro
