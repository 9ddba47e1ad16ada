#include "scenegraph/undo/unrefunctionfromfile.h"

#include "utility/programfolders.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <set>

namespace Tessaro {

namespace {

// The snapshot names held by live records. Records build their files later
// than their names, so a name counts as taken while a record holds it, not
// only once the file exists.
struct UnReFileNameRegistry
{
    std::mutex mutex;
    std::set<QString> paths;
};

UnReFileNameRegistry& UnReFileNames()
{
    static UnReFileNameRegistry registry;
    return registry;
}

// folder + the time's 17 digits, with "_1", "_2", ... added while the name is
// held by another record or names an existing file. Empty without a folder:
// the record then has no file to write, rather than one in the working
// folder.
QString ReserveUnReSnapshotPath(const QString& folder, const QDateTime& created)
{
    if (folder.isEmpty()) {
        return QString();
    }
    const QString base = folder + created.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    UnReFileNameRegistry& registry = UnReFileNames();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    QString path = base;
    for (int counter = 1; registry.paths.count(path) != 0 || QFileInfo::exists(path); ++counter) {
        path = base + QLatin1Char('_') + QString::number(counter);
    }
    registry.paths.insert(path);
    return path;
}

void ReleaseUnReSnapshotPath(const QString& path)
{
    UnReFileNameRegistry& registry = UnReFileNames();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    registry.paths.erase(path);
}

} // namespace

UnReFunctionFromFile::UnReFunctionFromFile(const std::shared_ptr<Editor2D>& editor, const QString& title)
    : UnReFunctionFromFile(editor, title, QDateTime::currentDateTime())
{
}

UnReFunctionFromFile::UnReFunctionFromFile(
    const std::shared_ptr<Editor2D>& editor, const QString& title, const QDateTime& created)
    : UnReFunctionCloth(editor, title)
    , m_filePath(ReserveUnReSnapshotPath(GetDocumentFolderPath(true), created))
{
}

UnReFunctionFromFile::~UnReFunctionFromFile()
{
    if (!m_filePath.isEmpty()) {
        QFile::remove(m_filePath);
        ReleaseUnReSnapshotPath(m_filePath);
    }
}

void UnReFunctionFromFile::Undo(std::shared_ptr<Editor2D> editor)
{
    if (!UndoInPlace(editor)) {
        PrepareFileStep();
        UndoFromFile(std::move(editor));
    }
}

void UnReFunctionFromFile::Redo(std::shared_ptr<Editor2D> editor)
{
    if (!RedoInPlace(editor)) {
        PrepareFileStep();
        RedoFromFile(std::move(editor));
    }
}

bool UnReFunctionFromFile::UndoInPlace(std::shared_ptr<Editor2D> /*editor*/)
{
    return false;
}

void UnReFunctionFromFile::UndoFromFile(std::shared_ptr<Editor2D> /*editor*/) { }

bool UnReFunctionFromFile::RedoInPlace(std::shared_ptr<Editor2D> /*editor*/)
{
    return false;
}

void UnReFunctionFromFile::RedoFromFile(std::shared_ptr<Editor2D> /*editor*/) { }

void UnReFunctionFromFile::PrepareFileStep() { }

} // namespace Tessaro
