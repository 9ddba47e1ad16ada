#include "utility/zipunpacking.h"

#include "utility/archivenametable.h"
#include "utility/fileutility.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/textcodec.h"
#include "utility/zippacking.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStorageInfo>

#include <minizip/unzip.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace Tessaro {

namespace {

// Entry names are read into a buffer of this size; longer names are refused.
constexpr uLong kNameBufferSize = 260;
constexpr unsigned kReadBlockSize = 1024;
// Deflate cannot expand data by more than about 1032 to 1; a declared size
// beyond that marks a damaged or hostile entry.
constexpr ZPOS64_T kMaxDeflateRatio = 1032;
constexpr ZPOS64_T kRatioSlack = 1024;

constexpr uLong kFolderEntryAttribute = 1;

// Sums the declared sizes of all entries; false when the central directory
// cannot be walked. A name too long for the name buffer is not read here.
bool DeclaredUnzippedTotal(unzFile archive, ZPOS64_T& total)
{
    total = 0;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return false;
        }
        if (total > kMaxUnzippedTotalBytes || info.uncompressed_size > kMaxUnzippedTotalBytes) {
            total = kMaxUnzippedTotalBytes + 1;
            return true;
        }
        total += info.uncompressed_size;
    }
    return true;
}

// The first component at or below folder (which ends with "/") on the way
// to path that is a symbolic link; empty when there is none. Writing through
// a link that stands in the folder would land outside it.
QString LinkOnTheWay(const QString& folder, const QString& path)
{
    if (!path.startsWith(folder)) {
        return QString();
    }
    const QStringList parts = path.mid(folder.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked = folder;
    for (const QString& part : parts) {
        walked += part;
        if (QFileInfo(walked).isSymLink()) {
            return walked;
        }
        walked += QLatin1Char('/');
    }
    return QString();
}

QString Item(const char* format, const QString& value)
{
    return QString::fromLatin1(format).arg(value);
}

QString Item(const char* format, long long value)
{
    return QString::fromLatin1(format).arg(value);
}

bool IsPlausibleSize(const unz_file_info64& info)
{
    if (info.compression_method == 0) {
        return info.uncompressed_size == info.compressed_size;
    }
    return info.uncompressed_size <= info.compressed_size * kMaxDeflateRatio + kRatioSlack;
}

// A file name that may stand on its own in a folder: no separator, not "."
// or "..", none of the characters file systems forbid.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && IsValidFileNameText(name)
        && !name.contains(QChar(0));
}

bool HasExtension(const QString& path, std::initializer_list<const char*> extensions)
{
    const QString extension = GetFileExtension(path);
    for (const char* wanted : extensions) {
        if (extension.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool EndsWithZip(const QString& path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

// Reads the manifest into entry name -> path. False when it cannot be read
// or is no JSON object.
bool ReadManifest(const QString& path, std::map<QString, QString>& manifest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "failed to open file!!\tpath :" + path + ", error : " + file.errorString();
        return false;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        manifest[it.key()] = it.value().toString();
    }
    return true;
}

void ApplyManifest(QStringList& files, const std::map<QString, QString>& renamed)
{
    std::map<QString, QString> manifest;
    bool parsed = false;
    for (const QString& path : files) {
        if (GetFileNameFromPath(path) == QLatin1String(kZipManifestName)) {
            parsed = ReadManifest(path, manifest);
            if (parsed) {
                break;
            }
        }
    }
    if (!parsed) {
        return;
    }
    // Entries written under a safe name are known by the path written.
    for (const auto& [entryName, writtenPath] : renamed) {
        const auto found = manifest.find(entryName);
        if (found != manifest.end()) {
            found->second = writtenPath;
        }
    }
    for (QString& extracted : files) {
        QString storedName = GetFileNameFromPath(extracted);
        const auto member = manifest.find(storedName);
        QString originalPath = member != manifest.end() ? member->second : QString();
        if (originalPath.isEmpty() && !renamed.empty() && !extracted.contains(QLatin1String(kZipManifestName))) {
            for (const auto& [name, value] : manifest) {
                if (value == extracted && !name.isEmpty()) {
                    storedName = name;
                    originalPath = extracted;
                    break;
                }
            }
        }
        if (originalPath.isEmpty()) {
            continue;
        }
        ArchiveNameTable::SetArchiveName(originalPath, storedName);
        // Paths of other systems may use backslashes.
        const QString originalName = GetFileNameFromPath(QString(originalPath).replace(QLatin1Char('\\'), '/'));
        if (originalName == storedName || !IsPlainFileName(originalName)) {
            continue;
        }
        const QString target = GetFolderFromPath(extracted) + originalName;
        if (QFile::rename(extracted, target)) {
            extracted = target;
        } else if (!QFileInfo::exists(target)) {
            qDebug() << "failed to rename.";
        }
    }
}

} // namespace

bool IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))) {
        return false;
    }
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()) {
        return false;
    }
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

bool UnzipFiles(const QString& zipPath, QStringList& files, QString& folder, QString& log, bool useWorkFolder)
{
    unzFile archive = zipPath.isEmpty() ? nullptr : unzOpen64(TextCodec::ToLocal8Bit(zipPath).constData());
    if (!archive) {
        log += QStringLiteral("[uf==0],");
        return false;
    }
    if (unzGoToFirstFile(archive) != UNZ_OK) {
        unzClose(archive);
        return false;
    }

    QString target;
    GetFolderPathOfFile(zipPath, target);
    if (useWorkFolder) {
        if (!GetTemporaryFolderPath(target)) {
            log += Item("[Create temp folder fail=%1],", target);
        }
    }
    if (target.isEmpty()) {
        log += Item("[Failed to create temporary folder.=%1],", target);
        unzClose(archive);
        return false;
    }
    folder = target;

    // The entries' ratios are bounded one by one; the whole archive is
    // bounded too, and must fit the free space.
    ZPOS64_T declaredTotal = 0;
    if (!DeclaredUnzippedTotal(archive, declaredTotal) || unzGoToFirstFile(archive) != UNZ_OK) {
        log += QStringLiteral("[central directory],");
        unzClose(archive);
        return false;
    }
    const qint64 available = QStorageInfo(target).bytesAvailable();
    if (declaredTotal > kMaxUnzippedTotalBytes
        || (available >= 0 && declaredTotal > static_cast<ZPOS64_T>(available))) {
        log += Item("[total size=%1],", static_cast<long long>(declaredTotal));
        unzClose(archive);
        return false;
    }

    bool result = true;
    ZPOS64_T writtenTotal = 0;
    std::map<QString, QString> renamed;
    for (bool more = true; more; more = unzGoToNextFile(archive) == UNZ_OK) {
        unz_file_info64 info {};
        char nameBuffer[kNameBufferSize] = {};
        const int infoResult
            = unzGetCurrentFileInfo64(archive, &info, nameBuffer, kNameBufferSize, nullptr, 0, nullptr, 0);
        if (infoResult != UNZ_OK) {
            result = false;
            log += Item("[unzGetCurrentFileInfo ret=%1],", infoResult);
            break;
        }
        if (info.size_filename >= kNameBufferSize) {
            // Cut names would land somewhere else than meant.
            result = false;
            log += Item("[name length=%1],", static_cast<long long>(info.size_filename));
            continue;
        }
        const QByteArray rawName(nameBuffer, static_cast<int>(std::strlen(nameBuffer)));
        const QString name = TextCodec::FromLocal8Bit(rawName);
        const QString utf8Name = QString::fromUtf8(rawName);
        if (!IsSafeEntryName(name) || !IsSafeEntryName(utf8Name)) {
            result = false;
            log += Item("[unsafe entry=%1],", name);
            continue;
        }

        const bool isFolder = info.external_fa == kFolderEntryAttribute || name.endsWith(QLatin1Char('/'))
            || name.endsWith(QLatin1Char('\\'));
        if (const QString link = LinkOnTheWay(target, target + name); !link.isEmpty()) {
            result = false;
            log += Item("[symbolic link=%1],", link);
            continue;
        }
        if (isFolder) {
            if (!MakeFolderPath(target + name)) {
                result = false;
                break;
            }
            continue;
        }

        const QString entryPath = target + name;
        const QString parent = GetParentFolder(entryPath);
        if (!QFileInfo(parent).isDir()) {
            MakeFolderPath(parent);
        }
        if (!IsPlausibleSize(info)) {
            result = false;
            log += Item("[size=%1],", static_cast<long long>(info.uncompressed_size));
            continue;
        }

        const int openResult = unzOpenCurrentFile(archive);
        if (openResult != UNZ_OK) {
            result = false;
            log += Item("[unzOpenCurrentFile ret=%1],", openResult);
            break;
        }

        // A name without extension is taken as UTF-8 (written by other tools).
        QString outputPath = entryPath;
        if (!GetFileNameFromPath(outputPath).contains(QLatin1Char('.'))) {
            outputPath = target + utf8Name;
        }
        if (const QString link = LinkOnTheWay(target, outputPath); !link.isEmpty()) {
            result = false;
            log += Item("[symbolic link=%1],", link);
            unzCloseCurrentFile(archive);
            continue;
        }
        FILE* output = OpenFileUtf8(outputPath, "wb");
        if (!output) {
            const QString entryFileName = GetFileNameFromPath(outputPath);
            outputPath = MakeValidExtractPath(outputPath, true);
            output = OpenFileUtf8(outputPath, "wb");
            if (output) {
                renamed[entryFileName] = outputPath;
            } else {
                result = false;
                log += QStringLiteral("[!fout],");
                unzCloseCurrentFile(archive);
                break;
            }
        }

        char block[kReadBlockSize];
        bool entryComplete = true;
        for (;;) {
            const int got = unzReadCurrentFile(archive, block, kReadBlockSize);
            if (got == 0) {
                break;
            }
            if (got < 0) {
                result = false;
                entryComplete = false;
                log += Item("[len=%1],", got);
                break;
            }
            writtenTotal += static_cast<ZPOS64_T>(got);
            if (writtenTotal > kMaxUnzippedTotalBytes) {
                result = false;
                entryComplete = false;
                log += Item("[total size=%1],", static_cast<long long>(writtenTotal));
                break;
            }
            if (std::fwrite(block, 1, static_cast<size_t>(got), output) != static_cast<size_t>(got)) {
                result = false;
                entryComplete = false;
                log += Item("[fwrite len=%1],", got);
                break;
            }
        }
        files.append(outputPath);
        const bool written = std::fclose(output) == 0;
        if (writtenTotal > kMaxUnzippedTotalBytes) {
            unzCloseCurrentFile(archive);
            break;
        }
        const int closeResult = unzCloseCurrentFile(archive);
        if (entryComplete && (!written || closeResult != UNZ_OK)) {
            // A damaged entry shows as a checksum error once it was read whole.
            result = false;
            log += Item("[unzCloseCurrentFile ret=%1],", closeResult);
        }
    }
    unzClose(archive);

    if (result) {
        ApplyManifest(files, renamed);
    }
    return result;
}

void ReadPacEntriesFromZip(const QString& zipPath, std::vector<unsigned char>& bytes)
{
    if (zipPath.isEmpty()) {
        return;
    }
    unzFile archive = unzOpen64(TextCodec::ToLocal8Bit(zipPath).constData());
    if (!archive) {
        return;
    }
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info {};
        char nameBuffer[kNameBufferSize] = {};
        if (unzGetCurrentFileInfo64(archive, &info, nameBuffer, kNameBufferSize, nullptr, 0, nullptr, 0) != UNZ_OK) {
            break;
        }
        // A name that fills the buffer has no terminating zero in it.
        if (info.size_filename >= kNameBufferSize) {
            continue;
        }
        const QString name = TextCodec::FromLocal8Bit(nameBuffer, qsizetype(strnlen(nameBuffer, kNameBufferSize)));
        const QString tail = name.right(4);
        if (tail.compare(QLatin1String(".pac"), Qt::CaseInsensitive) != 0
            && tail.compare(QLatin1String(".blo"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (!IsPlausibleSize(info)) {
            continue;
        }
        if (unzOpenCurrentFile(archive) != UNZ_OK) {
            break;
        }
        unsigned char block[kReadBlockSize];
        for (;;) {
            const int got = unzReadCurrentFile(archive, block, kReadBlockSize);
            if (got <= 0) {
                break;
            }
            if (bytes.size() + static_cast<std::size_t>(got) > kMaxUnzippedTotalBytes) {
                unzCloseCurrentFile(archive);
                unzClose(archive);
                return;
            }
            bytes.insert(bytes.end(), block, block + got);
        }
        unzCloseCurrentFile(archive);
    }
    unzClose(archive);
}

bool ZipContainsTmpFile(const QString& path)
{
    if (!EndsWithZip(path)) {
        return false;
    }
    QStringList files;
    QString folder;
    QString log;
    UnzipFiles(path, files, folder, log, true);
    for (const QString& file : files) {
        if (HasExtension(file, {"tmp"})) {
            return true;
        }
    }
    return false;
}

bool FindModelInZip(const QString& path, QString& modelPath)
{
    if (!EndsWithZip(path)) {
        return false;
    }
    QStringList files;
    QString folder;
    QString log;
    if (!UnzipFiles(path, files, folder, log, true)) {
        return false;
    }
    for (const QString& file : files) {
        if (HasExtension(file, {"gltf", "obj", "fbx"})) {
            modelPath = file;
            return true;
        }
    }
    return false;
}

bool IsGltfExtension(const QString& path)
{
    return HasExtension(path, {"gltf", "glb"});
}

} // namespace Tessaro
