#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace Tessaro {

// The one place where text meets the local 8-bit encoding of stored data
// (the "plain" entries of text pairs, length-prefixed texts of the older
// binary formats). Local 8-bit is UTF-8 on this platform; a legacy code page
// would be chosen here and nowhere else.
class TextCodec
{
public:
    static QByteArray ToLocal8Bit(const QString& text);
    static std::string ToLocal8BitString(const QString& text);
    // Decodes exactly count bytes (zero bytes included).
    static QString FromLocal8Bit(const char* bytes, qsizetype count);
    static QString FromLocal8Bit(const QByteArray& bytes);
    static QString FromLocal8Bit(const std::string& bytes);
};

} // namespace Tessaro
