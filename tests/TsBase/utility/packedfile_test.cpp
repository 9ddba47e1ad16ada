#include "utility/packedfile.h"

#include "utility/messagedialog.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace Tessaro {
namespace {

using ::Tessaro::Test::ArbitraryBytes;
using ::Tessaro::Test::EntryNames;
using ::Tessaro::Test::MakeArchive;
using ::Tessaro::Test::ReadBytes;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

bool WriteGzip(const QString& path, const QByteArray& bytes)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        return false;
    }
    const bool written = gzwrite(file, bytes.constData(), unsigned(bytes.size())) == bytes.size();
    return gzclose(file) == Z_OK && written;
}

QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) {
        names.append(QFileInfo(path).fileName());
    }
    names.sort();
    return names;
}

class PackedFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

TEST_F(PackedFileTest, GzipGarmentIsDecompressedIntoTheGivenPath)
{
    // Larger than one copy block, so that the block loop is exercised.
    const QByteArray content = ArbitraryBytes(40000, 3);
    const QString garment = Path(QStringLiteral("shirt.zezi"));
    ASSERT_TRUE(WriteGzip(garment, content));
    const QString gunzip = Path(QStringLiteral("shirt.raw"));

    int kind = -1;
    QStringList files;
    QString folder;
    ASSERT_TRUE(DetectPackedFileKind(garment, gunzip, kind, files, folder, true));
    EXPECT_EQ(kind, kPackedFileGzip);
    EXPECT_EQ(ReadBytes(gunzip), content);
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(PackedFileTest, KindsByTheFirstTwoBytes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool result;
        int kind;
    };
    const Case cases[] = {
        {"gzip-like.bin", QByteArray("\x1f\x41rest", 6), true, kPackedFileOther},
        {"pk-like.bin", QByteArray("PXrest"), true, kPackedFileOther},
        {"sa.bin", QByteArray("sample"), false, kPackedFileSa},
        {"other.bin", QByteArray("hello"), true, kPackedFileOther},
        {"one.bin", QByteArray("\x1f", 1), true, kPackedFileOther},
        {"empty.bin", QByteArray(), true, kPackedFileOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        int kind = -1;
        QStringList files;
        QString folder;
        EXPECT_EQ(DetectPackedFileKind(path, Path(QStringLiteral("out.raw")), kind, files, folder, true), c.result);
        EXPECT_EQ(kind, c.kind);
    }

    int kind = -1;
    QStringList files;
    QString folder;
    EXPECT_FALSE(DetectPackedFileKind(Path(QStringLiteral("missing.bin")), Path(QStringLiteral("out.raw")), kind,
        files, folder, true));
    EXPECT_EQ(kind, -1);
    EXPECT_TRUE(m_Presenter.Requests().empty());
}

TEST_F(PackedFileTest, PatternBlockIsUnzippedWhateverItsFirstBytes)
{
    // A container: other data in front of the archive.
    const QString zip = Path(QStringLiteral("plain.zip"));
    ASSERT_TRUE(MakeArchive(zip, {{"block.pac", "pattern block"}, {"pic.png", "picture"}}));
    const QString block = Path(QStringLiteral("block.ZBLC"));
    ASSERT_TRUE(WriteBytes(block, QByteArray("QORBLC-SIGNATURE") + ReadBytes(zip)));

    int kind = -1;
    QStringList files;
    QString folder;
    ASSERT_TRUE(DetectPackedFileKind(block, Path(QStringLiteral("unused.raw")), kind, files, folder, true));
    EXPECT_EQ(kind, kPackedFileZip);
    EXPECT_EQ(FileNames(files), QStringList({QStringLiteral("block.pac"), QStringLiteral("pic.png")}));
    EXPECT_EQ(ReadBytes(QDir(folder).filePath(QStringLiteral("block.pac"))), QByteArray("pattern block"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("unused.raw"))));
}

TEST_F(PackedFileTest, BrokenZipIsReported)
{
    const QString path = Path(QStringLiteral("broken.zip"));
    ASSERT_TRUE(WriteBytes(path, QByteArray("PK\x03\x04") + QByteArray(" and nothing else")));
    int kind = -1;
    QStringList files;
    QString folder;
    EXPECT_FALSE(DetectPackedFileKind(path, Path(QStringLiteral("out.raw")), kind, files, folder, true));
    EXPECT_EQ(kind, kPackedFileZip);
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].errorCode, QStringLiteral("W14009"));
}

TEST_F(PackedFileTest, PossiblyGzippedFileIsOpenedAtItsStart)
{
    const QByteArray content = ArbitraryBytes(1000, 5);
    const QString gz = Path(QStringLiteral("a.zivi"));
    ASSERT_TRUE(WriteGzip(gz, content));
    const QString plain = Path(QStringLiteral("b.zivi"));
    ASSERT_TRUE(WriteBytes(plain, content));
    for (const QString& path : {gz, plain}) {
        bool gzipped = false;
        std::FILE* file = OpenPossiblyGzippedFile(path, Path(QStringLiteral("temp.bin")), gzipped);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(gzipped, path == gz);
        QByteArray read(content.size() + 10, '\0');
        read.resize(int(std::fread(read.data(), 1, size_t(read.size()), file)));
        std::fclose(file);
        EXPECT_EQ(read, content);
    }
    bool gzipped = true;
    EXPECT_EQ(OpenPossiblyGzippedFile(Path(QStringLiteral("none")), Path(QStringLiteral("t")), gzipped), nullptr);
}

TEST_F(PackedFileTest, MissingOrEmptyFileIsTold)
{
    const QString empty = Path(QStringLiteral("empty.zezi"));
    ASSERT_TRUE(WriteBytes(empty, QByteArray()));
    const QString full = Path(QStringLiteral("full.zezi"));
    ASSERT_TRUE(WriteBytes(full, "x"));
    EXPECT_TRUE(ReportMissingOrEmptyFile(Path(QStringLiteral("missing.zezi"))));
    EXPECT_TRUE(ReportMissingOrEmptyFile(empty));
    EXPECT_FALSE(ReportMissingOrEmptyFile(full));
    ASSERT_EQ(m_Presenter.Requests().size(), 2u);
    EXPECT_EQ(m_Presenter.Requests()[0].text, QStringLiteral("Failed to load. Invalid file path."));
    EXPECT_EQ(m_Presenter.Requests()[1].text, QStringLiteral("Failed to load. Corrupted File."));
}

TEST_F(PackedFileTest, AppendToGarmentRepacksItWithTheAddedFile)
{
    const QString zip = Path(QStringLiteral("content.zip"));
    ASSERT_TRUE(MakeArchive(zip, {{"garment.pac", "pattern data"}}));
    const QString garment = Path(QStringLiteral("shirt.zezi"));
    ASSERT_TRUE(WriteBytes(garment, ReadBytes(zip)));
    const QString added = Path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(WriteBytes(added, "added words"));

    ASSERT_TRUE(AppendFileToArchive(garment, added));
    std::vector<std::string> names = EntryNames(garment);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"garment.pac", "notes.txt"}));
    EXPECT_FALSE(QFile::exists(added));
    EXPECT_FALSE(QFile::exists(garment + QStringLiteral(".append.tmp")));
}

TEST_F(PackedFileTest, FailedAppendKeepsTheOriginalFile)
{
    // Not an archive: unpacking fails, and the asset must stay as it was.
    const QByteArray original = ArbitraryBytes(3000, 11);
    const QString garment = Path(QStringLiteral("damaged.zezi"));
    ASSERT_TRUE(WriteBytes(garment, original));
    const QString added = Path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(WriteBytes(added, "added words"));

    EXPECT_FALSE(AppendFileToArchive(garment, added));
    EXPECT_EQ(ReadBytes(garment), original);
    EXPECT_TRUE(QFile::exists(added));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].errorCode, QStringLiteral("W14009"));

    // A missing added file changes nothing either.
    EXPECT_FALSE(AppendFileToArchive(garment, Path(QStringLiteral("missing.txt"))));
    EXPECT_EQ(ReadBytes(garment), original);
    EXPECT_FALSE(AppendFileToArchive(QString(), added));
}

TEST_F(PackedFileTest, AppendToOtherFileWritesTheJoinedStream)
{
    const QString asset = Path(QStringLiteral("motion.mtn"));
    ASSERT_TRUE(WriteBytes(asset, "ASSET"));
    const QString added = Path(QStringLiteral("extra.bin"));
    ASSERT_TRUE(WriteBytes(added, "ADDED!"));
    ASSERT_TRUE(AppendFileToArchive(asset, added));

    QByteArray joined = ReadBytes(asset);
    QDataStream stream(&joined, QIODevice::ReadOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 marker = 0;
    qint64 addedSize = 0;
    qint64 assetSize = 0;
    QByteArray addedBytes;
    QByteArray assetBytes;
    stream >> marker >> addedSize >> assetSize >> addedBytes >> assetBytes;
    EXPECT_EQ(marker, 1000);
    EXPECT_EQ(addedSize, 6);
    EXPECT_EQ(assetSize, 5);
    EXPECT_EQ(addedBytes, QByteArray("ADDED!"));
    EXPECT_EQ(assetBytes, QByteArray("ASSET"));
    EXPECT_TRUE(stream.atEnd());
}

TEST(MessageFileNameTest, FileNamesInHtmlMessagesShowAsThemselves)
{
    const QString name = QStringLiteral("/tmp/<b>&amp;.zip");
    EXPECT_EQ(EscapeFileNameForHtml(QStringLiteral("<b>&")), QStringLiteral("&lt;b&gt;&amp;"));

    // The error-code message is HTML; an escaped name stays text in it.
    const QString shown = MakeErrorCodeMessageText(
        QStringLiteral("Cannot open %1.").arg(EscapeFileNameForHtml(name)), QStringLiteral("E12004"), QString());
    QTextDocument document;
    document.setHtml(shown);
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("Cannot open /tmp/<b>&amp;.zip.")));

    // A plain message with a name that looks like markup.
    const QString html = PlainMessageToHtml(QStringLiteral("Unzip error - %1, log=[x],\nsecond line").arg(name));
    EXPECT_TRUE(Qt::mightBeRichText(html));
    document.setHtml(html);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Unzip error - /tmp/<b>&amp;.zip, log=[x],\nsecond line"));
}

} // namespace
} // namespace Tessaro
