#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Tessaro {

// Formatted reading of the older text records from an open C stream,
// independent of the process locale (a decimal point is always "."). It
// follows the rules of the C formatted reads that wrote those records: a
// number skips the white space before it, white space in a pattern matches
// any amount of white space (also none), other characters must match exactly.
// A failed read leaves its output untouched and reports false.
class CStreamScanner
{
public:
    explicit CStreamScanner(std::FILE* stream)
        : m_stream(stream)
    {
    }

    bool ReadInt(std::int32_t& value);
    bool ReadUInt(std::uint32_t& value);
    bool ReadFloat(float& value);
    // Matches a pattern of literal characters and white space.
    bool Expect(const char* pattern);
    void SkipSpace();
    // One line without its line end (a CR before the LF is dropped); at
    // most kMaxLineLength bytes are kept, the rest of a longer line is
    // skipped. False when the stream ends before any byte was read.
    bool ReadLine(std::string& line);
    // One run of non-space characters after the white space before it, as a
    // bounded "%s": at most maxLength characters are kept and the rest of a
    // longer run is read past, with fits cleared. False when the stream ends
    // before the run begins.
    bool ReadToken(std::string& token, std::size_t maxLength, bool& fits);

    static constexpr std::size_t kMaxLineLength = 2048;

private:
    // Reads the characters that can make up a number into buffer.
    int ReadNumberToken(char* buffer, int capacity, bool allowFraction);

    std::FILE* m_stream;
};

} // namespace Tessaro
