#pragma once

#include <QString>

#include <string>

namespace Tessaro {

// n characters drawn evenly from A-Z, a-z and 0-9; empty for n <= 0. Not for
// secrets: names for probe and scratch files only. Two calls in the same
// clock tick still differ.
std::string RandomAlphanumeric(int n);

// RandomAlphanumeric(12) as a text.
QString RandomName12();

} // namespace Tessaro
