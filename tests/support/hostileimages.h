#pragma once

// Small image files that declare more than they hold, for the tests of the
// image readers, and a record of the largest single allocation, which shows
// that a reader refused such a file before allocating what it declares.

#include <QByteArray>

#include <cstddef>

namespace Tessaro::Test {

// A PNG of 68 bytes that declares width x height RGBA pixels: its header,
// a tiny compressed data chunk and the end chunk, all with valid checksums.
QByteArray DeclaringPngBytes(unsigned width, unsigned height);
// A GIF of 35 bytes whose logical screen is width x height (one 1 x 1
// image inside).
QByteArray DeclaringGifBytes(unsigned width, unsigned height);

// Records the largest single heap allocation made since the last Reset.
// Only the sanitizer build can watch allocations: Available() tells whether
// the record means anything.
class LargestAllocation
{
public:
    static bool Available();
    static void Reset();
    static std::size_t Bytes();
};

} // namespace Tessaro::Test
