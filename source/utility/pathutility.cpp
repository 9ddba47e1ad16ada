#include "utility/pathutility.h"

#include "scenegraph/geometry/vec2.h"
#include "utility/textcodec.h"
#include "utility/textencoding.h"
#include "utility/tsfileinfo.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>
#include <cstring>

namespace Tessaro {

namespace {

// The order decides which name MakeValidFileName treats.
const char* const kReservedDeviceNames[] = {
    "CON",
    "PRN",
    "AUX",
    "NUL",
    "COM1",
    "COM2",
    "COM3",
    "COM4",
    "COM5",
    "COM6",
    "COM7",
    "COM8",
    "COM9",
    "LPT1",
    "LPT2",
    "LPT3",
    "LPT4",
    "LPT5",
    "LPT6",
    "LPT7",
    "LPT8",
    "LPT9",
};

const QChar kForbiddenFileNameCharacters[] = {
    QLatin1Char('/'),
    QLatin1Char('\\'),
    QLatin1Char(':'),
    QLatin1Char('*'),
    QLatin1Char('?'),
    QLatin1Char('"'),
    QLatin1Char('<'),
    QLatin1Char('>'),
    QLatin1Char('|'),
};

} // namespace

QString GetFileNameFromPath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

void GetFileNameOnly(const QString& path, QString& name)
{
    name = QFileInfo(path).fileName();
}

QString GetFileNameOnly(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString GetFileBaseName(const QString& path)
{
    const QString name = GetFileNameFromPath(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString GetFileExtension(const QString& path)
{
    const QString name = GetFileNameFromPath(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString GetSuffixAfterLastDot(const QString& text)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : text.mid(dot + 1);
}

QString RemoveFileExtension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

QString ReplaceFileExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty()) {
        return QString();
    }
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Without a "." the whole path would count as the old extension and be
    // lost; the new extension is appended instead.
    if (dot < 0) {
        return path + QLatin1Char('.') + extension;
    }
    return path.left(dot + 1) + extension;
}

QString GetFolderFromPath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

void GetFolderPathOfFile(const QString& path, QString& folder)
{
    folder = QFileInfo(path).path() + QLatin1Char('/');
}

QString GetParentFolder(const QString& path)
{
    QString text = path;
    if (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? text : text.left(slash);
}

QString GetAncestorFolder(const QString& path, int count)
{
    QString folder = path;
    for (int i = 0; i < count; ++i) {
        folder = GetParentFolder(folder);
    }
    return folder;
}

QString AppendSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString MakeSiblingPathWithSuffix(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + tag + QLatin1Char('.') + info.suffix();
}

QString MakeDigestFileName(const QString& path)
{
    return GetFolderFromPath(path) + Md5HexOfText(path) + QLatin1Char('.') + GetFileExtension(path);
}

QString MakeValidFileName(const QString& name)
{
    QString result = name;
    for (const QChar c : kForbiddenFileNameCharacters) {
        result.replace(c, QLatin1Char('_'));
    }
    for (const char* reserved : kReservedDeviceNames) {
        if (result.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0) {
            return result + QLatin1Char('_');
        }
    }
    for (const char* reserved : kReservedDeviceNames) {
        const QString device = QLatin1String(reserved);
        if (result.contains(device + QLatin1Char('.'), Qt::CaseSensitive)) {
            result.replace(device, device + QLatin1Char('_'), Qt::CaseSensitive);
            break;
        }
    }
    return result;
}

QString MakeValidExtractPath(const QString& path, bool addDigest)
{
    const QString name = GetFileNameFromPath(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    QString result = GetFolderFromPath(path) + MakeValidFileName(base);
    if (addDigest) {
        result += QLatin1Char('_') + Md5HexOfText(path);
    }
    return result + QLatin1Char('.') + GetFileExtension(path);
}

int IndexOfFileName(const TsFileInfo& file, const QStringList& paths)
{
    for (int i = 0; i < paths.size(); ++i) {
        if (QFileInfo(paths.at(i)).fileName() == file.GetFileName()) {
            return i;
        }
    }
    return static_cast<int>(paths.size());
}

QString CreateUuidString()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

bool IsValidFileNameText(const QString& text)
{
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|]"));
    return !text.contains(forbidden);
}

bool IsBracedText(const QString& text)
{
    constexpr int kMaximumLength = 4194303;
    return !text.isEmpty() && text.size() <= kMaximumLength && text.startsWith(QLatin1Char('{'))
        && text.endsWith(QLatin1Char('}'));
}

QString GetTextBetweenQuotes(const QString& text)
{
    const int first = text.indexOf(QLatin1Char('"'));
    if (first < 0) {
        return text;
    }
    const int last = text.lastIndexOf(QLatin1Char('"'));
    if (last == first) {
        return text.mid(first + 1);
    }
    return text.mid(first + 1, last - first - 1);
}

QString GetTextInBrackets(const QString& text)
{
    if (!text.contains(QLatin1Char('[')) || !text.contains(QLatin1Char(']'))) {
        return QString();
    }
    const int start = text.indexOf(QLatin1Char('[')) + 1;
    int end = start;
    while (end < text.size() && text.at(end) != QLatin1Char('[') && text.at(end) != QLatin1Char(']')) {
        ++end;
    }
    return text.mid(start, end - start);
}

std::string ToLocal8BitStdString(const QString& text)
{
    return TextCodec::ToLocal8BitString(text);
}

bool StripLineEnd(char* buffer, std::size_t size)
{
    if (!buffer || size == 0) {
        return true;
    }
    const void* terminator = std::memchr(buffer, '\0', size);
    if (!terminator) {
        return true;
    }
    const std::size_t length = static_cast<const char*>(terminator) - buffer;
    if (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n')) {
        std::memset(buffer + length - 1, 0, size - (length - 1));
    }
    return true;
}

bool IsCollinear2D(const Vec2& a, const Vec2& b, const Vec2& c, float tolerance)
{
    Vec2 u = a - b;
    Vec2 v = c - b;
    NormalizeVec2(u);
    NormalizeVec2(v);
    return std::fabs(Dot(u, v)) >= 1.0f - tolerance;
}

bool IsCode4Or12Or23(int code)
{
    return code == 4 || code == 12 || code == 23;
}

} // namespace Tessaro
