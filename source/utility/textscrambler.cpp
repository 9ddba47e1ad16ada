#include "utility/textscrambler.h"

#include <cstdint>
#include <utility>

namespace Tessaro {

namespace {

// Both tables are part of the stored format: changing them makes every
// scrambled value already written unreadable.
constexpr uint32_t kPositions[20] = {7, 3, 11, 5, 17, 2, 13, 19, 1, 23, 29, 6, 31, 4, 37, 9, 41, 8, 43, 10};

// An involution of the sixteen hexadecimal digits (pairs that swap): the
// partner of "0123456789abcdef"[n] is kPartners[n].
constexpr char kPartners[] = "be7dafc298406315";

// The partner of a digit; U+0000 for anything else.
char SubstituteDigit(char16_t c)
{
    if (c >= '0' && c <= '9') {
        return kPartners[c - '0'];
    }
    if (c >= 'a' && c <= 'f') {
        return kPartners[c - 'a' + 10];
    }
    return '\0';
}

void Scramble(const QString& text, QString& scrambled, int digitsPerUnit)
{
    static const char hexDigits[] = "0123456789abcdef";
    // Built aside first so that the input and output may be one object.
    QString digits;
    digits.reserve(text.size() * digitsPerUnit);
    for (const QChar c : text) {
        const unsigned value = c.unicode();
        for (int d = digitsPerUnit - 1; d >= 0; --d) {
            digits.append(QLatin1Char(SubstituteDigit(char16_t(hexDigits[(value >> (4 * d)) & 0xf]))));
        }
    }
    const uint32_t length = static_cast<uint32_t>(digits.size());
    QChar* chars = digits.data();
    for (uint32_t i = 0; i < length; ++i) {
        const uint32_t j = static_cast<uint32_t>(i + kPositions[i % 20]) % length;
        std::swap(chars[i], chars[j]);
    }
    scrambled = digits;
}

void Unscramble(const QString& scrambled, QString& text, int digitsPerUnit)
{
    QString digits = scrambled;
    QString result;
    const uint32_t length = static_cast<uint32_t>(digits.size());
    QChar* chars = digits.data();
    for (uint32_t n = length; n-- > 0;) {
        const uint32_t j = static_cast<uint32_t>(n + kPositions[n % 20]) % length;
        std::swap(chars[n], chars[j]);
    }
    const int groups = digits.size() / digitsPerUnit;
    result.reserve(groups);
    for (int g = 0; g < groups; ++g) {
        uint32_t value = 0;
        for (int d = 0; d < digitsPerUnit; ++d) {
            const int c = SubstituteDigit(digits[g * digitsPerUnit + d].unicode());
            // Anything that was no digit decodes to some value, never to an error.
            const int nibble = c < 'a' ? c - '0' : c - 'a' + 10;
            value = value * 16 + static_cast<uint32_t>(nibble);
        }
        result.append(QChar(static_cast<char16_t>(value & (digitsPerUnit == 4 ? 0xffffu : 0xffu))));
    }
    text = result;
}

} // namespace

void ScrambleText(const QString& text, QString& scrambled)
{
    Scramble(text, scrambled, 4);
}

void UnscrambleText(const QString& scrambled, QString& text)
{
    Unscramble(scrambled, text, 4);
}

void ScrambleLatin1(const QString& text, QString& scrambled)
{
    Scramble(text, scrambled, 2);
}

void UnscrambleLatin1(const QString& scrambled, QString& text)
{
    Unscramble(scrambled, text, 2);
}

} // namespace Tessaro
