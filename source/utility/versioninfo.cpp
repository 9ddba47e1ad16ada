#include "utility/versioninfo.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace Tessaro {

namespace {
// Filled on the main thread before any other thread exists, read-only after.
VersionInfo* g_pVersionInfo = nullptr;
} // namespace

VersionInfo* VersionInfo::GetInstance()
{
    if (!g_pVersionInfo) {
        g_pVersionInfo = new VersionInfo();
    }
    return g_pVersionInfo;
}

void VersionInfo::DestroyInstance()
{
    delete g_pVersionInfo;
    g_pVersionInfo = nullptr;
}

void VersionInfo::Initialize()
{
    m_productCode = 100;
    m_major = 6;
    m_minor = 0;
    m_patch = 351;
    m_revision = 32317;
    m_editionName = QStringLiteral("Tessaro %1 Standard").arg(m_major);
    m_processId = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
}

QString VersionInfo::GetShortVersionString() const
{
    return QStringLiteral("%1.%2").arg(m_major).arg(m_minor);
}

QString VersionInfo::GetVersionString() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

QString VersionInfo::GetVersionStringWithRevision() const
{
    return QStringLiteral("%1.%2.%3 (r%4)").arg(m_major).arg(m_minor).arg(m_patch).arg(m_revision);
}

QString VersionInfo::GetFullVersionString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_patch).arg(m_revision);
}

bool VersionInfo::IsNewerVersion(const QString& version) const
{
    const QStringList parts = version.split(QLatin1Char('.'));
    std::array<std::uint32_t, 4> other {0, 0, 0, 0};
    if (parts.size() > 3) {
        for (int i = 0; i < 4; ++i) {
            other[i] = parts.at(i).toUInt(); // a part that is not a number reads as 0
        }
    }
    const std::array<std::uint32_t, 4> own {m_major, m_minor, m_patch, m_revision};
    return other > own;
}

} // namespace Tessaro
