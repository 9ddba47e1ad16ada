#include "scenegraph/library/documentfileservice.h"

#include "scenegraph/library.h"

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

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

bool Library::IsAutoSave() const
{
    return m_pDocumentFiles->IsAutoSave();
}

void Library::SetAutoSave(bool autoSave)
{
    m_pDocumentFiles->SetAutoSave(autoSave);
}

const TsFileInfo& Library::GetFileInfo(FileRecordKind kind) const
{
    return m_pDocumentFiles->GetFileInfo(kind);
}

void Library::SetFileInfo(FileRecordKind kind, const QString& path)
{
    m_pDocumentFiles->SetFileInfo(kind, path);
}

void Library::ResetFileInfo(FileRecordKind kind)
{
    m_pDocumentFiles->ResetFileInfo(kind);
}

std::uint32_t Library::NextGID()
{
    return m_pDocumentFiles->NextGID();
}

std::uint32_t& Library::GetPinGroupCounter()
{
    return m_pDocumentFiles->GetPinGroupCounter();
}

} // namespace Tessaro
