#include "utility/widgets/filedialogs.h"

#include "utility/filedialogprovider.h"
#include "utility/filetypeextension.h"

namespace Tessaro {

QString ShowFolderDialog(
    QWidget* parent, const QString& caption, const QString& folder, QFileDialog::Options options, bool /*flag*/)
{
    if (FileDialogProvider* mainFrame = GetFileDialogProvider()) {
        return mainFrame->GetExistingDirectory(parent, caption, folder, static_cast<int>(options));
    }
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

QString ShowOpenFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options)
{
    if (FileDialogProvider* mainFrame = GetFileDialogProvider()) {
        return mainFrame->GetOpenFileName(parent, caption, folder, filter, selectedFilter, static_cast<int>(options));
    }
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter, options);
}

QStringList ShowOpenFilesDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options)
{
    if (FileDialogProvider* mainFrame = GetFileDialogProvider()) {
        return mainFrame->GetOpenFileNames(parent, caption, folder, filter, selectedFilter, static_cast<int>(options));
    }
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, selectedFilter, options);
}

QString ShowSaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    const QStringList& extensions, QString* selectedFilter, QFileDialog::Options options)
{
    if (FileDialogProvider* mainFrame = GetFileDialogProvider()) {
        return mainFrame->GetSaveFileName(
            parent, caption, folder, filter, selectedFilter, extensions, static_cast<int>(options));
    }
    return GetSaveFileNameWithExtension(parent, caption, folder, filter, extensions, selectedFilter, options);
}

QString GetSaveFileNameWithExtension(QWidget* parent, const QString& caption, const QString& folder,
    const QString& filter, const QStringList& extensions, QString* selectedFilter, QFileDialog::Options options)
{
    const QString path = QFileDialog::getSaveFileName(parent, caption, folder, filter, selectedFilter, options);
    return ApplySaveDialogExtension(path, filter, extensions, selectedFilter);
}

} // namespace Tessaro
