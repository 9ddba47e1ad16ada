#include "scenegraph/library/documentfileservice.h"

namespace Tessaro {

DocumentFileService::DocumentFileService()
{
    for (TsFileInfo& record : m_fileInfo) {
        record.SetFile(QStringLiteral("NULL"));
    }
}

const TsFileInfo& DocumentFileService::GetFileInfo(FileRecordKind kind) const
{
    return m_fileInfo.at(static_cast<size_t>(kind));
}

void DocumentFileService::SetFileInfo(FileRecordKind kind, const QString& path)
{
    m_fileInfo.at(static_cast<size_t>(kind)).SetFile(path);
}

void DocumentFileService::ResetFileInfo(FileRecordKind kind)
{
    SetFileInfo(kind, QStringLiteral("NULL"));
}

} // namespace Tessaro
