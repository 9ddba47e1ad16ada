#include "utility/textutility.h"

#include <QRegularExpression>

namespace Tessaro {

namespace {

const QRegularExpression& LineBreakExpression()
{
    static const QRegularExpression expression(QStringLiteral("(\r\n?|\n)"));
    return expression;
}

// Splits a name into the stem (up to its last non-digit) and the number of
// its trailing digits (0 when there are none or they overflow 32 bits).
void SplitTrailingNumber(const QString& name, QString& stem, int& number)
{
    int start = name.size();
    while (start > 0 && name.at(start - 1) >= QLatin1Char('0') && name.at(start - 1) <= QLatin1Char('9')) {
        --start;
    }
    stem = name.left(start);
    bool ok = false;
    number = name.mid(start).toInt(&ok);
    if (!ok) {
        number = 0;
    }
}

} // namespace

QString ToForwardSlashPath(const QString& path)
{
    if (path.isEmpty()) {
        return QString();
    }
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString ToBackslashPath(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return result;
}

QString RemoveSlashes(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char('/'));
    result.remove(QLatin1Char('\\'));
    return result;
}

QString RemoveBracketedPart(const QString& text)
{
    if (!text.contains(QLatin1Char('[')) || !text.contains(QLatin1Char(']'))) {
        return text;
    }
    const int open = text.indexOf(QLatin1Char('['));
    const int nextOpen = text.indexOf(QLatin1Char('['), open + 1);
    const QString piece = nextOpen < 0 ? text.mid(open + 1) : text.mid(open + 1, nextOpen - open - 1);
    QString kept;
    const int close = piece.indexOf(QLatin1Char(']'));
    if (close >= 0) {
        const QString rest = piece.mid(close + 1);
        const int nextClose = rest.indexOf(QLatin1Char(']'));
        kept = nextClose < 0 ? rest : rest.left(nextClose);
    }
    return text.left(open) + kept;
}

bool NaturalLessThan(const QString& a, const QString& b)
{
    QString stemA;
    QString stemB;
    int numberA = 0;
    int numberB = 0;
    SplitTrailingNumber(a, stemA, numberA);
    SplitTrailingNumber(b, stemB, numberB);
    const int order = QString::localeAwareCompare(stemA, stemB);
    if (order != 0) {
        return order < 0;
    }
    return numberA < numberB;
}

QString GetFirstLine(const QString& text)
{
    if (text.isEmpty()) {
        return QString();
    }
    return text.split(LineBreakExpression()).value(0);
}

QString JoinLines(const QString& text)
{
    if (text.isEmpty()) {
        return QString();
    }
    static const QRegularExpression singleBreak(QStringLiteral("[\r\n]"));
    return text.split(singleBreak).join(QLatin1Char(' '));
}

bool ListContainsString(const QString& text, const QStringList& list)
{
    return list.contains(text, Qt::CaseSensitive);
}

bool HasNonAsciiCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127) {
            return true;
        }
    }
    return false;
}

bool HasFolderPart(const QString& path)
{
    return path.contains(QLatin1Char('/'));
}

bool StartsWithDoubleSlash(const QString& text)
{
    return text.startsWith(QLatin1String("//"));
}

bool IsMarkupText(const QString& text)
{
    const QStringList lines = text.split(LineBreakExpression());
    const QString& first = lines.at(0);
    if (first.contains(QLatin1String("<!DOCTYPE HTML PUBLIC"))) {
        return true;
    }
    if (first.contains(QLatin1String("<?xml version="))) {
        return !(lines.size() >= 3 && lines.at(2).contains(QLatin1String("<svg version=")));
    }
    return false;
}

bool ParseHttpErrorStatus(const QString& answer, QString& code, QString& reason)
{
    code = QString();
    reason = QString();
    const QString line = answer.split(LineBreakExpression()).value(0).trimmed();
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/\\d\\.\\d \\d{3}.+$"));
    const QRegularExpressionMatch match = statusLine.match(line);
    const QString matched = match.hasMatch() ? match.captured(0) : QString();
    const QStringList pieces = matched.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (pieces.size() < 3) {
        return false;
    }
    code = pieces.at(1);
    QString joined;
    for (int i = 2; i < pieces.size(); ++i) {
        joined += pieces.at(i) + QLatin1Char(' ');
    }
    reason = joined.trimmed();
    const int value = code.toInt();
    return value >= 400 && value <= 599;
}

QString PassThroughName(const QString& name)
{
    return name;
}

} // namespace Tessaro
