#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QTextBrowser;
class QTextEdit;

namespace Tessaro {

// The program's own modal message box. The kind fixes the title, the
// buttons and the answer of each button; kinds 1, 5, 15 and 26 add a
// "Don't Show Again" box remembered under the settings key, kind 2 a
// "REPORT" button, and kinds 9, 10 and 30 turn the box into an error-report
// form that sends a report whichever button is pressed. A box closed without
// a button answers its kind's preset.
class DialogMessageBox : public QDialog
{
    Q_OBJECT

public:
    DialogMessageBox(const QString& text, int kind, QWidget* parent, const QString& settingsKey,
        const QString& errorCode, const QString& attachmentPath, QSize size);
    DialogMessageBox(const QString& text, int kind, QWidget* parent, const QString& settingsKey, QSize size);

    // The answer: 0 accept, 1 no, 2 cancel, 3 overwrite, 4 save as.
    int GetResult() const { return m_result; }
    int GetKind() const { return m_kind; }
    // The "Don't Show Again" box; null for kinds without one.
    QCheckBox* GetCheckBox() const { return m_pCheckBox; }
    // The description area of the error-report kinds; null otherwise.
    QTextEdit* GetDescriptionEdit() const { return m_pDescriptionEdit; }
    QDialogButtonBox* GetButtonBox() const { return m_pButtonBox; }
    // After a confirmed report that could not be sent: what the user was
    // told (the report was not sent, and the file it stays in); else empty.
    QString GetUnsentReportNotice() const { return m_unsentReportNotice; }

    // Unattended runs: while on, every box closes itself with answer 0 one
    // second after it becomes active.
    static void SetMessageBoxAutoClose(bool on);
    static bool IsMessageBoxAutoClose();

public slots:
    void OnClicked(QAbstractButton* button);
    void OnCheckDoNotShowAgain(int state);
    void OnReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Build(const QString& text, QSize size);
    void AddButtons();
    void SendReport(bool confirmed);

    int m_kind = 0;
    int m_result = 0;
    QString m_settingsKey;
    QString m_errorCode;
    QString m_attachmentPath;
    QString m_unsentReportNotice;
    bool m_hasDescription = false;
    bool m_descriptionCleared = false;
    QCheckBox* m_pCheckBox = nullptr;
    QTextBrowser* m_pMessageLabel = nullptr;
    QDialogButtonBox* m_pButtonBox = nullptr;
    QTextEdit* m_pDescriptionEdit = nullptr;
};

} // namespace Tessaro
