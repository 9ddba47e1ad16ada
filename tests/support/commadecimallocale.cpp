#include "support/commadecimallocale.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstring>
#include <memory>

namespace Tessaro::Test {

namespace {

constexpr const char kCommaLocaleName[] = "de_DE.UTF-8";

bool HasCommaDecimalPoint()
{
    const std::lconv* conventions = std::localeconv();
    return conventions != nullptr && std::strcmp(conventions->decimal_point, ",") == 0;
}

// Compiles the locale into a new folder below parent; empty with error set
// when localedef is missing or fails.
std::unique_ptr<QTemporaryDir> CompileCommaLocale(const QString& parent, QString& error)
{
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
        error = QStringLiteral("localedef is not installed (package libc-bin)");
        return {};
    }
    auto made = parent.isEmpty() ? std::make_unique<QTemporaryDir>()
                                 : std::make_unique<QTemporaryDir>(parent + QStringLiteral("/partial-XXXXXX"));
    QProcess process;
    process.start(localedef,
        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
            made->filePath(QLatin1String(kCommaLocaleName))});
    process.waitForFinished(120000);
    // localedef may end with 1 for warnings and still write the locale.
    if (!QFileInfo::exists(made->filePath(QLatin1String(kCommaLocaleName)) + QStringLiteral("/LC_NUMERIC"))) {
        error = QStringLiteral("localedef -i de_DE -f UTF-8 failed (are the locale sources of "
                               "package \"locales\" installed?): ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return made;
}

// The folder with the compiled locale. Compiling takes seconds, and the
// suites run as separate processes, so the result is kept in the build
// folder: a process compiles into a private folder and renames it into
// place; when another process got there first, its copy serves.
QString CompiledCommaLocaleFolder(QString& error)
{
    static std::unique_ptr<QTemporaryDir> privateFolder;
    static QString folder;
    static QString folderError;
    if (!folder.isEmpty() || !folderError.isEmpty()) {
        error = folderError;
        return folder;
    }
    QString cache;
#ifdef TS_TEST_LOCALE_CACHE_DIR
    cache = QStringLiteral(TS_TEST_LOCALE_CACHE_DIR);
#endif
    const auto isComplete = [](const QString& path) {
        return QFileInfo::exists(path + QLatin1Char('/') + QLatin1String(kCommaLocaleName) + QStringLiteral("/LC_NUMERIC"));
    };
    const QString shared = cache + QStringLiteral("/compiled");
    if (!cache.isEmpty() && isComplete(shared)) {
        folder = shared;
    } else if (!cache.isEmpty() && QDir().mkpath(cache)) {
        std::unique_ptr<QTemporaryDir> made = CompileCommaLocale(cache, folderError);
        if (made && (QDir().rename(made->path(), shared) || isComplete(shared))) {
            folder = shared;
        } else if (made) {
            privateFolder = std::move(made);
            folder = privateFolder->path();
        }
    } else {
        privateFolder = CompileCommaLocale(QString(), folderError);
        if (privateFolder) {
            folder = privateFolder->path();
        }
    }
    error = folderError;
    return folder;
}

} // namespace

ScopedCommaDecimalLocale::ScopedCommaDecimalLocale()
    : m_previousLocale(std::setlocale(LC_NUMERIC, nullptr))
    , m_previousLocalePath(qgetenv("LOCPATH"))
    , m_hadLocalePath(qEnvironmentVariableIsSet("LOCPATH"))
{
    if (std::setlocale(LC_NUMERIC, kCommaLocaleName) != nullptr && HasCommaDecimalPoint()) {
        m_active = true;
        return;
    }
    const QString folder = CompiledCommaLocaleFolder(m_error);
    if (folder.isEmpty()) {
        return;
    }
    qputenv("LOCPATH", QFile::encodeName(folder));
    if (std::setlocale(LC_NUMERIC, kCommaLocaleName) != nullptr && HasCommaDecimalPoint()) {
        m_active = true;
        return;
    }
    m_error = QStringLiteral("setlocale(LC_NUMERIC, \"%1\") failed with LOCPATH=%2")
                  .arg(QLatin1String(kCommaLocaleName), folder);
}

ScopedCommaDecimalLocale::~ScopedCommaDecimalLocale()
{
    std::setlocale(LC_NUMERIC, m_previousLocale.c_str());
    if (m_hadLocalePath) {
        qputenv("LOCPATH", m_previousLocalePath);
    } else {
        qunsetenv("LOCPATH");
    }
}

} // namespace Tessaro::Test
