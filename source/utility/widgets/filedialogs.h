#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

namespace Tessaro {

// The program's file and folder choosers. While a main window exists its
// dialog services show them (the platform dialog or the program's own, by
// preference); before that Qt's standard dialogs are shown directly. Each
// gives an empty result when cancelled.

// flag is handed on for the main window, which does not use it.
QString ShowFolderDialog(QWidget* parent, const QString& caption, const QString& folder,
    QFileDialog::Options options = QFileDialog::ShowDirsOnly, bool flag = false);
QString ShowOpenFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    QString* selectedFilter = nullptr, QFileDialog::Options options = {});
QStringList ShowOpenFilesDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    QString* selectedFilter = nullptr, QFileDialog::Options options = {});
// extensions: the accepted extensions without dots, the first preferred;
// the chosen path gets it when it carries none of them (see
// GetSaveFileNameWithExtension).
QString ShowSaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
    const QStringList& extensions, QString* selectedFilter = nullptr, QFileDialog::Options options = {});

// Qt's standard save dialog; "." + the first extension is appended when the
// user kept the first filter and typed a name with none of the extensions.
QString GetSaveFileNameWithExtension(QWidget* parent, const QString& caption, const QString& folder,
    const QString& filter, const QStringList& extensions, QString* selectedFilter = nullptr,
    QFileDialog::Options options = {});

} // namespace Tessaro
