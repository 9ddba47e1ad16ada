#include "utility/safefilewriting.h"

#include "utility/fileutility.h"
#include "utility/pathutility.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Tessaro {

namespace {

bool WriteWholeFile(const QString& path, const char* data, qint64 size)
{
    if (path.isEmpty() || !data) {
        return false;
    }
    const QString folder = GetFolderFromPath(path);
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !MakeFolderPath(folder)) || !CanWriteFile(path)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(data, size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool WriteBytesToFile(const QString& path, const QByteArray& bytes)
{
    if (bytes.isNull()) {
        return false;
    }
    return WriteWholeFile(path, bytes.constData(), bytes.size());
}

bool WriteStdStringToFile(const QString& path, const std::string& text)
{
    return WriteWholeFile(path, text.data(), static_cast<qint64>(text.size()));
}

bool CanWriteFile(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString folder = GetFolderFromPath(path);
    if (folder.isEmpty()) {
        return false;
    }
    // The replacement is written beside the file, so its folder decides.
    QString log;
    return TestReadWritePermission(folder, log);
}

} // namespace Tessaro
