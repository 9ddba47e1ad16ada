#pragma once

#include <QString>

#include <cstdint>

namespace Tessaro {

// The process-wide record of the running program's identity: version
// numbers, the edition text and the process id. main() fills it first of
// all, because the edition text names every settings store. A new record
// holds zeros and an empty text.
class VersionInfo
{
public:
    static VersionInfo* GetInstance();
    static void DestroyInstance();

    VersionInfo(const VersionInfo&) = delete;
    VersionInfo& operator=(const VersionInfo&) = delete;

    // Fills the start values, the edition text and the current process id.
    void Initialize();

    std::uint32_t GetProductCode() const { return m_productCode; }
    std::uint32_t GetMajorVersion() const { return m_major; }
    std::uint32_t GetMinorVersion() const { return m_minor; }
    std::uint32_t GetPatchVersion() const { return m_patch; }
    std::uint32_t GetRevision() const { return m_revision; }
    std::uint32_t GetProcessId() const { return m_processId; }
    // The product name with its major version and edition word; the
    // organisation of the settings stores.
    QString GetEditionName() const { return m_editionName; }

    // "major.minor", "major.minor.patch", "major.minor.patch (rrevision)",
    // "major.minor.patch.revision".
    QString GetShortVersionString() const;
    QString GetVersionString() const;
    QString GetVersionStringWithRevision() const;
    QString GetFullVersionString() const;

    // True when a dotted four-part version text is newer than this record;
    // a text of three or fewer parts reads as 0.0.0.0.
    bool IsNewerVersion(const QString& version) const;

private:
    VersionInfo() = default;

    std::uint32_t m_productCode = 0;
    std::uint32_t m_major = 0;
    std::uint32_t m_minor = 0;
    std::uint32_t m_patch = 0;
    std::uint32_t m_revision = 0;
    QString m_editionName;
    std::uint32_t m_processId = 0;
};

} // namespace Tessaro
