#include "scenegraph/property/presetcontent.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/value/tsmap.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"

namespace Tessaro::PresetContent {

bool Extract(TsFileLoader& loader, QStringList& files, const QString& failureSentence, const char* source)
{
    QString folder;
    QString errors;
    bool createFolder = true;
    if (loader.ExtractContent(files, folder, createFolder, errors)) {
        return true;
    }
    AppendBugReportText(failureSentence + QStringLiteral("Unzip error - %1, log=%2, free disk space=%3")
                                              .arg(folder, errors, GetFreeDiskSpaceText()),
                        QStringLiteral("W14009"), source, __LINE__);
    return false;
}

bool HasSuffix(const QString& path, const char* suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

QString RecordPathFor(const QString& presetPath, const QString& extension)
{
    QString workPath;
    GetTemporaryFilePath(presetPath, workPath);
    return ReplaceFileExtension(workPath, extension);
}

bool WriteRecord(const TsMap& map, const QString& recordPath)
{
    std::FILE* record = OpenFileByMode(recordPath, 0);
    if (record == nullptr) {
        return false;
    }
    const bool written = map.Write(record);
    const bool closed = std::fclose(record) == 0;
    if (!written || !closed) {
        RemoveFileUtf8(recordPath);
        return false;
    }
    return true;
}

bool FindFolder(const QStringList& files, QString& folder)
{
    for (const QString& file : files) {
        if (HasSuffix(file, ".png") || HasSuffix(file, ".jpg") || HasSuffix(file, ".bmp") ||
            HasSuffix(file, ".tmp")) {
            folder = GetFolderFromPath(file);
            return true;
        }
    }
    return false;
}

RecordForm ReadRecord(const QString& path, TsMap& map, std::uint32_t firstRefusedVersion,
                      const QString& refusedMessage,
                      const std::function<bool(std::FILE*, std::uint32_t)>& readStream, bool& streamLoaded)
{
    streamLoaded = false;
    std::FILE* record = OpenFileByMode(path, 2);
    if (record == nullptr) {
        return RecordForm::Unreadable;
    }
    if (map.ReadFile(record)) {
        std::fclose(record);
        return RecordForm::Map;
    }
    std::fseek(record, 0, SEEK_SET);
    std::uint32_t version = 0;
    RecordForm form = RecordForm::Unreadable;
    if (LegacyStream::ReadU32(record, version)) {
        if (version < firstRefusedVersion) {
            streamLoaded = readStream(record, version);
            form = RecordForm::Stream;
        } else {
            ShowMessageDialog(refusedMessage);
            form = RecordForm::Refused;
        }
    }
    std::fclose(record);
    return form;
}

} // namespace Tessaro::PresetContent
