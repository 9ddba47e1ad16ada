#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace Tessaro {

// The per-user settings store. A value is addressed by the organisation
// (the edition text of the version record), a section (one short name per
// feature, such as "preference", "Path", "Status") and a key of "/"-separated
// groups whose last part names the value. Each call opens the store, does
// its work and closes it; nothing is cached. Keys are compared with exact
// letter case. The store is an INI file per section in the user's
// configuration folder.

// A settings object for the section, for callers that read or write many
// keys at once (with beginGroup/endGroup).
std::unique_ptr<QSettings> OpenSettings(const QString& section);
// The same with an explicit organisation.
std::unique_ptr<QSettings> OpenSettings(const QString& organization, const QString& section);

// The stored value; the default when the section or key is empty or no
// value is stored under the key.
QVariant GetSettingValue(const QString& section, const QString& key, const QVariant& defaultValue = QVariant());
// Writes the value; nothing when the section is empty.
void SetSettingValue(const QString& section, const QString& key, const QVariant& value);
// True when the key names a stored value (a group is not a value).
bool HasSettingValue(const QString& section, const QString& key);
// True when the group reached by the path holds a value of its own.
bool HasSettingKeysInGroup(const QString& section, const QString& groupPath);
// True when the last part of the path is a subgroup of the group before it.
bool HasSettingGroup(const QString& section, const QString& path);
// Removes the value and everything below the key (an empty key: the whole
// section).
void RemoveSettingValue(const QString& section, const QString& key);
// Reads the key of an open settings object as a double; false, and value
// untouched, when it does not convert.
bool GetSettingDouble(QSettings& settings, const QString& key, double& value);
void SetSettingFloat(QSettings& settings, const QString& key, float value);

// The proxy record of section "Login Info". The password lives in the
// user's keyring only (CredentialStore), never in the settings file; a
// password that older versions kept in the settings is moved there on the
// first read and removed from the file. Without a keyring the password is
// not kept.
bool ReadProxySettings(QString& host, unsigned& port, QString& userId, QString& password, QString& type);
void WriteProxySettings(
    const QString& host, unsigned port, const QString& userId, const QString& password, const QString& type);
bool IsProxyInfoSaved();

// The id of the ticked interface language (5007 English when none) for the
// organisation; writes the language's name under "type".
int GetLanguageSetting(const QString& organization);
// The default thread thickness unit id (0 Tex ... 6 Inch).
int GetDefaultThreadThicknessUnit();
// Interface switches of section "preference"; true, and stored, when absent.
bool IsGroupToolsEnabled();
bool IsNewTooltipEnabled();
// Reads the "GizmoType" preference: 1 for "Divided", otherwise 0.
int ReadGizmoTypeSetting();
// The key sequence of a shortcut text; "Q", "W" and "E" give none while the
// gizmo type is "Divided".
QKeySequence MakeShortcutKeySequence(const QString& text);
// Installed multimedia driver keys; none on this platform.
QStringList ListMultimediaDriverKeys();

} // namespace Tessaro
