#include "support/headlessenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace Tessaro::Test {

namespace {

std::unique_ptr<QTemporaryDir>& HomeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void SetEnv(const char* name, const QString& value)
{
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

} // namespace

void PrepareHeadlessProcess()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    auto& home = HomeDir();
    home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaro-test-XXXXXX"));
    const QString root = home->path();
    const QString tmp = root + QStringLiteral("/tmp");
    for (const char* sub : {"config", "data", "cache", "Documents", "tmp", "runtime"}) {
        QDir(root).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetEnv("HOME", root);
    SetEnv("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
    SetEnv("XDG_DATA_HOME", root + QStringLiteral("/data"));
    SetEnv("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    SetEnv("XDG_DOCUMENTS_DIR", root + QStringLiteral("/Documents"));
    SetEnv("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    SetEnv("TMPDIR", tmp);
}

void ConfigureHeadlessApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TessaroTest"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaroTest"));
    // Message dialogs are switched off here once the utilities offer the switch.
}

QString TestHomePath()
{
    auto& home = HomeDir();
    return home ? home->path() : QString();
}

void CleanUpHeadlessProcess()
{
    HomeDir().reset();
}

} // namespace Tessaro::Test
