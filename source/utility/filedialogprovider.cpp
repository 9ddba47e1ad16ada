#include "utility/filedialogprovider.h"

#include <atomic>

namespace Tessaro {

namespace {
std::atomic<FileDialogProvider*> g_pFileDialogProvider {nullptr};
} // namespace

QString FileDialogProvider::GetOpenFileName(QWidget* /*parent*/, const QString& /*caption*/,
    const QString& /*folder*/, const QString& /*filter*/, QString* /*selectedFilter*/, int /*options*/)
{
    return QString();
}

QString FileDialogProvider::GetSaveFileName(QWidget* /*parent*/, const QString& /*caption*/,
    const QString& /*folder*/, const QString& /*filter*/, QString* /*selectedFilter*/,
    const QStringList& /*suffixes*/, int /*options*/)
{
    return QString();
}

QString FileDialogProvider::GetExistingDirectory(
    QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/, int /*options*/)
{
    return QString();
}

QStringList FileDialogProvider::GetOpenFileNames(QWidget* /*parent*/, const QString& /*caption*/,
    const QString& /*folder*/, const QString& /*filter*/, QString* /*selectedFilter*/, int /*options*/)
{
    return QStringList();
}

void SetFileDialogProvider(FileDialogProvider* provider)
{
    g_pFileDialogProvider.store(provider);
}

FileDialogProvider* GetFileDialogProvider()
{
    return g_pFileDialogProvider.load();
}

} // namespace Tessaro
