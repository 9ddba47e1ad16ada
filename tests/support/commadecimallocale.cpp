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

// The folder with the compiled locale, made on first use; empty with
// error set when localedef is missing or fails.
QString CompiledCommaLocaleFolder(QString& error)
{
    static std::unique_ptr<QTemporaryDir> folder;
    static QString folderError;
    if (!folder && folderError.isEmpty()) {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty()) {
            folderError = QStringLiteral("localedef is not installed (package libc-bin)");
        } else {
            auto made = std::make_unique<QTemporaryDir>();
            QProcess process;
            process.start(localedef,
                {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                    made->filePath(QLatin1String(kCommaLocaleName))});
            process.waitForFinished(120000);
            // localedef may end with 1 for warnings and still write the locale.
            if (QFileInfo(made->filePath(QLatin1String(kCommaLocaleName)) + QStringLiteral("/LC_NUMERIC")).exists()) {
                folder = std::move(made);
            } else {
                folderError = QStringLiteral("localedef -i de_DE -f UTF-8 failed (are the locale sources of "
                                             "package \"locales\" installed?): ")
                    + QString::fromLocal8Bit(process.readAllStandardError());
            }
        }
    }
    error = folderError;
    return folder ? folder->path() : QString();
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
