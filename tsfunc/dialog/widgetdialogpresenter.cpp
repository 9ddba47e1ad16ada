#include "tsfunc/dialog/widgetdialogpresenter.h"

#include "utility/colorandstylesheet.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/library.h"
#include "tsfunc/dialog/dialogmessagebox.h"

#include <QFileDialog>

namespace Tessaro {

int WidgetDialogPresenter::ShowMessage(const MessageDialogRequest& request)
{
    DialogMessageBox box(
        request.text, request.kind, nullptr, request.settingsKey, request.errorCode, request.reportPath, request.size);
    box.exec();
    return box.GetResult();
}

QString WidgetDialogPresenter::ChooseFolder(const QString& caption, const QString& startFolder)
{
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        return mainFrame->GetExistingDirectory(nullptr, caption, startFolder, QFileDialog::ShowDirsOnly);
    }
    return QFileDialog::getExistingDirectory(nullptr, caption, startFolder, QFileDialog::ShowDirsOnly);
}

QString WidgetDialogPresenter::GetLinkColor() const
{
    return ColorAndStyleSheet::GetInstance()->m_fontMenuSelectedColor;
}

void WidgetDialogPresenter::Install()
{
    static WidgetDialogPresenter presenter;
    SetDialogPresenter(&presenter);
}

} // namespace Tessaro
