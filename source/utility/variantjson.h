#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace Tessaro {

// JSON text on Qt variant values: objects are QVariantMap, arrays
// QVariantList, strings QString, numbers int/uint/qlonglong/qulonglong/double
// (or the number's text when it fits none), true/false bool, null an invalid
// QVariant.
//
// The reader is lenient: commas are optional, text after the first complete
// value is ignored and unknown escapes are dropped. Containers nested deeper
// than kMaxJsonDepth fail like any other malformed text. The writer has one
// fixed layout that files and partner programs rely on: object members on
// separate lines ("{\n" ... ",\n" ... "\n}", "key : value"), arrays on one
// line ("[ " ... ", " ... " ]"), no indentation, UTF-8.
//
// Why a reader of our own stays next to Qt's strict QJsonDocument (used for
// the zip manifest): the header text blocks of the asset containers, the
// platform-id lists and the preset records embedded in puckering and
// topstitch files come from older versions and partner programs, which held
// to this reader's rules rather than strict JSON (a missing comma, an
// unknown escape, text after the value); a strict parser would refuse such
// a file that opened before. New formats should use QJsonDocument.
//
// Success is reported through a bool passed by reference: set true on entry
// and only ever set false. Numbers are written and read independently of the
// user's locale.

inline constexpr int kMaxJsonDepth = 512;

// One value from position 0. An empty text is an invalid QVariant with
// success; on failure the result is an invalid QVariant or an empty
// container of the failing level.
QVariant ParseJson(const QString& text, bool& success);
QVariant ParseJsonNoCheck(const QString& text);

// UTF-8 text of the value; a null QByteArray with success false when any
// part cannot be written (a non-finite number, a value of no JSON form).
QByteArray SerializeJsonValue(const QVariant& value, bool& success);
QByteArray SerializeJson(const QVariant& value);
QString SerializeJsonToString(const QVariant& value);
QString SerializeJsonToString(const QVariant& value, bool& success);

// The text quoted, with backslash, double quote, backspace, form feed, line
// feed, carriage return, tab and U+0000 ("\u0000") escaped; nothing else is
// changed.
QString EscapeJsonString(const QString& text);

// The parts with the separator between neighbours only.
QByteArray JoinByteArrays(const QList<QByteArray>& parts, const QByteArray& separator);

} // namespace Tessaro
