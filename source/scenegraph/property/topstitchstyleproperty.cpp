#include "scenegraph/property/topstitchstyleproperty.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/seamallowanceproperty.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"
#include "scenegraph/sceneobject/stylelibraryhandle.h"
#include "scenegraph/value/tsmap.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/variantjson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace Tessaro {

namespace {

// Streams up to this version carry a seam allowance record after the stitches.
constexpr unsigned kLastVersionWithSeamAllowance = 261;
constexpr int kIconSize = 36;

const QString kBaseImage = QStringLiteral("Preset/DefaultImage/SST_base.png");

struct OffsetPreset
{
    const char* label;
    float millimetres;
};

// Index 0 is the custom offset; its value is never applied.
constexpr std::array<OffsetPreset, 13> kOffsetPresets = {{
    {"N/A", 0.0f},
    {"0\"", 0.0f},
    {"1/32\"", 0.79375f},
    {"1/16\"", 1.5875f},
    {"1/8\"", 3.175f},
    {"3/16\"", 4.7625f},
    {"1/4\"", 6.35f},
    {"5/16\"", 7.9375f},
    {"3/8\"", 9.525f},
    {"1/2\"", 12.7f},
    {"5/8\"", 15.875f},
    {"3/4\"", 19.05f},
    {"1\"", 25.4f},
}};

std::unique_ptr<QPixmap> LoadBaseImage()
{
    auto pixmap = std::make_unique<QPixmap>();
    const QString path = GetApplicationDirPath() + kBaseImage;
    if (QFileInfo::exists(path)) {
        pixmap->load(path);
    }
    return pixmap;
}

} // namespace

TopStitchStyleProperty::TopStitchStyleProperty(const QString& name)
{
    SetElementType(kElementType);
    m_icon = LoadBaseImage();
    bTechPack = true;
    bTrimItem = false;
    m_apiMetaData.clear();
    SetNamingTexts(name);
    bInUse = false;
    m_multiStitch = MakeSharedObject<MultiStitchProperty>();
}

TopStitchStyleProperty::~TopStitchStyleProperty()
{
    m_icon.reset();
    m_thumbnail.reset();
    m_frontPreview.reset();
    m_backPreview.reset();
    m_multiStitch.reset();
    m_apiMetaData.clear();
}

void TopStitchStyleProperty::SetNamingTexts(const QString& name)
{
    SetName(name.isEmpty() ? QStringLiteral("Topstitch") : name);
    qsDefaultName = QStringLiteral("Default Topstitch");
    qsNamePrefix = QStringLiteral("Topstitch");
    qsExtraText3.clear();
}

void TopStitchStyleProperty::InitializeWithName(const QString& name)
{
    SetNamingTexts(name);
    SetElementType(kElementType);
    bInUse = false;
    m_multiStitch = MakeSharedObject<MultiStitchProperty>();
    bIsStitchObj = true;
    bUseSameMaterial = false;
}

void TopStitchStyleProperty::CopyFrom(const std::shared_ptr<TopStitchStyleProperty>& other)
{
    if (!other) {
        return;
    }
    if (other.get() != this) {
        SetName(other->GetQStringName());
        qsItemNo = other->qsItemNo;
        bTechPack = other->bTechPack;
        bTrimItem = other->bTrimItem;
        if (m_multiStitch && other->m_multiStitch) {
            m_multiStitch->CopyFrom(other->m_multiStitch);
        }
        m_icon = other->m_icon ? std::make_unique<QPixmap>(*other->m_icon) : nullptr;
    }
    bIsStitchObj = other->bIsStitchObj;
    bUseSameSpecification = other->bUseSameSpecification;
    bUseSameMaterial = other->bUseSameMaterial;
    m_apiMetaData = other->m_apiMetaData;
}

void TopStitchStyleProperty::SetMultiStitch(const std::shared_ptr<MultiStitchProperty>& multiStitch)
{
    if (!m_multiStitch) {
        m_multiStitch = MakeSharedObject<MultiStitchProperty>();
    }
    if (multiStitch) {
        m_multiStitch->CopyFrom(multiStitch);
    }
}

bool TopStitchStyleProperty::HasNameConflict(const std::shared_ptr<TopStitchStyleProperty>& other) const
{
    if (!other) {
        return false;
    }
    if (m_multiStitch && other->m_multiStitch && m_multiStitch->Equals(other->m_multiStitch)) {
        return false;
    }
    return GetQStringName() == other->GetQStringName();
}

void TopStitchStyleProperty::Rename(QString name)
{
    SetName(name.simplified());
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        mainFrame->RefreshStyleList();
        mainFrame->NotifyElementRenamed(GetSharedPointer(), name);
    }
}

void TopStitchStyleProperty::UpdateThumbnail()
{
    UpdateIcon(true);
}

void TopStitchStyleProperty::Save(TsMap& map)
{
    Save(map, 0);
}

void TopStitchStyleProperty::EnsureUuid()
{
    if (qsExtraText1.isEmpty()) {
        qsExtraText1 = CreateUuidString();
    }
}

void TopStitchStyleProperty::Save(TsMap& map, unsigned version)
{
    TsMap elementMap;
    Element::Save(elementMap);
    map.Set("mapElement", TsVariant(elementMap));

    TsMap techPack;
    techPack.Set("bTechPack", TsVariant(bTechPack));
    techPack.Set("bTrimItem", TsVariant(bTrimItem));
    map.Set("mapTechPackInclusion", TsVariant(techPack));

    if (m_multiStitch) {
        TsMap multiStitchMap;
        m_multiStitch->Save(multiStitchMap, static_cast<int>(version));
        map.Set("mapMultiStitch", TsVariant(multiStitchMap));
    }
    map.Set("bIsStitchObj", TsVariant(bIsStitchObj));
    map.Set("bUseSameSpecification", TsVariant(bUseSameSpecification));
    map.Set("bUseSameMaterial", TsVariant(bUseSameMaterial));
    map.Set("bUseStitchDistance", TsVariant(true));
    map.SetQString("qsAPIMetaData", SerializeJsonToString(QVariant(m_apiMetaData)));
    EnsureUuid();
    map.SetQString("qsUuid", qsExtraText1);
    map.SetQString("qsSeamvaultId", qsExtraText2);
}

void TopStitchStyleProperty::Load(const TsMap& map, const QString& folder, unsigned version)
{
    TsMap elementMap;
    if (map.Contains("mapElement") && map.GetMap("mapElement", elementMap)) {
        Element::Load(elementMap);
    }
    TsMap multiStitchMap;
    if (m_multiStitch && map.Contains("mapMultiStitch") && map.GetMap("mapMultiStitch", multiStitchMap)) {
        m_multiStitch->Load(multiStitchMap, folder, static_cast<int>(version));
    }
    TsMap techPack;
    if (map.Contains("mapTechPackInclusion") && map.GetMap("mapTechPackInclusion", techPack)) {
        bool techPackFlag = true;
        bool trimItem = false;
        techPack.GetBool("bTechPack", techPackFlag);
        techPack.GetBool("bTrimItem", trimItem);
        SetTechPack(techPackFlag);
        bTrimItem = trimItem;
    }
    bIsStitchObj = true;
    map.GetBool("bIsStitchObj", bIsStitchObj);
    map.GetBool("bUseSameSpecification", bUseSameSpecification);
    map.GetBool("bUseSameMaterial", bUseSameMaterial);
    // Maps of older versions name the two flags differently.
    if (!bUseSameSpecification) {
        map.GetBool("bApplyTransformationToAllTopstitches", bUseSameSpecification);
    }
    if (!bUseSameMaterial) {
        map.GetBool("bApplyMaterialToAllTopstitches", bUseSameMaterial);
    }

    QString metaData;
    map.GetQString("qsAPIMetaData", metaData);
    m_apiMetaData = ParseJsonNoCheck(metaData).toMap();

    QString uuid;
    map.GetQString("qsUuid", uuid);
    if (!uuid.isEmpty()) {
        qsExtraText1 = uuid;
    }
    EnsureUuid();
    qsExtraText2.clear();
    map.GetQString("qsSeamvaultId", qsExtraText2);

    if (bIsStitchObj) {
        bool hasObject = false;
        if (m_multiStitch) {
            for (int slot = 0; slot < m_multiStitch->GetStitchCount() && slot < 5; ++slot) {
                const auto stitch = m_multiStitch->GetStitch(slot);
                if (stitch && stitch->GetStitchObject()) {
                    hasObject = true;
                    break;
                }
            }
        }
        bIsStitchObj = hasObject;
    }
    UpdateIcon(false);
}

bool TopStitchStyleProperty::LoadBinary(std::FILE* file, const QString& folder, unsigned version)
{
    if (file == nullptr) {
        return false;
    }
    bool ok = ReadNameFromFile(file, version);
    if (ok && m_multiStitch) {
        ok = m_multiStitch->LoadBinary(file, folder, version);
    }
    if (ok && version <= kLastVersionWithSeamAllowance) {
        SeamAllowanceProperty discarded;
        ok = discarded.LoadBinary(file, folder, version);
    }
    bIsStitchObj = false;
    bUseSameMaterial = false;
    EnsureUuid();
    UpdateThumbnail();
    return ok;
}

void TopStitchStyleProperty::Reset()
{
    if (m_multiStitch) {
        m_multiStitch->ResetToLibraryDefault();
    }
    bIsStitchObj = true;
    bUseSameSpecification = false;
    bUseSameMaterial = false;
    ApplyDefaultThreadUnit();
    qsItemNo = QStringLiteral("None");
    UpdateIcon(true);
}

std::shared_ptr<SewingStyleStitchProperty> TopStitchStyleProperty::GetFirstActiveStitch() const
{
    if (!m_multiStitch) {
        return nullptr;
    }
    for (int slot = 0; slot < m_multiStitch->GetStitchCount() && slot < 5; ++slot) {
        const auto stitch = m_multiStitch->GetStitch(slot);
        if (stitch && stitch->IsEnabled()) {
            return stitch;
        }
    }
    return nullptr;
}

int TopStitchStyleProperty::CountActiveStitches() const
{
    if (!m_multiStitch) {
        return 0;
    }
    int count = 0;
    for (int slot = 0; slot < m_multiStitch->GetStitchCount() && slot < 5; ++slot) {
        const auto stitch = m_multiStitch->GetStitch(slot);
        if (stitch && stitch->IsEnabled()) {
            ++count;
        }
    }
    return count;
}

int TopStitchStyleProperty::GetActiveStitchIndex() const
{
    return m_multiStitch ? m_multiStitch->GetActiveStitchCount() - 1 : 0;
}

void TopStitchStyleProperty::SetActiveStitchIndex(int index)
{
    if (m_multiStitch) {
        m_multiStitch->SetActiveStitchCount(index + 1);
    }
}

std::pair<float, float> TopStitchStyleProperty::GetThickestStitch() const
{
    std::pair<float, float> thickest(0.0f, 0.0f);
    if (!m_multiStitch) {
        return thickest;
    }
    const int count = std::min(m_multiStitch->GetActiveStitchCount(), m_multiStitch->GetStitchCount());
    for (int slot = 0; slot < count; ++slot) {
        const auto stitch = m_multiStitch->GetStitch(slot);
        if (stitch && stitch->GetThicknessRaw() > thickest.second) {
            thickest = {stitch->GetOffsetRaw(), stitch->GetThicknessRaw()};
        }
    }
    return thickest;
}

std::shared_ptr<Material> TopStitchStyleProperty::GetStitchMaterial(int slot) const
{
    return GetStitchMaterial(slot, static_cast<int>(Library::GetInstance()->GetCurrentColorwayIndex()));
}

std::shared_ptr<Material> TopStitchStyleProperty::GetStitchMaterial(int slot, int colourway) const
{
    if (!m_multiStitch || slot < 0 || slot >= m_multiStitch->GetStitchCount() || colourway < 0) {
        return nullptr;
    }
    const auto stitch = m_multiStitch->GetStitch(slot);
    return stitch ? stitch->GetMaterialOfColorway(static_cast<std::size_t>(colourway)) : nullptr;
}

float TopStitchStyleProperty::GetAdditionalOffset() const
{
    return m_multiStitch ? Library::GetInstance()->ConvertFromMillimetres(m_multiStitch->GetAdditionalOffset()) : 0.0f;
}

void TopStitchStyleProperty::SetAdditionalOffset(float value)
{
    if (m_multiStitch) {
        m_multiStitch->SetAdditionalOffset(Library::GetInstance()->ConvertToMillimetres(value));
    }
}

float TopStitchStyleProperty::GetAdditionalOffsetMm() const
{
    return m_multiStitch ? m_multiStitch->GetAdditionalOffset() : 0.0f;
}

void TopStitchStyleProperty::SetOffsetIndex(int index)
{
    if (!m_multiStitch) {
        return;
    }
    m_multiStitch->SetOffsetIndex(index);
    if (index == 0) {
        return;
    }
    const bool known = index > 0 && index < static_cast<int>(kOffsetPresets.size());
    m_multiStitch->SetAdditionalOffset(known ? kOffsetPresets[static_cast<std::size_t>(index)].millimetres : 0.0f);
}

QStringList TopStitchStyleProperty::GetOffsetPresetLabels()
{
    QStringList labels;
    for (const OffsetPreset& preset : kOffsetPresets) {
        labels << QString::fromUtf8(preset.label);
    }
    return labels;
}

void TopStitchStyleProperty::SelectPresetIndex(int index)
{
    if (!m_multiStitch) {
        return;
    }
    // The choice list shows the presets behind two fixed entries.
    m_multiStitch->SelectPreset(Library::GetInstance()->GetMultiStitchPresetCount() < 2 ? 0 : index + 2);
}

void TopStitchStyleProperty::ApplyOffsets()
{
    if (m_multiStitch) {
        m_multiStitch->ApplyOffsets();
    }
}

void TopStitchStyleProperty::UpdatePuckering()
{
    if (m_multiStitch) {
        m_multiStitch->UpdatePuckering();
    }
}

void TopStitchStyleProperty::ApplyDefaultThreadUnit()
{
    if (!m_multiStitch) {
        return;
    }
    for (int slot = 0; slot < m_multiStitch->GetStitchCount() && slot < 5; ++slot) {
        if (const auto stitch = m_multiStitch->GetStitch(slot)) {
            stitch->SetDefaultThreadThicknessUnit();
        }
    }
}

bool TopStitchStyleProperty::IsStitchImageNone() const
{
    if (!m_multiStitch) {
        return false;
    }
    const QString emptyName = GetFileNameFromPath(MultiStitchProperty::GetEmptyStitchImagePath());
    for (int slot = 0; slot < m_multiStitch->GetStitchCount(); ++slot) {
        const auto stitch = m_multiStitch->GetStitch(slot);
        if (stitch && GetFileNameFromPath(stitch->GetTexturePath()) != emptyName) {
            return false;
        }
    }
    return true;
}

bool TopStitchStyleProperty::HasEdgeStitchWithoutOffset() const
{
    if (!m_multiStitch) {
        return false;
    }
    for (int slot = 0; slot < m_multiStitch->GetStitchCount(); ++slot) {
        const auto stitch = m_multiStitch->GetStitch(slot);
        if (!stitch) {
            continue;
        }
        const QString& type = stitch->GetStitchTypeName();
        const bool edgeStitch = type == QLatin1String("Zigzag") || type == QLatin1String("Overlock") ||
                                type == QLatin1String("ButtonHole");
        if (edgeStitch && stitch->GetOffsetClamped() == 0.0f) {
            return true;
        }
    }
    return false;
}

void TopStitchStyleProperty::CollectFiles(std::set<QString>& files) const
{
    if (m_multiStitch) {
        m_multiStitch->CollectFiles(files, false);
    }
}

void TopStitchStyleProperty::SetTrimItem(int index)
{
    if (index == 0) {
        bTrimItem = false;
    } else if (index == 1) {
        bTrimItem = true;
    }
}

QStringList TopStitchStyleProperty::GetItemKindNames()
{
    return {QCoreApplication::translate("TopStitchStyleProperty", "Topstitch"),
            QCoreApplication::translate("TopStitchStyleProperty", "Trim")};
}

bool TopStitchStyleProperty::SetApiMetaDataFromJson(const QByteArray& json)
{
    bool success = true;
    const QVariant parsed = ParseJson(QString::fromUtf8(json), success);
    if (success) {
        m_apiMetaData = parsed.toMap();
    }
    return success;
}

int TopStitchStyleProperty::GetListPosition()
{
    const std::shared_ptr<StyleLibraryHandle> library = Library::GetInstance()->GetStyleLibrary(kElementType);
    if (!library) {
        return -1;
    }
    std::vector<std::shared_ptr<Element>> entries;
    library->GetEntries(entries);
    int position = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() == this) {
            position = static_cast<int>(i);
            break;
        }
    }
    // Detached entries before the style do not count.
    int result = position;
    for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) <= result; ++i) {
        if (entries[i] && !entries[i]->IsAttached()) {
            --result;
        }
    }
    return result;
}

void TopStitchStyleProperty::UpdateIcon(bool regenerate)
{
    m_icon = LoadBaseImage();
    if (!m_multiStitch) {
        return;
    }
    if (regenerate) {
        m_multiStitch->UpdateThumbnail();
    }
    const QImage& preview = m_multiStitch->GetPreview();
    if (preview.isNull() || m_icon->isNull()) {
        return;
    }
    const QImage scaled = preview.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(m_icon.get());
    painter.drawImage(0, 0, scaled);
}

} // namespace Tessaro
