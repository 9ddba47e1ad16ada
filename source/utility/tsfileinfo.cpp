#include "utility/tsfileinfo.h"

#include <QFileInfo>

namespace Tessaro {

void TsFileInfo::SetFile(const QString& path)
{
    m_filePath = path;
    const QFileInfo info(path);
    m_exists = info.exists();
    m_fileName = info.fileName();
    m_dirPath = info.path();
    m_suffix = info.suffix();
    m_bundleName = info.bundleName();
    m_lastModified = info.lastModified();
    m_size = info.size();
    m_ownerFlag = false;
}

} // namespace Tessaro
