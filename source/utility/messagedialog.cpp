#include "utility/messagedialog.h"

#include "utility/dialogswitch.h"
#include "utility/messagedialogkind.h"
#include "utility/dialogpresenter.h"
#include "utility/settingsstore.h"
#include "utility/versioninfo.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextDocument>
#include <QThread>

namespace Tessaro {

namespace {

const QString kMessageBoxSection = QStringLiteral("messagebox");
constexpr int kNeverStored = -100;

// A fallback for the link colour when the theme is not known.
const QString kDefaultLinkColor = QStringLiteral("#E89F0C");

std::unique_ptr<QSettings> OpenMessageBoxSettings()
{
    return OpenSettings(VersionInfo::GetInstance()->GetEditionName(), kMessageBoxSection);
}

} // namespace

bool CanShowMessageDialog()
{
    return DialogSwitch::IsShowDialogs() && DialogSwitch::IsGuiThread() && GetDialogPresenter();
}

int ShowMessageDialogRequest(const QString& text, int kind, const QString& settingsKey, const QString& errorCode,
    const QString& reportPath, const QSize& size)
{
    if (!CanShowMessageDialog()) {
        return 0;
    }
    MessageDialogRequest request;
    request.text = text;
    request.kind = kind;
    request.settingsKey = settingsKey;
    request.errorCode = errorCode;
    request.reportPath = reportPath;
    request.size = size;
    return GetDialogPresenter()->ShowMessage(request);
}

int ShowMessageDialog(const QString& text, const QSize& size)
{
    if (!CanShowMessageDialog()) {
        return 0;
    }
    const bool interactive = DialogSwitch::IsInteractive();
    DialogSwitch::SetInteractive(false);
    ShowMessageDialogRequest(text, MessageInformation, QString(), QString(), QString(), size);
    DialogSwitch::SetInteractive(interactive);
    return 0;
}

int ShowMessageDialogWithCheckBox(const QString& text, int kind, const QString& key, const QSize& size)
{
    if (!CanShowMessageDialog()) {
        return 0;
    }
    const bool remembersAnswer = kind == MessageYesNoWithCheckBox || kind == MessageWarningOkCancelWithCheckBox;
    if (kind != 1 && kind != 26 && !remembersAnswer) {
        return 1;
    }
    if (IsDontShowAgainTicked(key)) {
        return 0;
    }
    const int answer = ShowMessageDialogRequest(text, kind, key, QString(), QString(), size);
    return remembersAnswer ? answer : 0;
}

int ShowMessageDialogOfType(const QString& text, int kind, const QSize& size)
{
    if (!CanShowMessageDialog()) {
        return 0;
    }
    const int answer = ShowMessageDialogRequest(text, kind, QString(), QString(), QString(), size);
    if (kind == MessageInformation || kind == MessageWarningWithReport || kind == MessageInformationWithLinks
        || kind == MessageHtmlInformation) {
        return 0;
    }
    return answer;
}

QString MakeErrorCodeMessageText(const QString& text, const QString& code, const QString& linkColor)
{
    const QString link
        = QStringLiteral("<a href='%1' style='color:%2'>%3</a>%4")
              .arg(GetSupportPageUrl(), linkColor, QCoreApplication::translate("MessageDialog", "The Support Team"),
                  QCoreApplication::translate("MessageDialog", "."));
    QString shown = text + QLatin1Char(' ') + link + QStringLiteral("&nbsp;");
    if (!code.isEmpty()) {
        shown += QStringLiteral("(error code: %1)").arg(code);
    }
    return shown;
}

QString EscapeFileNameForHtml(const QString& name)
{
    return name.toHtmlEscaped();
}

QString PlainMessageToHtml(const QString& text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void ShowMessageDialogWithErrorCode(const QString& text, int kind, const QString& code)
{
    if (!CanShowMessageDialog()) {
        return;
    }
    QString color = GetDialogPresenter()->GetLinkColor();
    if (color.isEmpty()) {
        color = kDefaultLinkColor;
    }
    ShowMessageDialogOfType(MakeErrorCodeMessageText(text, code, color), kind, QSize(-1, -1));
}

int ReadDontShowAgainState(const QString& key)
{
    if (key.isEmpty()) {
        return kNeverStored;
    }
    bool ok = false;
    const int state = OpenMessageBoxSettings()->value(key, kNeverStored).toInt(&ok);
    return ok ? state : 0;
}

void WriteDontShowAgainState(const QString& key, int state)
{
    if (key.isEmpty()) {
        return;
    }
    const auto settings = OpenMessageBoxSettings();
    settings->setValue(key, state);
    settings->sync();
}

bool IsDontShowAgainTicked(const QString& key)
{
    const int state = ReadDontShowAgainState(key);
    return state != kNeverStored && state != 0;
}

QString GetSupportPageUrl()
{
    return QStringLiteral("https://www.tessaro.example/support/askus/");
}

QString GetSupportContactUrl()
{
    return QStringLiteral("https://www.tessaro.example/support/contact");
}

} // namespace Tessaro
