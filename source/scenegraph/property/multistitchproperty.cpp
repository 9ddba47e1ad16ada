#include "scenegraph/property/multistitchproperty.h"

#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/presetcontent.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/messagedialogkind.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace Tessaro {

namespace {

// The smallest legacy stitch record: STP name count, offset, thickness,
// stitch length and the curved byte.
constexpr std::uint64_t kMinLegacyStitchBytes = 17;
// The smallest legacy puckering record: its version word.
constexpr std::uint64_t kMinLegacyPuckeringBytes = 4;

QString TrMultiStitch(const char* text)
{
    return QCoreApplication::translate("MultiStitchProperty", text);
}

// The preset's file name in the temporary working folder, its last
// extension replaced by "mstp.tmp".
QString TemporaryMapFilePath(const QString& presetPath)
{
    const QFileInfo info(presetPath);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    name = (dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1)) + QStringLiteral("mstp.tmp");
    return QDir(GetTemporaryFolder()).filePath(name);
}

} // namespace

MultiStitchProperty::MultiStitchProperty()
{
    Reset();
    CreateDefaults(QStringLiteral("None"));
}

MultiStitchProperty::~MultiStitchProperty() = default;

void MultiStitchProperty::Reset()
{
    SetTypeAndName(kElementType, QStringLiteral("MultiStitchProperty"));
    m_presetIndex = 0;
    m_presetName = QStringLiteral("None");
    m_stitches.clear();
    m_puckerings.clear();
    m_preview = QImage();
    m_activeCount = 1;
    m_additionalOffset = 0.0f;
    m_offsetIndex = 0;
}

void MultiStitchProperty::Clear()
{
    m_presetIndex = 0;
    m_presetName = QStringLiteral("None");
    m_stitches.clear();
    m_puckerings.clear();
}

void MultiStitchProperty::SetPresetName(const QString& name)
{
    m_presetName = name.isEmpty() ? QStringLiteral("None") : name;
}

void MultiStitchProperty::AppendDefaultPuckering(const std::shared_ptr<SewingStyleStitchProperty>& stitch)
{
    std::shared_ptr<PuckeringProperty> puckering = MakeSharedObject<PuckeringProperty>();
    puckering->Initialize(GetApplicationDirPath() +
                          QStringLiteral("Preset/Sewing/Puckering_Image/cotton_inner_puckering_0067787e_qor.jpg"));
    puckering->SetElementType(kPuckeringType);
    puckering->SetStitchNumberOfLines(stitch->GetNumberOfLines());
    puckering->SetStitchDistance(static_cast<float>(stitch->GetStitchDistanceIndex()));
    puckering->CheckKind();
    m_puckerings.push_back(puckering);
}

void MultiStitchProperty::CreateDefaults(const QString& name)
{
    SetPresetName(name);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::shared_ptr<SewingStyleStitchProperty> stitch = MakeSharedObject<SewingStyleStitchProperty>();
        // The first line is always in use.
        if (slot == 0) {
            stitch->SetEnabled(true);
        }
        m_stitches.push_back(stitch);
        AppendDefaultPuckering(stitch);
    }
}

void MultiStitchProperty::CopyFrom(const std::shared_ptr<MultiStitchProperty>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    m_presetName = other->m_presetName;
    m_presetIndex = other->m_presetIndex;
    // Lists of another size come from files with more or fewer lines: the
    // mismatch is reported and that list left alone, never fatal.
    if (m_stitches.size() != other->m_stitches.size()) {
        tsAssertRecovered("stitch counts differ", __FILE__, __LINE__);
    } else {
        for (std::size_t slot = 0; slot < m_stitches.size(); ++slot) {
            if (m_stitches[slot] && other->m_stitches[slot]) {
                m_stitches[slot]->AssignCopy(other->m_stitches[slot]);
            }
        }
    }
    if (m_puckerings.size() != other->m_puckerings.size()) {
        tsAssertRecovered("puckering counts differ", __FILE__, __LINE__);
    } else {
        for (std::size_t slot = 0; slot < m_puckerings.size(); ++slot) {
            if (m_puckerings[slot] && other->m_puckerings[slot]) {
                m_puckerings[slot]->CopyFrom(other->m_puckerings[slot]);
            }
        }
    }
    if (!other->m_preview.isNull()) {
        m_preview = other->m_preview;
    }
    m_additionalOffset = other->m_additionalOffset;
    m_offsetIndex = other->m_offsetIndex;
    m_activeCount = other->m_activeCount;
}

void MultiStitchProperty::ResetAndCopyFrom(const std::shared_ptr<MultiStitchProperty>& other)
{
    Reset();
    CreateDefaults(QStringLiteral("None"));
    CopyFrom(other);
}

bool MultiStitchProperty::Equals(const std::shared_ptr<MultiStitchProperty>& other) const
{
    if (!other) {
        return false;
    }
    if (m_presetName != other->m_presetName || m_presetIndex != other->m_presetIndex ||
        m_stitches.size() != other->m_stitches.size()) {
        return false;
    }
    for (std::size_t slot = 0; slot < m_stitches.size(); ++slot) {
        const auto& mine = m_stitches[slot];
        const auto& theirs = other->m_stitches[slot];
        if (!mine || !theirs ? mine != theirs : !mine->IsEqual(theirs)) {
            return false;
        }
    }
    if (!(m_additionalOffset == other->m_additionalOffset) || m_offsetIndex != other->m_offsetIndex ||
        m_activeCount != other->m_activeCount || m_puckerings.size() != other->m_puckerings.size()) {
        return false;
    }
    for (std::size_t slot = 0; slot < m_puckerings.size(); ++slot) {
        const auto& mine = m_puckerings[slot];
        const auto& theirs = other->m_puckerings[slot];
        if (!mine || !theirs ? mine != theirs : !mine->IsEqual(theirs)) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<MultiStitchProperty> MultiStitchProperty::GetSharedPointer()
{
    return LockSharedFromThis<MultiStitchProperty>(this);
}

// Persistence ---------------------------------------------------------------

void MultiStitchProperty::Save(TsMap& map, int version)
{
    map.SetQString("qsMultiStitchPresetName", m_presetName);
    // Stitch offsets are written relative to the first line.
    ApplyOffsets(0.0f);
    TsVariantList stitches;
    for (const auto& stitch : m_stitches) {
        TsMap record;
        if (stitch) {
            stitch->Save(record, version != 0);
        }
        stitches.Append(TsVariant(record));
    }
    map.Set("listStitch", TsVariant(stitches));
    ApplyOffsets(m_additionalOffset);
    TsVariantList puckerings;
    for (const auto& puckering : m_puckerings) {
        TsMap record;
        if (puckering) {
            puckering->Save(record);
        }
        puckerings.Append(TsVariant(record));
    }
    map.Set("listPuckering", TsVariant(puckerings));
    map.Set("bUseStitchDistance", true);
    map.Set("fAddtionalOffset", m_additionalOffset);
    map.Set("iStitchDataVersion", std::int32_t(100));
    map.Set("iStitchOffsetIndex", std::int32_t(0));
    map.Set("iStitchOffsetIndexVer100", std::int32_t(m_offsetIndex));
}

void MultiStitchProperty::TakeFirstOffset()
{
    if (!m_stitches.empty() && m_stitches[0]) {
        const float offset = m_stitches[0]->GetOffsetRaw();
        if (!(offset == 0.0f)) {
            m_additionalOffset = offset;
            m_offsetIndex = 0;
        }
    }
}

void MultiStitchProperty::Load(const TsMap& map, const QString& folder, int version)
{
    Clear();
    QString name;
    map.GetQString("qsMultiStitchPresetName", name);
    SetPresetName(name);
    m_activeCount = 1;

    TsVariantList stitches;
    map.GetList("listStitch", stitches);
    if (stitches.Count() > static_cast<std::size_t>(kSlotCount)) {
        // A record has five slots; more stitches mark a damaged record,
        // which loads as the default one.
        qWarning("multi-stitch record with %zu stitches refused (at most %d)", stitches.Count(), kSlotCount);
        CreateDefaults(name);
        UpdateThumbnail();
        return;
    }
    for (const TsVariant& element : stitches) {
        TsMap record;
        if (!element.toMap(record)) {
            continue;
        }
        std::shared_ptr<SewingStyleStitchProperty> stitch = MakeSharedObject<SewingStyleStitchProperty>();
        stitch->Load(record, folder, version);
        if (m_stitches.empty()) {
            stitch->SetEnabled(true);
        } else if (stitch->IsEnabled()) {
            ++m_activeCount;
        }
        m_stitches.push_back(stitch);
    }

    bool useStitchDistance = false;
    map.GetBool("bUseStitchDistance", useStitchDistance);
    m_additionalOffset = 0.0f;
    m_offsetIndex = 0;
    if (useStitchDistance) {
        map.GetFloat("fAddtionalOffset", m_additionalOffset);
        std::int32_t index = 0;
        map.GetInt("iStitchOffsetIndexVer100", index);
        std::int32_t dataVersion = 0;
        map.GetInt("iStitchDataVersion", dataVersion);
        if (dataVersion < 100) {
            // The offset list gained the entry for 0 at position 1.
            index = 0;
            map.GetInt("iStitchOffsetIndex", index);
            if (index > 1) {
                ++index;
            }
        }
        m_offsetIndex = index;
    } else {
        EnabledFirst();
        SortEnabledByOffset();
        ComputeDistances();
    }
    TakeFirstOffset();

    TsVariantList puckerings;
    map.GetList("listPuckering", puckerings);
    for (const TsVariant& element : puckerings) {
        TsMap record;
        if (!element.toMap(record)) {
            continue;
        }
        std::shared_ptr<PuckeringProperty> puckering = MakeSharedObject<PuckeringProperty>();
        puckering->SetElementType(kPuckeringType);
        puckering->Load(record, folder, static_cast<unsigned>(version));
        m_puckerings.push_back(puckering);
    }
    if (m_puckerings.empty()) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            m_puckerings.push_back(MakeSharedObject<PuckeringProperty>());
        }
    }
    UpdateThumbnail();
}

bool MultiStitchProperty::LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version)
{
    Clear();
    if (!file) {
        return false;
    }
    QString name;
    bool ok = ReadQStringFromFile(file, name);
    SetPresetName(name);
    m_activeCount = 1;
    std::uint32_t count = 0;
    ok = ok && LegacyStream::ReadCount(file, count, kMinLegacyStitchBytes);
    if (ok && count > static_cast<std::uint32_t>(kSlotCount)) {
        // A record has five slots; more stitches mark a damaged record.
        qWarning("multi-stitch record with %u stitches refused (at most %d)", count, kSlotCount);
        return false;
    }
    for (std::uint32_t i = 0; ok && i < count; ++i) {
        std::shared_ptr<SewingStyleStitchProperty> stitch = MakeSharedObject<SewingStyleStitchProperty>();
        ok = stitch->LoadBinary(file, folder, version);
        if (i > 0 && stitch->IsEnabled()) {
            ++m_activeCount;
        }
        m_stitches.push_back(stitch);
    }
    EnabledFirst();
    SortEnabledByOffset();
    ComputeDistances();

    std::uint32_t puckeringCount = 0;
    ok = ok && LegacyStream::ReadCount(file, puckeringCount, kMinLegacyPuckeringBytes);
    for (std::uint32_t i = 0; ok && i < puckeringCount; ++i) {
        std::shared_ptr<PuckeringProperty> puckering = MakeSharedObject<PuckeringProperty>();
        puckering->SetElementType(kPuckeringType);
        ok = puckering->LoadBinary(file, folder, version);
        m_puckerings.push_back(puckering);
    }
    // As with the map form, a record without puckerings gets five.
    if (m_puckerings.empty()) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            m_puckerings.push_back(MakeSharedObject<PuckeringProperty>());
        }
    }
    TakeFirstOffset();
    UpdateThumbnail();
    m_additionalOffset = 0.0f;
    m_offsetIndex = 0;
    return ok;
}

QString MultiStitchProperty::GetEmptyStitchImagePath()
{
    return GetApplicationDirPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/Tx/None_0956821e_tx.png");
}

void MultiStitchProperty::CollectFiles(std::set<QString>& files, bool copy) const
{
    for (const auto& stitch : m_stitches) {
        if (stitch && stitch->IsEnabled()) {
            stitch->CollectTextureFiles(files, copy);
        }
    }
    files.insert(GetEmptyStitchImagePath());
}

bool MultiStitchProperty::SavePreset(const QString& path)
{
    const QString mapPath = TemporaryMapFilePath(path);
    std::FILE* mapFile = OpenFileByMode(mapPath, 0);
    if (!mapFile) {
        ShowMessageDialog(TrMultiStitch("Failed to save the Multi Stitch Preset (MSTP) file."));
        return false;
    }
    TsMap map;
    Save(map, 0);
    const bool written = map.Write(mapFile);
    const bool closed = std::fclose(mapFile) == 0;

    std::set<QString> content;
    content.insert(mapPath);
    for (const auto& stitch : m_stitches) {
        if (stitch && stitch->IsEnabled()) {
            stitch->CollectTextureFiles(content, false);
        }
    }
    // Files that do not exist (an installation without the built-in images)
    // would make the whole compression fail.
    for (auto it = content.begin(); it != content.end();) {
        it = QFileInfo(*it).isFile() ? std::next(it) : content.erase(it);
    }
    if (QFileInfo(GetEmptyStitchImagePath()).isFile()) {
        content.insert(GetEmptyStitchImagePath());
    }

    bool ok = false;
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, kPresetContainerType);
        if (!written || !closed || !saver.CompressContentFiles(content)) {
            ShowMessageDialog(TrMultiStitch("Failed to save Multi Stitch Preset during compression."));
        } else {
            saver.SetThumbnail(m_preview);
            ok = saver.SaveFile();
            if (!ok) {
                ShowMessageDialogOfType(TrMultiStitch("Failed to save the Topstitch Preset (MSTP)."),
                    MessageWarningWithReport);
            }
        }
    }
    QFile::remove(mapPath);
    return ok;
}

bool MultiStitchProperty::LoadPreset(QString filePath)
{
    TsFileLoader loader(filePath, TSFILE_USING_QFILE, kPresetContainerType);
    QStringList files;
    if (!PresetContent::Extract(loader, files, QStringLiteral("Failed to read the Multi Stitch preset. Unzip error."),
                                "multistitchproperty")) {
        return false;
    }
    QString contentFolder;
    if (!PresetContent::FindFolder(files, contentFolder)) {
        return true;
    }
    QString mapPath;
    for (const QString& file : files) {
        if (PresetContent::HasSuffix(file, ".mstp.tmp")) {
            mapPath = file;
            break;
        }
    }
    if (mapPath.isEmpty()) {
        return true;
    }
    TsMap map;
    bool streamLoaded = false;
    const auto form = PresetContent::ReadRecord(
        mapPath, map, kFirstUnsupportedVersion,
        QStringLiteral("The MSTP file was made on the higher version of the software"),
        [&](std::FILE* stream, std::uint32_t version) { return LoadBinary(stream, contentFolder, version); },
        streamLoaded);
    switch (form) {
    case PresetContent::RecordForm::Map:
        Load(map, contentFolder, 1000);
        return true;
    case PresetContent::RecordForm::Stream:
        SetPresetName(QFileInfo(filePath).completeBaseName());
        return streamLoaded;
    case PresetContent::RecordForm::Refused:
        SetPresetName(QFileInfo(filePath).completeBaseName());
        return false;
    case PresetContent::RecordForm::Unreadable:
        break;
    }
    return false;
}

// Lines ---------------------------------------------------------------------

std::shared_ptr<SewingStyleStitchProperty> MultiStitchProperty::GetStitch(int slot) const
{
    return (slot >= 0 && slot < static_cast<int>(m_stitches.size())) ? m_stitches[slot] : nullptr;
}

std::shared_ptr<PuckeringProperty> MultiStitchProperty::GetPuckering(int slot) const
{
    return (slot >= 0 && slot < static_cast<int>(m_puckerings.size())) ? m_puckerings[slot] : nullptr;
}

int MultiStitchProperty::CountEnabledStitches() const
{
    return static_cast<int>(std::count_if(m_stitches.begin(), m_stitches.end(),
                                          [](const auto& stitch) { return stitch && stitch->IsEnabled(); }));
}

void MultiStitchProperty::SetActiveStitchCount(int count)
{
    if (m_stitches.size() != static_cast<std::size_t>(kSlotCount)) {
        return;
    }
    count = count > kSlotCount ? kSlotCount : (count < 0 ? 1 : count);
    m_activeCount = count;
    m_stitches[0]->SetEnabled(true);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        const auto& stitch = m_stitches[slot];
        if (slot < count) {
            if (!stitch->IsEnabled()) {
                stitch->AssignCopy(m_stitches[0]);
                if (stitch->GetStitchDistanceTabRaw() == 0.0f) {
                    stitch->SetStitchDistanceTabIndex(2);
                }
                stitch->SetDefaultThreadThicknessUnit();
                stitch->SetEnabled(true);
            }
        } else {
            stitch->SetEnabled(false);
        }
    }
}

void MultiStitchProperty::ApplyOffsets()
{
    ApplyOffsets(m_additionalOffset);
}

void MultiStitchProperty::ApplyOffsets(float additionalOffset)
{
    if (m_stitches.size() != static_cast<std::size_t>(kSlotCount)) {
        return;
    }
    Library* library = Library::GetInstance();
    float offset = additionalOffset;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto& stitch = m_stitches[slot];
        if (slot > 0 && stitch->IsEnabled()) {
            offset += stitch->GetStitchDistanceTabRaw();
        }
        stitch->SetOffset(library->ConvertFromMillimetres(offset));
    }
}

bool MultiStitchProperty::IsShownOnFront(int slot) const
{
    if (slot < 0 || slot >= kSlotCount || slot >= static_cast<int>(m_stitches.size()) || !m_stitches[slot]) {
        return false;
    }
    const int side = m_stitches[slot]->GetRenderSide();
    return side == 0 || side == 1;
}

bool MultiStitchProperty::IsShownOnBack(int slot) const
{
    if (slot < 0 || slot >= kSlotCount || slot >= static_cast<int>(m_stitches.size()) || !m_stitches[slot]) {
        return false;
    }
    const int side = m_stitches[slot]->GetRenderSide();
    return side == 0 || side == 2;
}

void MultiStitchProperty::ResetToLibraryDefault()
{
    const std::shared_ptr<MultiStitchProperty> preset = Library::GetInstance()->GetMultiStitchPreset(1);
    if (!preset || preset.get() == this) {
        return;
    }
    m_additionalOffset = preset->m_additionalOffset;
    m_offsetIndex = preset->m_offsetIndex;
    m_activeCount = preset->m_activeCount;
    m_presetName = preset->m_presetName;
    m_presetIndex = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto mine = GetStitch(slot);
        const auto theirs = preset->GetStitch(slot);
        if (!mine || !theirs) {
            continue;
        }
        mine->CopyMaterials(*theirs);
        mine->CopyAppearance(*theirs);
        mine->CopyGeometryValues(*theirs);
    }
}

void MultiStitchProperty::SelectPreset(int index)
{
    if (index < 0) {
        return;
    }
    Library* library = Library::GetInstance();
    if (index > library->GetMultiStitchPresetCount()) {
        index = 0;
    }
    CopyFrom(library->GetMultiStitchPreset(index > 0 ? index - 1 : 0));
    m_presetIndex = index;
}

void MultiStitchProperty::UpdatePuckering()
{
    for (const auto& puckering : m_puckerings) {
        if (puckering) {
            puckering->CheckKind();
        }
    }
}

void MultiStitchProperty::ResetStitchMaterials()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const auto stitch = GetStitch(slot)) {
            stitch->ResetMaterials();
        }
    }
}

void MultiStitchProperty::UpdateThumbnail()
{
    RenderPreview(36, 36, PreviewFront);
}

// Conversions of older records ----------------------------------------------

void MultiStitchProperty::EnabledFirst()
{
    if (m_stitches.size() != static_cast<std::size_t>(kSlotCount)) {
        return;
    }
    std::stable_partition(m_stitches.begin(), m_stitches.end(),
                          [](const auto& stitch) { return stitch && stitch->IsEnabled(); });
}

void MultiStitchProperty::SortEnabledByOffset()
{
    std::size_t enabled = 0;
    while (enabled < m_stitches.size() && m_stitches[enabled] && m_stitches[enabled]->IsEnabled()) {
        ++enabled;
    }
    std::stable_sort(m_stitches.begin(), m_stitches.begin() + static_cast<std::ptrdiff_t>(enabled),
        [](const auto& a, const auto& b) { return a->GetOffsetRaw() < b->GetOffsetRaw(); });
}

void MultiStitchProperty::ComputeDistances()
{
    for (std::size_t slot = 0; slot < m_stitches.size(); ++slot) {
        const auto& stitch = m_stitches[slot];
        if (!stitch) {
            continue;
        }
        if (slot == 0 || !stitch->IsEnabled() || !m_stitches[slot - 1]) {
            stitch->SetStitchDistanceTabRaw(0.0f);
        } else {
            stitch->SetStitchDistanceTabRaw(stitch->GetOffsetRaw() - m_stitches[slot - 1]->GetOffsetRaw());
        }
    }
}

} // namespace Tessaro
