#pragma once

#include <cstdio>

class QString;

namespace Tessaro {

// Texts in the older binary and text formats, read and written at the
// current position of an open C stream (the stream stays open).
//
// Length-prefixed text: a u32 little-endian byte count followed by exactly
// that many bytes, no terminator; each reader and writer fixes the encoding.
// The readers never allocate beyond the bytes actually present: a count
// larger than the rest of the stream, or a stream that ends inside the count,
// gives an empty text, false, and leaves the stream at its end so that the
// reads that follow fail too.

// Count and local 8-bit bytes. False on a short write or a text of 4 GiB or
// more.
bool WriteQStringToFile(std::FILE* file, const QString& text);
// Count and UTF-8 bytes.
bool WriteUtf8StringToFile(std::FILE* file, const QString& text);
// WriteQStringToFile of the name the ArchiveNameTable stores the path under.
bool WriteFilePathToFile(std::FILE* file, const QString& path);
bool ReadQStringFromFile(std::FILE* file, QString& text);
bool ReadUtf8StringFromFile(std::FILE* file, QString& text);
// ReadQStringFromFile, then the stored name turned back into the path the
// ArchiveNameTable remembers for it.
bool ReadFilePathFromFile(std::FILE* file, QString& path);

// The text between the next two double quotes, decoded as local 8-bit.
// Reads at most 2048 bytes in all and stops at the end of the file; bytes
// before the first quote are skipped, the closing quote is consumed. When
// the bytes run out first, the bytes collected so far are the result.
void ReadQuotedStringFromFile(std::FILE* file, QString& text);

} // namespace Tessaro
