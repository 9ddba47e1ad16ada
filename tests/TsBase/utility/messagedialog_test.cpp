#include "utility/messagedialog.h"

#include "utility/dialogswitch.h"
#include "utility/dialogpresenter.h"
#include "utility/tsassert.h"

#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

// Records every request and answers with a fixed value; remembers whether
// the 3D view could draw while the dialog was open.
class DialogRequestRecorder : public DialogPresenter
{
public:
    int ShowMessage(const MessageDialogRequest& request) override
    {
        requests.push_back(request);
        interactiveWhileShown.push_back(DialogSwitch::IsInteractive());
        return answer;
    }
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    QString GetLinkColor() const override { return QStringLiteral("#123456"); }

    int answer = 4;
    std::vector<MessageDialogRequest> requests;
    std::vector<bool> interactiveWhileShown;
};

class MessageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDialogPresenter(&m_presenter);
        WriteDontShowAgainState(QStringLiteral("MessageDialogTest/question"), 0);
    }
    void TearDown() override
    {
        DialogSwitch::SetShowDialogs(false);
        SetDialogPresenter(nullptr);
    }

    DialogRequestRecorder m_presenter;
};

TEST_F(MessageDialogTest, SwitchedOffNothingIsShownAndQuestionsAnswerZero)
{
    DialogSwitch::SetShowDialogs(false);
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Save?"), 8), 0);
    EXPECT_EQ(ShowMessageDialog(QStringLiteral("Hello")), 0);
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("q"), 5, QStringLiteral("k")), 0);
    ShowMessageDialogWithErrorCode(QStringLiteral("e"), 2, QStringLiteral("E12004"));
    AppendBugReportText(QStringLiteral("m"), QStringLiteral("E12016"), __FILE__, __LINE__);
    EXPECT_TRUE(m_presenter.requests.empty());
}

TEST_F(MessageDialogTest, KindsDecideWhichAnswerIsPassedOn)
{
    DialogSwitch::SetShowDialogs(true);
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Save?"), 8), 4);
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Note"), 2), 0);
    EXPECT_EQ(ShowMessageDialogOfType(QStringLiteral("Note"), 33), 0);
    ASSERT_EQ(m_presenter.requests.size(), 3u);
    EXPECT_EQ(m_presenter.requests[0].kind, 8);
    EXPECT_EQ(m_presenter.requests[0].size, QSize(-1, -1));

    // Only the plain message suspends the 3D view, and restores it.
    m_presenter.interactiveWhileShown.clear();
    EXPECT_EQ(ShowMessageDialog(QStringLiteral("Hello"), QSize(320, 90)), 0);
    ASSERT_EQ(m_presenter.interactiveWhileShown.size(), 1u);
    EXPECT_FALSE(m_presenter.interactiveWhileShown[0]);
    EXPECT_TRUE(DialogSwitch::IsInteractive());
    EXPECT_EQ(m_presenter.requests.back().kind, 0);
    EXPECT_EQ(m_presenter.requests.back().size, QSize(320, 90));
}

TEST_F(MessageDialogTest, DontShowAgainSuppressesTheQuestion)
{
    DialogSwitch::SetShowDialogs(true);
    const QString key = QStringLiteral("MessageDialogTest/question");
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("q"), 4, key), 1);
    EXPECT_TRUE(m_presenter.requests.empty());

    m_presenter.answer = 1;
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("q"), 5, key), 1);
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("i"), 1, key), 0);
    ASSERT_EQ(m_presenter.requests.size(), 2u);
    EXPECT_EQ(m_presenter.requests[0].settingsKey, key);

    WriteDontShowAgainState(key, 2);
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("q"), 5, key), 0);
    WriteDontShowAgainState(key, 1);
    EXPECT_TRUE(IsDontShowAgainTicked(key));
    EXPECT_EQ(ShowMessageDialogWithCheckBox(QStringLiteral("q"), 15, key), 0);
    EXPECT_EQ(m_presenter.requests.size(), 2u);
    EXPECT_EQ(ReadDontShowAgainState(QStringLiteral("MessageDialogTest/never")), -100);
}

TEST_F(MessageDialogTest, ErrorCodeTextCarriesTheSupportLinkAndCode)
{
    const QString withoutCode = MakeErrorCodeMessageText(QStringLiteral("Failed."), QString(), QStringLiteral("#abc"));
    EXPECT_TRUE(withoutCode.startsWith(QStringLiteral("Failed. <a href='")));
    EXPECT_TRUE(withoutCode.contains(QStringLiteral("/support/askus/' style='color:#abc'>The Support Team</a>.")));
    EXPECT_TRUE(withoutCode.endsWith(QStringLiteral("&nbsp;")));
    EXPECT_FALSE(withoutCode.contains(QStringLiteral("error code")));

    const QString withCode = MakeErrorCodeMessageText(QStringLiteral("Failed."), QStringLiteral("E12004"), QString());
    EXPECT_TRUE(withCode.endsWith(QStringLiteral("&nbsp;(error code: E12004)")));

    DialogSwitch::SetShowDialogs(true);
    ShowMessageDialogWithErrorCode(QStringLiteral("Failed."), 2, QStringLiteral("W14009"));
    ASSERT_EQ(m_presenter.requests.size(), 1u);
    EXPECT_TRUE(m_presenter.requests[0].text.contains(QStringLiteral("color:#123456")));
    EXPECT_TRUE(m_presenter.requests[0].text.endsWith(QStringLiteral("(error code: W14009)")));
}

TEST_F(MessageDialogTest, ErrorReportsCarryCodeAndReportPath)
{
    DialogSwitch::SetShowDialogs(true);
    AppendBugReportText(QStringLiteral("Unzip error"), QStringLiteral("E12016"), "zip.cpp", 5);
    ASSERT_EQ(m_presenter.requests.size(), 1u);
    const MessageDialogRequest& request = m_presenter.requests[0];
    EXPECT_EQ(request.kind, 9);
    EXPECT_EQ(request.errorCode, QStringLiteral("E12016"));
    EXPECT_TRUE(request.reportPath.contains(QStringLiteral("/BugReport_")));
    EXPECT_EQ(request.text, QStringLiteral("Unzip error"));

    tsAssert(false, "fatal.cpp", 9);
    ASSERT_EQ(m_presenter.requests.size(), 2u);
    EXPECT_EQ(m_presenter.requests[1].kind, 10);
    EXPECT_EQ(m_presenter.requests[1].errorCode, QStringLiteral("E11000"));
    EXPECT_EQ(TakeFatalErrorRecords().size(), 1u);
    EXPECT_EQ(TakeQuitRequestCount(), 1);
}

TEST_F(MessageDialogTest, NothingIsShownOffTheGuiThread)
{
    DialogSwitch::SetShowDialogs(true);
    int answer = -1;
    QThread* worker = QThread::create([&answer]() { answer = ShowMessageDialogOfType(QStringLiteral("q"), 8); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(m_presenter.requests.empty());
}

} // namespace
} // namespace Tessaro
