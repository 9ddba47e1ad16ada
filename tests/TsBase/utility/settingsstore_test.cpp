#include "utility/settingsstore.h"

#include "utility/credentialstore.h"
#include "utility/keyringcredentialstore.h"
#include "utility/textscrambler.h"
#include "utility/versioninfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSettings>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A keyring stand-in that keeps secrets in memory.
class MemoryCredentialStore : public CredentialStore
{
public:
    bool WriteSecret(const QString& key, const QString& secret) override
    {
        secrets[key] = secret;
        return true;
    }
    bool ReadSecret(const QString& key, QString& secret) override
    {
        if (!secrets.contains(key)) {
            return false;
        }
        secret = secrets.value(key);
        return true;
    }
    bool DeleteSecret(const QString& key) override
    {
        secrets.remove(key);
        return true;
    }

    QMap<QString, QString> secrets;
};

// A keyring that is not there, as on a machine without a secret service.
class MissingCredentialStore : public CredentialStore
{
public:
    bool WriteSecret(const QString&, const QString&) override { return false; }
    bool ReadSecret(const QString&, QString&) override { return false; }
    bool DeleteSecret(const QString&) override { return false; }
};

const QString kSection = QStringLiteral("SettingsStoreTest");
const QString kLogin = QStringLiteral("Login Info");

class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveSettingValue(kSection, QString());
        RemoveSettingValue(kLogin, QString());
        RemoveSettingValue(QStringLiteral("preference"), QString());
    }
    void TearDown() override { CredentialStore::SetInstance(nullptr); }

    static QByteArray SettingsFileBytes(const QString& section)
    {
        QFile file(OpenSettings(section)->fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SettingsStoreTest, KeysAreCaseSensitiveAndGroupsAreNotValues)
{
    SetSettingValue(kSection, QStringLiteral("firstRun"), true);
    EXPECT_TRUE(HasSettingValue(kSection, QStringLiteral("firstRun")));
    EXPECT_FALSE(HasSettingValue(kSection, QStringLiteral("FirstRun")));
    EXPECT_EQ(GetSettingValue(kSection, QStringLiteral("FirstRun"), 7).toInt(), 7);
    EXPECT_TRUE(GetSettingValue(kSection, QStringLiteral("firstRun"), false).toBool());

    SetSettingValue(kSection, QStringLiteral("Group/Sub/leaf"), 3);
    EXPECT_TRUE(HasSettingValue(kSection, QStringLiteral("Group/Sub/leaf")));
    EXPECT_FALSE(HasSettingValue(kSection, QStringLiteral("Group/Sub")));
    EXPECT_EQ(GetSettingValue(kSection, QStringLiteral("Group/Sub"), -1).toInt(), -1);
    EXPECT_TRUE(HasSettingGroup(kSection, QStringLiteral("Group/Sub")));
    EXPECT_FALSE(HasSettingGroup(kSection, QStringLiteral("Group/sub")));
    EXPECT_FALSE(HasSettingKeysInGroup(kSection, QStringLiteral("Group")));
    EXPECT_TRUE(HasSettingKeysInGroup(kSection, QStringLiteral("Group/Sub")));
}

TEST_F(SettingsStoreTest, EmptySectionOrKeyNeverTouchesTheStore)
{
    EXPECT_EQ(GetSettingValue(QString(), QStringLiteral("a"), 5).toInt(), 5);
    EXPECT_EQ(GetSettingValue(kSection, QString(), 6).toInt(), 6);
    SetSettingValue(QString(), QStringLiteral("a"), 1);
    EXPECT_FALSE(HasSettingValue(QString(), QStringLiteral("a")));
    EXPECT_FALSE(HasSettingValue(kSection, QString()));
    EXPECT_FALSE(HasSettingGroup(kSection, QString()));

    SetSettingValue(kSection, QStringLiteral("a"), 1);
    SetSettingValue(kSection, QStringLiteral("g/b"), 2);
    RemoveSettingValue(kSection, QStringLiteral("g"));
    EXPECT_FALSE(HasSettingValue(kSection, QStringLiteral("g/b")));
    EXPECT_TRUE(HasSettingValue(kSection, QStringLiteral("a")));
    RemoveSettingValue(kSection, QString());
    EXPECT_FALSE(HasSettingValue(kSection, QStringLiteral("a")));
}

TEST_F(SettingsStoreTest, DoubleReadsOnlyWhatConverts)
{
    SetSettingValue(kSection, QStringLiteral("number"), 2.5);
    SetSettingValue(kSection, QStringLiteral("word"), QStringLiteral("wide"));
    const auto settings = OpenSettings(kSection);
    double value = -1.0;
    EXPECT_TRUE(GetSettingDouble(*settings, QStringLiteral("number"), value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    value = -1.0;
    EXPECT_FALSE(GetSettingDouble(*settings, QStringLiteral("word"), value));
    EXPECT_FALSE(GetSettingDouble(*settings, QStringLiteral("absent"), value));
    EXPECT_DOUBLE_EQ(value, -1.0);
    SetSettingFloat(*settings, QStringLiteral("f"), 0.25f);
    EXPECT_TRUE(GetSettingDouble(*settings, QStringLiteral("f"), value));
    EXPECT_DOUBLE_EQ(value, 0.25);
}

TEST_F(SettingsStoreTest, ProxyRecordRoundTripsWithThePasswordOnlyInTheKeyring)
{
    MemoryCredentialStore keyring;
    CredentialStore::SetInstance(&keyring);
    EXPECT_FALSE(IsProxyInfoSaved());
    QString host = QStringLiteral("untouched");
    unsigned port = 1;
    QString id, password, type;
    EXPECT_FALSE(ReadProxySettings(host, port, id, password, type));
    EXPECT_EQ(host, QStringLiteral("untouched"));

    WriteProxySettings(QStringLiteral("proxy.example.local"), 3128, QStringLiteral("bob"),
        QStringLiteral("s3cr3t-Pässword"), QStringLiteral("PROXY_SOCKS5"));
    EXPECT_TRUE(IsProxyInfoSaved());
    ASSERT_TRUE(ReadProxySettings(host, port, id, password, type));
    EXPECT_EQ(host, QStringLiteral("proxy.example.local"));
    EXPECT_EQ(port, 3128u);
    EXPECT_EQ(id, QStringLiteral("bob"));
    EXPECT_EQ(password, QStringLiteral("s3cr3t-Pässword"));
    EXPECT_EQ(type, QStringLiteral("PROXY_SOCKS5"));

    // Neither the clear nor the scrambled password is in the settings file.
    const QByteArray file = SettingsFileBytes(kLogin);
    ASSERT_FALSE(file.isEmpty());
    QString scrambled;
    ScrambleText(QStringLiteral("s3cr3t-Pässword"), scrambled);
    EXPECT_FALSE(file.contains("s3cr3t"));
    EXPECT_FALSE(file.contains(scrambled.toLatin1()));
    EXPECT_FALSE(file.contains("proxyPW"));
    EXPECT_EQ(keyring.secrets.size(), 1);
}

TEST_F(SettingsStoreTest, WithoutAKeyringThePasswordIsNotKept)
{
    MissingCredentialStore none;
    CredentialStore::SetInstance(&none);
    WriteProxySettings(
        QStringLiteral("h"), 8080, QStringLiteral("alice"), QStringLiteral("hunter2"), QStringLiteral("PROXY_HTTP"));
    QString host, id, password, type;
    unsigned port = 0;
    ASSERT_TRUE(ReadProxySettings(host, port, id, password, type));
    EXPECT_EQ(id, QStringLiteral("alice"));
    EXPECT_TRUE(password.isEmpty());
    EXPECT_FALSE(SettingsFileBytes(kLogin).contains("hunter2"));
}

TEST_F(SettingsStoreTest, OldScrambledPasswordMovesToTheKeyringOnce)
{
    MemoryCredentialStore keyring;
    CredentialStore::SetInstance(&keyring);
    QString scrambledId, scrambledPassword;
    ScrambleText(QStringLiteral("carol"), scrambledId);
    ScrambleText(QStringLiteral("old-secret"), scrambledPassword);
    SetSettingValue(kLogin, QStringLiteral("saveProxyInfo"), true);
    SetSettingValue(kLogin, QStringLiteral("proxyHostName"), QStringLiteral("h"));
    SetSettingValue(kLogin, QStringLiteral("proxyID"), scrambledId);
    SetSettingValue(kLogin, QStringLiteral("proxyPW"), scrambledPassword);
    SetSettingValue(kLogin, QStringLiteral("proxyType"), 1);

    QString host, id, password, type;
    unsigned port = 0;
    ASSERT_TRUE(ReadProxySettings(host, port, id, password, type));
    EXPECT_EQ(id, QStringLiteral("carol"));
    EXPECT_EQ(password, QStringLiteral("old-secret"));
    EXPECT_EQ(type, QStringLiteral("PROXY_SOCKS5"));
    EXPECT_FALSE(HasSettingValue(kLogin, QStringLiteral("proxyPW")));
    EXPECT_EQ(keyring.secrets.value(QStringLiteral("Login Info/proxyPW")), QStringLiteral("old-secret"));

    password.clear();
    ASSERT_TRUE(ReadProxySettings(host, port, id, password, type));
    EXPECT_EQ(password, QStringLiteral("old-secret"));
}

TEST_F(SettingsStoreTest, OldestPlainKeysAndTypeFallback)
{
    MemoryCredentialStore keyring;
    CredentialStore::SetInstance(&keyring);
    QString scrambledPassword;
    ScrambleText(QStringLiteral("ignored"), scrambledPassword);
    SetSettingValue(kLogin, QStringLiteral("saveProxyInfo"), true);
    SetSettingValue(kLogin, QStringLiteral("proxyPW"), scrambledPassword);
    SetSettingValue(kLogin, QStringLiteral("proxyServerID"), QStringLiteral("dave"));
    SetSettingValue(kLogin, QStringLiteral("proxyServerPW"), QStringLiteral("plain-pw"));
    SetSettingValue(kLogin, QStringLiteral("proxyType"), 2);

    QString host, id, password, type;
    unsigned port = 0;
    ASSERT_TRUE(ReadProxySettings(host, port, id, password, type));
    // An empty scrambled ID takes both values from the oldest keys.
    EXPECT_EQ(id, QStringLiteral("dave"));
    EXPECT_EQ(password, QStringLiteral("plain-pw"));
    EXPECT_EQ(type, QStringLiteral("PROXY_HTTP"));
    EXPECT_FALSE(HasSettingValue(kLogin, QStringLiteral("proxyServerPW")));
    EXPECT_FALSE(SettingsFileBytes(kLogin).contains("plain-pw"));

    SetSettingValue(kLogin, QStringLiteral("saveProxyInfo"), false);
    EXPECT_FALSE(ReadProxySettings(host, port, id, password, type));
}

TEST(KeyringCredentialStoreTest, MissingServiceAnswersWithinTheTimeLimit)
{
    // The test machine has no secret service: nothing is stored, nothing
    // hangs.
    KeyringCredentialStore keyring(QStringLiteral("TessaroTest"), 2000);
    QElapsedTimer timer;
    timer.start();
    const bool written = keyring.WriteSecret(QStringLiteral("probe"), QStringLiteral("value"));
    QString secret;
    const bool read = keyring.ReadSecret(QStringLiteral("probe"), secret);
    EXPECT_LT(timer.elapsed(), 6000);
    if (written) {
        EXPECT_TRUE(read);
        EXPECT_EQ(secret, QStringLiteral("value"));
        keyring.DeleteSecret(QStringLiteral("probe"));
    } else {
        EXPECT_TRUE(secret.isEmpty());
    }
}

TEST_F(SettingsStoreTest, LanguageThreadUnitAndSwitches)
{
    const QString organization = VersionInfo::GetInstance()->GetEditionName();
    EXPECT_EQ(GetLanguageSetting(organization), 5007);
    EXPECT_EQ(GetSettingValue(QStringLiteral("preference"), QStringLiteral("menu_Setting/menuLanguage/check/type"))
                  .toString(),
        QStringLiteral("English"));
    SetSettingValue(
        QStringLiteral("preference"), QStringLiteral("menu_Setting/menuLanguage/check/actionPortuguese_Brazil"), 2);
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("menu_Setting/menuLanguage/check/actionSpanish"), 2);
    EXPECT_EQ(GetLanguageSetting(organization), 5009);
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("menu_Setting/menuLanguage/check/actionKorean"), 2);
    EXPECT_EQ(GetLanguageSetting(organization), 5000);
    EXPECT_EQ(GetSettingValue(QStringLiteral("preference"), QStringLiteral("menu_Setting/menuLanguage/check/type"))
                  .toString(),
        QStringLiteral("Korean"));

    const QString unitKey = QStringLiteral("Etc/DefaultThreadThickness");
    EXPECT_EQ(GetDefaultThreadThicknessUnit(), 0);
    SetSettingValue(QStringLiteral("preference"), unitKey, QStringLiteral("Ticket (Tkt)"));
    EXPECT_EQ(GetDefaultThreadThicknessUnit(), 1);
    SetSettingValue(QStringLiteral("preference"), unitKey, QStringLiteral("ticket (tkt)"));
    EXPECT_EQ(GetDefaultThreadThicknessUnit(), 0);
    SetSettingValue(QStringLiteral("preference"), unitKey, QStringLiteral("Inch"));
    EXPECT_EQ(GetDefaultThreadThicknessUnit(), 6);

    EXPECT_TRUE(IsGroupToolsEnabled());
    EXPECT_TRUE(HasSettingValue(QStringLiteral("preference"), QStringLiteral("Others/Use_Group_Tools")));
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("Others/Use_New_Tooltip"), false);
    EXPECT_FALSE(IsNewTooltipEnabled());
    EXPECT_TRUE(ListMultimediaDriverKeys().isEmpty());
}

TEST_F(SettingsStoreTest, DividedGizmoFreesTheSingleLetterShortcuts)
{
    EXPECT_EQ(MakeShortcutKeySequence(QStringLiteral("Q")), QKeySequence(Qt::Key_Q));
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("Etc/GizmoType"), QStringLiteral("Divided"));
    EXPECT_TRUE(MakeShortcutKeySequence(QStringLiteral("Q")).isEmpty());
    EXPECT_TRUE(MakeShortcutKeySequence(QStringLiteral("E")).isEmpty());
    EXPECT_EQ(MakeShortcutKeySequence(QStringLiteral("R")), QKeySequence(Qt::Key_R));
    EXPECT_EQ(MakeShortcutKeySequence(QStringLiteral("Ctrl+Q")), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

} // namespace
} // namespace Tessaro
