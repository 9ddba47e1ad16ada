#include "scenegraph/library.h"

#include "scenegraph/uidelement.h"

#include "utility/editmodenames.h"
#include "utility/fileutility.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/settingsstore.h"
#include "utility/tsassert.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

namespace {
// One GUI thread creates and destroys the Library; a plain pointer is enough.
Library* g_pLibrary = nullptr;
} // namespace

Library* Library::GetInstance()
{
    if (!g_pLibrary) {
        g_pLibrary = new Library();
    }
    return g_pLibrary;
}

void Library::DestroyInstance()
{
    delete g_pLibrary;
    g_pLibrary = nullptr;
    // Every element still registered now was never released.
    UIDElement::DestroyInstance();
}

Library::Library()
{
    Init();
}

Library::~Library()
{
    Clear();
}

void Library::Init()
{
    for (TsFileInfo& record : m_fileInfo) {
        record.SetFile(QStringLiteral("NULL"));
    }
    InitViewControl();
}

void Library::Clear()
{
}

QString Library::GetDocumentRoot()
{
    std::lock_guard<std::mutex> lock(m_documentRootMutex);
    if (m_documentRoot.isEmpty() || !QFileInfo(m_documentRoot).isDir()) {
        m_documentRoot = GetDefaultTemporaryBase();
    }
    return m_documentRoot;
}

void Library::SetDocumentRoot(const QString& folder)
{
    std::lock_guard<std::mutex> lock(m_documentRootMutex);
    m_documentRoot = folder;
}

QString Library::WriteBugReport(const char* sourceFile, unsigned line)
{
    const QString path = MakeBugReportPath();
    {
        std::lock_guard<std::mutex> lock(m_bugReportMutex);
        m_bugReportPath = path;
    }
    FILE* file = OpenFileUtf8(path, "a+");
    if (!file) {
        return path;
    }
    std::fprintf(file, "tsAssert filePath = %s, line = %u\n", sourceFile ? sourceFile : "", line);
    const QByteArray modes = GetModeDescription().toLocal8Bit();
    std::fwrite(modes.constData(), 1, static_cast<size_t>(modes.size()), file);
    std::fputc('\n', file);
    // The pattern editor's undo-stack dump follows here once the editor exists.
    std::fclose(file);
    return path;
}

QString Library::GetModeDescription() const
{
    // Without a pattern editor the 2D mode has no name; without a 3D view the
    // 3D mode is the invalid mode (73).
    return QStringLiteral("2D Mode : ") + QLatin1Char('\n') + QStringLiteral(" 3D Mode : ") +
           GetAvatarEditModeName(static_cast<std::uint32_t>(m_current3DMode));
}

int Library::GetGizmoTypeSetting() const
{
    const QString type =
        GetSettingValue(QStringLiteral("preference"), QStringLiteral("Etc/GizmoType"), QString()).toString();
    return type == QLatin1String("Divided") ? 1 : 0;
}

const TsFileInfo& Library::GetFileInfo(FileRecordKind kind) const
{
    return m_fileInfo.at(static_cast<size_t>(kind));
}

void Library::SetFileInfo(FileRecordKind kind, const QString& path)
{
    m_fileInfo.at(static_cast<size_t>(kind)).SetFile(path);
}

void Library::ResetFileInfo(FileRecordKind kind)
{
    SetFileInfo(kind, QStringLiteral("NULL"));
}


// ---------------------------------------------------------------------------
// Stored names of files

QString Library::GetArchiveName(const QString& path)
{
    if (path.isEmpty() || path.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
        return path;
    }
    const auto it = m_archiveNames.constFind(path);
    if (it != m_archiveNames.constEnd()) {
        return it.value();
    }
    const QString name = MakeArchiveName(path);
    m_archiveNames.insert(path, name);
    return name;
}

QString Library::GetSourceName(const QString& name) const
{
    for (auto it = m_archiveNames.constBegin(); it != m_archiveNames.constEnd(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return name;
}

void Library::SetArchiveName(const QString& path, const QString& name)
{
    m_archiveNames.insert(path, name);
}

QString Library::MakeArchiveName(const QString& path)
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
    name = QString::number(m_archiveNames.size()) + QLatin1String("_w943wvo23q9843jxsmkl_") + QLatin1Char('.')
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

void Library::RenameButtonArchiveEntries(const QString& garmentName)
{
    const QString prefix = GetFolderFromPath(garmentName) + GetFileBaseName(garmentName);
    for (auto it = m_archiveNames.begin(); it != m_archiveNames.end(); ++it) {
        if (GetFileExtension(it.key()).compare(QLatin1String("btn"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString last = GetFileBaseName(it.key()).split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
        it.value() = last.isEmpty() ? prefix + QLatin1String(".btn")
                                    : prefix + QLatin1Char('_') + last + QLatin1String(".btn");
    }
}

QString Library::GetButtonArchiveName(const QString& path) const
{
    for (auto it = m_archiveNames.constBegin(); it != m_archiveNames.constEnd(); ++it) {
        if (GetFileExtension(it.value()).compare(QLatin1String("pac"), Qt::CaseInsensitive) == 0) {
            return GetFileBaseName(it.value())
                   + GetFileBaseName(path).split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
        }
    }
    return QString();
}

} // namespace Tessaro
