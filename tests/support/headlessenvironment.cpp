#include "support/headlessenvironment.h"

#include "utility/dialogswitch.h"
#include "utility/tsassert.h"
#include "utility/versioninfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Tessaro::Test {

namespace {

std::unique_ptr<QTemporaryDir>& HomeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

class DialogsOffListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo& /*info*/) override
    {
        Tessaro::DialogSwitch::SetShowDialogs(false);
    }
};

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
    ::setenv("TS_TEST_DATA", TS_TEST_DATA_DIR, 0);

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
    // The version record names the settings stores and the process folder.
    Tessaro::VersionInfo::GetInstance()->Initialize();
    // No dialog may wait for a user, and a fatal report must not end the run:
    // it is recorded for the test to check.
    Tessaro::DialogSwitch::SetShowDialogs(false);
    Tessaro::SetFatalErrorTestMode(true);
    // Tests may replace the Library; every test starts with dialogs off again.
    ::testing::UnitTest::GetInstance()->listeners().Append(new DialogsOffListener());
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
