#include "utility/archivenametable.h"

#include "utility/pathutility.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace Tessaro {

namespace {

// Path -> stored name.
QMap<QString, QString>& ArchiveNamePairs()
{
    static QMap<QString, QString> pairs;
    return pairs;
}

// Garment and button files keep their button files' names in step.
void RenameButtonArchiveEntries(const QString& garmentName)
{
    const QString prefix = GetFolderFromPath(garmentName) + GetFileBaseName(garmentName);
    QMap<QString, QString>& pairs = ArchiveNamePairs();
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (GetFileExtension(it.key()).compare(QLatin1String("btn"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString last = GetFileBaseName(it.key()).split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
        it.value() = last.isEmpty() ? prefix + QLatin1String(".btn")
                                    : prefix + QLatin1Char('_') + last + QLatin1String(".btn");
    }
}

QString GetButtonArchiveName(const QString& path)
{
    const QMap<QString, QString>& pairs = ArchiveNamePairs();
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        if (GetFileExtension(it.value()).compare(QLatin1String("pac"), Qt::CaseInsensitive) == 0) {
            return GetFileBaseName(it.value())
                   + GetFileBaseName(path).split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
        }
    }
    return QString();
}

} // namespace

QString ArchiveNameTable::GetArchiveName(const QString& path)
{
    if (path.isEmpty() || path.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
        return path;
    }
    QMap<QString, QString>& pairs = ArchiveNamePairs();
    const auto it = pairs.constFind(path);
    if (it != pairs.constEnd()) {
        return it.value();
    }
    const QString name = MakeArchiveName(path);
    pairs.insert(path, name);
    return name;
}

QString ArchiveNameTable::GetSourceName(const QString& name)
{
    const QMap<QString, QString>& pairs = ArchiveNamePairs();
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return name;
}

void ArchiveNameTable::SetArchiveName(const QString& path, const QString& name)
{
    ArchiveNamePairs().insert(path, name);
}

QString ArchiveNameTable::MakeArchiveName(const QString& path)
{
    QString name = GetFileNameFromPath(path);
    const bool hasWideCharacter =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() > 127; });
    if (!hasWideCharacter) {
        return name;
    }
    // The stored name must survive the local 8-bit encoding of archives; the
    // running count keeps generated names unique within a run.
    const QString suffix = GetSuffixAfterLastDot(path);
    name = QString::number(ArchiveNamePairs().size()) + QLatin1String("_w943wvo23q9843jxsmkl_") + QLatin1Char('.')
           + suffix;
    if (suffix.compare(QLatin1String("pac"), Qt::CaseInsensitive) == 0) {
        RenameButtonArchiveEntries(name);
    } else if (suffix.compare(QLatin1String("btn"), Qt::CaseInsensitive) == 0) {
        const QString buttonName = GetButtonArchiveName(path);
        if (!buttonName.isEmpty()) {
            name = buttonName;
        }
    }
    return name;
}

void ArchiveNameTable::Clear()
{
    ArchiveNamePairs().clear();
}

} // namespace Tessaro
