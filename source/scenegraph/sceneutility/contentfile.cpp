#include "scenegraph/sceneutility/contentfile.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/safefilewriting.h"
#include "utility/tsassert.h"
#include "utility/zipunpacking.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace Tessaro {
namespace {

QString TrContentFile(const char* text)
{
    return QCoreApplication::translate("ContentFile", text);
}

// Stops the simulation for the lifetime of the guard when a main frame exists.
class SimulationPause
{
public:
    SimulationPause()
        : m_pFrame(Library::GetInstance()->GetMainFrame())
    {
        if (m_pFrame) {
            m_pFrame->PushSimulationStateAndStop();
        }
    }
    ~SimulationPause()
    {
        if (m_pFrame) {
            m_pFrame->PopSimulationState();
        }
    }
    SimulationPause(const SimulationPause&) = delete;
    SimulationPause& operator=(const SimulationPause&) = delete;

private:
    MainFrameBase* m_pFrame;
};

} // namespace

QString GetContentFilePath(const QString& path)
{
    QString folder;
    if (!GetTemporaryFolderPath(folder)) {
        return QString();
    }
    return AppendSlash(folder) + QStringLiteral("contents.") + GetFileExtension(path);
}

bool MakeContentToFile(const QString& path, int mode, int expectedType, QString& contentPath, bool& written,
    QString& log)
{
    contentPath = path;
    written = false;
    if (!IsExistingFile(path)) {
        log += QStringLiteral("[Not exist=%1],").arg(path);
        return false;
    }
    QString readLog;
    if (!CheckReadableFile(path, readLog)) {
        log += QStringLiteral("[IsReadableFilePath fail=%1],").arg(path);
        return false;
    }
    TsFileLoader loader(path, mode, expectedType);

    contentPath = GetContentFilePath(path);
    if (contentPath.isEmpty()) {
        log += QStringLiteral("[GetFilePathForMakeContentToFile fail=%1],").arg(path);
        return false;
    }
    if (IsExistingFile(contentPath)) {
        if (!CanWriteFile(contentPath)) {
            log += QStringLiteral("[IsWritableFilePath fail #1=%1],").arg(contentPath);
            return false;
        }
    } else {
        QString probeLog;
        if (!TestReadWritePermission(GetFolderFromPath(contentPath), probeLog)) {
            log += probeLog;
            return false;
        }
    }

    if (!loader.IsValid()) {
        log += QStringLiteral("[old version file],");
        if (!QFile::copy(path, contentPath)) {
            log += QStringLiteral("[isOpen fail=%1],").arg(contentPath);
            return false;
        }
        written = true;
        return true;
    }

    // The FILE-pointer mode hands out no content bytes; whole-file access
    // reads the same block.
    QByteArray content;
    if (!loader.GetContentBytes(content)) {
        TsFileLoader wholeFile(path, TSFILE_USING_QFILE, expectedType);
        if (!wholeFile.IsValid() || !wholeFile.GetContentBytes(content)) {
            log += QStringLiteral("[isOpen fail=%1],").arg(path);
            return false;
        }
    }
    QSaveFile out(contentPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        log += QStringLiteral("[isOpen fail=%1],").arg(contentPath);
        return false;
    }
    written = true;
    return true;
}

bool LoadZipperFile(const QString& path, QStringList& objFiles, QString& pngFile, int /*expectedType*/)
{
    const SimulationPause pause;

    QStringList files;
    QString folder;
    QString log;
    if (!UnzipFiles(path, files, folder, log, true)) {
        AppendBugReportText(PlainMessageToHtml(TrContentFile("Failed to load the Zipper file. Unzip error.")
                                + QStringLiteral(" - %1, log=%2, free disk space=%3")
                                      .arg(path, log, GetFreeDiskSpaceText())),
            QStringLiteral("E12013"), __FILE__, __LINE__);
        return false;
    }
    bool hasPng = false;
    bool hasObj = false;
    for (const QString& file : files) {
        const QString extension = GetFileExtension(file);
        if (extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
            pngFile = file;
            hasPng = true;
        } else if (extension.compare(QLatin1String("obj"), Qt::CaseInsensitive) == 0) {
            objFiles.append(file);
            hasObj = true;
        }
    }
    if (hasPng && hasObj) {
        return true;
    }
    ShowMessageDialog(TrContentFile("Failed to load the file. Invalid file."));
    RemoveFolderRecursively(folder);
    return false;
}

} // namespace Tessaro
