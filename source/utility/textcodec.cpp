#include "utility/textcodec.h"

#include <limits>

namespace Tessaro {

QByteArray TextCodec::ToLocal8Bit(const QString& text)
{
    return text.toUtf8();
}

std::string TextCodec::ToLocal8BitString(const QString& text)
{
    const QByteArray bytes = ToLocal8Bit(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString TextCodec::FromLocal8Bit(const char* bytes, qsizetype count)
{
    // QString holds at most INT_MAX bytes' worth of text; larger input is
    // not text.
    if (!bytes || count <= 0 || count > std::numeric_limits<int>::max()) {
        return QString(QLatin1String(""));
    }
    return QString::fromUtf8(bytes, static_cast<int>(count));
}

QString TextCodec::FromLocal8Bit(const QByteArray& bytes)
{
    return FromLocal8Bit(bytes.constData(), bytes.size());
}

QString TextCodec::FromLocal8Bit(const std::string& bytes)
{
    return FromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace Tessaro
