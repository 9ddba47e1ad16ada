#pragma once

#include "scenegraph/filerecordkind.h"
#include "utility/tsfileinfo.h"

#include <QString>

#include <array>
#include <cstdint>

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

    // The document's global-id counter: every new GID is the counter raised
    // by one. Loading a document may set it past the ids it read.
    std::uint32_t NextGID() { return ++m_uiGIDCounter; }
    std::uint32_t GetGIDCounter() const { return m_uiGIDCounter; }
    void SetGIDCounter(std::uint32_t counter) { m_uiGIDCounter = counter; }

    // The document's pin-group counter: the group a new pin takes. Pin
    // loaders raise it past every group index they read.
    std::uint32_t& GetPinGroupCounter() { return m_uiPinGroupCounter; }

private:
    std::array<TsFileInfo, static_cast<int>(FileRecordKind::Count)> m_fileInfo;
    bool m_bAutoSave = true;
    std::uint32_t m_uiGIDCounter = 0;
    std::uint32_t m_uiPinGroupCounter = 0;
};

} // namespace Tessaro
