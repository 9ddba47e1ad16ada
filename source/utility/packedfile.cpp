#include "utility/packedfile.h"

#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/tsassert.h"
#include "utility/zippacking.h"
#include "utility/zipunpacking.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <set>

namespace Tessaro {
namespace {

constexpr int kGunzipBlockSize = 16384;

QString TrPackedFile(const char* text)
{
    return QCoreApplication::translate("PackedFile", text);
}

gzFile OpenGzip(const QString& path)
{
    return gzopen(QFile::encodeName(path).constData(), "rb");
}

bool IsContainerArchiveExtension(const QString& path)
{
    const QString extension = GetFileExtension(path).toLower();
    return extension == QLatin1String("zivi") || extension == QLatin1String("avt")
        || extension == QLatin1String("zezi");
}

// Moves from over to (same folder: an atomic replace); false leaves to as it was.
bool ReplaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool AppendToContainerArchive(const QString& assetPath, const QString& addedPath)
{
    QString gunzipPath;
    MakeTemporaryFilePath(assetPath, gunzipPath);
    bool gzipped = false;
    std::FILE* opened = OpenPossiblyGzippedFile(assetPath, gunzipPath, gzipped);
    if (!opened) {
        return false;
    }
    std::fclose(opened);
    const QString archivePath = gzipped ? gunzipPath : assetPath;

    QStringList unpacked;
    QString folder;
    QString log;
    if (!UnzipFiles(archivePath, unpacked, folder, log, true)) {
        AppendBugReportText(PlainMessageToHtml(TrPackedFile("Failed to load the file.")
                                + QStringLiteral(". Unzip error - %1, log=%2, free disk space=%3")
                                      .arg(folder, log, GetFreeDiskSpaceText())),
            QStringLiteral("W14009"), __FILE__, __LINE__);
        if (gzipped) {
            RemoveFileUtf8(gunzipPath);
        }
        return false;
    }
    if (gzipped) {
        RemoveFileUtf8(gunzipPath);
    }

    std::set<QString> files(unpacked.begin(), unpacked.end());
    files.insert(addedPath);
    // The new archive is written beside the asset and replaces it only when
    // complete, so a failure leaves the asset as it was.
    const QString newPath = assetPath + QStringLiteral(".append.tmp");
    RemoveFileIfExists(newPath);
    const bool packed = ZipFiles(newPath, files, {}, false) && ReplaceFile(newPath, assetPath);
    for (const QString& file : unpacked) {
        RemoveFileUtf8(file);
    }
    if (!packed) {
        RemoveFileIfExists(newPath);
        ShowMessageDialog(TrPackedFile("Failed to save file."));
        return false;
    }
    RemoveFileUtf8(addedPath);
    return true;
}

bool AppendToDataStream(const QString& assetPath, const QString& addedPath)
{
    QFile asset(assetPath);
    QFile added(addedPath);
    if (!asset.open(QIODevice::ReadOnly) || !added.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray assetBytes = asset.readAll();
    const QByteArray addedBytes = added.readAll();
    asset.close();
    added.close();
    if (assetBytes.size() != QFileInfo(assetPath).size() || addedBytes.size() != QFileInfo(addedPath).size()) {
        return false;
    }
    // Temporary file + rename: the asset is replaced only by a complete file.
    QSaveFile out(assetPath);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream stream(&out);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << std::int32_t(1000) << qint64(addedBytes.size()) << qint64(assetBytes.size()) << addedBytes
           << assetBytes;
    return stream.status() == QDataStream::Ok && out.commit();
}

} // namespace

bool GunzipToFile(gzFile_s* stream, std::FILE* out)
{
    if (!stream || !out) {
        return false;
    }
    auto block = std::make_unique<char[]>(kGunzipBlockSize);
    for (;;) {
        const int read = gzread(stream, block.get(), kGunzipBlockSize);
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        if (std::fwrite(block.get(), 1, static_cast<std::size_t>(read), out) != static_cast<std::size_t>(read)) {
            return false;
        }
    }
}

std::FILE* OpenPossiblyGzippedFile(const QString& path, const QString& tempPath, bool& gzipped)
{
    gzipped = false;
    std::FILE* file = OpenFileUtf8(path, "rb");
    if (!file) {
        return nullptr;
    }
    unsigned char head[2] = {0, 0};
    const std::size_t headSize = std::fread(head, 1, 2, file);
    if (headSize == 2 && head[0] == 0x1F && head[1] == 0x8B) {
        gzipped = true;
        std::fclose(file);
        gzFile stream = OpenGzip(path);
        if (!stream) {
            return nullptr;
        }
        file = OpenFileUtf8(tempPath, "wb+");
        if (!file) {
            gzclose(stream);
            RemoveFileUtf8(tempPath);
            return nullptr;
        }
        if (!GunzipToFile(stream, file)) {
            gzclose(stream);
            std::fclose(file);
            RemoveFileUtf8(tempPath);
            return nullptr;
        }
        gzclose(stream);
    }
    std::rewind(file);
    return file;
}

bool DetectPackedFileKind(
    const QString& path, const QString& gunzipPath, int& kind, QStringList& files, QString& folder, bool useWorkFolder)
{
    std::FILE* file = OpenFileUtf8(path, "rb");
    if (!file) {
        return false;
    }
    unsigned char head[2] = {0, 0};
    if (std::fread(head, 1, 2, file) != 2) {
        // A file of fewer than two bytes is none of the packed kinds.
        head[0] = head[1] = 0;
    }
    std::fclose(file);
    kind = kPackedFileOther;

    const QString extension = GetFileExtension(path).toLower();
    if (extension == QLatin1String("ztxr") || extension == QLatin1String("zblc")) {
        head[0] = 0x50;
        head[1] = 0x4B;
    }

    if (head[0] == 0x1F) {
        if (head[1] != 0x8B) {
            return true;
        }
        kind = kPackedFileGzip;
        gzFile stream = OpenGzip(path);
        if (!stream) {
            return false;
        }
        std::FILE* out = OpenFileUtf8(gunzipPath, "wb+");
        if (!out) {
            gzclose(stream);
            RemoveFileUtf8(gunzipPath);
            return false;
        }
        const bool copied = GunzipToFile(stream, out);
        gzclose(stream);
        const bool closed = std::fclose(out) == 0;
        if (!copied || !closed) {
            RemoveFileUtf8(gunzipPath);
            return false;
        }
        return true;
    }
    if (head[0] == 0x50) {
        if (head[1] != 0x4B) {
            return true;
        }
        kind = kPackedFileZip;
        QString log;
        if (UnzipFiles(path, files, folder, log, useWorkFolder)) {
            return true;
        }
        AppendBugReportText(PlainMessageToHtml(TrPackedFile("Failed to read the pac file. Unzip error - %1, log=%2")
                                                   .arg(folder, log)),
            QStringLiteral("W14009"), __FILE__, __LINE__);
        return false;
    }
    if (head[0] == 0x73 && head[1] == 0x61) {
        kind = kPackedFileSa;
        return false;
    }
    return true;
}

bool ReportMissingOrEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        ShowMessageDialog(TrPackedFile("Failed to load. Invalid file path."));
        return true;
    }
    if (info.size() <= 0) {
        ShowMessageDialog(TrPackedFile("Failed to load. Corrupted File."));
        return true;
    }
    return false;
}

bool AppendFileToArchive(const QString& assetPath, const QString& addedPath)
{
    if (assetPath.isEmpty()) {
        return false;
    }
    if (addedPath.isEmpty() || !IsExistingFile(addedPath)) {
        return false;
    }
    if (IsContainerArchiveExtension(assetPath)) {
        return AppendToContainerArchive(assetPath, addedPath);
    }
    return AppendToDataStream(assetPath, addedPath);
}

} // namespace Tessaro
