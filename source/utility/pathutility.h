#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>

namespace Tessaro {

class TsFileInfo;
struct Vec2;

// The text layer for file paths. Paths use "/" as separator; a backslash is
// an ordinary character here (callers turn backslashes into "/" first). An
// empty and a null path are alike. Only GetFileNameOnly, GetFolderPathOfFile,
// MakeSiblingPathWithSuffix and IndexOfFileName ask the platform's file
// information; nothing else touches the file system.

// The text after the last "/" (the whole path without one); empty for an
// empty path or one ending with "/".
QString GetFileNameFromPath(const QString& path);
// The file name by the platform's rules.
void GetFileNameOnly(const QString& path, QString& name);
QString GetFileNameOnly(const QString& path);
// The file name cut before its last "."; ".profile" gives an empty name.
QString GetFileBaseName(const QString& path);
// The file name's text after its last "." (a "." in a folder name never
// counts); letter case kept.
QString GetFileExtension(const QString& path);
// The text after the last "." of the whole text, separators ignored.
QString GetSuffixAfterLastDot(const QString& text);
// The text before the last "." of the whole text (unchanged without one),
// separators ignored: "C:/my.folder/readme" gives "C:/my".
QString RemoveFileExtension(const QString& path);
// The path with the text after its last "." replaced by extension (given
// without a dot); a path without "." gets "." + extension appended; an empty
// path gives an empty text.
QString ReplaceFileExtension(const QString& path, const QString& extension);
// The path up to and including its last "/"; empty without one.
QString GetFolderFromPath(const QString& path);
// The platform's folder of the path followed by "/" ("./" for a bare name).
void GetFolderPathOfFile(const QString& path, QString& folder);
// One trailing "/" dropped, then the text before the last "/" (no trailing
// "/"); a path without "/" comes back whole.
QString GetParentFolder(const QString& path);
// GetParentFolder applied count times; count <= 0 returns the path.
QString GetAncestorFolder(const QString& path, int count);
// The path with a trailing "/" ("/" for an empty path).
QString AppendSlash(const QString& path);

// Absolute folder + "/" + complete base name + tag + "." + suffix; the "."
// is written also without a suffix.
QString MakeSiblingPathWithSuffix(const QString& path, const QString& tag);
// Folder of the path + path digest (Md5HexOfText of the whole path) + "." +
// extension, so that files of the same name from different folders do not
// collide.
QString MakeDigestFileName(const QString& path);
// The name with forbidden characters replaced by "_" and reserved device
// names defused ("con" -> "con_", "COM1.txt" -> "COM1_.txt").
QString MakeValidFileName(const QString& name);
// Folder + safe base name (+ "_" + path digest) + "." + extension; only the
// base name is made safe.
QString MakeValidExtractPath(const QString& path, bool addDigest);
// Index of the first path whose file name equals the record's file name
// (exact); the list size when none does.
int IndexOfFileName(const TsFileInfo& file, const QStringList& paths);
// A new random UUID in the braced 38-character form.
QString CreateUuidString();

// True when the text holds none of / \ : * ? " < > |.
bool IsValidFileNameText(const QString& text);
// True for a non-empty text of at most 4,194,303 characters that begins
// with "{" and ends with "}".
bool IsBracedText(const QString& text);
// The text between the first and the last double quote; after the only one;
// unchanged without one.
QString GetTextBetweenQuotes(const QString& text);
// The part after the first "[" up to the next "[" or "]"; empty unless the
// text holds both brackets.
QString GetTextInBrackets(const QString& text);
// The text in the local 8-bit encoding.
std::string ToLocal8BitStdString(const QString& text);
// Removes one trailing CR or LF from the NUL-terminated text in buffer and
// zero-fills the bytes behind it; a text without a terminator inside the
// buffer is left alone. Returns true.
bool StripLineEnd(char* buffer, std::size_t size);

// True when a, b and c lie on one line within tolerance (the angle at b
// near 0 or 180 degrees).
bool IsCollinear2D(const Vec2& a, const Vec2& b, const Vec2& c, float tolerance);
bool IsCode4Or12Or23(int code);

} // namespace Tessaro
