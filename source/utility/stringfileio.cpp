#include "utility/stringfileio.h"

#include "scenegraph/value/littleendian.h"
#include "utility/archivenametable.h"
#include "utility/textcodec.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Tessaro {

namespace {

bool WriteCountedBytes(std::FILE* file, const QByteArray& bytes)
{
    if (!file) {
        return false;
    }
    if (!WriteU32LE(file, static_cast<std::uint32_t>(bytes.size()))) {
        return false;
    }
    return bytes.isEmpty()
        || std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file)
        == static_cast<std::size_t>(bytes.size());
}

// Reads a u32 count and that many bytes. The bytes are read in bounded
// chunks, so a damaged count never allocates more than the stream holds.
bool ReadCountedBytes(std::FILE* file, std::string& bytes)
{
    bytes.clear();
    if (!file) {
        return false;
    }
    std::uint32_t storedCount = 0;
    if (!ReadU32LE(file, storedCount)) {
        std::fseek(file, 0, SEEK_END);
        return false;
    }
    const std::uint64_t count = storedCount;
    // QString cannot hold more than INT_MAX bytes' worth of text.
    if (count > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        std::fseek(file, 0, SEEK_END);
        return false;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < count) {
        const std::size_t part = std::min<std::uint64_t>(kChunk, count - bytes.size());
        const std::size_t old = bytes.size();
        bytes.resize(old + part);
        if (std::fread(bytes.data() + old, 1, part, file) != part) {
            bytes.clear();
            std::fseek(file, 0, SEEK_END);
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteQStringToFile(std::FILE* file, const QString& text)
{
    return WriteCountedBytes(file, TextCodec::ToLocal8Bit(text));
}

bool WriteUtf8StringToFile(std::FILE* file, const QString& text)
{
    return WriteCountedBytes(file, text.toUtf8());
}

bool WriteFilePathToFile(std::FILE* file, const QString& path)
{
    return WriteQStringToFile(file, ArchiveNameTable::GetArchiveName(path));
}

bool ReadQStringFromFile(std::FILE* file, QString& text)
{
    std::string bytes;
    const bool ok = ReadCountedBytes(file, bytes);
    text = TextCodec::FromLocal8Bit(bytes);
    return ok;
}

bool ReadUtf8StringFromFile(std::FILE* file, QString& text)
{
    std::string bytes;
    const bool ok = ReadCountedBytes(file, bytes);
    text = bytes.empty() ? QString(QLatin1String("")) : QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
    return ok;
}

bool ReadFilePathFromFile(std::FILE* file, QString& path)
{
    QString name;
    const bool ok = ReadQStringFromFile(file, name);
    path = ArchiveNameTable::GetSourceName(name);
    return ok;
}

void ReadQuotedStringFromFile(std::FILE* file, QString& text)
{
    text = QString(QLatin1String(""));
    if (!file) {
        return;
    }
    constexpr int kMaxBytes = 2048;
    std::string collected;
    bool inside = false;
    for (int read = 0; read < kMaxBytes; ++read) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            break;
        }
        if (c == '"') {
            if (inside) {
                break;
            }
            inside = true;
        } else if (inside) {
            collected.push_back(static_cast<char>(c));
        }
    }
    text = TextCodec::FromLocal8Bit(collected);
}

} // namespace Tessaro
