#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Tessaro {

// The file and folder dialogs of the main window, with the arguments of the
// Qt dialogs (a null parent means the main window; options as
// QFileDialog::Options). The main window's service interface
// (MainFrameBase) implements them; the Library installs the main frame here
// when it is set, so that the widget utilities reach the main window's
// dialogs without the data model. The defaults answer an empty text or list.
class FileDialogProvider
{
public:
    virtual ~FileDialogProvider() = default;

    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, QString* selectedFilter = nullptr, int options = 0);
    // The save dialog also takes the accepted suffixes of the chosen type.
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, QString* selectedFilter = nullptr, const QStringList& suffixes = QStringList(),
        int options = 0);
    // options 1: folders only.
    virtual QString GetExistingDirectory(
        QWidget* parent, const QString& caption, const QString& folder, int options = 0);
    virtual QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, QString* selectedFilter = nullptr, int options = 0);
};

// Installs the provider (not owned); null removes it. Without one the Qt
// dialogs are shown.
void SetFileDialogProvider(FileDialogProvider* provider);
FileDialogProvider* GetFileDialogProvider();

} // namespace Tessaro
