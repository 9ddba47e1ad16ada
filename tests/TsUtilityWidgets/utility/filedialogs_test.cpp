#include "utility/widgets/filedialogs.h"

#include "utility/filedialogprovider.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace Tessaro {
namespace {

// A main frame that records what its dialog services were asked.
class RecordingMainFrame : public FileDialogProvider
{
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
        QString* selectedFilter, int options) override
    {
        Record(QStringLiteral("open"), parent, caption, folder, filter, selectedFilter, options);
        return QStringLiteral("/chosen/file.obj");
    }
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
        QString* selectedFilter, const QStringList& suffixes, int options) override
    {
        Record(QStringLiteral("save"), parent, caption, folder, filter, selectedFilter, options);
        m_Suffixes = suffixes;
        return QStringLiteral("/chosen/file.zezi");
    }
    QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder, int options) override
    {
        Record(QStringLiteral("folder"), parent, caption, folder, QString(), nullptr, options);
        return QStringLiteral("/chosen/");
    }
    QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
        QString* selectedFilter, int options) override
    {
        Record(QStringLiteral("files"), parent, caption, folder, filter, selectedFilter, options);
        return {QStringLiteral("/chosen/a.obj"), QStringLiteral("/chosen/b.obj")};
    }

    QString m_Kind;
    QString m_Caption;
    QString m_Folder;
    QString m_Filter;
    QString* m_SelectedFilter = nullptr;
    int m_Options = -1;
    QStringList m_Suffixes;

private:
    void Record(const QString& kind, QWidget*, const QString& caption, const QString& folder, const QString& filter,
        QString* selectedFilter, int options)
    {
        m_Kind = kind;
        m_Caption = caption;
        m_Folder = folder;
        m_Filter = filter;
        m_SelectedFilter = selectedFilter;
        m_Options = options;
    }
};

TEST(FileDialogsTest, MainWindowShowsTheDialogs)
{
    RecordingMainFrame mainFrame;
    SetFileDialogProvider(&mainFrame);
    QString selected;

    EXPECT_EQ(ShowFolderDialog(
                  nullptr, QStringLiteral("Temp Folder"), QStringLiteral("/start"), QFileDialog::ShowDirsOnly, true),
        QStringLiteral("/chosen/"));
    EXPECT_EQ(mainFrame.m_Kind, QStringLiteral("folder"));
    EXPECT_EQ(mainFrame.m_Caption, QStringLiteral("Temp Folder"));
    EXPECT_EQ(mainFrame.m_Options, int(QFileDialog::ShowDirsOnly));

    EXPECT_EQ(ShowOpenFileDialog(nullptr, QStringLiteral("Open"), QStringLiteral("/d"), QStringLiteral("OBJ (*.obj)"),
                  &selected, QFileDialog::ReadOnly),
        QStringLiteral("/chosen/file.obj"));
    EXPECT_EQ(mainFrame.m_Kind, QStringLiteral("open"));
    EXPECT_EQ(mainFrame.m_Filter, QStringLiteral("OBJ (*.obj)"));
    EXPECT_EQ(mainFrame.m_SelectedFilter, &selected);
    EXPECT_EQ(mainFrame.m_Options, int(QFileDialog::ReadOnly));

    EXPECT_EQ(ShowOpenFilesDialog(nullptr, QStringLiteral("Open"), QStringLiteral("/d"), QString(), nullptr).size(), 2);
    EXPECT_EQ(mainFrame.m_Kind, QStringLiteral("files"));

    EXPECT_EQ(ShowSaveFileDialog(nullptr, QStringLiteral("Save"), QStringLiteral("/d"), QStringLiteral("Z (*.zezi)"),
                  {QStringLiteral("zezi"), QStringLiteral("png")}, &selected),
        QStringLiteral("/chosen/file.zezi"));
    EXPECT_EQ(mainFrame.m_Kind, QStringLiteral("save"));
    EXPECT_EQ(mainFrame.m_Folder, QStringLiteral("/d"));
    EXPECT_EQ(mainFrame.m_Suffixes, (QStringList {QStringLiteral("zezi"), QStringLiteral("png")}));

    SetFileDialogProvider(nullptr);
}

// Acts on Qt's file dialog once it is open (it runs its own event loop).
void WhenFileDialogOpens(std::function<void(QFileDialog&)> action)
{
    auto* timer = new QTimer();
    timer->setInterval(10);
    int tries = 0;
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries]() mutable {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*dialog);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

TEST(FileDialogsTest, BeforeTheMainWindowQtDialogsAreShown)
{
    ASSERT_EQ(GetFileDialogProvider(), nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    const QString filter = QStringLiteral("Garment (*.zezi *.png)");
    const QStringList extensions = {QStringLiteral("zezi"), QStringLiteral("png")};

    WhenFileDialogOpens([&](QFileDialog& dialog) {
        dialog.selectFile(dir.filePath(QStringLiteral("shirt")));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(ShowSaveFileDialog(nullptr, QStringLiteral("Save"), dir.path(), filter, extensions, nullptr, options),
        dir.filePath(QStringLiteral("shirt.zezi")));

    WhenFileDialogOpens([&](QFileDialog& dialog) {
        dialog.selectFile(dir.filePath(QStringLiteral("shirt.PNG")));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(
        GetSaveFileNameWithExtension(nullptr, QStringLiteral("Save"), dir.path(), filter, extensions, nullptr, options),
        dir.filePath(QStringLiteral("shirt.PNG")));

    WhenFileDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(ShowOpenFileDialog(nullptr, QStringLiteral("Open"), dir.path(), filter, nullptr, options).isEmpty());

    WhenFileDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(ShowSaveFileDialog(nullptr, QStringLiteral("Save"), dir.path(), filter, extensions, nullptr, options)
                    .isEmpty());
}

} // namespace
} // namespace Tessaro
