#pragma once

#include <QDateTime>
#include <QString>

namespace Tessaro {

// A snapshot of one file on disk taken when SetFile was last called: the
// path as passed, its parts, the size, the modification time and whether
// the file existed. It is never refreshed by itself and holds no handle.
// Owners mark "no file" with the path text "NULL".
class TsFileInfo
{
public:
    TsFileInfo() = default;

    // Refreshes every field from the path (relative paths resolve against
    // the current folder); clears the owner flag. Cannot fail: a missing
    // file gives exists false, size 0 and an invalid time.
    void SetFile(const QString& path);

    const QString& GetFilePath() const { return m_filePath; }
    const QString& GetFileName() const { return m_fileName; }
    const QString& GetBundleName() const { return m_bundleName; }
    const QDateTime& GetLastModified() const { return m_lastModified; }
    // -1 for a record that was never set.
    qint64 GetSize() const { return m_size; }
    const QString& GetSuffix() const { return m_suffix; }
    // The folder without a trailing separator ("." for a bare file name).
    const QString& GetDirPath() const { return m_dirPath; }
    bool Exists() const { return m_exists; }
    bool GetOwnerFlag() const { return m_ownerFlag; }
    void SetOwnerFlag(bool flag) { m_ownerFlag = flag; }

private:
    QString m_filePath;
    QString m_fileName;
    QString m_bundleName;
    QDateTime m_lastModified;
    qint64 m_size = -1;
    QString m_suffix;
    QString m_dirPath;
    bool m_exists = false;
    bool m_ownerFlag = false;
};

} // namespace Tessaro
