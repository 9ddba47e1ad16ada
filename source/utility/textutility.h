#pragma once

#include <QString>
#include <QStringList>

namespace Tessaro {

// Small text operations shared across the program. Empty covers the null and
// the empty text alike.

// Every backslash replaced by "/" (an empty text for an empty path).
QString ToForwardSlashPath(const QString& path);
// Every "/" replaced by a backslash.
QString ToBackslashPath(const QString& text);
// The text without any "/" or backslash.
QString RemoveSlashes(const QString& text);

// Cuts the first bracketed part out of a name: "Front [2] A" gives
// "Front  A". A text without both "[" and "]" comes back unchanged.
QString RemoveBracketedPart(const QString& text);

// Orders names by their stem (locale-aware) and then by their trailing
// number, so that "Pattern9" comes before "Pattern10".
bool NaturalLessThan(const QString& a, const QString& b);

// The text up to its first line break (CR LF, CR or LF).
QString GetFirstLine(const QString& text);
// The pieces between single CR or LF characters joined with one space each
// (CR LF therefore leaves an empty piece and two spaces).
QString JoinLines(const QString& text);

bool ListContainsString(const QString& text, const QStringList& list);
// Whether a UTF-16 code unit of the text is above 127.
bool HasNonAsciiCharacter(const QString& text);
// Whether the path holds a folder part (a "/").
bool HasFolderPart(const QString& path);
bool StartsWithDoubleSlash(const QString& text);

// Whether a network answer is an HTML or XML page where data was expected
// (an SVG picture does not count).
bool IsMarkupText(const QString& text);

// Reads the status line "HTTP/x.y ddd reason" of an answer into code and
// reason; true only for a 4xx or 5xx status.
bool ParseHttpErrorStatus(const QString& answer, QString& code, QString& reason);

// The name unchanged; savers pass base names through it before storing them.
QString PassThroughName(const QString& name);

} // namespace Tessaro
