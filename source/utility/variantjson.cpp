#include "utility/variantjson.h"

#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace Tessaro {

namespace {

enum class JsonToken {
    None,
    Null,
    True,
    False,
    Number,
    String,
    Comma,
    Colon,
    ObjectOpen,
    ObjectClose,
    ArrayOpen,
    ArrayClose,
};

void SkipJsonWhitespace(const QString& text, int& pos)
{
    while (pos < text.size()) {
        const ushort c = text.at(pos).unicode();
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            break;
        }
        ++pos;
    }
}

bool HasKeywordAt(const QString& text, int pos, QLatin1String keyword)
{
    return text.size() - pos >= keyword.size() && QStringView(text).mid(pos, keyword.size()) == keyword;
}

JsonToken NextJsonToken(const QString& text, int& pos)
{
    SkipJsonWhitespace(text, pos);
    if (pos >= text.size()) {
        return JsonToken::None;
    }
    const ushort c = text.at(pos).unicode();
    ++pos;
    switch (c) {
    case '"':
        return JsonToken::String;
    case ',':
        return JsonToken::Comma;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return JsonToken::Number;
    case ':':
        return JsonToken::Colon;
    case '[':
        return JsonToken::ArrayOpen;
    case ']':
        return JsonToken::ArrayClose;
    case '{':
        return JsonToken::ObjectOpen;
    case '}':
        return JsonToken::ObjectClose;
    default:
        break;
    }
    --pos;
    if (HasKeywordAt(text, pos, QLatin1String("true"))) {
        pos += 4;
        return JsonToken::True;
    }
    if (HasKeywordAt(text, pos, QLatin1String("false"))) {
        pos += 5;
        return JsonToken::False;
    }
    if (HasKeywordAt(text, pos, QLatin1String("null"))) {
        pos += 4;
        return JsonToken::Null;
    }
    return JsonToken::None;
}

JsonToken PeekJsonToken(const QString& text, int pos)
{
    return NextJsonToken(text, pos);
}

int HexDigitValue(ushort c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

QVariant ParseJsonValue(const QString& text, int& pos, bool& success, int depth);

QVariant ParseJsonString(const QString& text, int& pos, bool& success)
{
    SkipJsonWhitespace(text, pos);
    if (pos >= text.size()) {
        success = false;
        return QVariant();
    }
    // Whatever stands here is taken as the opening quote.
    ++pos;
    QString result;
    while (true) {
        if (pos >= text.size()) {
            success = false;
            return QVariant();
        }
        const QChar c = text.at(pos++);
        if (c == QLatin1Char('"')) {
            break;
        }
        if (c != QLatin1Char('\\')) {
            result.append(c);
            continue;
        }
        if (pos >= text.size()) {
            success = false;
            return QVariant();
        }
        const ushort escaped = text.at(pos++).unicode();
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            result.append(QChar(escaped));
            break;
        case 'b':
            result.append(QChar(0x08));
            break;
        case 'f':
            result.append(QChar(0x0C));
            break;
        case 'n':
            result.append(QChar(0x0A));
            break;
        case 'r':
            result.append(QChar(0x0D));
            break;
        case 't':
            result.append(QChar(0x09));
            break;
        case 'u': {
            if (text.size() - pos < 4) {
                success = false;
                return QVariant();
            }
            int value = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigitValue(text.at(pos + i).unicode());
                if (digit < 0) {
                    value = 0;
                    break;
                }
                value = value * 16 + digit;
            }
            result.append(QChar(static_cast<ushort>(value)));
            pos += 4;
            break;
        }
        default:
            // Unknown escapes are dropped together with their backslash.
            break;
        }
    }
    return QVariant(result);
}

QVariant ParseJsonNumber(const QString& text, int& pos)
{
    SkipJsonWhitespace(text, pos);
    const int start = pos;
    static const QString kNumberCharacters = QStringLiteral("0123456789+-.eE");
    while (pos < text.size() && kNumberCharacters.contains(text.at(pos))) {
        ++pos;
    }
    const QString run = text.mid(start, pos - start);
    bool ok = false;
    // The writer gives large and small reals in exponent form ("1e+06",
    // "1e-05"); they are reals like any with a point. A run that does not
    // read as a number stays text, as before.
    const bool hasExponent = run.contains(QLatin1Char('e')) || run.contains(QLatin1Char('E'));
    if (hasExponent && !run.contains(QLatin1Char('.'))) {
        const double value = run.toDouble(&ok);
        if (ok && std::isfinite(value)) {
            return QVariant(value);
        }
        return QVariant(run);
    }
    if (run.contains(QLatin1Char('.'))) {
        // QString::toDouble reads the C locale whatever the user's locale.
        const double value = run.toDouble(&ok);
        return QVariant(ok && std::isfinite(value) ? value : 0.0);
    }
    if (run.startsWith(QLatin1Char('-'))) {
        const int asInt = run.toInt(&ok, 10);
        if (ok) {
            return QVariant(asInt);
        }
        const qlonglong asLong = run.toLongLong(&ok, 10);
        if (ok) {
            return QVariant(asLong);
        }
        return QVariant(run);
    }
    const uint asUInt = run.toUInt(&ok, 10);
    if (ok) {
        return QVariant(asUInt);
    }
    const qulonglong asULong = run.toULongLong(&ok, 10);
    if (ok) {
        return QVariant(asULong);
    }
    return QVariant(run);
}

QVariant ParseJsonObject(const QString& text, int& pos, bool& success, int depth)
{
    NextJsonToken(text, pos);
    if (depth > kMaxJsonDepth) {
        success = false;
        return QVariantMap();
    }
    QVariantMap map;
    while (true) {
        const JsonToken token = PeekJsonToken(text, pos);
        if (token == JsonToken::None) {
            success = false;
            return QVariantMap();
        }
        if (token == JsonToken::Comma) {
            NextJsonToken(text, pos);
            continue;
        }
        if (token == JsonToken::ObjectClose) {
            NextJsonToken(text, pos);
            return map;
        }
        const QString key = ParseJsonString(text, pos, success).toString();
        if (!success) {
            return QVariantMap();
        }
        if (NextJsonToken(text, pos) != JsonToken::Colon) {
            success = false;
            return QVariantMap();
        }
        const QVariant value = ParseJsonValue(text, pos, success, depth);
        if (!success) {
            return QVariantMap();
        }
        map.insert(key, value);
    }
}

QVariant ParseJsonArray(const QString& text, int& pos, bool& success, int depth)
{
    NextJsonToken(text, pos);
    if (depth > kMaxJsonDepth) {
        success = false;
        return QVariantList();
    }
    QVariantList list;
    while (true) {
        const JsonToken token = PeekJsonToken(text, pos);
        if (token == JsonToken::None) {
            success = false;
            return QVariantList();
        }
        if (token == JsonToken::Comma) {
            NextJsonToken(text, pos);
            continue;
        }
        if (token == JsonToken::ArrayClose) {
            NextJsonToken(text, pos);
            return list;
        }
        const QVariant value = ParseJsonValue(text, pos, success, depth);
        if (!success) {
            return QVariantList();
        }
        list.append(value);
    }
}

// depth counts the containers around the value.
QVariant ParseJsonValue(const QString& text, int& pos, bool& success, int depth)
{
    switch (PeekJsonToken(text, pos)) {
    case JsonToken::Null:
        NextJsonToken(text, pos);
        return QVariant();
    case JsonToken::True:
        NextJsonToken(text, pos);
        return QVariant(true);
    case JsonToken::False:
        NextJsonToken(text, pos);
        return QVariant(false);
    case JsonToken::Number:
        return ParseJsonNumber(text, pos);
    case JsonToken::String:
        return ParseJsonString(text, pos, success);
    case JsonToken::ObjectOpen:
        return ParseJsonObject(text, pos, success, depth + 1);
    case JsonToken::ArrayOpen:
        return ParseJsonArray(text, pos, success, depth + 1);
    default:
        success = false;
        return QVariant();
    }
}

// printf's "%.6g" in the C locale.
QByteArray FormatGeneral6(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return QByteArray(buffer, static_cast<int>(result.ptr - buffer));
}

QByteArray SerializeValue(const QVariant& value, bool& success, int depth);

template <typename Map>
QByteArray SerializeJsonObject(const Map& map, bool& success, int depth)
{
    QList<QByteArray> members;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        bool memberSuccess = true;
        const QByteArray text = SerializeValue(it.value(), memberSuccess, depth);
        if (text.isNull()) {
            success = false;
            break;
        }
        members.append(EscapeJsonString(it.key()).toUtf8() + " : " + text);
    }
    if (!success) {
        return QByteArray();
    }
    return "{\n" + JoinByteArrays(members, ",\n") + "\n}";
}

QByteArray SerializeValue(const QVariant& value, bool& success, int depth)
{
    if (depth > kMaxJsonDepth) {
        success = false;
        return QByteArray();
    }
    if (!value.isValid()) {
        return QByteArrayLiteral("null");
    }
    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QList<QByteArray> parts;
        const QVariantList list = value.toList();
        for (const QVariant& element : list) {
            bool elementSuccess = true;
            const QByteArray text = SerializeValue(element, elementSuccess, depth + 1);
            if (text.isNull()) {
                success = false;
                break;
            }
            parts.append(text);
        }
        if (!success) {
            return QByteArray();
        }
        return "[ " + JoinByteArrays(parts, ", ") + " ]";
    }
    if (type == QMetaType::QVariantHash) {
        return SerializeJsonObject(value.toHash(), success, depth + 1);
    }
    if (type == QMetaType::QVariantMap) {
        return SerializeJsonObject(value.toMap(), success, depth + 1);
    }
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        return EscapeJsonString(value.toString()).toUtf8();
    }
    if (type == QMetaType::Float) {
        const float number = value.toFloat();
        if (!std::isfinite(number)) {
            success = false;
            return QByteArray();
        }
        return FormatGeneral6(number);
    }
    if (type == QMetaType::Double) {
        const double number = value.toDouble();
        if (number - number != 0.0) {
            success = false;
            return QByteArray();
        }
        QByteArray text = FormatGeneral6(number);
        if (!text.contains('.') && !text.contains('e')) {
            text += ".0";
        }
        return text;
    }
    if (type == QMetaType::UInt) {
        return QByteArray::number(value.toUInt());
    }
    if (type == QMetaType::Int) {
        return QByteArray::number(value.toInt());
    }
    if (type == QMetaType::Bool) {
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    }
    if (type == QMetaType::ULongLong) {
        return QByteArray::number(value.toULongLong());
    }
    if (value.canConvert<qlonglong>()) {
        return QByteArray::number(value.toLongLong());
    }
    if (value.canConvert<long>()) {
        return QByteArray::number(static_cast<qlonglong>(value.value<long>()));
    }
    if (value.canConvert<QString>()) {
        return EscapeJsonString(value.toString()).toUtf8();
    }
    success = false;
    return QByteArray();
}

} // namespace

QVariant ParseJson(const QString& text, bool& success)
{
    success = true;
    if (text.isEmpty()) {
        return QVariant();
    }
    int pos = 0;
    return ParseJsonValue(text, pos, success, 0);
}

QVariant ParseJsonNoCheck(const QString& text)
{
    bool success = true;
    return ParseJson(text, success);
}

QByteArray SerializeJsonValue(const QVariant& value, bool& success)
{
    success = true;
    const QByteArray text = SerializeValue(value, success, 0);
    if (!success) {
        return QByteArray();
    }
    return text;
}

QByteArray SerializeJson(const QVariant& value)
{
    bool success = true;
    return SerializeJsonValue(value, success);
}

namespace {
// All the bytes: QString::fromUtf8(const QByteArray&) would stop at a zero
// byte.
QString WholeUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes.constData(), bytes.size());
}
} // namespace

QString SerializeJsonToString(const QVariant& value)
{
    return WholeUtf8(SerializeJson(value));
}

QString SerializeJsonToString(const QVariant& value, bool& success)
{
    return WholeUtf8(SerializeJsonValue(value, success));
}

QString EscapeJsonString(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    escaped.replace(QChar(0x08), QLatin1String("\\b"));
    escaped.replace(QChar(0x0C), QLatin1String("\\f"));
    escaped.replace(QChar(0x0A), QLatin1String("\\n"));
    escaped.replace(QChar(0x0D), QLatin1String("\\r"));
    escaped.replace(QChar(0x09), QLatin1String("\\t"));
    // A raw zero would cut the text short wherever it is taken as a C string.
    escaped.replace(QChar(0), QLatin1String("\\u0000"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray JoinByteArrays(const QList<QByteArray>& parts, const QByteArray& separator)
{
    QByteArray result("");
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += parts.at(i);
    }
    return result;
}

} // namespace Tessaro
