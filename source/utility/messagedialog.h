#pragma once

#include <QSize>
#include <QString>

namespace Tessaro {

// Every message, question and coded error of the program goes through these
// wrappers of the program's message dialog. They show nothing, and return
// at once, while DialogSwitch's message dialogs are switched off, off the GUI
// thread, or before the widget layer has installed its presenter; questions
// then take the answer 0.

// Answers of the dialog kinds.
constexpr int kMessageAccept = 0;
constexpr int kMessageNo = 1;
constexpr int kMessageCancel = 2;
constexpr int kMessageOverwrite = 3;
constexpr int kMessageSaveAs = 4;

// Kind 0 (Information, OK). The 3D view does not redraw while it is open.
// Always 0.
int ShowMessageDialog(const QString& text, const QSize& size = QSize(-1, -1));
// Kinds 1, 26 (0) and 5, 15 (the answer) with a "Don't Show Again" box
// remembered under key; a ticked box suppresses the dialog (0). Any other
// kind shows nothing and gives 1.
int ShowMessageDialogWithCheckBox(const QString& text, int kind, const QString& key, const QSize& size = QSize(-1, -1));
// The dialog of the kind; 0 for kinds 0, 2, 25 and 33, else its answer.
int ShowMessageDialogOfType(const QString& text, int kind, const QSize& size = QSize(-1, -1));
// The message with the support-team link and "(error code: <code>)".
void ShowMessageDialogWithErrorCode(const QString& text, int kind, const QString& code);
// The text that ShowMessageDialogWithErrorCode shows. It is HTML: file
// names inserted into text must go through EscapeFileNameForHtml.
QString MakeErrorCodeMessageText(const QString& text, const QString& code, const QString& linkColor);

// A file name or path for a message shown as HTML: "<", ">", "&" and quotes
// escaped, so that a name such as "<b>&.zip" shows as itself.
QString EscapeFileNameForHtml(const QString& name);
// A plain message that holds file names, as HTML showing exactly that text
// (everything escaped, line breaks kept). The dialog takes a text whose
// first line looks like markup for HTML, which a name like "<b>x" would
// otherwise cause.
QString PlainMessageToHtml(const QString& text);

// The full dialog request (error-report kinds with code and report path);
// 0 when nothing can be shown.
int ShowMessageDialogRequest(const QString& text, int kind, const QString& settingsKey, const QString& errorCode,
    const QString& reportPath, const QSize& size);

// Whether a dialog can be shown now: dialogs switched on, GUI thread,
// presenter installed.
bool CanShowMessageDialog();

// The "Don't Show Again" state under a key: 2 ticked, 0 cleared, -100 never
// stored. Kept per edition in the "messagebox" settings.
int ReadDontShowAgainState(const QString& key);
void WriteDontShowAgainState(const QString& key, int state);
bool IsDontShowAgainTicked(const QString& key);

// The address of the support web page and of the support contact page.
QString GetSupportPageUrl();
QString GetSupportContactUrl();

} // namespace Tessaro
