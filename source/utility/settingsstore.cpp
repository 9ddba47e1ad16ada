#include "utility/settingsstore.h"

#include "utility/credentialstore.h"
#include "utility/textscrambler.h"
#include "utility/versioninfo.h"

#include <QSettings>

#include <iterator>

namespace Tessaro {

namespace {

const QString kLoginSection = QStringLiteral("Login Info");
const QString kPreferenceSection = QStringLiteral("preference");
// The keyring entry of the proxy password.
const QString kProxyPasswordSecret = QStringLiteral("Login Info/proxyPW");

// Splits a key at "/" into its groups and its last part.
void SplitKey(const QString& key, QStringList& groups, QString& last)
{
    groups = key.split(QLatin1Char('/'));
    last = groups.takeLast();
}

void EnterGroups(QSettings& settings, const QStringList& groups)
{
    for (const QString& group : groups) {
        settings.beginGroup(group);
    }
}

// Moves a password that older versions kept in the settings file into the
// keyring and removes it from the file. Gives the password.
QString MigrateStoredPassword(QSettings& settings, const QString& key, bool scrambled)
{
    QString password = settings.value(key).toString();
    if (scrambled) {
        QString plain;
        UnscrambleText(password, plain);
        password = plain;
    }
    if (!password.isEmpty()) {
        CredentialStore::GetInstance().WriteSecret(kProxyPasswordSecret, password);
    }
    settings.remove(key);
    return password;
}

} // namespace

std::unique_ptr<QSettings> OpenSettings(const QString& organization, const QString& section)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, section);
}

std::unique_ptr<QSettings> OpenSettings(const QString& section)
{
    return OpenSettings(VersionInfo::GetInstance()->GetEditionName(), section);
}

QVariant GetSettingValue(const QString& section, const QString& key, const QVariant& defaultValue)
{
    if (section.isEmpty() || key.isEmpty() || !HasSettingValue(section, key)) {
        return defaultValue;
    }
    return OpenSettings(section)->value(key);
}

void SetSettingValue(const QString& section, const QString& key, const QVariant& value)
{
    if (section.isEmpty()) {
        return;
    }
    OpenSettings(section)->setValue(key, value);
}

bool HasSettingValue(const QString& section, const QString& key)
{
    if (section.isEmpty() || key.isEmpty()) {
        return false;
    }
    QStringList groups;
    QString last;
    SplitKey(key, groups, last);
    const auto settings = OpenSettings(section);
    EnterGroups(*settings, groups);
    return settings->childKeys().contains(last, Qt::CaseSensitive);
}

bool HasSettingKeysInGroup(const QString& section, const QString& groupPath)
{
    if (section.isEmpty()) {
        return false;
    }
    const auto settings = OpenSettings(section);
    if (!groupPath.isEmpty()) {
        EnterGroups(*settings, groupPath.split(QLatin1Char('/')));
    }
    return !settings->childKeys().isEmpty();
}

bool HasSettingGroup(const QString& section, const QString& path)
{
    if (section.isEmpty() || path.isEmpty()) {
        return false;
    }
    QStringList groups;
    QString last;
    SplitKey(path, groups, last);
    const auto settings = OpenSettings(section);
    EnterGroups(*settings, groups);
    return settings->childGroups().contains(last, Qt::CaseSensitive);
}

void RemoveSettingValue(const QString& section, const QString& key)
{
    if (section.isEmpty()) {
        return;
    }
    OpenSettings(section)->remove(key);
}

bool GetSettingDouble(QSettings& settings, const QString& key, double& value)
{
    const QVariant stored = settings.value(key);
    if (!stored.isValid()) {
        return false;
    }
    bool ok = false;
    const double converted = stored.toDouble(&ok);
    if (!ok) {
        return false;
    }
    value = converted;
    return true;
}

void SetSettingFloat(QSettings& settings, const QString& key, float value)
{
    settings.setValue(key, value);
}

bool ReadProxySettings(QString& host, unsigned& port, QString& userId, QString& password, QString& type)
{
    const auto settings = OpenSettings(kLoginSection);
    if (!settings->value(QStringLiteral("saveProxyInfo"), false).toBool()) {
        return false;
    }
    host = settings->value(QStringLiteral("proxyHostName")).toString();
    port = settings->value(QStringLiteral("proxyPort")).toUInt();

    QString id;
    UnscrambleText(settings->value(QStringLiteral("proxyID")).toString(), id);
    QString secret;
    if (settings->contains(QStringLiteral("proxyPW"))) {
        secret = MigrateStoredPassword(*settings, QStringLiteral("proxyPW"), true);
    }
    if (secret.isEmpty()) {
        CredentialStore::GetInstance().ReadSecret(kProxyPasswordSecret, secret);
    }

    // The oldest records kept both in plain text under other keys.
    const bool hasLegacyId = settings->contains(QStringLiteral("proxyServerID"));
    const bool hasLegacyPassword = settings->contains(QStringLiteral("proxyServerPW"));
    if ((id.isEmpty() || secret.isEmpty()) && (hasLegacyId || hasLegacyPassword)) {
        id = settings->value(QStringLiteral("proxyServerID")).toString();
        if (hasLegacyPassword) {
            secret = MigrateStoredPassword(*settings, QStringLiteral("proxyServerPW"), false);
        }
    }
    userId = id;
    password = secret;

    if (settings->contains(QStringLiteral("proxyStringType"))) {
        type = settings->value(QStringLiteral("proxyStringType")).toString();
    } else {
        type = settings->value(QStringLiteral("proxyType")).toInt() == 1 ? QStringLiteral("PROXY_SOCKS5")
                                                                         : QStringLiteral("PROXY_HTTP");
    }
    return true;
}

void WriteProxySettings(
    const QString& host, unsigned port, const QString& userId, const QString& password, const QString& type)
{
    const auto settings = OpenSettings(kLoginSection);
    settings->setValue(QStringLiteral("proxyHostName"), host);
    settings->setValue(QStringLiteral("proxyPort"), port);
    QString scrambledId;
    ScrambleText(userId, scrambledId);
    settings->setValue(QStringLiteral("proxyID"), scrambledId);
    // The password goes to the keyring only; no copy stays in the file.
    settings->remove(QStringLiteral("proxyPW"));
    settings->remove(QStringLiteral("proxyServerPW"));
    if (password.isEmpty()) {
        CredentialStore::GetInstance().DeleteSecret(kProxyPasswordSecret);
    } else {
        CredentialStore::GetInstance().WriteSecret(kProxyPasswordSecret, password);
    }
    settings->setValue(QStringLiteral("proxyStringType"), type);
    settings->setValue(QStringLiteral("saveProxyInfo"), true);
}

bool IsProxyInfoSaved()
{
    return OpenSettings(kLoginSection)->value(QStringLiteral("saveProxyInfo"), false).toBool();
}

int GetLanguageSetting(const QString& organization)
{
    struct LanguageRow
    {
        const char* key;
        const char* name;
        int id;
    };
    static const LanguageRow kLanguages[] = {
        {"actionKorean", "Korean", 5000},
        {"actionArabic", "Arabic", 5001},
        {"actionChinese", "Chinese", 5002},
        {"actionJapanese", "Japanese", 5003},
        {"actionFrench", "French", 5004},
        {"actionRussian", "Russian", 5005},
        {"actionTurkish", "Turkish", 5006},
        {"actionSpanish", "Spanish", 5009},
        {"actionItalian", "Italian", 5010},
        {"actionPortuguese_Brazil", "Portuguese(Brazil)", 5008},
        {"actionTaiwan", "Taiwan", 5011},
        {"actionVietnam", "Vietnam", 5012},
        {"actionPolish", "Polish", 5013},
    };
    const auto settings = OpenSettings(organization, kPreferenceSection);
    settings->beginGroup(QStringLiteral("menu_Setting"));
    settings->beginGroup(QStringLiteral("menuLanguage"));
    settings->beginGroup(QStringLiteral("check"));
    for (const LanguageRow& row : kLanguages) {
        if (settings->value(QLatin1String(row.key), 0).toInt() == 2) {
            settings->setValue(QStringLiteral("type"), QLatin1String(row.name));
            return row.id;
        }
    }
    settings->setValue(QStringLiteral("type"), QStringLiteral("English"));
    return 5007;
}

int GetDefaultThreadThicknessUnit()
{
    static const char* const kUnits[] = {
        "Tex",
        "Ticket (Tkt)",
        "Metric (Nm)",
        "Denier (Den)",
        "System Unit",
        "Centimeter",
        "Inch",
    };
    const auto settings = OpenSettings(kPreferenceSection);
    settings->beginGroup(QStringLiteral("Etc"));
    const QString unit = settings->value(QStringLiteral("DefaultThreadThickness")).toString();
    for (int id = 0; id < static_cast<int>(std::size(kUnits)); ++id) {
        if (unit == QLatin1String(kUnits[id])) {
            return id;
        }
    }
    return 0;
}

namespace {

bool ReadSwitchStoringDefault(const QString& key)
{
    if (HasSettingValue(kPreferenceSection, key)) {
        return GetSettingValue(kPreferenceSection, key, true).toBool();
    }
    SetSettingValue(kPreferenceSection, key, true);
    return true;
}

} // namespace

bool IsGroupToolsEnabled()
{
    return ReadSwitchStoringDefault(QStringLiteral("Others/Use_Group_Tools"));
}

bool IsNewTooltipEnabled()
{
    return ReadSwitchStoringDefault(QStringLiteral("Others/Use_New_Tooltip"));
}

int ReadGizmoTypeSetting()
{
    const QString type =
        GetSettingValue(QStringLiteral("preference"), QStringLiteral("Etc/GizmoType"), QString()).toString();
    return type == QLatin1String("Divided") ? 1 : 0;
}

QKeySequence MakeShortcutKeySequence(const QString& text)
{
    if (ReadGizmoTypeSetting() == 1
        && (text == QLatin1String("Q") || text == QLatin1String("W") || text == QLatin1String("E"))) {
        return QKeySequence();
    }
    return QKeySequence(text, QKeySequence::PortableText);
}

QStringList ListMultimediaDriverKeys()
{
    return QStringList();
}

} // namespace Tessaro
