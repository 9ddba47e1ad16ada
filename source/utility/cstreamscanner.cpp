#include "utility/cstreamscanner.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace Tessaro {

namespace {
constexpr int kTokenCapacity = 64;
} // namespace

void CStreamScanner::SkipSpace()
{
    if (m_stream == nullptr) {
        return;
    }
    int c = std::fgetc(m_stream);
    while (c != EOF && std::isspace(static_cast<unsigned char>(c))) {
        c = std::fgetc(m_stream);
    }
    if (c != EOF) {
        std::ungetc(c, m_stream);
    }
}

bool CStreamScanner::ReadLine(std::string& line)
{
    line.clear();
    if (m_stream == nullptr) {
        return false;
    }
    bool any = false;
    int c = std::fgetc(m_stream);
    while (c != EOF) {
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < kMaxLineLength) {
            line.push_back(static_cast<char>(c));
        }
        c = std::fgetc(m_stream);
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return any;
}

bool CStreamScanner::ReadToken(std::string& token, std::size_t maxLength, bool& fits)
{
    token.clear();
    fits = true;
    if (m_stream == nullptr) {
        return false;
    }
    SkipSpace();
    int c = std::fgetc(m_stream);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (token.size() < maxLength) {
            token.push_back(static_cast<char>(c));
        } else {
            fits = false;
        }
        c = std::fgetc(m_stream);
    }
    if (c != EOF) {
        std::ungetc(c, m_stream);
    }
    return true;
}

bool CStreamScanner::Expect(const char* pattern)
{
    if (m_stream == nullptr || pattern == nullptr) {
        return false;
    }
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            SkipSpace();
            continue;
        }
        const int c = std::fgetc(m_stream);
        if (c != static_cast<unsigned char>(*p)) {
            if (c != EOF) {
                std::ungetc(c, m_stream);
            }
            return false;
        }
    }
    return true;
}

int CStreamScanner::ReadNumberToken(char* buffer, int capacity, bool allowFraction)
{
    SkipSpace();
    int length = 0;
    bool seenExponent = false;
    int c = std::fgetc(m_stream);
    while (c != EOF && length < capacity - 1) {
        const bool atStart = length == 0 || (seenExponent && (buffer[length - 1] == 'e' || buffer[length - 1] == 'E'));
        bool take = std::isdigit(c) != 0 || ((c == '+' || c == '-') && atStart);
        if (allowFraction && !take) {
            if (c == '.') {
                take = true;
            } else if ((c == 'e' || c == 'E') && !seenExponent && length > 0) {
                seenExponent = true;
                take = true;
            }
        }
        if (!take) {
            break;
        }
        buffer[length++] = static_cast<char>(c);
        c = std::fgetc(m_stream);
    }
    if (c != EOF) {
        std::ungetc(c, m_stream);
    }
    buffer[length] = '\0';
    return length;
}

bool CStreamScanner::ReadInt(std::int32_t& value)
{
    if (m_stream == nullptr) {
        return false;
    }
    char token[kTokenCapacity];
    const int length = ReadNumberToken(token, kTokenCapacity, false);
    const char* begin = token;
    // from_chars takes no leading plus sign.
    if (length > 0 && *begin == '+') {
        ++begin;
    }
    std::int64_t wide = 0;
    const auto result = std::from_chars(begin, token + length, wide);
    if (result.ec != std::errc() || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool CStreamScanner::ReadUInt(std::uint32_t& value)
{
    std::int32_t signedValue = 0;
    if (!ReadInt(signedValue)) {
        return false;
    }
    value = static_cast<std::uint32_t>(signedValue);
    return true;
}

bool CStreamScanner::ReadFloat(float& value)
{
    if (m_stream == nullptr) {
        return false;
    }
    char token[kTokenCapacity];
    const int length = ReadNumberToken(token, kTokenCapacity, true);
    const char* begin = token;
    if (length > 0 && *begin == '+') {
        ++begin;
    }
    float parsed = 0.0f;
    const auto result = std::from_chars(begin, token + length, parsed, std::chars_format::general);
    if (result.ec != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace Tessaro
