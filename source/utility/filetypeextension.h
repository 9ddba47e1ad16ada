#pragma once

#include <QString>
#include <QStringList>

namespace Tessaro {

// The path with the extension of its file-type id appended when its own
// extension is none of the type's accepted ones (letter case ignored). Ids
// without a row, and an empty path, give the path back unchanged.
QString EnsureFileTypeExtension(int fileTypeId, const QString& path);

// The extension rule of the save dialog: path is what the user chose, filter
// the dialog's filter text, extensions the accepted extensions without dots
// (first preferred), selectedFilter the filter the user picked (null when
// the caller passed none). "." + the first extension is appended when the
// first filter (up to the first line break) is not empty, no filter was
// picked or the first one was, and the path's extension is none of the list.
QString ApplySaveDialogExtension(
    const QString& path, const QString& filter, const QStringList& extensions, const QString* selectedFilter);

} // namespace Tessaro
