#pragma once

#include "utility/dialogpresenter.h"

namespace Tessaro {

// Shows the program's message dialogs with DialogMessageBox and asks for
// folders through the main window (or Qt's folder dialog without one).
// Installed once at start-up, and by widget tests that show dialogs.
class WidgetDialogPresenter : public DialogPresenter
{
public:
    int ShowMessage(const MessageDialogRequest& request) override;
    QString ChooseFolder(const QString& caption, const QString& startFolder) override;
    QString GetLinkColor() const override;

    // Installs the process-wide presenter of the widget layer.
    static void Install();
};

} // namespace Tessaro
