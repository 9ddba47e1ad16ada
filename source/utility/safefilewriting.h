#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace Tessaro {

// Whole-file writes after the file's folder is made and found writable. The
// new content goes to a temporary file beside the target that then replaces
// it, so a failed write never leaves a half-written or missing file. The
// network workers call these from their own threads.

// False for an empty path, a null byte array or any failure.
bool WriteBytesToFile(const QString& path, const QByteArray& bytes);
bool WriteStdStringToFile(const QString& path, const std::string& text);
// False for an empty path or one without a folder part; otherwise whether
// the folder of the file passes the read/write probe.
bool CanWriteFile(const QString& path);

} // namespace Tessaro
