#pragma once

#include <QString>

#include <string>

namespace Tessaro {

class TsMap;

// URL-safe Base64 without padding or line breaks (same as CryptoUtility's).
QString Base64UrlEncode(const std::string& bytes);
// Decoded bytes; "=" padding and line breaks are skipped.
std::string Base64UrlDecode(const std::string& text);

// ROT13 of the ASCII letters; every other character passes unchanged.
QString Rot13Text(const QString& text);

// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes,
// taken up to the first U+0000.
QString Md5HexOfText(const QString& text);
// The digest older versions gave names: of the Latin-1 bytes, so that every
// character outside Latin-1 counted as "?". Only for finding what they
// stored; new names use Md5HexOfText.
QString Md5HexOfLatin1Text(const QString& text);

// The simplified text with spaces made "_"; a result that still holds a
// character above U+007F is replaced by its Md5HexOfText.
QString MakeAsciiName(const QString& text);

// The JSON text of the map (as a map value, in the typed-map JSON form);
// the second form reports whether the writer succeeded.
QString MapToJsonText(const TsMap& map);
QString MapToJsonText(const TsMap& map, bool& success);

} // namespace Tessaro
