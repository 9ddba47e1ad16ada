// ".sst" preset files of TopStitchStyleProperty (".sew" files are read too).
#include "scenegraph/property/topstitchstyleproperty.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/presetcontent.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/messagedialogkind.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"
#include "utility/variantjson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace Tessaro {

namespace {

// Streams from this version on come from a newer program.
constexpr std::uint32_t kFirstRefusedSstStreamVersion = 280;
// The reader version handed to the map loader of a preset.
constexpr unsigned kPresetMapVersion = 1000;
constexpr int kSstThumbnailSize = 72;
constexpr int kPreviewSize = 500;

QString TrTopStitchStyle(const char* text)
{
    return QCoreApplication::translate("TopStitchStyleProperty", text);
}

} // namespace

bool TopStitchStyleProperty::SavePreset(const QString& path)
{
    const QString recordPath = PresetContent::RecordPathFor(path, QStringLiteral("sst.tmp"));
    TsMap map;
    Save(map, 0);
    map.Set("bIsStitchOBJ", TsVariant(bIsStitchObj));
    if (!PresetContent::WriteRecord(map, recordPath)) {
        ShowMessageDialog(TrTopStitchStyle("Failed to save the Topstitch Property Preset."));
        return false;
    }

    std::set<QString> content{recordPath};
    if (m_multiStitch) {
        m_multiStitch->CollectFiles(content, true);
    }

    TsFileSaver saver(path, TSFILE_USING_QFILE, TsFilePropertyManager::SST);
    if (!saver.CompressContentFiles(content)) {
        RemoveFileUtf8(recordPath);
        ShowMessageDialog(TrTopStitchStyle("Failed to save the Topstitch Property Preset during compression."));
        return false;
    }
    saver.SetApiMetaDataText(SerializeJsonToString(QVariant(m_apiMetaData)));
    if (!qsExtraText2.isEmpty()) {
        saver.SetSeamvaultIdList(qsExtraText2);
    }

    if (m_multiStitch) {
        const auto render = [this](int size, int side) {
            m_multiStitch->RenderPreview(size, size, side);
            return std::make_unique<QPixmap>(QPixmap::fromImage(m_multiStitch->GetPreview()));
        };
        m_thumbnail = render(kSstThumbnailSize, MultiStitchProperty::PreviewFront);
        saver.SetThumbnail(m_thumbnail->toImage());
        m_frontPreview = render(kPreviewSize, MultiStitchProperty::PreviewFront);
        m_backPreview = render(kPreviewSize, MultiStitchProperty::PreviewBack);
        QImage front = m_frontPreview->toImage();
        QImage back = m_backPreview->toImage();
        saver.SetTopstitchFrontThumbnail(&front);
        saver.SetTopstitchBackThumbnail(&back);
        // The pictures now belong to the file.
        m_frontPreview.reset();
        m_backPreview.reset();
        m_multiStitch->UpdateThumbnail();
    }

    if (!saver.SaveFile()) {
        RemoveFileUtf8(recordPath);
        ShowMessageDialogOfType(TrTopStitchStyle("Failed to save Topstitch Style Preset (SST)."), MessageWarningWithReport);
        return false;
    }
    RemoveFileUtf8(recordPath);
    return true;
}

bool TopStitchStyleProperty::LoadPreset(QString filePath)
{
    TsFileLoader loader(filePath, TSFILE_USING_QFILE, TsFilePropertyManager::SST);
    QStringList files;
    if (!PresetContent::Extract(loader, files, QStringLiteral("Failed to read the Sewing Style preset. Unzip error."),
                                "topstitchstyleproperty")) {
        return false;
    }

    bool loaded = false;
    QString contentFolder;
    if (PresetContent::FindFolder(files, contentFolder)) {
        // A stream that ends early or holds impossible counts does not count
        // as loaded.
        const auto readStream = [&](std::FILE* record, std::uint32_t version) {
            return LoadBinary(record, contentFolder, version);
        };
        for (const QString& file : files) {
            if (!PresetContent::HasSuffix(file, ".sew.tmp") && !PresetContent::HasSuffix(file, ".sst.tmp")) {
                continue;
            }
            TsMap map;
            bool streamLoaded = false;
            const auto form = PresetContent::ReadRecord(
                file, map, kFirstRefusedSstStreamVersion,
                QStringLiteral("The SEW file was made on the higher version of the software"), readStream,
                streamLoaded);
            if (form == PresetContent::RecordForm::Map) {
                Load(map, contentFolder, kPresetMapVersion);
                map.GetBool("bIsStitchOBJ", bIsStitchObj);
            } else if (form == PresetContent::RecordForm::Unreadable && !QFileInfo(file).isReadable()) {
                ShowMessageDialog(QStringLiteral("SEW file Read Error"));
            }
            loaded = form == PresetContent::RecordForm::Map || streamLoaded;
        }
    }

    // A file without the block keeps the metadata its record brought.
    const QString metaData = loader.GetExtraBlockText();
    if (!metaData.isEmpty()) {
        SetApiMetaDataFromJson(metaData.toUtf8());
    }
    qsExtraText2 = loader.GetSeamvaultIdList();
    return loaded;
}

void TopStitchStyleProperty::CopyFilesTo(const QString& folder) const
{
    if (!m_multiStitch) {
        return;
    }
    std::set<QString> files;
    m_multiStitch->CollectFiles(files, false);
    const QDir target(folder);
    for (const QString& file : files) {
        if (!QFileInfo::exists(file)) {
            continue;
        }
        const QString destination = target.filePath(QFileInfo(file).fileName());
        if (!QFileInfo::exists(destination)) {
            QFile::copy(file, destination);
        }
    }
}

} // namespace Tessaro
