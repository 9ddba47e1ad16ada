#include "utility/tsmapjson.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/variantjson.h"

#include <QList>
#include <QMetaType>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessaro {

namespace {

// The bytes up to the first zero byte, as UTF-8.
QString DecodeUtf8UpToZero(const char* data, std::size_t size)
{
    const void* zero = size > 0 ? std::memchr(data, 0, size) : nullptr;
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - data) : size;
    return QString::fromUtf8(data, static_cast<int>(length));
}

QByteArray EscapedUtf8(const QString& text)
{
    return EscapeJsonString(text).toUtf8();
}

// "[" the reals joined by "," "]"; false for a non-finite component.
bool AppendRealList(QByteArray& out, const float* values, int count)
{
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
        if (i > 0) {
            out += ',';
        }
        out += FormatJsonReal(values[i]);
    }
    out += ']';
    return true;
}

QByteArray SerializeMatrix(const float* m, int n, bool& success)
{
    QByteArray out("[\n");
    for (int row = 0; row < n; ++row) {
        float values[4];
        for (int column = 0; column < n; ++column) {
            values[column] = m[column * n + row];
        }
        if (row > 0) {
            out += ',';
        }
        if (!AppendRealList(out, values, n)) {
            success = false;
            return QByteArray();
        }
    }
    out += "\n]";
    return out;
}

// Nested values are written from views into the outermost value's bytes,
// so that no level copies the bytes below it.
QByteArray SerializeValue(const TsValueView& view, bool& success, int depth);

// entries: (key, value view) pairs in key order.
template <typename Entries>
QByteArray SerializeMapEntries(const Entries& entries, bool& success, int depth)
{
    QList<QByteArray> members;
    for (const auto& [key, member] : entries) {
        bool memberSuccess = true;
        const QByteArray text = SerializeValue(member, memberSuccess, depth);
        if (text.isNull()) {
            success = false;
            return QByteArray();
        }
        members.append(EscapedUtf8(DecodeUtf8UpToZero(key.data(), key.size())) + " : " + text);
    }
    return "{\n" + JoinByteArrays(members, ",\n") + "\n}";
}

QByteArray SerializeMap(const TsMap& map, bool& success, int depth)
{
    std::vector<std::pair<std::string_view, TsValueView>> entries;
    entries.reserve(map.Count());
    for (const auto& [key, member] : map) {
        entries.emplace_back(key, member.View());
    }
    return SerializeMapEntries(entries, success, depth);
}

QByteArray SerializeSequence(const std::vector<TsValueView>& sequence, bool& success, int depth)
{
    QList<QByteArray> parts;
    for (const TsValueView& element : sequence) {
        bool elementSuccess = true;
        const QByteArray text = SerializeValue(element, elementSuccess, depth);
        if (text.isNull()) {
            success = false;
            return QByteArray();
        }
        parts.append(text);
    }
    return "[ " + JoinByteArrays(parts, ", ") + " ]";
}

QByteArray Fail(bool& success)
{
    success = false;
    return QByteArray();
}

QByteArray SerializeValue(const TsValueView& view, bool& success, int depth)
{
    if (depth > kMaxJsonDepth) {
        return Fail(success);
    }
    switch (view.type) {
    case TsVariant::TypeList: {
        std::vector<TsValueView> elements;
        TsVariant::ListElements(view, elements);
        return SerializeSequence(elements, success, depth + 1);
    }
    case TsVariant::TypeArray: {
        std::vector<TsValueView> elements;
        TsVariant::ArrayElements(view, elements);
        return SerializeSequence(elements, success, depth + 1);
    }
    case TsVariant::TypeMap: {
        std::vector<TsVariant::MapEntryView> entries;
        TsVariant::MapEntries(view, entries);
        return SerializeMapEntries(entries, success, depth + 1);
    }
    default:
        break;
    }
    // A single value: a copy of its own bytes only.
    const TsVariant value(view);
    switch (value.Type()) {
    case TsVariant::TypeEmpty:
        return QByteArrayLiteral("\"\"");
    case TsVariant::TypeBool: {
        bool flag = false;
        value.toBool(flag);
        return flag ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    }
    case TsVariant::TypeChar:
    case TsVariant::TypeUChar: {
        char byte = 0;
        if (value.Size() >= 1 && value.Data()) {
            byte = static_cast<char>(value.Data()[0]);
        }
        return EscapedUtf8(QString::fromUtf8(&byte, 1));
    }
    case TsVariant::TypeInt: {
        std::int32_t number = 0;
        value.toInt(number);
        return QByteArray::number(number);
    }
    case TsVariant::TypeUInt: {
        std::uint32_t number = 0;
        value.toUInt(number);
        return QByteArray::number(number);
    }
    case TsVariant::TypeFloat:
    case TsVariant::TypeDouble: {
        float number = 0.0f;
        if (value.Type() == TsVariant::TypeFloat) {
            value.toFloat(number);
        } else {
            double wide = 0.0;
            value.toDouble(wide);
            number = static_cast<float>(wide);
        }
        if (!std::isfinite(number)) {
            return Fail(success);
        }
        return FormatJsonReal(number);
    }
    case TsVariant::TypeString:
    case TsVariant::TypeByteArray: {
        const auto* data = reinterpret_cast<const char*>(value.Data());
        return EscapedUtf8(data ? DecodeUtf8UpToZero(data, value.Size()) : QString());
    }
    case TsVariant::TypeWString: {
        std::u16string wide;
        value.toWString(wide);
        return EscapedUtf8(QString::fromUtf16(wide.data(), static_cast<int>(wide.size())));
    }
    case TsVariant::TypeVec2: {
        Vec2 v;
        value.toVec2(v);
        const float c[2] = {v.x, v.y};
        QByteArray out;
        return AppendRealList(out, c, 2) ? out : Fail(success);
    }
    case TsVariant::TypeVec3: {
        Vec3 v;
        value.toVec3(v);
        const float c[3] = {v.x, v.y, v.z};
        QByteArray out;
        return AppendRealList(out, c, 3) ? out : Fail(success);
    }
    case TsVariant::TypeVec4: {
        Vec4 v;
        value.toVec4(v);
        const float c[4] = {v.x, v.y, v.z, v.w};
        QByteArray out;
        return AppendRealList(out, c, 4) ? out : Fail(success);
    }
    case TsVariant::TypeMat3: {
        Mat3 m;
        value.toMat3(m);
        return SerializeMatrix(m.m, 3, success);
    }
    case TsVariant::TypeMat4: {
        Mat4 m;
        value.toMat4(m);
        return SerializeMatrix(m.m, 4, success);
    }
    default:
        return Fail(success);
    }
}

bool HasPrefix(const QString& key, const char* prefix)
{
    return key.startsWith(QLatin1String(prefix), Qt::CaseSensitive);
}

template <typename Matrix>
TsVariant ListToMatrix(const QVariantList& rows, int n)
{
    Matrix matrix;
    for (int row = 0; row < n; ++row) {
        const QVariant& rowValue = rows.at(row);
        if (rowValue.userType() != QMetaType::QVariantList) {
            continue;
        }
        const QVariantList elements = rowValue.toList();
        if (elements.size() != n) {
            continue;
        }
        for (int column = 0; column < n; ++column) {
            matrix.m[column * n + row] = elements.at(column).toFloat();
        }
    }
    return TsVariant(matrix);
}

TsVariant ListToTsVariant(const QString& key, const QVariantList& list)
{
    if (list.isEmpty()) {
        return TsVariant();
    }
    if (list.first().userType() == QMetaType::QVariantMap && HasPrefix(key, "list")) {
        return TsVariant(VariantListToTsMapList(list));
    }
    if (HasPrefix(key, "arr")) {
        return TsVariant(VariantListToTsVariantArray(key, list));
    }
    if (HasPrefix(key, "v2") && list.size() == 2) {
        return TsVariant(Vec2(list.at(0).toFloat(), list.at(1).toFloat()));
    }
    if (HasPrefix(key, "v3") && list.size() == 3) {
        return TsVariant(Vec3(list.at(0).toFloat(), list.at(1).toFloat(), list.at(2).toFloat()));
    }
    if (HasPrefix(key, "v4") && list.size() == 4) {
        Vec4 v;
        v.x = list.at(0).toFloat();
        v.y = list.at(1).toFloat();
        v.z = list.at(2).toFloat();
        v.w = list.at(3).toFloat();
        return TsVariant(v);
    }
    if (HasPrefix(key, "m3") && list.size() == 3) {
        return ListToMatrix<Mat3>(list, 3);
    }
    if (HasPrefix(key, "m4") && list.size() == 4) {
        return ListToMatrix<Mat4>(list, 4);
    }
    return TsVariant();
}

} // namespace

QByteArray SerializeTsVariantJsonValue(const TsVariant& value, bool& success)
{
    success = true;
    const QByteArray text = SerializeValue(value.View(), success, 0);
    if (!success) {
        return QByteArray();
    }
    return text;
}

QByteArray SerializeTsVariantJson(const TsVariant& value)
{
    bool success = true;
    return SerializeTsVariantJsonValue(value, success);
}

QByteArray SerializeTsMapJson(const TsMap& map)
{
    bool success = true;
    const QByteArray text = SerializeMap(map, success, 1);
    return success ? text : QByteArray();
}

QByteArray FormatJsonReal(float value)
{
    if (!std::isfinite(value)) {
        return QByteArrayLiteral("null");
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value), std::chars_format::general, 6);
    QByteArray text(buffer, static_cast<int>(result.ptr - buffer));
    if (!text.contains('.') && !text.contains('e')) {
        text += ".0";
    }
    return text;
}

namespace {

// Whether every object in the value has a map form: at most
// TsMap::kMaxEntries members, keys of at most TsMap::kMaxKeyLength UTF-8
// bytes. The parser bounds the nesting, so the recursion is bounded too.
bool FitsMapForm(const QVariant& value, QString& error)
{
    if (value.userType() == QMetaType::QVariantMap) {
        const QVariantMap object = value.toMap();
        if (static_cast<std::size_t>(object.size()) > TsMap::kMaxEntries) {
            error = QStringLiteral("an object has %1 members; a map holds at most %2")
                        .arg(object.size())
                        .arg(TsMap::kMaxEntries);
            return false;
        }
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const qsizetype keyBytes = it.key().toUtf8().size();
            if (static_cast<std::size_t>(keyBytes) > TsMap::kMaxKeyLength) {
                error = QStringLiteral("a key of %1 bytes; a map key holds at most %2")
                            .arg(keyBytes)
                            .arg(TsMap::kMaxKeyLength);
                return false;
            }
            if (!FitsMapForm(it.value(), error)) {
                return false;
            }
        }
    } else if (value.userType() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        for (const QVariant& element : list) {
            if (!FitsMapForm(element, error)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool ParseJsonToTsMap(TsMap& map, const QString& text, QString& error)
{
    bool parsed = true;
    const QVariant value = ParseJson(text, parsed);
    if (!parsed) {
        error = QStringLiteral("malformed JSON text");
        return false;
    }
    if (!FitsMapForm(value, error)) {
        return false;
    }
    VariantMapToTsMap(map, value.toMap());
    return true;
}

void ParseJsonToTsMap(TsMap& map, const QString& text)
{
    QString error;
    if (!ParseJsonToTsMap(map, text, error)) {
        qWarning("JSON text not read as a map: %s", qUtf8Printable(error));
    }
}

void VariantMapToTsMap(TsMap& map, const QVariantMap& variantMap)
{
    for (auto it = variantMap.constBegin(); it != variantMap.constEnd(); ++it) {
        const QByteArray key = it.key().toUtf8();
        map.Set(std::string(key.constData(), static_cast<std::size_t>(key.size())),
                VariantToTsVariant(it.key(), it.value()));
    }
}

TsVariant VariantToTsVariant(const QString& key, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return TsVariant(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
        if (HasPrefix(key, "ui")) {
            return TsVariant(static_cast<std::uint32_t>(value.toUInt()));
        }
        return TsVariant(static_cast<std::int32_t>(value.toInt()));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        if (HasPrefix(key, "f")) {
            return TsVariant(value.toFloat());
        }
        return TsVariant(value.toDouble());
    case QMetaType::QVariantMap: {
        const QVariantMap variantMap = value.toMap();
        if (variantMap.isEmpty()) {
            return TsVariant();
        }
        TsMap map;
        VariantMapToTsMap(map, variantMap);
        return TsVariant(map);
    }
    case QMetaType::QVariantList:
        return ListToTsVariant(key, value.toList());
    case QMetaType::QString:
        return TsVariant(value.toString().toUtf8());
    default:
        return TsVariant();
    }
}

TsVariantList VariantListToTsMapList(const QVariantList& list)
{
    TsVariantList result;
    for (const QVariant& element : list) {
        if (element.userType() != QMetaType::QVariantMap) {
            continue;
        }
        const QVariantMap variantMap = element.toMap();
        if (variantMap.isEmpty()) {
            continue;
        }
        TsMap map;
        VariantMapToTsMap(map, variantMap);
        result.Append(TsVariant(map));
    }
    return result;
}

TsVariantArray VariantListToTsVariantArray(const QString& key, const QVariantList& list)
{
    TsVariantArray array;
    for (const QVariant& element : list) {
        array.Append(VariantToTsVariant(key, element));
    }
    return array;
}

} // namespace Tessaro
