#pragma once

#include <QString>

namespace Tessaro {

// Keyless, reversible scrambling of short texts into lower-case hexadecimal
// digits, so that a stored value does not read as plain text. It hides, it
// does not protect: secrets belong in the system keyring, and this form is
// kept to read values that older settings hold.
//
// Wide form: four digits per UTF-16 code unit.
void ScrambleText(const QString& text, QString& scrambled);
// One code unit per complete group of four characters; a last incomplete
// group is dropped.
void UnscrambleText(const QString& scrambled, QString& text);

// Narrow form: two digits per code unit, keeping its low 8 bits only.
void ScrambleLatin1(const QString& text, QString& scrambled);
void UnscrambleLatin1(const QString& scrambled, QString& text);

} // namespace Tessaro
