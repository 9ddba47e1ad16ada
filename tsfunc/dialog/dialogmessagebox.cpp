#include "tsfunc/dialog/dialogmessagebox.h"

#include "scenegraph/library.h"
#include "utility/icrashhandleservice.h"
#include "utility/messagedialog.h"
#include "utility/messagedialogkind.h"
#include "utility/network/fileupload.h"
#include "utility/versioninfo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <atomic>

namespace Tessaro {

namespace {

std::atomic<bool> g_autoClose {false};

const char kDescriptionPrompt[] = "Please describe the course of action taken before the error occurred.";

bool IsReportKind(int kind)
{
    return kind == MessageErrorReport || kind == MessageFatalErrorReport || kind == MessageHtmlErrorReport;
}

bool HasCheckBox(int kind)
{
    return kind == MessageInformationWithCheckBox || kind == MessageYesNoWithCheckBox
        || kind == MessageWarningOkCancelWithCheckBox || kind == MessageInformationWithLinksAndCheckBox;
}

bool OpensLinks(int kind)
{
    return kind == MessageInformationWithLinks || kind == MessageInformationWithLinksAndCheckBox
        || kind == MessageErrorWithLinks || kind == MessageErrorWithLinksKind29 || kind == MessageHtmlErrorReport
        || kind == MessageHtmlInformation;
}

bool IsHtmlKind(int kind)
{
    return kind == MessageHtmlErrorReport || kind == MessageHtmlInformation;
}

QString EditionName()
{
    return VersionInfo::GetInstance()->GetEditionName();
}

QString Translated(const char* text)
{
    return DialogMessageBox::tr(text);
}

struct ButtonSpec
{
    QDialogButtonBox::StandardButton button;
    const char* text;
};

} // namespace

DialogMessageBox::DialogMessageBox(const QString& text, int kind, QWidget* parent, const QString& settingsKey,
    const QString& errorCode, const QString& attachmentPath, QSize size)
    : QDialog(parent)
    , m_kind(kind)
    , m_settingsKey(settingsKey)
    , m_errorCode(errorCode)
    , m_attachmentPath(attachmentPath)
{
    Build(text, size);
}

DialogMessageBox::DialogMessageBox(
    const QString& text, int kind, QWidget* parent, const QString& settingsKey, QSize size)
    : DialogMessageBox(text, kind, parent, settingsKey, QString(), QString(), size)
{
}

void DialogMessageBox::SetMessageBoxAutoClose(bool on)
{
    g_autoClose.store(on);
}

bool DialogMessageBox::IsMessageBoxAutoClose()
{
    return g_autoClose.load();
}

void DialogMessageBox::Build(const QString& text, QSize size)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("DialogMessageBox"));
    }
    resize(size == QSize(-1, -1) ? QSize(300, 80) : size);
    m_hasDescription = IsReportKind(m_kind);

    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QStringLiteral("OuterLayout"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSizeConstraint(QLayout::SetFixedSize);
    setSizeGripEnabled(false);

    auto* messageFrame = new QFrame(this);
    messageFrame->setObjectName(QStringLiteral("MessageFrame"));
    messageFrame->setContentsMargins(5, 5, 5, 0);
    auto* messageFrameLayout = new QVBoxLayout(messageFrame);
    messageFrameLayout->setSpacing(10);
    messageFrameLayout->setContentsMargins(0, 0, 0, 0);

    auto* innerFrame = new QFrame(messageFrame);
    innerFrame->setObjectName(QStringLiteral("MessageInnerFrame"));
    innerFrame->setFixedSize(400, 120);
    auto* innerLayout = new QVBoxLayout(innerFrame);
    innerLayout->setSpacing(8);
    innerLayout->setContentsMargins(20, 20, 20, 20);

    m_pMessageLabel = new QTextBrowser(innerFrame);
    m_pMessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_pMessageLabel->setReadOnly(true);
    m_pMessageLabel->setContentsMargins(20, 0, 20, 0);
    m_pMessageLabel->setOpenExternalLinks(OpensLinks(m_kind));
    m_pMessageLabel->setOpenLinks(OpensLinks(m_kind));
    if (IsHtmlKind(m_kind)) {
        m_pMessageLabel->setHtml(text);
    } else {
        m_pMessageLabel->setText(text);
    }
    innerLayout->addWidget(m_pMessageLabel);

    if (HasCheckBox(m_kind)) {
        m_pCheckBox = new QCheckBox(Translated("Don't Show Again"), this);
        // Ticked when a state other than "never stored" and "cleared" is kept.
        m_pCheckBox->setChecked(IsDontShowAgainTicked(m_settingsKey));
        innerLayout->addWidget(m_pCheckBox, 0, Qt::AlignRight);
        connect(m_pCheckBox, &QCheckBox::stateChanged, this, &DialogMessageBox::OnCheckDoNotShowAgain);
    }
    messageFrameLayout->addWidget(innerFrame);

    if (m_hasDescription) {
        auto* descriptionFrame = new QFrame(messageFrame);
        descriptionFrame->setObjectName(QStringLiteral("DescriptionFrame"));
        descriptionFrame->setMinimumSize(400, 120);
        auto* descriptionLayout = new QVBoxLayout(descriptionFrame);
        descriptionLayout->setSpacing(10);
        descriptionLayout->setContentsMargins(20, 20, 20, 20);
        auto* title = new QLabel(Translated("Description") + QStringLiteral(" : "), descriptionFrame);
        title->setObjectName(QStringLiteral("DescriptionTitleLabel"));
        descriptionLayout->addWidget(title);
        m_pDescriptionEdit = new QTextEdit(descriptionFrame);
        m_pDescriptionEdit->setObjectName(QStringLiteral("DescriptionLabel"));
        m_pDescriptionEdit->setContentsMargins(20, 0, 20, 0);
        m_pDescriptionEdit->setPlainText(Translated(kDescriptionPrompt));
        m_pDescriptionEdit->selectAll();
        m_pDescriptionEdit->installEventFilter(this);
        descriptionLayout->addWidget(m_pDescriptionEdit);
        if (m_kind == MessageFatalErrorReport) {
            messageFrameLayout->addWidget(descriptionFrame);
        } else {
            descriptionFrame->hide();
        }
    }
    outerLayout->addWidget(messageFrame);

    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("ButtonBoxFrame"));
    auto* buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(4, 10, 4, 10);
    m_pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_pButtonBox->setObjectName(QStringLiteral("ButtonBox"));
    m_pButtonBox->setCenterButtons(true);
    buttonLayout->addWidget(m_pButtonBox);
    outerLayout->addWidget(buttonFrame);

    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    AddButtons();

    for (QAbstractButton* button : m_pButtonBox->buttons()) {
        button->setFixedHeight(29);
        button->setIconSize(QSize(20, 20));
    }
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &DialogMessageBox::OnClicked);
    // The confirming button of a report form must not close it before the
    // report is sent.
    if (!IsReportKind(m_kind)) {
        connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    }
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (IsMessageBoxAutoClose()) {
        installEventFilter(this);
    }
}

void DialogMessageBox::AddButtons()
{
    using B = QDialogButtonBox;
    const QString edition = EditionName();
    QString title;
    std::vector<ButtonSpec> buttons;
    switch (m_kind) {
    case MessageInformation:
    case MessageInformationWithCheckBox:
    case MessageInformationWithLinks:
    case MessageInformationWithLinksAndCheckBox:
    case MessageHtmlInformation:
        title = QStringLiteral("Information");
        buttons = {{B::Ok, "OK"}};
        m_result = 0;
        break;
    case MessageWarningWithReport: {
        title = Translated("Warning");
        auto* report = new QPushButton(QStringLiteral("REPORT"), this);
        m_pButtonBox->addButton(report, B::ActionRole);
        connect(report, &QPushButton::pressed, this, &DialogMessageBox::OnReport);
        buttons = {{B::Ok, "OK"}};
        m_result = 0;
        break;
    }
    case MessageYesNo:
    case MessageYesNoKind17:
        title = edition;
        buttons = {{B::Yes, "Yes"}, {B::No, "No"}};
        m_result = 1;
        break;
    case MessageExportTechPack:
        title = QStringLiteral("Export Tech Pack (JSON)");
        buttons = {{B::Yes, "Yes"}, {B::No, "No"}};
        m_result = 1;
        break;
    case MessageYesNoCancel:
        title = edition;
        buttons = {{B::Yes, "Yes"}, {B::No, "No"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageYesNoWithCheckBox:
        title = edition;
        buttons = {{B::Yes, "Yes"}, {B::No, "No"}};
        m_result = 1;
        break;
    case MessageOverwriteSaveAsNoCancel:
        title = edition;
        buttons = {{B::SaveAll, "Overwrite"}, {B::Yes, "Save As"}, {B::No, "No"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageSaveAsNoCancel:
        title = edition;
        buttons = {{B::Yes, "Save As"}, {B::No, "No"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageErrorReport:
    case MessageHtmlErrorReport:
        title = Translated("Information") + QStringLiteral(" - %1").arg(edition);
        buttons = {{B::Ok, "OK"}, {B::Cancel, "Cancel"}};
        m_result = 0;
        break;
    case MessageFatalErrorReport:
        title = Translated("Error");
        buttons = {{B::Ok, "Report and Quit"}, {B::Cancel, "Cancel"}};
        m_result = 0;
        break;
    case MessageOpenPalette:
        title = Translated("Open Palette");
        buttons = {{B::Yes, "New"}, {B::No, "Add"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageCopyToCustomPalette:
        title = Translated("Copy to Custom Palette");
        buttons = {{B::Yes, "New"}, {B::No, "Add"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageResetCustomPalette:
        title = Translated("Reset Custom Palette");
        buttons = {{B::Ok, "Reset"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageWarningOkCancel:
    case MessageWarningOkCancelWithCheckBox:
        title = Translated("Warning");
        buttons = {{B::Yes, "OK"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageWarningProceedCancel:
        title = Translated("Warning");
        buttons = {{B::Yes, "Proceed"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    case MessageContactUs:
        title = Translated("Information");
        buttons = {{B::Yes, "Contact Us"}, {B::Cancel, "Close"}};
        m_result = 2;
        break;
    case MessageErrorWithLinks:
    case MessageErrorWithLinksKind29:
        title = QStringLiteral("Error");
        buttons = {{B::Ok, "OK"}};
        m_result = 0;
        break;
    case MessageOpenFolder:
        title = Translated("Information");
        buttons = {{B::Ok, "Open the Folder"}, {B::Cancel, "Close"}};
        m_result = 2;
        break;
    case MessageOverwriteSaveAsNo:
        title = edition;
        buttons = {{B::SaveAll, "Overwrite"}, {B::Yes, "Save As"}, {B::No, "No"}};
        m_result = 1;
        break;
    case MessageWarningStopCancel:
        title = Translated("Warning");
        buttons = {{B::Yes, "Stop"}, {B::Cancel, "Cancel"}};
        m_result = 2;
        break;
    default:
        // An unknown kind still gives the user a way out.
        title = QStringLiteral("Information");
        buttons = {{B::Ok, "OK"}};
        m_result = 0;
        break;
    }
    setWindowTitle(title);
    for (const ButtonSpec& spec : buttons) {
        m_pButtonBox->addButton(spec.button)->setText(Translated(spec.text));
    }
}

void DialogMessageBox::OnClicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton pressed = m_pButtonBox->standardButton(button);
    if (pressed == QDialogButtonBox::NoButton) {
        return; // the "REPORT" button answers nothing
    }
    using B = QDialogButtonBox;
    switch (m_kind) {
    case MessageYesNo:
    case MessageYesNoWithCheckBox:
    case MessageYesNoKind17:
    case MessageExportTechPack:
        m_result = pressed == B::Yes ? 0 : 1;
        break;
    case MessageYesNoCancel:
    case MessageOpenPalette:
    case MessageCopyToCustomPalette:
        m_result = pressed == B::Yes ? 0 : (pressed == B::No ? 1 : 2);
        break;
    case MessageOverwriteSaveAsNoCancel:
        m_result = pressed == B::SaveAll ? 3 : (pressed == B::Yes ? 4 : (pressed == B::No ? 1 : 2));
        break;
    case MessageSaveAsNoCancel:
        m_result = pressed == B::Yes ? 4 : (pressed == B::No ? 1 : 2);
        break;
    case MessageErrorReport:
    case MessageFatalErrorReport:
    case MessageResetCustomPalette:
    case MessageHtmlErrorReport:
    case MessageOpenFolder:
        m_result = pressed == B::Ok ? 0 : 2;
        break;
    case MessageWarningOkCancel:
    case MessageWarningOkCancelWithCheckBox:
    case MessageWarningProceedCancel:
    case MessageContactUs:
    case MessageWarningStopCancel:
        m_result = pressed == B::Yes ? 0 : 2;
        break;
    case MessageOverwriteSaveAsNo:
        m_result = pressed == B::SaveAll ? 3 : (pressed == B::Yes ? 4 : 1);
        break;
    default:
        m_result = 0;
        break;
    }
    if (IsReportKind(m_kind)) {
        SendReport(pressed == B::Ok);
    }
}

void DialogMessageBox::SendReport(bool confirmed)
{
    QStringList files {m_attachmentPath};
    if (m_kind == MessageFatalErrorReport) {
        if (ICrashHandleService* crashService = Library::GetInstance()->GetCrashHandleService()) {
            const QString dump = crashService->GetMinidumpPath();
            if (!dump.isEmpty()) {
                files.append(dump);
            }
        }
    }
    const QString description = m_pDescriptionEdit ? m_pDescriptionEdit->toPlainText() : QString();
    setWindowOpacity(0.004);
    FileUpload upload(0);
    connect(&upload, &FileUpload::SendDataFinished, this, &QDialog::accept);
    QString answer;
    const bool sent = upload.SendErrorReport(
        m_pMessageLabel->toPlainText(), false, confirmed, m_errorCode, files, description, answer);
    if (confirmed && !sent) {
        // The user asked for the report to be sent: say that it was not, and
        // where it lies so that it can be sent by hand.
        m_unsentReportNotice = tr("The error report could not be sent (%1). It is kept in this file:\n%2")
                                   .arg(answer, QDir::toNativeSeparators(m_attachmentPath));
        ShowMessageDialog(PlainMessageToHtml(m_unsentReportNotice));
    }
    // The box closes also when the upload failed; otherwise a nearly
    // transparent modal box would stay open with nothing to close it.
    if (confirmed && isVisible()) {
        accept();
    }
}

void DialogMessageBox::OnCheckDoNotShowAgain(int state)
{
    WriteDontShowAgainState(m_settingsKey, state);
}

void DialogMessageBox::OnReport()
{
    QDesktopServices::openUrl(QUrl(GetSupportContactUrl()));
}

bool DialogMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && IsMessageBoxAutoClose() && event->type() == QEvent::WindowActivate) {
        m_result = 0;
        QTimer::singleShot(1000, this, &QDialog::accept);
        return true;
    }
    if (watched == m_pDescriptionEdit && event->type() == QEvent::FocusIn && !m_descriptionCleared) {
        m_descriptionCleared = true;
        m_pDescriptionEdit->clear();
        m_pDescriptionEdit->setStyleSheet(QStringLiteral("QTextEdit#DescriptionLabel {font-style: normal;}"));
    }
    return QDialog::eventFilter(watched, event);
}

void DialogMessageBox::keyPressEvent(QKeyEvent* /*event*/)
{
    // Keys reaching the box itself close nothing; a focused button still
    // answers its own keys.
}

void DialogMessageBox::keyReleaseEvent(QKeyEvent* /*event*/) { }

} // namespace Tessaro
