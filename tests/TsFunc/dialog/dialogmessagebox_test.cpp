#include "tsfunc/dialog/dialogmessagebox.h"

#include "scenegraph/library.h"
#include "tsfunc/dialog/widgetdialogpresenter.h"
#include "utility/dialogpresenter.h"
#include "utility/messagedialog.h"
#include "utility/versioninfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Tessaro {
namespace {

QAbstractButton* FindButton(const DialogMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.GetButtonBox()->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

QStringList ButtonTexts(const DialogMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.GetButtonBox()->buttons()) {
        texts.append(button->text());
    }
    texts.sort();
    return texts;
}

struct KindCase
{
    int kind;
    QString title;
    std::vector<std::pair<const char*, int>> answers; // button text, answer
    int closedAnswer;
};

TEST(DialogMessageBoxTest, EveryKindHasItsTitleButtonsAndAnswers)
{
    const QString edition = VersionInfo::GetInstance()->GetEditionName();
    const std::vector<KindCase> cases = {
        {0, "Information", {{"OK", 0}}, 0},
        {1, "Information", {{"OK", 0}}, 0},
        {2, "Warning", {{"OK", 0}}, 0},
        {3, edition, {{"Yes", 0}, {"No", 1}}, 1},
        {17, edition, {{"Yes", 0}, {"No", 1}}, 1},
        {34, "Export Tech Pack (JSON)", {{"Yes", 0}, {"No", 1}}, 1},
        {4, edition, {{"Yes", 0}, {"No", 1}, {"Cancel", 2}}, 2},
        {5, edition, {{"Yes", 0}, {"No", 1}}, 1},
        {7, edition, {{"Overwrite", 3}, {"Save As", 4}, {"No", 1}, {"Cancel", 2}}, 2},
        {8, edition, {{"Save As", 4}, {"No", 1}, {"Cancel", 2}}, 2},
        {9, "Information - " + edition, {{"OK", 0}, {"Cancel", 2}}, 0},
        {30, "Information - " + edition, {{"OK", 0}, {"Cancel", 2}}, 0},
        {10, "Error", {{"Report and Quit", 0}, {"Cancel", 2}}, 0},
        {11, "Open Palette", {{"New", 0}, {"Add", 1}, {"Cancel", 2}}, 2},
        {12, "Copy to Custom Palette", {{"New", 0}, {"Add", 1}, {"Cancel", 2}}, 2},
        {13, "Reset Custom Palette", {{"Reset", 0}, {"Cancel", 2}}, 2},
        {14, "Warning", {{"OK", 0}, {"Cancel", 2}}, 2},
        {15, "Warning", {{"OK", 0}, {"Cancel", 2}}, 2},
        {16, "Warning", {{"Proceed", 0}, {"Cancel", 2}}, 2},
        {25, "Information", {{"OK", 0}}, 0},
        {26, "Information", {{"OK", 0}}, 0},
        {27, "Information", {{"Contact Us", 0}, {"Close", 2}}, 2},
        {28, "Error", {{"OK", 0}}, 0},
        {29, "Error", {{"OK", 0}}, 0},
        {31, "Information", {{"Open the Folder", 0}, {"Close", 2}}, 2},
        {32, edition, {{"Overwrite", 3}, {"Save As", 4}, {"No", 1}}, 1},
        {33, "Information", {{"OK", 0}}, 0},
        {35, "Warning", {{"Stop", 0}, {"Cancel", 2}}, 2},
    };
    for (const KindCase& c : cases) {
        {
            DialogMessageBox box(QStringLiteral("text"), c.kind, nullptr, QString(), QSize(-1, -1));
            EXPECT_EQ(box.windowTitle(), c.title) << "kind " << c.kind;
            QStringList expected;
            for (const auto& answer : c.answers) {
                expected.append(QString::fromLatin1(answer.first));
            }
            if (c.kind == 2) {
                expected.append(QStringLiteral("REPORT"));
            }
            expected.sort();
            EXPECT_EQ(ButtonTexts(box), expected) << "kind " << c.kind;
            EXPECT_EQ(box.GetCheckBox() != nullptr, c.kind == 1 || c.kind == 5 || c.kind == 15 || c.kind == 26)
                << "kind " << c.kind;
            box.reject(); // closed without a button
            EXPECT_EQ(box.GetResult(), c.closedAnswer) << "kind " << c.kind;
        }
        for (const auto& answer : c.answers) {
            DialogMessageBox box(QStringLiteral("text"), c.kind, nullptr, QString(), QSize(-1, -1));
            QAbstractButton* button = FindButton(box, QString::fromLatin1(answer.first));
            ASSERT_NE(button, nullptr) << "kind " << c.kind << " " << answer.first;
            button->click();
            EXPECT_EQ(box.GetResult(), answer.second) << "kind " << c.kind << " " << answer.first;
        }
    }
}

TEST(DialogMessageBoxTest, DontShowAgainBoxIsRememberedAtOnce)
{
    const QString key = QStringLiteral("DialogMessageBoxTest/remember");
    WriteDontShowAgainState(key, 0);
    {
        DialogMessageBox box(QStringLiteral("text"), 1, nullptr, key, QSize(-1, -1));
        ASSERT_NE(box.GetCheckBox(), nullptr);
        EXPECT_FALSE(box.GetCheckBox()->isChecked());
        box.GetCheckBox()->setChecked(true);
        EXPECT_EQ(ReadDontShowAgainState(key), 2);
        box.GetCheckBox()->setChecked(false);
        EXPECT_EQ(ReadDontShowAgainState(key), 0);
    }
    WriteDontShowAgainState(key, 1);
    DialogMessageBox box(QStringLiteral("text"), 26, nullptr, key, QSize(-1, -1));
    EXPECT_TRUE(box.GetCheckBox()->isChecked());
}

TEST(DialogMessageBoxTest, ErrorReportFormsHoldTheDescription)
{
    DialogMessageBox fatal(QStringLiteral("Unexpected"), 10, nullptr, QString(), QStringLiteral("E11000"),
        QStringLiteral("/tmp/BugReport_x.txt"), QSize(-1, -1));
    ASSERT_NE(fatal.GetDescriptionEdit(), nullptr);
    EXPECT_TRUE(fatal.GetDescriptionEdit()->isVisibleTo(&fatal));
    EXPECT_EQ(fatal.GetDescriptionEdit()->toPlainText(),
        QStringLiteral("Please describe the course of action taken before the error occurred."));
    // The prompt is cleared the first time the box gets the focus, once.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(fatal.GetDescriptionEdit(), &focusIn);
    EXPECT_TRUE(fatal.GetDescriptionEdit()->toPlainText().isEmpty());
    fatal.GetDescriptionEdit()->setPlainText(QStringLiteral("I clicked"));
    QApplication::sendEvent(fatal.GetDescriptionEdit(), &focusIn);
    EXPECT_EQ(fatal.GetDescriptionEdit()->toPlainText(), QStringLiteral("I clicked"));

    DialogMessageBox notice(QStringLiteral("Unzip error"), 9, nullptr, QString(), QSize(-1, -1));
    ASSERT_NE(notice.GetDescriptionEdit(), nullptr);
    EXPECT_FALSE(notice.GetDescriptionEdit()->isVisibleTo(&notice));
    DialogMessageBox plain(QStringLiteral("x"), 0, nullptr, QString(), QSize(-1, -1));
    EXPECT_EQ(plain.GetDescriptionEdit(), nullptr);
}

// Runs the box modally and presses a button from the event loop; a safety
// timer rejects the box so that a box that does not close fails the test
// instead of hanging it.
int ExecPressing(DialogMessageBox& box, const QString& buttonText, bool* closedBySafety)
{
    *closedBySafety = false;
    QTimer::singleShot(0, &box, [&box, buttonText]() {
        if (QAbstractButton* button = FindButton(box, buttonText)) {
            button->click();
        }
    });
    QTimer::singleShot(5000, &box, [&box, closedBySafety]() {
        *closedBySafety = true;
        box.reject();
    });
    return box.exec();
}

TEST(DialogMessageBoxTest, ReportFormClosesEvenWhenTheUploadFails)
{
    DialogMessageBox box(QStringLiteral("Unexpected"), 10, nullptr, QString(), QStringLiteral("E11000"),
        QStringLiteral("/tmp/BugReport_x.txt"), QSize(-1, -1));
    bool closedBySafety = false;
    EXPECT_EQ(ExecPressing(box, QStringLiteral("Report and Quit"), &closedBySafety), QDialog::Accepted);
    EXPECT_FALSE(closedBySafety);
    EXPECT_EQ(box.GetResult(), 0);
    // The form does not pretend that the report went out.
    EXPECT_TRUE(box.GetUnsentReportNotice().contains(QStringLiteral("could not be sent")));
    EXPECT_TRUE(box.GetUnsentReportNotice().contains(QStringLiteral("/tmp/BugReport_x.txt")));

    DialogMessageBox cancelled(QStringLiteral("Unexpected"), 10, nullptr, QString(), QSize(-1, -1));
    EXPECT_EQ(ExecPressing(cancelled, QStringLiteral("Cancel"), &closedBySafety), QDialog::Rejected);
    EXPECT_FALSE(closedBySafety);
    EXPECT_EQ(cancelled.GetResult(), 2);
    EXPECT_TRUE(cancelled.GetUnsentReportNotice().isEmpty()) << "nothing was asked to be sent";
}

TEST(DialogMessageBoxTest, KeysReachingTheBoxCloseNothing)
{
    DialogMessageBox box(QStringLiteral("x"), 4, nullptr, QString(), QSize(-1, -1));
    bool closedBySafety = false;
    QTimer::singleShot(0, &box, [&box]() {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
        QTimer::singleShot(50, &box, [&box]() { FindButton(box, QStringLiteral("No"))->click(); });
    });
    QTimer::singleShot(5000, &box, [&]() {
        closedBySafety = true;
        box.reject();
    });
    box.exec();
    EXPECT_FALSE(closedBySafety);
    EXPECT_EQ(box.GetResult(), 1);
}

class WidgetPresenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetDialogPresenter::Install();
        Library::GetInstance()->SetShowDialogs(true);
    }
    void TearDown() override
    {
        Library::GetInstance()->SetShowDialogs(false);
        SetDialogPresenter(nullptr);
        DialogMessageBox::SetMessageBoxAutoClose(false);
    }
};

TEST_F(WidgetPresenterTest, MessageServiceShowsTheBoxAndPassesTheAnswerOn)
{
    QTimer::singleShot(0, []() {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            FindButton(*box, QStringLiteral("Save As"))->click();
        }
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, []() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    safety.start(5000);
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Save the garment?"), 8), 4);
    EXPECT_TRUE(safety.isActive());
}

TEST_F(WidgetPresenterTest, AutoCloseAnswersZero)
{
    DialogMessageBox::SetMessageBoxAutoClose(true);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, []() {
        if (auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget())) {
            box->reject();
        }
    });
    safety.start(5000);
    QTimer::singleShot(0, []() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->activateWindow();
        }
    });
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Proceed?"), 16), 0);
    EXPECT_TRUE(safety.isActive());
}

} // namespace
} // namespace Tessaro
