#pragma once

#include "scenegraph/filerecordkind.h"
#include "utility/tsfileinfo.h"

#include <QString>

#include <array>

namespace Tessaro {

// The document's file records and its automatic-save switch. Stored names
// of files are the process's ArchiveNameTable (utility/archivenametable).
class DocumentFileService
{
public:
    DocumentFileService();

    // The remembered file record of a kind; "NULL" names no file.
    const TsFileInfo& GetFileInfo(FileRecordKind kind) const;
    void SetFileInfo(FileRecordKind kind, const QString& path);
    void ResetFileInfo(FileRecordKind kind);

    // Whether the periodic automatic save may write (on by default). Batch
    // commands that replace the scene switch it off for their run.
    bool IsAutoSave() const { return m_bAutoSave; }
    void SetAutoSave(bool autoSave) { m_bAutoSave = autoSave; }

private:
    std::array<TsFileInfo, static_cast<int>(FileRecordKind::Count)> m_fileInfo;
    bool m_bAutoSave = true;
};

} // namespace Tessaro
