#pragma once

#include "scenegraph/sceneutility/tsfileseamvaultheader.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <functional>

class QFile;
class QImage;

namespace Tessaro {

// Access modes of a container record.
enum TsFileAccessMode {
    // Whole-file reads and writes through Qt file objects.
    TSFILE_USING_QFILE = 0,
    // Header and content through a C FILE stream owned by the record.
    TSFILE_USING_FILEPOINTER = 1,
};

// The in-memory record of one asset container file: a 16-byte type
// signature, a versioned header, up to nine PNG pictures, two UTF-8 text
// blocks and a content block (a zip archive, or a raw stream written
// through a FILE). TsFileLoader reads it, TsFileSaver writes it.
//
// Layout (all integers little-endian): signature (16), u32 header version,
// u32 header length H, the header block (H bytes), the pictures in slot
// order, text block 1 (API metadata JSON), text block 2 (platform-id JSON),
// the content up to the end of the file. Writers always write version 9.
//
// Counts and lengths read from a file are checked against the bytes that
// remain; a header that does not fit its file makes the record invalid.
// In FILE-pointer mode the record owns its FILE: callers never close it.
class TsFileProvider : public TsFileSeamvaultHeader
{
public:
    static constexpr std::uint32_t kCurrentHeaderVersion = 9;
    static constexpr int kPreambleSize = 24;
    // Size of every fixed field of a version-9 header block.
    static constexpr int kFixedHeaderSize = 161;

    TsFileProvider(const TsFileProvider&) = delete;
    TsFileProvider& operator=(const TsFileProvider&) = delete;
    virtual ~TsFileProvider();

    // Queries (no file access).
    bool IsValid() const { return m_bValid; }
    int GetFileType() const { return m_type; }
    int GetAccessMode() const { return m_via; }
    QString GetPath() const { return m_path; }
    std::uint32_t GetFileContentSize() const { return m_FileContentSize; }
    std::uint32_t GetContentOffset() const { return m_contentOffset; }
    std::uint32_t GetHeaderVersion() const { return m_headerVersion; }
    std::int32_t GetHeaderLength() const { return m_headerLength; }
    void GetProgramVersion(std::uint32_t& major, std::uint32_t& minor, std::uint32_t& patch,
                           std::uint32_t& revision) const;
    QString GetEditionText() const { return m_editionText; }
    std::int64_t GetCreationTime() const { return m_creationTime; }
    std::int64_t GetModificationTime() const { return m_modificationTime; }
    std::uint32_t GetCreatorNumber() const { return m_creatorNumber; }
    std::uint32_t GetModifierNumber() const { return m_modifierNumber; }
    QString GetCreatorName() const { return m_creatorName; }
    // index 0 to 2.
    QString GetSpareText(int index) const;
    bool GetHeaderFlag() const { return m_bHeaderFlag; }
    QString GetExtraBlockText() const { return m_apiMetaDataText; }
    QString GetSeamvaultIdText() const { return m_seamvaultIdText; }
    QMap<QString, QString> GetMetaDataMap() const { return m_metaData; }
    // Bytes 0 to 11 of the 16 given equal those of the record's signature.
    bool IsSameSignature(const std::uint8_t* signature) const;

    // Picture rules of the record's type and header version.
    // False for an invalid record; an invalid type raises the assertion.
    bool HasThumbnail() const;
    bool HasPreviewImages() const;
    bool HasFabricThumbnail() const;
    bool HasTopstitchThumbnails() const;
    bool HasAllPreviewImages() const;

    // Pictures. On success the picture is exchanged with the caller's image,
    // so the record keeps what the caller passed in (normally nothing) and
    // the next request reads the file again.
    bool GetThumbnail(QImage& image);
    // The previews and topstitch thumbnails fall back to the thumbnail.
    bool GetPreviewFrontImage(QImage& image);
    bool GetPreviewLeftImage(QImage& image);
    bool GetPreviewBackImage(QImage& image);
    bool GetTopstitchFrontThumbnail(QImage& image);
    bool GetTopstitchBackThumbnail(QImage& image);
    bool GetFabricThumbnail(QImage& image);
    bool GetCustomFabricThumbnail(QImage& image);
    // Decodes the PNG bytes at offset (header version 2 or more); other
    // formats and pictures above kMaxStoredPicturePixels are refused.
    bool ReadImage(QImage& image, std::uint32_t offset, std::uint32_t size) const;

    // Content.
    // Unzips the content into a temporary folder: files receives the
    // extracted paths, folder the folder; diagnostics are appended to
    // errors. createFolder asks for a fresh folder (callers pass true). A
    // file without container header is unzipped as a whole (older plain zip
    // files). The extracted files stay on disk.
    bool ExtractContent(QStringList& files, QString& folder, bool& createFolder, QString& errors);
    // The raw bytes of the content block (Qt-file mode).
    bool GetContentBytes(QByteArray& bytes);
    // FILE-pointer mode: the record's FILE positioned at the content. The
    // record keeps and closes it.
    bool GetContentFile(std::FILE** file);
    bool SeekContent();
    // The picture bytes of the file, from the thumbnail offset over the sum
    // of all picture sizes.
    bool GetImageBytes(QByteArray& bytes) const;

    // Platform ids (text block 2).
    // The last id of the "seamvaultIdList" list; empty when none.
    QString GetSeamvaultIdList() const;
    // Adds an id. A file other than a garment or project that already
    // carries an id refuses (error 10000).
    bool SetSeamvaultIdList(const QString& id);
    // Garments and projects: the platform-id JSON of the open document.
    void FillSeamvaultIdsFromDocument();

    // Writing.
    void SetMetaData(const QMap<QString, QString>& metaData) { m_metaData = metaData; }
    // Exchange the image with the record's (a null pointer changes nothing);
    // the PNG byte count of the record's image afterwards.
    int SetFabricThumbnail(QImage* image);
    int SetCustomFabricThumbnail(QImage* image);
    // Reads a zip file into the content bytes and deletes it.
    bool CreateContent(const QString& zipPath);
    // Refused in FILE-pointer mode.
    bool SetContentBytes(const QByteArray& bytes);
    void ClearContentBytes();
    void CloseFile();
    // Qt-file mode: renders, assembles the whole file in memory and writes it
    // through a temporary file that replaces the target only when complete.
    bool SaveFile();
    // FILE-pointer mode: writes everything before the content to a
    // temporary file beside the path ("<path>.part") and hands out the FILE
    // positioned at the content offset. The target is not touched yet.
    bool BeginWrite(std::FILE** file);
    // Patches the content size into the header, closes the FILE and renames
    // the temporary file over the target. On any failure (also one of the
    // caller's writes) the temporary file is removed and the target keeps
    // its old bytes; a record destroyed between the two steps does the same.
    bool FinishWrite(std::FILE* file);

    // Steps of the writers.
    // Renders the thumbnail, previews and side picture through the main
    // frame (nothing without one).
    void RenderThumbnails();
    // Signature, version, stamps and program version of a new write; false
    // for a record of no known type.
    bool FillHeader();
    // 161 + the header texts + 8 + key + value bytes per metadata entry.
    std::int64_t ComputeHeaderSize() const;
    // Header, layout of pictures, blocks and content for the rewriters.
    bool PrepareLayout();
    // Signature, version, header length and header block, little-endian.
    void WriteHeaderToStream(QByteArray& out) const;
    // Appends a line to the log buffer; with flush, appends the buffer and
    // the line to "tsfile.log" in the assets folder.
    void WriteLog(const QString& line, bool flush);
    static QString GetLogFilePath();

    // Copies every header field, text, picture, the path, type, flags,
    // access mode and content bytes of another record (the rewriters start a
    // saver from a loader this way). The FILE stays with its owner.
    void CopyRecordFrom(const TsFileProvider& other);

protected:
    TsFileProvider();

    // Deletes the log file and clears every field.
    void Reset();
    void InitializeRead();
    void InitializeWrite();
    bool ReadHeader();
    bool ReadHeaderFromFile();
    bool IdentifyFileType();
    void ClearImagePositions();

    int m_type = 999;
    QString m_path;
    bool m_bValid = false;
    QByteArray m_contentBytes;
    bool m_bHasContentBytes = false;
    std::FILE* m_pFile = nullptr;
    // The temporary file of an unfinished BeginWrite; empty otherwise.
    QString m_partialPath;
    bool m_bExistingHeader = false;
    int m_via = TSFILE_USING_QFILE;
    int m_preambleSize = kPreambleSize;
    bool m_bRender = true;
    QString m_logBuffer;

private:
    struct ImageSlot;
    struct EncodedImages;

    void ClearHeaderFields();
    // size bytes at offset of the record's file, through a QFile or the
    // record's FILE; false when fewer are there.
    using HeaderByteSource = std::function<bool(qint64 offset, qint64 size, QByteArray& bytes)>;
    // The one parser of the signature, the header and the text blocks,
    // whichever way the file is read.
    bool ParseHeader(qint64 fileSize, const HeaderByteSource& readBytes);
    bool ParseHeaderAfterSignature(qint64 fileSize, const HeaderByteSource& readBytes);
    bool ParseHeaderBlock(const QByteArray& block);
    bool ReadFileRange(std::uint32_t offset, std::uint32_t size, QByteArray& bytes) const;
    bool ReadStoredImage(QImage& target, std::uint32_t offset, std::uint32_t size) const;
    ImageSlot Slot(int index);
    // Whether the writers store the picture of a slot, by type and mode.
    bool IsSlotWritten(int index) const;
    void EncodeImages(EncodedImages& images) const;
    bool LayoutRecord(const EncodedImages& images);
    void AppendImagesAndBlocks(QByteArray& out, const EncodedImages& images) const;
    bool WriteContentCopy(QString& localPath, QString& errors);
    void RenderSidePicture(int size);
};

} // namespace Tessaro
