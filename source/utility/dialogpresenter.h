#pragma once

#include <QSize>
#include <QString>

namespace Tessaro {

// What the program's message dialog is asked to show: the message, the kind
// (which fixes title, buttons and answers), the "Don't Show Again" key, and
// for the error-report kinds the error code and the bug-report path.
struct MessageDialogRequest
{
    QString text;
    int kind = 0;
    QString settingsKey;
    QString errorCode;
    QString reportPath;
    QSize size {-1, -1};
};

// The widget side of the message dialogs and folder questions. The headless
// layers call it through the message-dialog service; the widget layer
// installs its implementation at start-up (SetDialogPresenter). Called on
// the GUI thread only.
class DialogPresenter
{
public:
    virtual ~DialogPresenter() = default;

    // Shows the modal message dialog and returns its answer.
    virtual int ShowMessage(const MessageDialogRequest& request) = 0;
    // Asks for a folder, starting at startFolder; empty when cancelled.
    virtual QString ChooseFolder(const QString& caption, const QString& startFolder) = 0;
    // The colour text of links in message texts.
    virtual QString GetLinkColor() const = 0;
};

// Installs the presenter (not owned); null removes it. Without a presenter
// nothing is shown.
void SetDialogPresenter(DialogPresenter* presenter);
DialogPresenter* GetDialogPresenter();

} // namespace Tessaro
