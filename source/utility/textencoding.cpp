#include "utility/textencoding.h"

#include "utility/cryptoutility.h"
#include "utility/textdigest.h"
#include "utility/tsmapjson.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <QByteArray>

namespace Tessaro {

QString Base64UrlEncode(const std::string& bytes)
{
    return CryptoUtility().Base64UrlEncode(bytes);
}

std::string Base64UrlDecode(const std::string& text)
{
    return CryptoUtility().Base64UrlDecode(text);
}

QString Rot13Text(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes) {
        if ((c >= 'a' && c <= 'm') || (c >= 'A' && c <= 'M')) {
            c = static_cast<char>(c + 13);
        } else if ((c >= 'n' && c <= 'z') || (c >= 'N' && c <= 'Z')) {
            c = static_cast<char>(c - 13);
        }
    }
    return QString::fromUtf8(bytes);
}

namespace {
QString Md5HexOfBytesBeforeZero(const QByteArray& bytes)
{
    // Digested up to the first zero byte, as a C string would be.
    const int end = bytes.indexOf('\0');
    const int count = end < 0 ? bytes.size() : end;
    TextDigest digest;
    digest.SetInputKind(TextDigest::TextInput);
    digest.SetText(std::string(bytes.constData(), static_cast<size_t>(count)));
    return QString::fromLatin1(digest.GetDigest().c_str());
}
} // namespace

QString Md5HexOfText(const QString& text)
{
    return Md5HexOfBytesBeforeZero(text.toUtf8());
}

QString Md5HexOfLatin1Text(const QString& text)
{
    return Md5HexOfBytesBeforeZero(text.toLatin1());
}

QString MakeAsciiName(const QString& text)
{
    QString name = text.simplified();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (const QChar c : name) {
        if (c.unicode() >= 128) {
            return Md5HexOfText(name);
        }
    }
    return name;
}

QString MapToJsonText(const TsMap& map)
{
    bool success = true;
    return MapToJsonText(map, success);
}

QString MapToJsonText(const TsMap& map, bool& success)
{
    return QString::fromUtf8(SerializeTsVariantJsonValue(TsVariant(map), success));
}

} // namespace Tessaro
