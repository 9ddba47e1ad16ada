// PTP preset files of PuckeringProperty.
#include "scenegraph/property/puckeringproperty.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/presetcontent.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"
#include "utility/variantjson.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

namespace Tessaro {

namespace {

// Streams from this version on belong to a newer program.
constexpr std::uint32_t kFirstRefusedPtpStreamVersion = 280;

QString TrPuckering(const char* text)
{
    return QCoreApplication::translate("PuckeringProperty", text);
}

QString ReadContainerLog()
{
    QFile log(GetAssetsFolderPath() + QStringLiteral("tsfile.log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(log.readAll());
}

} // namespace

bool PuckeringProperty::SavePreset(const QString& path)
{
    const QString recordPath = PresetContent::RecordPathFor(path, QStringLiteral("ptp.tmp"));
    TsMap map;
    Save(map);
    if (!PresetContent::WriteRecord(map, recordPath)) {
        ShowMessageDialog(TrPuckering("Failed to save the Puckering Property Preset."));
        return false;
    }

    std::set<QString> content{recordPath};
    CollectFiles(content);

    TsFileSaver saver(path, TSFILE_USING_QFILE, TsFilePropertyManager::PTP);
    if (!saver.CompressContentFiles(content)) {
        ShowMessageDialog(TrPuckering("Failed to save the Puckering Property Preset during compression."));
        return false;
    }
    saver.SetApiMetaDataText(SerializeJsonToString(QVariant(mapApiMetaData)));
    if (pThumbnail && !pThumbnail->isNull()) {
        saver.SetThumbnail(pThumbnail->toImage());
    }
    if (!saver.SaveFile()) {
        tsError(QStringLiteral("Failed to save Puckering Preset (PTP) : ") + path, QStringLiteral("W14013"), __FILE__,
                __LINE__, ReadContainerLog());
        return false;
    }
    RemoveFileUtf8(recordPath);
    UpdateThumbnail();
    return true;
}

bool PuckeringProperty::LoadPreset(QString filePath)
{
    TsFileLoader loader(filePath, TSFILE_USING_QFILE, TsFilePropertyManager::PTP);
    QStringList files;
    if (!PresetContent::Extract(loader, files, TrPuckering("Failed to load the Puckering Style Preset. Unzip error."),
                                __FILE__)) {
        return false;
    }

    bool loaded = false;
    QString contentFolder;
    if (PresetContent::FindFolder(files, contentFolder)) {
        const auto readStream = [&](std::FILE* record, std::uint32_t version) {
            return LoadBinary(record, contentFolder, version);
        };
        for (const QString& file : files) {
            if (!PresetContent::HasSuffix(file, ".ptp.tmp")) {
                continue;
            }
            TsMap map;
            bool streamLoaded = false;
            const auto form = PresetContent::ReadRecord(
                file, map, kFirstRefusedPtpStreamVersion,
                QStringLiteral("The PTP file was made on the higher version of the software"), readStream,
                streamLoaded);
            if (form == PresetContent::RecordForm::Map) {
                Load(map, contentFolder, 1000);
            }
            loaded = form == PresetContent::RecordForm::Map || streamLoaded;
        }
    }

    const QString metaData = loader.GetExtraBlockText();
    if (!metaData.isEmpty()) {
        SetApiMetaDataFromJson(metaData.toUtf8());
    }
    UpdateThumbnail();
    return loaded;
}

} // namespace Tessaro
