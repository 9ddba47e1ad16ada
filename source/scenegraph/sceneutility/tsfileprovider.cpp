#include "scenegraph/sceneutility/tsfileprovider.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/sceneutility/renderstate3d.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/seamvaultidjsonhelper.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/value/littleendian.h"
#include "utility/apierrorlist.h"
#include "utility/fileutility.h"
#include "utility/imagedecoder.h"
#include "utility/messagedialog.h"
#include "utility/messagedialogkind.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/textcodec.h"
#include "utility/tsassert.h"
#include "utility/variantjson.h"
#include "utility/versioninfo.h"
#include "utility/zipunpacking.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace Tessaro {

struct TsFileProvider::ImageSlot
{
    std::uint32_t* offset;
    std::uint32_t* size;
    QImage* image;
};

struct TsFileProvider::EncodedImages
{
    std::array<QByteArray, 9> png;
};

namespace {

using Types = TsFilePropertyManager;

constexpr int kSlotCount = 9;
constexpr int kSpareSlot = 7;
constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();
constexpr long kContentSizeFieldOffset = 36;

// No signed-in user handling exists on this platform: the stamps carry the
// neutral user.
std::uint32_t CurrentUserNumber()
{
    return 0;
}

QString CurrentUserName()
{
    return QString();
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull()) {
        return bytes;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void AppendI64(QByteArray& out, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    AppendU32LE(out, static_cast<std::uint32_t>(bits));
    AppendU32LE(out, static_cast<std::uint32_t>(bits >> 32));
}

// Little-endian fields from a byte range; every read checks the bytes left.
class ByteReader
{
public:
    ByteReader(const char* data, qint64 size) : m_data(data), m_size(size) {}

    qint64 Remaining() const { return m_size - m_pos; }

    bool U8(std::uint8_t& value)
    {
        if (Remaining() < 1) {
            return false;
        }
        value = static_cast<std::uint8_t>(m_data[m_pos++]);
        return true;
    }

    bool U32(std::uint32_t& value)
    {
        if (Remaining() < 4) {
            return false;
        }
        value = ReadU32LE(reinterpret_cast<const std::uint8_t*>(m_data + m_pos));
        m_pos += 4;
        return true;
    }

    bool I64(std::int64_t& value)
    {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (Remaining() < 8 || !U32(low) || !U32(high)) {
            return false;
        }
        value = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
        return true;
    }

    // A u32 count and that many bytes, taken as a zero-terminated text.
    bool Text(QString& text, bool utf8)
    {
        std::uint32_t count = 0;
        if (!U32(count) || count > Remaining()) {
            return false;
        }
        const char* bytes = m_data + m_pos;
        const void* zero = count > 0 ? std::memchr(bytes, 0, count) : nullptr;
        const qint64 length = zero ? static_cast<const char*>(zero) - bytes : static_cast<qint64>(count);
        text = utf8 ? QString::fromUtf8(bytes, static_cast<int>(length)) : TextCodec::FromLocal8Bit(bytes, length);
        m_pos += count;
        return true;
    }

private:
    const char* m_data;
    qint64 m_size;
    qint64 m_pos = 0;
};

bool IsSidePictureExtension(const QString& path)
{
    const QString extension = GetFileExtension(path).toLower();
    return extension == QLatin1String("zivi") || extension == QLatin1String("zezi")
           || extension == QLatin1String("zblc");
}

} // namespace

TsFileProvider::TsFileProvider() = default;

TsFileProvider::~TsFileProvider()
{
    CloseFile();
}

QString TsFileProvider::GetSpareText(int index) const
{
    return index >= 0 && index < 3 ? m_spareTexts[static_cast<std::size_t>(index)] : QString();
}

void TsFileProvider::GetProgramVersion(std::uint32_t& major, std::uint32_t& minor, std::uint32_t& patch,
                                       std::uint32_t& revision) const
{
    major = m_programVersion[0];
    minor = m_programVersion[1];
    patch = m_programVersion[2];
    revision = m_programVersion[3];
}

bool TsFileProvider::IsSameSignature(const std::uint8_t* signature) const
{
    return signature && std::memcmp(signature, m_signature.data(), Types::kIdentifyingSize) == 0;
}

bool TsFileProvider::HasThumbnail() const
{
    if (!m_bValid) {
        return false;
    }
    TS_ASSERT_RECOVER(Types::IsValidType(m_type), return false);
    return Types::HasThumbnailMark(m_type);
}

bool TsFileProvider::HasPreviewImages() const
{
    return Types::HasPreviewImages(m_type);
}

bool TsFileProvider::HasFabricThumbnail() const
{
    return m_headerVersion >= 3 && Types::IsFabricType(m_type) && !m_metaData.isEmpty();
}

bool TsFileProvider::HasTopstitchThumbnails() const
{
    return m_headerVersion >= 4 && Types::IsTopstitchType(m_type);
}

bool TsFileProvider::HasAllPreviewImages() const
{
    if (!m_bValid || m_headerVersion < 2 || !HasPreviewImages()) {
        return false;
    }
    const bool front = m_previewFrontOffset != 0 && m_previewFrontSize != 0;
    if (m_type == Types::TRM) {
        return front;
    }
    return front && m_previewLeftOffset != 0 && m_previewLeftSize != 0 && m_previewBackOffset != 0
           && m_previewBackSize != 0;
}

// ---------------------------------------------------------------------------
// Record set-up

void TsFileProvider::Reset()
{
    RemoveFileIfExists(GetLogFilePath());
    m_logBuffer.clear();
    m_bValid = false;
    m_bExistingHeader = false;
    m_preambleSize = kPreambleSize;
    ClearHeaderFields();
    m_contentBytes.clear();
    m_bHasContentBytes = false;
    m_pFile = nullptr;
}

void TsFileProvider::ClearHeaderFields()
{
    static_cast<TsFileMetaDataHeader&>(*this) = TsFileMetaDataHeader();
    m_apiMetaDataText.clear();
    m_seamvaultIdText.clear();
}

void TsFileProvider::ClearImagePositions()
{
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageSlot slot = Slot(i);
        *slot.offset = 0;
        *slot.size = 0;
    }
}

void TsFileProvider::CopyRecordFrom(const TsFileProvider& other)
{
    static_cast<TsFileSeamvaultHeader&>(*this) = static_cast<const TsFileSeamvaultHeader&>(other);
    m_type = other.m_type;
    m_path = other.m_path;
    m_bValid = other.m_bValid;
    m_bExistingHeader = other.m_bExistingHeader;
    m_via = other.m_via;
    m_preambleSize = other.m_preambleSize;
    m_bRender = other.m_bRender;
    m_contentBytes = other.m_contentBytes;
    m_bHasContentBytes = other.m_bHasContentBytes;
}

TsFileProvider::ImageSlot TsFileProvider::Slot(int index)
{
    switch (index) {
    case 0:
        return {&m_thumbnailOffset, &m_thumbnailSize, &m_thumbnail};
    case 1:
        return {&m_previewFrontOffset, &m_previewFrontSize, &m_PreviewFrontImage};
    case 2:
        return {&m_previewLeftOffset, &m_previewLeftSize, &m_PreviewLeftImage};
    case 3:
        return {&m_previewBackOffset, &m_previewBackSize, &m_PreviewBackImage};
    case 4:
        return {&m_fabricThumbnailOffset, &m_fabricThumbnailSize, &m_FabricThumbnailImage};
    case 5:
        return {&m_topstitchFrontOffset, &m_topstitchFrontSize, &m_PreviewTopstitchFrontThumbnailImage};
    case 6:
        return {&m_topstitchBackOffset, &m_topstitchBackSize, &m_PreviewTopstitchBackThumbnailImage};
    case kSpareSlot:
        return {&m_spareImageOffset, &m_spareImageSize, nullptr};
    default:
        return {&m_customFabricThumbnailOffset, &m_customFabricThumbnailSize, &m_CustomFabricThumbnailImage};
    }
}

bool TsFileProvider::IdentifyFileType()
{
    const int type = Types::IdentifySignature(m_signature.data());
    if (type < 0) {
        return false;
    }
    m_type = type;
    return true;
}

// ---------------------------------------------------------------------------
// Reading

void TsFileProvider::InitializeRead()
{
    WriteLog(QStringLiteral("Initialize file(%1) read\n").arg(m_path), false);
    if (m_via == TSFILE_USING_QFILE) {
        ReadHeader();
    } else if (m_via == TSFILE_USING_FILEPOINTER) {
        ReadHeaderFromFile();
    }
}

bool TsFileProvider::ReadHeader()
{
    if (m_path.isEmpty() || !IsExistingFile(m_path)) {
        return false;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_bValid = false;
        return false;
    }
    return ParseHeader(file.size(), [&file](qint64 offset, qint64 size, QByteArray& bytes) {
        if (!file.seek(offset)) {
            return false;
        }
        bytes = file.read(size);
        return bytes.size() == size;
    });
}

bool TsFileProvider::ParseHeader(qint64 fileSize, const HeaderByteSource& readBytes)
{
    QByteArray signature;
    if (!readBytes(0, Types::kSignatureSize, signature)) {
        m_bValid = false;
        return false;
    }
    std::memcpy(m_signature.data(), signature.constData(), Types::kSignatureSize);
    m_signature[Types::kSignatureSize] = 0;
    if (!IdentifyFileType()) {
        m_bValid = false;
        return false;
    }
    if (!ParseHeaderAfterSignature(fileSize, readBytes)) {
        ClearHeaderFields();
        m_bValid = false;
        return false;
    }
    m_bValid = true;
    return true;
}

bool TsFileProvider::ParseHeaderAfterSignature(qint64 fileSize, const HeaderByteSource& readBytes)
{
    QByteArray preamble;
    if (!readBytes(Types::kSignatureSize, 8, preamble)) {
        return false;
    }
    ByteReader reader(preamble.constData(), preamble.size());
    std::uint32_t version = 0;
    std::uint32_t length = 0;
    if (!reader.U32(version) || !reader.U32(length)) {
        return false;
    }
    m_headerVersion = version;
    m_headerLength = static_cast<std::int32_t>(length);
    // A negative length, or one longer than the rest of the file, is no header.
    if (m_headerLength < 0 || m_headerLength > fileSize - kPreambleSize) {
        return false;
    }
    QByteArray block;
    if (!readBytes(kPreambleSize, m_headerLength, block) || !ParseHeaderBlock(block)) {
        return false;
    }
    const auto readText = [fileSize, &readBytes](std::uint32_t offset, std::uint32_t size, QString& text) {
        QByteArray bytes;
        if (static_cast<qint64>(offset) + size > fileSize || !readBytes(offset, size, bytes)) {
            return false;
        }
        ByteReader textReader(bytes.constData(), bytes.size());
        return textReader.Text(text, true);
    };
    if (m_headerVersion >= 8 && m_block1Offset != 0 && !readText(m_block1Offset, m_block1Size, m_apiMetaDataText)) {
        return false;
    }
    return m_headerVersion < 9 || m_block2Offset == 0 || readText(m_block2Offset, m_block2Size, m_seamvaultIdText);
}

bool TsFileProvider::ParseHeaderBlock(const QByteArray& block)
{
    // Versions above 9 are read as 9; bytes after the known fields are skipped.
    const std::uint32_t version = std::min(m_headerVersion, kCurrentHeaderVersion);
    ByteReader r(block.constData(), block.size());
    bool ok = r.U32(m_thumbnailOffset) && r.U32(m_thumbnailSize) && r.U32(m_contentOffset)
              && r.U32(m_FileContentSize) && r.I64(m_creationTime) && r.U32(m_creatorNumber)
              && r.I64(m_modificationTime) && r.U32(m_modifierNumber) && r.Text(m_creatorName, false)
              && r.Text(m_spareTexts[0], false) && r.Text(m_spareTexts[1], false) && r.Text(m_spareTexts[2], false)
              && r.Text(m_editionText, false) && r.U32(m_programVersion[0]) && r.U32(m_programVersion[1])
              && r.U32(m_programVersion[2]) && r.U32(m_programVersion[3]);
    if (ok && version >= 2) {
        ok = r.U32(m_previewFrontOffset) && r.U32(m_previewFrontSize) && r.U32(m_previewLeftOffset)
             && r.U32(m_previewLeftSize) && r.U32(m_previewBackOffset) && r.U32(m_previewBackSize);
    }
    if (ok && version >= 3) {
        std::uint32_t count = 0;
        ok = r.U32(m_fabricThumbnailOffset) && r.U32(m_fabricThumbnailSize) && r.U32(count);
        // Each entry takes at least its two counts.
        ok = ok && count <= r.Remaining() / 8;
        for (std::uint32_t i = 0; ok && i < count; ++i) {
            QString key;
            QString value;
            ok = r.Text(key, false) && r.Text(value, false);
            if (ok) {
                m_metaData[key] = value;
            }
        }
    }
    if (ok && version >= 4) {
        ok = r.U32(m_topstitchFrontOffset) && r.U32(m_topstitchFrontSize) && r.U32(m_topstitchBackOffset)
             && r.U32(m_topstitchBackSize);
    }
    if (ok && version >= 5) {
        ok = r.U32(m_spareImageOffset) && r.U32(m_spareImageSize);
    }
    if (ok && version >= 6) {
        ok = r.U32(m_customFabricThumbnailOffset) && r.U32(m_customFabricThumbnailSize);
    }
    if (ok && version >= 7) {
        std::uint8_t flag = 0;
        ok = r.U8(flag);
        m_bHeaderFlag = flag != 0;
    }
    if (ok && version >= 8) {
        ok = r.U32(m_block1Offset) && r.U32(m_block1Size);
    }
    if (ok && version >= 9) {
        ok = r.U32(m_block2Offset) && r.U32(m_block2Size);
    }
    return ok;
}

bool TsFileProvider::ReadHeaderFromFile()
{
    if (!m_pFile) {
        m_pFile = OpenFileWithMode(m_path, "rb");
        if (!m_pFile) {
            return false;
        }
    }
    std::FILE* file = m_pFile;
    std::int64_t fileSize = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        fileSize = std::ftell(file);
    }
    if (fileSize < 0) {
        m_bValid = false;
        return false;
    }
    return ParseHeader(fileSize, [file](qint64 offset, qint64 size, QByteArray& bytes) {
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
            return false;
        }
        bytes.resize(static_cast<int>(size));
        return std::fread(bytes.data(), 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
    });
}

bool TsFileProvider::ReadFileRange(std::uint32_t offset, std::uint32_t size, QByteArray& bytes) const
{
    if (m_path.isEmpty()) {
        return false;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || static_cast<qint64>(offset) + size > file.size() || !file.seek(offset)) {
        return false;
    }
    QByteArray read = file.read(size);
    if (read.size() != static_cast<qint64>(size)) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

bool TsFileProvider::ReadImage(QImage& image, std::uint32_t offset, std::uint32_t size) const
{
    if (m_path.isEmpty() || !m_bValid || m_headerVersion < 2 || offset == 0 || size == 0) {
        return false;
    }
    return ReadStoredImage(image, offset, size);
}

bool TsFileProvider::ReadStoredImage(QImage& target, std::uint32_t offset, std::uint32_t size) const
{
    if (offset == 0 || size == 0) {
        return false;
    }
    QByteArray bytes;
    if (!ReadFileRange(offset, size, bytes)) {
        return false;
    }
    // Stored pictures are written as PNG: nothing else is decoded, and the
    // declared size is checked before any pixel is allocated.
    QString error;
    if (!DecodeImageBytes(bytes, target, error, kMaxStoredPicturePixels, "png")) {
        qDebug().noquote() << QStringLiteral("TsFileProvider: stored picture refused: ") + error + QStringLiteral(" - ")
                + m_path;
        return false;
    }
    return true;
}

bool TsFileProvider::GetThumbnail(QImage& image)
{
    if (m_path.isEmpty() || !m_bValid || !Types::HasThumbnailMark(m_type)) {
        return false;
    }
    if (m_thumbnail.isNull() && !ReadStoredImage(m_thumbnail, m_thumbnailOffset, m_thumbnailSize)) {
        return false;
    }
    std::swap(m_thumbnail, image);
    return true;
}

bool TsFileProvider::GetPreviewFrontImage(QImage& image)
{
    return ReadImage(image, m_previewFrontOffset, m_previewFrontSize) || GetThumbnail(image);
}

bool TsFileProvider::GetPreviewLeftImage(QImage& image)
{
    return ReadImage(image, m_previewLeftOffset, m_previewLeftSize) || GetThumbnail(image);
}

bool TsFileProvider::GetPreviewBackImage(QImage& image)
{
    return ReadImage(image, m_previewBackOffset, m_previewBackSize) || GetThumbnail(image);
}

bool TsFileProvider::GetTopstitchFrontThumbnail(QImage& image)
{
    return ReadImage(image, m_topstitchFrontOffset, m_topstitchFrontSize) || GetThumbnail(image);
}

bool TsFileProvider::GetTopstitchBackThumbnail(QImage& image)
{
    return ReadImage(image, m_topstitchBackOffset, m_topstitchBackSize) || GetThumbnail(image);
}

bool TsFileProvider::GetFabricThumbnail(QImage& image)
{
    if (m_path.isEmpty() || !m_bValid || !HasFabricThumbnail()) {
        return false;
    }
    if (m_FabricThumbnailImage.isNull()
        && !ReadStoredImage(m_FabricThumbnailImage, m_fabricThumbnailOffset, m_fabricThumbnailSize)) {
        return false;
    }
    std::swap(m_FabricThumbnailImage, image);
    return true;
}

bool TsFileProvider::GetCustomFabricThumbnail(QImage& image)
{
    if (m_path.isEmpty() || !m_bValid || !HasFabricThumbnail()) {
        return false;
    }
    if (m_CustomFabricThumbnailImage.isNull()
        && !ReadStoredImage(m_CustomFabricThumbnailImage, m_customFabricThumbnailOffset,
                            m_customFabricThumbnailSize)) {
        return false;
    }
    std::swap(m_CustomFabricThumbnailImage, image);
    return true;
}

bool TsFileProvider::GetContentBytes(QByteArray& bytes)
{
    if (m_via == TSFILE_USING_FILEPOINTER || !m_bValid || (m_contentOffset == 0 && m_FileContentSize == 0)) {
        return false;
    }
    if (!m_bHasContentBytes) {
        if (!ReadFileRange(m_contentOffset, m_FileContentSize, m_contentBytes)) {
            return false;
        }
        m_bHasContentBytes = true;
    }
    bytes = m_contentBytes;
    return true;
}

bool TsFileProvider::SeekContent()
{
    return m_via == TSFILE_USING_FILEPOINTER && m_pFile && m_bValid
           && std::fseek(m_pFile, static_cast<long>(m_contentOffset), SEEK_SET) == 0;
}

bool TsFileProvider::GetContentFile(std::FILE** file)
{
    if (!file || !SeekContent()) {
        return false;
    }
    *file = m_pFile;
    return true;
}

bool TsFileProvider::GetImageBytes(QByteArray& bytes) const
{
    if (!m_bValid) {
        return false;
    }
    const std::uint64_t total = static_cast<std::uint64_t>(m_thumbnailSize) + m_previewFrontSize
                                + m_previewLeftSize + m_previewBackSize + m_fabricThumbnailSize
                                + m_topstitchFrontSize + m_topstitchBackSize + m_customFabricThumbnailSize;
    if (total == 0) {
        bytes.clear();
        return true;
    }
    if (total > static_cast<std::uint64_t>(kMaxFileSize)) {
        return false;
    }
    return ReadFileRange(m_thumbnailOffset, static_cast<std::uint32_t>(total), bytes);
}

bool TsFileProvider::ExtractContent(QStringList& files, QString& folder, bool& createFolder, QString& errors)
{
    // A path that survives the 8-bit encoding can be opened by the zip
    // reader directly; it finds the archive at the end of the container.
    if (TextCodec::FromLocal8Bit(TextCodec::ToLocal8Bit(m_path)) == m_path) {
        return UnzipFiles(m_path, files, folder, errors, createFolder);
    }
    QString localPath;
    if (!WriteContentCopy(localPath, errors)) {
        return false;
    }
    createFolder = true;
    return UnzipFiles(localPath, files, folder, errors, createFolder);
}

bool TsFileProvider::WriteContentCopy(QString& localPath, QString& errors)
{
    QString folder;
    if (!IsExistingFile(m_path) || !GetTemporaryFolderPath(folder)) {
        errors += QStringLiteral("[GetFilePathForMakeContentToFile fail=%1],").arg(m_path);
        return false;
    }
    localPath = QDir(folder).filePath(QStringLiteral("contents.") + GetFileExtension(m_path));
    if (!m_bValid) {
        errors += QStringLiteral("[old version file],");
        return QFile::copy(m_path, localPath);
    }
    QByteArray content;
    if (!ReadFileRange(m_contentOffset, m_FileContentSize, content)) {
        errors += QStringLiteral("[isOpen fail=%1],").arg(m_path);
        return false;
    }
    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        errors += QStringLiteral("[isOpen fail=%1],").arg(localPath);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Platform ids

QString TsFileProvider::GetSeamvaultIdList() const
{
    SeamvaultIDJsonHelper helper;
    helper.fromJson(m_seamvaultIdText);
    const QList<QString>& ids = helper.getSeamvaultIdList();
    return ids.isEmpty() ? QString() : ids.last();
}

bool TsFileProvider::SetSeamvaultIdList(const QString& id)
{
    if (m_type != Types::ZEZI && m_type != Types::ZIVI) {
        if (!GetSeamvaultIdList().isEmpty()) {
            ApiErrorList::GetInstance()->Append(10000);
            return false;
        }
        QVariantMap root;
        root.insert(QStringLiteral("seamvaultIdList"), QVariantList{id});
        bool success = true;
        const QByteArray text = SerializeJsonValue(root, success);
        if (!success) {
            ApiErrorList::GetInstance()->Append(10001);
            return false;
        }
        m_seamvaultIdText = QString::fromUtf8(text);
        return true;
    }
    SeamvaultIDJsonHelper helper;
    helper.fromJson(m_seamvaultIdText);
    helper.addSeamvaultId(id);
    m_seamvaultIdText = QString::fromUtf8(helper.toJson());
    return true;
}

void TsFileProvider::FillSeamvaultIdsFromDocument()
{
    if (m_type != Types::ZEZI && m_type != Types::ZIVI) {
        return;
    }
    SeamvaultIDJsonHelper helper;
    m_seamvaultIdText = QString::fromUtf8(helper.createJsonFromDocument());
}

// ---------------------------------------------------------------------------
// Writing

int TsFileProvider::SetFabricThumbnail(QImage* image)
{
    if (image) {
        std::swap(*image, m_FabricThumbnailImage);
    }
    return static_cast<int>(EncodePng(m_FabricThumbnailImage).size());
}

int TsFileProvider::SetCustomFabricThumbnail(QImage* image)
{
    if (image) {
        std::swap(*image, m_CustomFabricThumbnailImage);
    }
    return static_cast<int>(EncodePng(m_CustomFabricThumbnailImage).size());
}

bool TsFileProvider::SetContentBytes(const QByteArray& bytes)
{
    if (m_via == TSFILE_USING_FILEPOINTER) {
        return false;
    }
    m_contentBytes = bytes;
    m_bHasContentBytes = true;
    return true;
}

void TsFileProvider::ClearContentBytes()
{
    m_contentBytes.clear();
    m_bHasContentBytes = false;
}

void TsFileProvider::CloseFile()
{
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    // A streamed write that never finished leaves the target as it was.
    if (!m_partialPath.isEmpty()) {
        RemoveFileUtf8(m_partialPath);
        m_partialPath.clear();
    }
}

bool TsFileProvider::CreateContent(const QString& zipPath)
{
    if (!IsExistingFile(zipPath)) {
        WriteLog(QStringLiteral("CreateContent file(%1) not exists\n").arg(m_path), true);
        return false;
    }
    QFile zip(zipPath);
    if (zip.size() <= 0) {
        WriteLog(QStringLiteral("CreateContent !size(%1)\n").arg(m_path), true);
        return false;
    }
    if (zip.size() > kMaxFileSize || !zip.open(QIODevice::ReadOnly)) {
        WriteLog(QStringLiteral("CreateContent file(%1) open fail!\n").arg(zipPath), true);
        return false;
    }
    const QByteArray bytes = zip.readAll();
    if (m_via != TSFILE_USING_FILEPOINTER) {
        m_contentBytes = bytes;
        m_bHasContentBytes = true;
    }
    zip.close();
    RemoveFileUtf8(zipPath);
    return true;
}

void TsFileProvider::InitializeWrite()
{
    WriteLog(QStringLiteral("Initialize file(%1) write\n").arg(m_path), false);
    if (IsExistingFile(m_path)) {
        bool read = false;
        if (m_via == TSFILE_USING_FILEPOINTER) {
            read = ReadHeaderFromFile();
        } else if (m_via == TSFILE_USING_QFILE) {
            read = ReadHeader();
        }
        m_bExistingHeader = read;
    }
    m_headerVersion = kCurrentHeaderVersion;
    ClearImagePositions();
}

bool TsFileProvider::FillHeader()
{
    Types::Signature signature;
    // A record of no known type has no signature to write: nothing is saved.
    TS_ASSERT_RECOVER(Types::GetSignature(m_type, signature), return false);
    std::memcpy(m_signature.data(), signature.data(), Types::kSignatureSize);
    m_signature[Types::kSignatureSize] = 0;
    m_headerVersion = kCurrentHeaderVersion;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (!m_bExistingHeader) {
        m_creationTime = now;
        m_creatorNumber = CurrentUserNumber();
    }
    m_modificationTime = now;
    m_modifierNumber = CurrentUserNumber();
    if (!m_bExistingHeader) {
        m_creatorName = CurrentUserName();
        for (QString& text : m_spareTexts) {
            text.clear();
        }
    }
    const VersionInfo* version = VersionInfo::GetInstance();
    m_editionText = version->GetEditionName();
    m_programVersion[0] = version->GetMajorVersion();
    m_programVersion[1] = version->GetMinorVersion();
    m_programVersion[2] = version->GetPatchVersion();
    m_programVersion[3] = version->GetRevision();
    return true;
}

std::int64_t TsFileProvider::ComputeHeaderSize() const
{
    std::int64_t size = kFixedHeaderSize + TextCodec::ToLocal8Bit(m_creatorName).size()
                        + TextCodec::ToLocal8Bit(m_editionText).size();
    for (const QString& text : m_spareTexts) {
        size += TextCodec::ToLocal8Bit(text).size();
    }
    for (auto it = m_metaData.constBegin(); it != m_metaData.constEnd(); ++it) {
        size += 8 + TextCodec::ToLocal8Bit(it.key()).size() + TextCodec::ToLocal8Bit(it.value()).size();
    }
    return size;
}

bool TsFileProvider::IsSlotWritten(int index) const
{
    switch (index) {
    case 0:
        // The Qt-file writer stores a set thumbnail for any type.
        return m_via == TSFILE_USING_QFILE || Types::HasThumbnailMark(m_type);
    case 1:
    case 2:
    case 3:
        return m_headerVersion >= 2 && Types::HasPreviewImages(m_type);
    case 4:
        return HasFabricThumbnail();
    case 5:
    case 6:
        return HasTopstitchThumbnails();
    case kSpareSlot:
        return false;
    default:
        return m_headerVersion >= 6 && HasFabricThumbnail();
    }
}

void TsFileProvider::EncodeImages(EncodedImages& images) const
{
    auto* self = const_cast<TsFileProvider*>(this);
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageSlot slot = self->Slot(i);
        if (slot.image && !slot.image->isNull() && IsSlotWritten(i)) {
            images.png[static_cast<std::size_t>(i)] = EncodePng(*slot.image);
        }
    }
}

bool TsFileProvider::LayoutRecord(const EncodedImages& images)
{
    const std::int64_t headerSize = ComputeHeaderSize();
    if (headerSize > kMaxFileSize) {
        return false;
    }
    m_headerLength = static_cast<std::int32_t>(headerSize);
    std::int64_t position = m_preambleSize + headerSize;
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageSlot slot = Slot(i);
        *slot.offset = static_cast<std::uint32_t>(std::min(position, kMaxFileSize));
        if (i == kSpareSlot) {
            *slot.size = 0;
        } else if (slot.image && !slot.image->isNull()) {
            // Only pictures that the writers store take room.
            *slot.size = static_cast<std::uint32_t>(images.png[static_cast<std::size_t>(i)].size());
        }
        position += *slot.size;
    }
    const std::int64_t block1Size = 4 + m_apiMetaDataText.toUtf8().size();
    const std::int64_t block2Size = 4 + m_seamvaultIdText.toUtf8().size();
    const std::int64_t contentOffset = position + block1Size + block2Size;
    const std::int64_t contentSize = m_bHasContentBytes ? m_contentBytes.size() : 0;
    if (contentOffset + contentSize > kMaxFileSize) {
        return false;
    }
    m_block1Offset = static_cast<std::uint32_t>(position);
    m_block1Size = static_cast<std::uint32_t>(block1Size);
    m_block2Offset = static_cast<std::uint32_t>(position + block1Size);
    m_block2Size = static_cast<std::uint32_t>(block2Size);
    m_FileContentSize = static_cast<std::uint32_t>(contentSize);
    if (m_bHasContentBytes || m_pFile) {
        m_contentOffset = static_cast<std::uint32_t>(contentOffset);
    }
    return true;
}

void TsFileProvider::WriteHeaderToStream(QByteArray& out) const
{
    out.append(reinterpret_cast<const char*>(m_signature.data()), Types::kSignatureSize);
    AppendU32LE(out, m_headerVersion);
    AppendU32LE(out, static_cast<std::uint32_t>(m_headerLength));
    AppendU32LE(out, m_thumbnailOffset);
    AppendU32LE(out, m_thumbnailSize);
    AppendU32LE(out, m_contentOffset);
    AppendU32LE(out, m_FileContentSize);
    AppendI64(out, m_creationTime);
    AppendU32LE(out, m_creatorNumber);
    AppendI64(out, m_modificationTime);
    AppendU32LE(out, m_modifierNumber);
    AppendCountedLE(out, TextCodec::ToLocal8Bit(m_creatorName));
    for (const QString& text : m_spareTexts) {
        AppendCountedLE(out, TextCodec::ToLocal8Bit(text));
    }
    AppendCountedLE(out, TextCodec::ToLocal8Bit(m_editionText));
    for (std::uint32_t number : m_programVersion) {
        AppendU32LE(out, number);
    }
    AppendU32LE(out, m_previewFrontOffset);
    AppendU32LE(out, m_previewFrontSize);
    AppendU32LE(out, m_previewLeftOffset);
    AppendU32LE(out, m_previewLeftSize);
    AppendU32LE(out, m_previewBackOffset);
    AppendU32LE(out, m_previewBackSize);
    AppendU32LE(out, m_fabricThumbnailOffset);
    AppendU32LE(out, m_fabricThumbnailSize);
    AppendU32LE(out, static_cast<std::uint32_t>(m_metaData.size()));
    for (auto it = m_metaData.constBegin(); it != m_metaData.constEnd(); ++it) {
        AppendCountedLE(out, TextCodec::ToLocal8Bit(it.key()));
        AppendCountedLE(out, TextCodec::ToLocal8Bit(it.value()));
    }
    AppendU32LE(out, m_topstitchFrontOffset);
    AppendU32LE(out, m_topstitchFrontSize);
    AppendU32LE(out, m_topstitchBackOffset);
    AppendU32LE(out, m_topstitchBackSize);
    AppendU32LE(out, m_spareImageOffset);
    AppendU32LE(out, m_spareImageSize);
    AppendU32LE(out, m_customFabricThumbnailOffset);
    AppendU32LE(out, m_customFabricThumbnailSize);
    out.append(static_cast<char>(m_bHeaderFlag ? 1 : 0));
    AppendU32LE(out, m_block1Offset);
    AppendU32LE(out, m_block1Size);
    AppendU32LE(out, m_block2Offset);
    AppendU32LE(out, m_block2Size);
}

void TsFileProvider::AppendImagesAndBlocks(QByteArray& out, const EncodedImages& images) const
{
    auto* self = const_cast<TsFileProvider*>(this);
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageSlot slot = self->Slot(i);
        if (slot.image && !slot.image->isNull() && IsSlotWritten(i)) {
            out.append(images.png[static_cast<std::size_t>(i)]);
        }
    }
    AppendCountedLE(out, m_apiMetaDataText.toUtf8());
    AppendCountedLE(out, m_seamvaultIdText.toUtf8());
}

bool TsFileProvider::PrepareLayout()
{
    m_headerVersion = kCurrentHeaderVersion;
    if (!FillHeader()) {
        return false;
    }
    EncodedImages images;
    EncodeImages(images);
    return LayoutRecord(images);
}

bool TsFileProvider::SaveFile()
{
    if (m_via == TSFILE_USING_FILEPOINTER) {
        WriteLog(QStringLiteral("SaveFile() if (m_via == TSFILE_USING_FILEPOINTER)\n"), true);
        return false;
    }
    if (m_path.isEmpty()) {
        WriteLog(QStringLiteral("SaveFile() if (m_path == NULL || m_path == )\n"), true);
        return false;
    }
    RenderThumbnails();
    if (!FillHeader()) {
        return false;
    }

    // The whole file is assembled first; the target is replaced only once
    // every byte is on disk.
    EncodedImages images;
    EncodeImages(images);
    if (!LayoutRecord(images)) {
        WriteLog(QStringLiteral("SaveFile() write fail, if (r < 0 || m_FileContentSize != r)\n"), true);
        return false;
    }
    QByteArray buffer;
    buffer.reserve(static_cast<int>(m_block2Offset + m_block2Size + m_FileContentSize));
    WriteHeaderToStream(buffer);
    m_bValid = true;
    AppendImagesAndBlocks(buffer, images);
    if (m_bHasContentBytes) {
        buffer.append(m_contentBytes);
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        WriteLog(QStringLiteral("SaveFile() file(%1) open fail! error=(%2)\n").arg(m_path, file.errorString()), true);
        return false;
    }
    if (file.write(buffer) != buffer.size() || !file.commit()) {
        WriteLog(QStringLiteral("SaveFile() write fail, if (r < 0 || m_FileContentSize != r)\n"), true);
        return false;
    }
    return true;
}

bool TsFileProvider::BeginWrite(std::FILE** file)
{
    if (m_via != TSFILE_USING_FILEPOINTER || !file) {
        return false;
    }
    CloseFile();
    RenderThumbnails();
    if (!FillHeader()) {
        return false;
    }
    ClearContentBytes();
    EncodedImages images;
    EncodeImages(images);
    if (!LayoutRecord(images)) {
        return false;
    }
    const QString partialPath = m_path + QStringLiteral(".part");
    m_pFile = OpenFileWithMode(partialPath, "wb");
    if (!m_pFile) {
        WriteLog(QStringLiteral("BeginWrite() file(%1) open fail\n").arg(partialPath), true);
        return false;
    }
    m_partialPath = partialPath;
    m_FileContentSize = 0;
    m_contentOffset = m_block2Offset + m_block2Size;

    QByteArray buffer;
    WriteHeaderToStream(buffer);
    AppendImagesAndBlocks(buffer, images);
    if (std::fwrite(buffer.constData(), 1, static_cast<std::size_t>(buffer.size()), m_pFile)
        != static_cast<std::size_t>(buffer.size())) {
        WriteLog(QStringLiteral("BeginWrite() file(%1) write fail\n").arg(m_path), true);
        CloseFile();
        return false;
    }
    m_bValid = true;
    *file = m_pFile;
    return true;
}

bool TsFileProvider::FinishWrite(std::FILE* /*file*/)
{
    if (!m_pFile || m_partialPath.isEmpty()) {
        return false;
    }
    // A write of the caller that failed (a full disk) left the error flag.
    bool ok = std::ferror(m_pFile) == 0 && std::fseek(m_pFile, 0, SEEK_END) == 0;
    const long end = ok ? std::ftell(m_pFile) : -1;
    ok = ok && end >= static_cast<long>(m_contentOffset) && end <= kMaxFileSize;
    if (ok) {
        m_FileContentSize = static_cast<std::uint32_t>(end - static_cast<long>(m_contentOffset));
        QByteArray field;
        AppendU32LE(field, m_FileContentSize);
        ok = std::fseek(m_pFile, kContentSizeFieldOffset, SEEK_SET) == 0
             && std::fwrite(field.constData(), 1, 4, m_pFile) == 4 && std::fflush(m_pFile) == 0;
    }
    if (std::fclose(m_pFile) != 0) {
        ok = false;
    }
    m_pFile = nullptr;
    if (ok) {
        ok = std::rename(QFile::encodeName(m_partialPath).constData(), QFile::encodeName(m_path).constData()) == 0;
    }
    if (!ok) {
        WriteLog(QStringLiteral("FinishWrite() file(%1) write fail\n").arg(m_path), true);
        RemoveFileUtf8(m_partialPath);
    }
    m_partialPath.clear();
    return ok;
}

// ---------------------------------------------------------------------------
// Save-time pictures

void TsFileProvider::RenderThumbnails()
{
    Library* library = Library::GetInstance();
    MainFrameBase* frame = library->GetMainFrame();
    if (!frame) {
        return;
    }
    const int fileTypeId = Types::GetFileTypeIdOfType(m_type);
    const int framing = Types::GetFramingMode(m_type);
    const bool patternBlock = m_type == Types::ZBLC;

    if (Types::HasThumbnailMark(m_type) && !Types::IsThumbnailSuppliedByWriter(m_type)) {
        const int size = patternBlock ? 500 : 70;
        RenderState3D state;
        state.Capture();
        frame->ApplyModeDisplayState(fileTypeId, 6, framing);
        const std::unique_ptr<QImage> image = frame->RenderThumbnail(QSize(size, size), true);
        if (image && !image->isNull()) {
            m_thumbnail = *image;
        }
        frame->RestoreRenderState3D(state, patternBlock);
    }

    if (m_bRender && Types::HasPreviewImages(m_type)) {
        ClothControllerDisplayState& display = library->GetClothDisplayState();
        const bool showInternalPolygon = display.ShowInternalPolygon;
        display.ShowInternalPolygon = false;
        RenderState3D state;
        state.Capture();
        const int options = Types::GetPreviewDisplayOptions(m_type);
        const struct
        {
            int view;
            QImage* target;
        } views[] = {{0, &m_PreviewFrontImage}, {5, &m_PreviewLeftImage}, {1, &m_PreviewBackImage}};
        for (const auto& view : views) {
            frame->SetViewCamera(view.view, framing, options);
            const std::unique_ptr<QImage> image = frame->RenderThumbnail(QSize(500, 500), true);
            if (image && !image->isNull()) {
                *view.target = *image;
            }
        }
        frame->RestoreRenderState3D(state, false);
        display.ShowInternalPolygon = showInternalPolygon;
    }

    if (m_bRender && (m_type == Types::ZEZI || m_type == Types::ZIVI || patternBlock)) {
        const int size = patternBlock ? 500 : 900;
        RenderState3D state;
        state.Reset();
        state.Capture();
        frame->ApplyModeDisplayState(fileTypeId, 6, framing);
        RenderSidePicture(size);
        frame->RestoreRenderState3D(state, patternBlock);
    }
}

void TsFileProvider::RenderSidePicture(int size)
{
    // The picture beside projects, garments and pattern blocks: the
    // document's path with the extension "png".
    bool saved = false;
    MainFrameBase* frame = Library::GetInstance()->GetMainFrame();
    if (frame && IsSidePictureExtension(m_path)) {
        const std::unique_ptr<QImage> image = frame->RenderThumbnail(QSize(size, size), false);
        if (image && !image->isNull()) {
            QSaveFile file(ReplaceFileExtension(m_path, QStringLiteral("png")));
            saved = file.open(QIODevice::WriteOnly) && image->save(&file, "PNG") && file.commit();
        }
    }
    if (!saved) {
        ShowMessageDialogOfType(QCoreApplication::translate("TsFileProvider", "Failed to save thumbnail image file."),
                                MessageWarningWithReport);
    }
}

// ---------------------------------------------------------------------------
// Log

QString TsFileProvider::GetLogFilePath()
{
    return QDir(GetAssetsFolderPath()).filePath(QStringLiteral("tsfile.log"));
}

void TsFileProvider::WriteLog(const QString& line, bool flush)
{
    if (!flush) {
        m_logBuffer += line;
        return;
    }
    const QString path = GetLogFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        file.write((m_logBuffer + line).toLatin1());
    }
}

} // namespace Tessaro
