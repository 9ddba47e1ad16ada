#pragma once

#include <QString>

namespace Tessaro {

// Stored names of files: a saved path is written as the name under which
// the document keeps the file (normally its file name; a generated ASCII
// name when the file name holds a character above U+007F). One table serves
// the process; the Library forwards its stored-name operations here and
// empties the table when it is destroyed, so pairs live as long as the
// Library. Used on the GUI thread.
class ArchiveNameTable
{
public:
    // A null or empty path and "null" (any letter case) come back unchanged;
    // otherwise the remembered name, or a new one (MakeArchiveName) that is
    // remembered.
    static QString GetArchiveName(const QString& path);
    // The path of the first pair (in path order) stored under name; name
    // itself when none is.
    static QString GetSourceName(const QString& name);
    // Records that path is stored under name (inserting or replacing).
    static void SetArchiveName(const QString& path, const QString& name);
    // A new stored name for path (not remembered).
    static QString MakeArchiveName(const QString& path);
    // Forgets every pair.
    static void Clear();
};

} // namespace Tessaro
