#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "TsSceneGraph/sceneutility/containertestsupport.h"
#include "utility/tsassert.h"
#include "utility/versioninfo.h"
#include "utility/zippacking.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <set>

namespace Tessaro {
namespace {

using Types = TsFilePropertyManager;
using ContainerTest::ReadFile;
using ContainerTest::U32At;
using ContainerTest::WriteFile;

class TsFileContainerTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(TsFileContainerTest, EmptyVersion9Layout)
{
    const QString path = PathOf(QStringLiteral("empty.mea"));
    const QByteArray content("0123456789");
    // No edition text: all five header strings are empty.
    VersionInfo::DestroyInstance();
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::MEA);
        ASSERT_TRUE(saver.SetContentBytes(content));
        ASSERT_TRUE(saver.SaveFile());
    }
    VersionInfo::GetInstance()->Initialize();

    const QByteArray bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 193 + content.size());
    EXPECT_EQ(bytes.left(16), QByteArray(" MEA        QOR "));
    EXPECT_EQ(U32At(bytes, 16), 9u);
    EXPECT_EQ(U32At(bytes, 20), 161u);
    // The nine image offsets: thumbnail, three previews, fabric, two
    // topstitch, spare, custom fabric; all sizes 0.
    for (int pos : {24, 100, 108, 116, 124, 136, 144, 152, 160}) {
        EXPECT_EQ(U32At(bytes, pos), 185u) << pos;
        EXPECT_EQ(U32At(bytes, pos + 4), 0u) << pos;
    }
    EXPECT_EQ(U32At(bytes, 132), 0u);  // metadata entries
    EXPECT_EQ(U32At(bytes, 169), 185u);
    EXPECT_EQ(U32At(bytes, 173), 4u);
    EXPECT_EQ(U32At(bytes, 177), 189u);
    EXPECT_EQ(U32At(bytes, 181), 4u);
    EXPECT_EQ(U32At(bytes, 32), 193u);
    EXPECT_EQ(U32At(bytes, 36), static_cast<std::uint32_t>(content.size()));
    EXPECT_EQ(bytes.mid(185, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(193), content);

    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), Types::MEA);
    EXPECT_TRUE(loader.GetExtraBlockText().isEmpty());
    EXPECT_TRUE(loader.GetSeamvaultIdText().isEmpty());
    QByteArray back;
    ASSERT_TRUE(loader.GetContentBytes(back));
    EXPECT_EQ(back, content);
}

TEST_F(TsFileContainerTest, TextsMetadataAndContentRoundTrip)
{
    const QString path = PathOf(QStringLiteral("texts.fab"));
    QByteArray content;
    for (int i = 0; i < 1000; ++i) {
        content.append(static_cast<char>(i * 7));
    }
    const QString api = QString::fromUtf8("{\n\"n\u00e4me\" : \"\xE2\x82\xAC\"\n}");
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::FAB);
        saver.SetMetaData({{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QString::fromUtf8("\xC3\xA9")}});
        saver.SetApiMetaDataText(api);
        ASSERT_TRUE(saver.SetSeamvaultIdList(QStringLiteral("fabric-id")));
        saver.SetHeaderFlag(true);
        ASSERT_TRUE(saver.SetContentBytes(content));
        ASSERT_TRUE(saver.SaveFile());
    }
    const QByteArray bytes = ReadFile(path);
    // Keys in ascending order: "a" is written before "b".
    const int keyA = bytes.indexOf(QByteArray("\x01\x00\x00\x00" "a", 5), 24);
    const int keyB = bytes.indexOf(QByteArray("\x01\x00\x00\x00" "b", 5), 24);
    EXPECT_GT(keyA, 0);
    EXPECT_LT(keyA, keyB);

    TsFileLoader loader(path, TSFILE_USING_QFILE, Types::ZEZI);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), Types::FAB);
    EXPECT_EQ(loader.GetExtraBlockText(), api);
    EXPECT_EQ(loader.GetSeamvaultIdList(), QStringLiteral("fabric-id"));
    EXPECT_EQ(loader.GetMetaDataMap().value(QStringLiteral("a")), QString::fromUtf8("\xC3\xA9"));
    EXPECT_TRUE(loader.GetHeaderFlag());
    std::uint32_t major = 0, minor = 0, patch = 0, revision = 0;
    loader.GetProgramVersion(major, minor, patch, revision);
    EXPECT_EQ(major, VersionInfo::GetInstance()->GetMajorVersion());
    EXPECT_EQ(revision, VersionInfo::GetInstance()->GetRevision());
    EXPECT_EQ(loader.GetEditionText(), VersionInfo::GetInstance()->GetEditionName());
    QByteArray back;
    ASSERT_TRUE(loader.GetContentBytes(back));
    EXPECT_EQ(back, content);
}

TEST_F(TsFileContainerTest, FilePointerModeStreamsContent)
{
    const QString path = PathOf(QStringLiteral("pose.pos"));
    QByteArray streamed(250, 'x');
    for (int i = 0; i < streamed.size(); ++i) {
        streamed[i] = static_cast<char>(i);
    }
    {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, Types::POS);
        EXPECT_FALSE(saver.SaveFile());
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(streamed.constData(), 1, 250, file), 250u);
        ASSERT_TRUE(saver.FinishWrite(file));
    }
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(U32At(bytes, 36), 250u);
    EXPECT_EQ(U32At(bytes, 32) + 250u, static_cast<std::uint32_t>(bytes.size()));

    TsFileLoader loader(path, TSFILE_USING_FILEPOINTER);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), Types::POS);
    EXPECT_EQ(loader.GetFileContentSize(), 250u);
    QByteArray unused;
    EXPECT_FALSE(loader.GetContentBytes(unused));
    std::FILE* file = nullptr;
    ASSERT_TRUE(loader.GetContentFile(&file));
    QByteArray back(250, '\0');
    ASSERT_EQ(std::fread(back.data(), 1, 250, file), 250u);
    EXPECT_EQ(back, streamed);

    TsFileLoader qfileLoader(path, TSFILE_USING_QFILE);
    EXPECT_FALSE(qfileLoader.GetContentFile(&file));
}

// Writes through the record's FILE with the process's file-size limit set
// to limit bytes, as a full disk would stop them; true when the writes
// failed. Nothing is printed while the limit is in force.
bool StreamIntoLimitedFile(std::FILE* file, const QByteArray& content, rlim_t limit)
{
    rlimit previous{};
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0) {
        return false;
    }
    rlimit limited = previous;
    limited.rlim_cur = limit;
    const sighandler_t previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        std::signal(SIGXFSZ, previousHandler);
        return false;
    }
    const std::size_t written = std::fwrite(content.constData(), 1, static_cast<std::size_t>(content.size()), file);
    const bool failed = written != static_cast<std::size_t>(content.size()) || std::fflush(file) != 0;
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return failed;
}

TEST_F(TsFileContainerTest, FailedStreamedSaveKeepsTheOldFile)
{
    const QString path = PathOf(QStringLiteral("arrangement.arr"));
    const QByteArray oldContent(300 * 1024, 'o');
    {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, Types::ARR);
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        ASSERT_EQ(std::fwrite(oldContent.constData(), 1, oldContent.size(), file), oldContent.size());
        ASSERT_TRUE(saver.FinishWrite(file));
    }
    const QByteArray oldBytes = ReadFile(path);
    ASSERT_GT(oldBytes.size(), oldContent.size());
    const QByteArray newContent(300 * 1024, 'n');
    // The disk fills after a third, a half and all of the old size; then the
    // writer gives up without finishing.
    for (const rlim_t limit : {rlim_t{100 * 1024}, rlim_t{150 * 1024}, rlim_t{300 * 1024}}) {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, Types::ARR);
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        ASSERT_TRUE(StreamIntoLimitedFile(file, newContent, limit)) << limit;
        EXPECT_FALSE(saver.FinishWrite(file)) << limit;
        EXPECT_EQ(ReadFile(path), oldBytes) << limit;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part"))) << limit;
    }
    {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, Types::ARR);
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        ASSERT_EQ(std::fwrite(newContent.constData(), 1, 1000, file), 1000u);
        EXPECT_EQ(ReadFile(path), oldBytes) << "the target changes only when the write finishes";
    }
    EXPECT_EQ(ReadFile(path), oldBytes) << "an abandoned write";
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
}

TEST_F(TsFileContainerTest, IdentificationUsesTheSignatureOnly)
{
    const QString path = PathOf(QStringLiteral("garment.zivi"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZEZI);
        saver.SetContentBytes("abc");
        ASSERT_TRUE(saver.SaveFile());
    }
    const QByteArray garment = ReadFile(path);
    const QString renamed = PathOf(QStringLiteral("garment.txt"));
    ASSERT_TRUE(WriteFile(renamed, garment));
    for (const QString& file : {path, renamed}) {
        TsFileLoader loader(file, TSFILE_USING_QFILE, Types::ZFAB);
        EXPECT_TRUE(loader.IsValid());
        EXPECT_EQ(loader.GetFileType(), Types::ZEZI);
    }

    const struct
    {
        const char* name;
        int pos;
        char byte;
        bool valid;
    } cases[] = {
        {"byte 11 changed", 11, 'X', false},
        {"byte 0 changed", 0, 'Z', false},
        {"maker word changed", 12, '\x7f', true},
        {"last byte changed", 15, '\0', true},
    };
    for (const auto& c : cases) {
        QByteArray bytes = garment;
        bytes[c.pos] = c.byte;
        const QString changed = PathOf(QStringLiteral("changed.zezi"));
        ASSERT_TRUE(WriteFile(changed, bytes));
        TsFileLoader loader(changed, TSFILE_USING_QFILE, Types::ZFAB);
        EXPECT_EQ(loader.IsValid(), c.valid) << c.name;
        EXPECT_EQ(loader.GetFileType(), c.valid ? Types::ZEZI : Types::ZFAB) << c.name;
        TsFileLoader streamLoader(changed, TSFILE_USING_FILEPOINTER);
        EXPECT_EQ(streamLoader.IsValid(), c.valid) << c.name;
    }

    // The maker word lies inside the compared bytes of a print fabric.
    {
        ContainerTest::HandMadeContainer prt;
        prt.type = Types::PRT;
        QByteArray bytes = prt.Build();
        const QString prtPath = PathOf(QStringLiteral("print.prt"));
        ASSERT_TRUE(WriteFile(prtPath, bytes));
        EXPECT_EQ(TsFileLoader(prtPath, TSFILE_USING_QFILE).GetFileType(), Types::PRT);
        bytes[11] = 'q';
        ASSERT_TRUE(WriteFile(prtPath, bytes));
        EXPECT_FALSE(TsFileLoader(prtPath, TSFILE_USING_QFILE).IsValid());
    }

    QByteArray negative = garment;
    ContainerTest::PutU32(negative, 20, 0xFFFFFFF0u);
    const QString negativePath = PathOf(QStringLiteral("negative.zezi"));
    ASSERT_TRUE(WriteFile(negativePath, negative));
    EXPECT_FALSE(TsFileLoader(negativePath, TSFILE_USING_QFILE).IsValid());
    EXPECT_FALSE(TsFileLoader(negativePath, TSFILE_USING_FILEPOINTER).IsValid());

    TsFileLoader missing(PathOf(QStringLiteral("missing.zezi")), TSFILE_USING_QFILE);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetFileType(), Types::kNoFileType);
    TsFileLoader missingStream(PathOf(QStringLiteral("missing.pos")), TSFILE_USING_FILEPOINTER, Types::POS);
    EXPECT_FALSE(missingStream.IsValid());
    EXPECT_EQ(missingStream.GetFileType(), Types::POS);
    QImage image;
    EXPECT_FALSE(missingStream.HasThumbnail());
    EXPECT_FALSE(missingStream.GetThumbnail(image));
}

TEST_F(TsFileContainerTest, PlainZipIsNoContainerButExtracts)
{
    const QString member = PathOf(QStringLiteral("member.txt"));
    ASSERT_TRUE(WriteFile(member, "member text"));
    const QString zipPath = PathOf(QStringLiteral("plain.zezi"));
    ASSERT_TRUE(ZipFilesToPath(zipPath, {member}, false));

    TsFileLoader loader(zipPath, TSFILE_USING_QFILE, Types::ZEZI);
    EXPECT_FALSE(loader.IsValid());
    QStringList files;
    QString folder;
    QString errors;
    bool fresh = true;
    ASSERT_TRUE(loader.ExtractContent(files, folder, fresh, errors)) << errors.toStdString();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ReadFile(files.first()), QByteArray("member text"));
}

TEST_F(TsFileContainerTest, ZippedContentExtracts)
{
    const QString first = PathOf(QStringLiteral("first.txt"));
    const QString second = PathOf(QStringLiteral("second.txt"));
    ASSERT_TRUE(WriteFile(first, "one"));
    ASSERT_TRUE(WriteFile(second, "two"));
    const QString path = PathOf(QStringLiteral("doc.zacs"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZACS);
        ASSERT_TRUE(saver.CompressContentFiles({first, second}));
        ASSERT_TRUE(saver.SaveFile());
    }
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    QStringList files;
    QString folder;
    QString errors;
    bool fresh = true;
    ASSERT_TRUE(loader.ExtractContent(files, folder, fresh, errors)) << errors.toStdString();
    QStringList names;
    for (const QString& file : files) {
        names << QFileInfo(file).fileName();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("first.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("second.txt")));
}

TEST_F(TsFileContainerTest, OlderAndNewerHeaderVersions)
{
    const QByteArray thumbnail = ContainerTest::PngBytes(ContainerTest::MakeImage(8, Qt::red));
    ContainerTest::HandMadeContainer v1;
    v1.version = 1;
    v1.thumbnailPng = thumbnail;
    const QString v1Path = PathOf(QStringLiteral("v1.zezi"));
    ASSERT_TRUE(WriteFile(v1Path, v1.Build()));
    for (int mode : {TSFILE_USING_QFILE, TSFILE_USING_FILEPOINTER}) {
        TsFileLoader loader(v1Path, mode);
        ASSERT_TRUE(loader.IsValid()) << mode;
        EXPECT_EQ(loader.GetHeaderVersion(), 1u);
        EXPECT_EQ(loader.GetCreatorName(), QStringLiteral("maker"));
        EXPECT_EQ(loader.GetSpareText(2), QStringLiteral("s3"));
        EXPECT_EQ(loader.GetCreationTime(), 1000);
        EXPECT_TRUE(loader.GetMetaDataMap().isEmpty());
        EXPECT_TRUE(loader.GetExtraBlockText().isEmpty());
        EXPECT_FALSE(loader.GetHeaderFlag());
        EXPECT_FALSE(loader.HasAllPreviewImages());
    }
    TsFileLoader v1Loader(v1Path, TSFILE_USING_QFILE);
    QImage front;
    ASSERT_TRUE(v1Loader.GetPreviewFrontImage(front));
    EXPECT_EQ(front.size(), QSize(8, 8));
    QByteArray content;
    ASSERT_TRUE(v1Loader.GetContentBytes(content));
    EXPECT_EQ(content, v1.content);

    ContainerTest::HandMadeContainer v10;
    v10.version = 10;
    v10.extraHeaderBytes = QByteArray("future header fields");
    v10.metaData.insert("key", "value");
    v10.block2 = "{\n\"seamvaultIdList\" : [ \"A\", \"B\" ]\n}";
    const QString v10Path = PathOf(QStringLiteral("v10.zezi"));
    ASSERT_TRUE(WriteFile(v10Path, v10.Build()));
    TsFileLoader loader(v10Path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetMetaDataMap().value(QStringLiteral("key")), QStringLiteral("value"));
    EXPECT_EQ(loader.GetExtraBlockText(), QString::fromUtf8(v10.block1));
    EXPECT_EQ(loader.GetSeamvaultIdList(), QStringLiteral("B"));
    EXPECT_TRUE(loader.GetHeaderFlag());
    ASSERT_TRUE(loader.GetContentBytes(content));
    EXPECT_EQ(content, v10.content);
    TsFileLoader streamLoader(v10Path, TSFILE_USING_FILEPOINTER);
    ASSERT_TRUE(streamLoader.IsValid());
    EXPECT_EQ(streamLoader.GetExtraBlockText(), QString::fromUtf8(v10.block1));
    EXPECT_EQ(streamLoader.GetSeamvaultIdList(), QStringLiteral("B"));
    std::FILE* file = nullptr;
    ASSERT_TRUE(streamLoader.GetContentFile(&file));
    QByteArray streamed(v10.content.size(), '\0');
    ASSERT_EQ(std::fread(streamed.data(), 1, static_cast<size_t>(streamed.size()), file),
              static_cast<size_t>(streamed.size()));
    EXPECT_EQ(streamed, v10.content);
}

TEST_F(TsFileContainerTest, ZeroBytesInHeaderTexts)
{
    ContainerTest::HandMadeContainer made;
    made.creatorName = QByteArray("ab\0cd", 5);
    const QString path = PathOf(QStringLiteral("zero.zezi"));
    ASSERT_TRUE(WriteFile(path, made.Build()));
    // One parser serves both ways of reading: the text ends at its first zero.
    EXPECT_EQ(TsFileLoader(path, TSFILE_USING_QFILE).GetCreatorName(), QStringLiteral("ab"));
    EXPECT_EQ(TsFileLoader(path, TSFILE_USING_FILEPOINTER).GetCreatorName(), QStringLiteral("ab"));
}

TEST_F(TsFileContainerTest, ImagesAndThumbnailExchange)
{
    const QString path = PathOf(QStringLiteral("images.sew"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::SEW);
        saver.SetThumbnail(ContainerTest::MakeImage(16, Qt::red));
        saver.SetThumbnail(QImage());
        QImage front = ContainerTest::MakeImage(12, Qt::green);
        QImage back = ContainerTest::MakeImage(10, Qt::blue);
        saver.SetTopstitchFrontThumbnail(&front);
        saver.SetTopstitchBackThumbnail(&back);
        EXPECT_TRUE(front.isNull());
        saver.SetTopstitchBackThumbnail(nullptr);
        saver.SetContentBytes("c");
        ASSERT_TRUE(saver.SaveFile());
    }
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_TRUE(loader.HasThumbnail());
    EXPECT_TRUE(loader.HasTopstitchThumbnails());
    QImage first;
    QImage second;
    ASSERT_TRUE(loader.GetThumbnail(first));
    ASSERT_TRUE(loader.GetThumbnail(second));
    EXPECT_EQ(first.size(), QSize(16, 16));
    EXPECT_EQ(second.pixelColor(0, 0), QColor(Qt::red));
    QImage topFront;
    QImage topBack;
    ASSERT_TRUE(loader.GetTopstitchFrontThumbnail(topFront));
    ASSERT_TRUE(loader.GetTopstitchBackThumbnail(topBack));
    EXPECT_EQ(topFront.size(), QSize(12, 12));
    EXPECT_EQ(topBack.size(), QSize(10, 10));
    // No previews for this type: the thumbnail stands in.
    QImage preview;
    ASSERT_TRUE(loader.GetPreviewLeftImage(preview));
    EXPECT_EQ(preview.size(), QSize(16, 16));
    QImage fabric;
    EXPECT_FALSE(loader.GetFabricThumbnail(fabric));
}

TEST_F(TsFileContainerTest, FabricThumbnailsNeedMetadata)
{
    const QString path = PathOf(QStringLiteral("fabric.zfab"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZFAB);
        saver.SetMetaData({{QStringLiteral("fabric"), QStringLiteral("cotton")}});
        QImage fabric = ContainerTest::MakeImage(6, Qt::yellow);
        QImage custom = ContainerTest::MakeImage(5, Qt::cyan);
        EXPECT_GT(saver.SetFabricThumbnail(&fabric), 0);
        EXPECT_GT(saver.SetCustomFabricThumbnail(&custom), 0);
        saver.SetContentBytes("c");
        ASSERT_TRUE(saver.SaveFile());
    }
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    QImage fabric;
    QImage custom;
    ASSERT_TRUE(loader.GetFabricThumbnail(fabric));
    ASSERT_TRUE(loader.GetCustomFabricThumbnail(custom));
    EXPECT_EQ(fabric.size(), QSize(6, 6));
    EXPECT_EQ(custom.size(), QSize(5, 5));
}

// Pictures that a type does not keep take no room in the layout, so the
// offsets still point at the blocks and the content.
TEST_F(TsFileContainerTest, PicturesOfOtherTypesAreNotLaidOut)
{
    const QString path = PathOf(QStringLiteral("garment.zezi"));
    const QByteArray content("garment content");
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZEZI);
        QImage fabric = ContainerTest::MakeImage(20, Qt::red);
        QImage custom = ContainerTest::MakeImage(20, Qt::green);
        QImage front = ContainerTest::MakeImage(20, Qt::blue);
        saver.SetMetaData({{QStringLiteral("k"), QStringLiteral("v")}});
        saver.SetFabricThumbnail(&fabric);
        saver.SetCustomFabricThumbnail(&custom);
        saver.SetTopstitchFrontThumbnail(&front);
        saver.SetApiMetaDataText(QStringLiteral("{\n\"api\" : 1\n}"));
        saver.SetContentBytes(content);
        ASSERT_TRUE(saver.SaveFile());
    }
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(U32At(bytes, 32) + U32At(bytes, 36), static_cast<std::uint32_t>(bytes.size()));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetExtraBlockText(), QStringLiteral("{\n\"api\" : 1\n}"));
    QByteArray back;
    ASSERT_TRUE(loader.GetContentBytes(back));
    EXPECT_EQ(back, content);

    // The stream writer keeps a thumbnail only for types with the mark.
    const QString measure = PathOf(QStringLiteral("measure.mea"));
    {
        TsFileSaver saver(measure, TSFILE_USING_FILEPOINTER, Types::MEA);
        saver.SetThumbnail(ContainerTest::MakeImage(20, Qt::red));
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        ASSERT_EQ(std::fwrite("stream", 1, 6, file), 6u);
        ASSERT_TRUE(saver.FinishWrite(file));
    }
    const QByteArray streamBytes = ReadFile(measure);
    EXPECT_EQ(U32At(streamBytes, 28), 0u);
    EXPECT_EQ(streamBytes.mid(static_cast<int>(U32At(streamBytes, 32))), QByteArray("stream"));
    TsFileLoader streamLoader(measure, TSFILE_USING_FILEPOINTER);
    std::FILE* file = nullptr;
    ASSERT_TRUE(streamLoader.GetContentFile(&file));
    char buffer[6] = {};
    ASSERT_EQ(std::fread(buffer, 1, 6, file), 6u);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("stream"));
}

TEST_F(TsFileContainerTest, SavingOverAGarmentKeepsItsCreationData)
{
    ContainerTest::HandMadeContainer made;
    made.version = 9;
    made.metaData.insert("owner", "team");
    made.block2 = "{\n\"seamvaultIdList\" : [ \"G1\" ]\n}";
    const QString path = PathOf(QStringLiteral("shirt.zezi"));
    ASSERT_TRUE(WriteFile(path, made.Build()));

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    {
        // Another type asked for; the existing garment's type wins.
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZIVI);
        saver.SetContentBytes("new content");
        ASSERT_TRUE(saver.SaveFile());
    }
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), Types::ZEZI);
    EXPECT_EQ(loader.GetCreationTime(), 1000);
    EXPECT_EQ(loader.GetCreatorNumber(), 7u);
    EXPECT_EQ(loader.GetCreatorName(), QStringLiteral("maker"));
    EXPECT_EQ(loader.GetSpareText(0), QStringLiteral("s1"));
    EXPECT_EQ(loader.GetMetaDataMap().value(QStringLiteral("owner")), QStringLiteral("team"));
    EXPECT_EQ(loader.GetExtraBlockText(), QString::fromUtf8(made.block1));
    EXPECT_EQ(loader.GetSeamvaultIdList(), QStringLiteral("G1"));
    EXPECT_GE(loader.GetModificationTime(), before);
    EXPECT_EQ(loader.GetEditionText(), VersionInfo::GetInstance()->GetEditionName());
    QByteArray content;
    ASSERT_TRUE(loader.GetContentBytes(content));
    EXPECT_EQ(content, QByteArray("new content"));
}

TEST_F(TsFileContainerTest, SaveReplacesTheFileOnlyWhenComplete)
{
    const QString path = PathOf(QStringLiteral("replace.zacs"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZACS);
        saver.SetContentBytes("old");
        ASSERT_TRUE(saver.SaveFile());
    }
    const QByteArray oldBytes = ReadFile(path);
    QFile oldFile(path);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZACS);
        saver.SetContentBytes("new and longer content");
        ASSERT_TRUE(saver.SaveFile());
    }
    // The earlier file was never truncated or rewritten in place.
    EXPECT_EQ(oldFile.readAll(), oldBytes);
    EXPECT_TRUE(ReadFile(path).endsWith("new and longer content"));
}

TEST_F(TsFileContainerTest, PathOnlySaverWritesGarments)
{
    const QString path = PathOf(QStringLiteral("project.zivi"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE);
        saver.SetContentBytes("x");
        ASSERT_TRUE(saver.SaveFile());
    }
    EXPECT_EQ(ReadFile(path).left(16), QByteArray(" ZEZI       QOR "));
}

TEST_F(TsFileContainerTest, FailuresAreLogged)
{
    const QString log = TsFileProvider::GetLogFilePath();
    {
        TsFileSaver saver(PathOf(QStringLiteral("stream.pos")), TSFILE_USING_FILEPOINTER, Types::POS);
        EXPECT_FALSE(saver.SaveFile());
        EXPECT_FALSE(saver.SetContentBytes("refused"));
    }
    EXPECT_TRUE(ReadFile(log).contains("SaveFile() if (m_via == TSFILE_USING_FILEPOINTER)\n"));

    const QString empty = PathOf(QStringLiteral("empty.zacs"));
    {
        TsFileSaver saver(empty, TSFILE_USING_QFILE, Types::ZACS);
        EXPECT_FALSE(saver.CompressContentFiles({}));
        EXPECT_FALSE(saver.BeginWrite(nullptr));
    }
    const QByteArray logged = ReadFile(log);
    EXPECT_TRUE(logged.contains(QStringLiteral("CreateContent file(%1) not exists\n").arg(empty).toLatin1()));
    // Each new record starts a fresh log.
    EXPECT_FALSE(logged.contains("TSFILE_USING_FILEPOINTER"));
    EXPECT_TRUE(logged.startsWith("Initialize file("));
}

TEST_F(TsFileContainerTest, UnwritableTargetIsLogged)
{
    const QString path = PathOf(QStringLiteral("no/such/folder/file.zacs"));
    TsFileSaver saver(path, TSFILE_USING_QFILE, Types::ZACS);
    saver.SetContentBytes("c");
    EXPECT_FALSE(saver.SaveFile());
    EXPECT_TRUE(ReadFile(TsFileProvider::GetLogFilePath())
                    .contains(QStringLiteral("SaveFile() file(%1) open fail! error=(").arg(path).toLatin1()));
}

TEST_F(TsFileContainerTest, TypeOutsideTheTableIsNotWrittenAndDoesNotQuit)
{
    TakeFatalErrorRecords();
    TakeQuitRequestCount();
    TsFileLoader loader(PathOf(QStringLiteral("none.bin")), TSFILE_USING_QFILE);
    EXPECT_FALSE(loader.HasThumbnail());

    // A record without a signature would not read back: the save reports
    // failure and leaves no file.
    const QString path = PathOf(QStringLiteral("untyped.bin"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::kNoFileType);
        saver.SetContentBytes("c");
        EXPECT_FALSE(saver.SaveFile());
    }
    {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, Types::kNoFileType);
        std::FILE* file = nullptr;
        EXPECT_FALSE(saver.BeginWrite(&file));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

// Every container type is written and read back in both access modes.
TEST_F(TsFileContainerTest, EveryTypeRoundTrips)
{
    for (int type = 0; type < Types::kTypeCount; ++type) {
        const QString code = Types::GetTypeCode(type);
        const QByteArray content = ("content of " + code).toUtf8();
        const QString api = QStringLiteral("{\n\"type\" : \"%1\"\n}").arg(code);
        const QString path = PathOf(QStringLiteral("file%1.%2").arg(type).arg(code.toLower()));
        {
            TsFileSaver saver(path, TSFILE_USING_QFILE, type);
            saver.SetApiMetaDataText(api);
            saver.SetMetaData({{QStringLiteral("type"), code}});
            saver.SetThumbnail(ContainerTest::MakeImage(4, Qt::red));
            ASSERT_TRUE(saver.SetContentBytes(content)) << code.toStdString();
            ASSERT_TRUE(saver.SaveFile()) << code.toStdString();
        }
        TsFileLoader loader(path, TSFILE_USING_QFILE);
        ASSERT_TRUE(loader.IsValid()) << code.toStdString();
        EXPECT_EQ(loader.GetFileType(), type);
        EXPECT_EQ(loader.GetExtraBlockText(), api);
        EXPECT_EQ(loader.GetMetaDataMap().value(QStringLiteral("type")), code);
        QByteArray back;
        ASSERT_TRUE(loader.GetContentBytes(back)) << code.toStdString();
        EXPECT_EQ(back, content);
        QImage thumbnail;
        EXPECT_EQ(loader.GetThumbnail(thumbnail), Types::HasThumbnailMark(type)) << code.toStdString();

        const QString streamPath = PathOf(QStringLiteral("stream%1.%2").arg(type).arg(code.toLower()));
        {
            TsFileSaver saver(streamPath, TSFILE_USING_FILEPOINTER, type);
            saver.SetApiMetaDataText(api);
            std::FILE* file = nullptr;
            ASSERT_TRUE(saver.BeginWrite(&file)) << code.toStdString();
            ASSERT_EQ(std::fwrite(content.constData(), 1, static_cast<size_t>(content.size()), file),
                      static_cast<size_t>(content.size()));
            ASSERT_TRUE(saver.FinishWrite(file));
        }
        TsFileLoader streamLoader(streamPath, TSFILE_USING_FILEPOINTER);
        ASSERT_TRUE(streamLoader.IsValid()) << code.toStdString();
        EXPECT_EQ(streamLoader.GetFileType(), type);
        std::FILE* file = nullptr;
        ASSERT_TRUE(streamLoader.GetContentFile(&file));
        QByteArray streamed(content.size(), '\0');
        ASSERT_EQ(std::fread(streamed.data(), 1, static_cast<size_t>(streamed.size()), file),
                  static_cast<size_t>(streamed.size()));
        EXPECT_EQ(streamed, content);
        EXPECT_EQ(TsFileLoader(streamPath, TSFILE_USING_QFILE).GetExtraBlockText(), api);
    }
}

// Counts and lengths that do not fit the file make it invalid without
// allocating what they claim.
TEST_F(TsFileContainerTest, CountsBeyondTheFileAreInvalid)
{
    ContainerTest::HandMadeContainer made;
    made.metaData.insert("k", "v");
    const QByteArray good = made.Build();
    // Positions in this layout: header length 20, creator name count 64,
    // metadata count 150, block 1 size (from the end of the header block).
    const int blockFieldsEnd = 24 + static_cast<int>(U32At(good, 20));
    const struct
    {
        const char* name;
        int pos;
        std::uint32_t value;
    } cases[] = {
        {"header length", 20, 0x7FFFFFF0u},
        {"header string", 64, 0xFFFFFFF0u},
        {"metadata count", 150, 0xFFFFFFFFu},
        {"metadata count too large for the rest", 150, 1000u},
        {"block 1 size", blockFieldsEnd - 12, 0x7FFFFFF0u},
        {"block 1 offset", blockFieldsEnd - 16, 0x7FFFFFF0u},
    };
    ASSERT_EQ(U32At(good, 150), 1u);
    const QString path = PathOf(QStringLiteral("damaged.zezi"));
    for (const auto& c : cases) {
        QByteArray bytes = good;
        ContainerTest::PutU32(bytes, c.pos, c.value);
        ASSERT_TRUE(WriteFile(path, bytes));
        // Both ways of reading the file check the same counts.
        EXPECT_FALSE(TsFileLoader(path, TSFILE_USING_QFILE).IsValid()) << c.name;
        EXPECT_FALSE(TsFileLoader(path, TSFILE_USING_FILEPOINTER).IsValid()) << c.name;
    }
    // Content and picture sizes are checked when they are read.
    QByteArray bytes = good;
    ContainerTest::PutU32(bytes, 36, 0x7FFFFFF0u);
    ContainerTest::PutU32(bytes, 28, 0x7FFFFFF0u);
    ContainerTest::PutU32(bytes, 24, 30u);
    ASSERT_TRUE(WriteFile(path, bytes));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    QByteArray content;
    EXPECT_FALSE(loader.GetContentBytes(content));
    QImage image;
    EXPECT_FALSE(loader.GetThumbnail(image));
}

// Every truncation of a small container is handled without a crash; run
// under the sanitizer build this also proves no read goes out of bounds.
TEST_F(TsFileContainerTest, TruncationAtAnyByte)
{
    const QString member = PathOf(QStringLiteral("member.txt"));
    ASSERT_TRUE(WriteFile(member, "zip member"));
    const QString full = PathOf(QStringLiteral("full.zezi"));
    {
        TsFileSaver saver(full, TSFILE_USING_QFILE, Types::ZEZI);
        saver.SetThumbnail(ContainerTest::MakeImage(2, Qt::red));
        saver.SetMetaData({{QStringLiteral("k"), QStringLiteral("v")}});
        saver.SetApiMetaDataText(QStringLiteral("{\n\"a\" : 1\n}"));
        saver.SetSeamvaultIdList(QStringLiteral("id"));
        ASSERT_TRUE(saver.CompressContentFiles({member}));
        ASSERT_TRUE(saver.SaveFile());
    }
    const QByteArray bytes = ReadFile(full);
    const QString path = PathOf(QStringLiteral("cut.zezi"));
    for (int length = 0; length < bytes.size(); ++length) {
        ASSERT_TRUE(WriteFile(path, bytes.left(length)));
        {
            TsFileLoader loader(path, TSFILE_USING_QFILE);
            QImage image;
            loader.GetThumbnail(image);
            loader.GetPreviewFrontImage(image);
            loader.HasAllPreviewImages();
            QByteArray content;
            loader.GetContentBytes(content);
            loader.GetSeamvaultIdList();
            QByteArray images;
            loader.GetImageBytes(images);
            if (length % 16 == 0) {
                QStringList files;
                QString folder;
                QString errors;
                bool fresh = true;
                loader.ExtractContent(files, folder, fresh, errors);
            }
            if (loader.IsValid()) {
                EXPECT_EQ(loader.GetExtraBlockText(), QStringLiteral("{\n\"a\" : 1\n}"));
            }
        }
        {
            TsFileLoader loader(path, TSFILE_USING_FILEPOINTER);
            std::FILE* file = nullptr;
            if (loader.GetContentFile(&file)) {
                char buffer[64];
                EXPECT_LE(std::fread(buffer, 1, sizeof(buffer), file), sizeof(buffer));
            }
        }
    }
}

} // namespace
} // namespace Tessaro
