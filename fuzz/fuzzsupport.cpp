#include "fuzzsupport.h"

#include "scenegraph/library.h"
#include "utility/archivenametable.h"
#include "utility/dialogswitch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace Tessaro::Fuzz {

namespace {
std::unique_ptr<QTemporaryDir> g_workFolder;
// Never destroyed: tearing Qt down during static destruction crashes, and
// the process ends right after anyway.
QGuiApplication* g_application = nullptr;

QString SettingsFolder()
{
    return g_workFolder->path() + QStringLiteral("/config");
}
} // namespace

void Initialize()
{
    if (g_application) {
        return;
    }
    g_workFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaro-fuzz-XXXXXX"));
    if (!g_workFolder->isValid()) {
        std::fprintf(stderr, "fuzz: no work folder\n");
        std::abort();
    }
    QDir().mkpath(SettingsFolder());
    // Settings, caches and the program's own work folders stay in the work
    // folder; no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(SettingsFolder()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(g_workFolder->path() + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_workFolder->path() + QStringLiteral("/data")));
    qputenv("TMPDIR", QFile::encodeName(g_workFolder->path()));
    static int argc = 1;
    static char name[] = "tessaro-fuzz";
    static char* argv[] = {name, nullptr};
    g_application = new QGuiApplication(argc, argv);
    DialogSwitch::SetShowDialogs(false);
    Library::GetInstance()->SetShowDialogs(false);
    // Readers report damage with qWarning; thousands of runs a second would
    // drown the fuzzer's own output.
    if (!qEnvironmentVariableIsSet("TS_FUZZ_VERBOSE")) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
}

QString WorkFolder()
{
    return g_workFolder->path() + QLatin1Char('/');
}

QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& name)
{
    const QString path = WorkFolder() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    return path;
}

std::FILE* InputStream(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::tmpfile();
    if (!file) {
        return nullptr;
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::fclose(file);
        return nullptr;
    }
    std::rewind(file);
    return file;
}

void RemoveFolder(const QString& path)
{
    if (!path.isEmpty() && path.startsWith(WorkFolder())) {
        QDir(path).removeRecursively();
    }
}

void ClearWorkFolder()
{
    // Manifests teach the stored-name table; it would grow run by run.
    ArchiveNameTable::Clear();
    const QDir folder(WorkFolder());
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry == QLatin1String("config")) {
            continue;
        }
        const QString path = folder.filePath(entry);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
    }
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

} // namespace Tessaro::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Tessaro::Fuzz::Initialize();
    return 0;
}
