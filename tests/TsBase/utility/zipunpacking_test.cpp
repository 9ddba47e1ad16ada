#include "utility/zipunpacking.h"

#include "utility/archivenametable.h"
#include "utility/zippacking.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace Tessaro {
namespace {

using ::Tessaro::Test::ArbitraryBytes;
using ::Tessaro::Test::ArchiveEntry;
using ::Tessaro::Test::MakeArchive;
using ::Tessaro::Test::ReadBytes;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

// Every file and folder below root, as paths relative to it.
std::set<QString> TreeOf(const QString& root)
{
    std::set<QString> entries;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        entries.insert(QDir(root).relativeFilePath(it.next()));
    }
    return entries;
}

class ZipUnpackingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

TEST_F(ZipUnpackingTest, EntriesLeavingTheFolderAreRefused)
{
    // Extraction into the archive's own folder, two levels down, so that any
    // escape would show in the levels above.
    const QString inner = Path(QStringLiteral("outer/inner"));
    ASSERT_TRUE(QDir().mkpath(inner));
    const QString archive = inner + QStringLiteral("/hostile.zip");
    ASSERT_TRUE(MakeArchive(archive,
        {
            {"../x.txt", "escaped"},
            {"/y.txt", "absolute"},
            {"good.txt", "kept"},
            {"a/../../z.txt", "escaped"},
            {"..\\w.txt", "escaped"},
            {"C:/v.txt", "drive"},
            {"../evil/", "", 1},
            {"../../deeper/", ""},
            {"sub/ok.txt", "nested"},
        }));
    const std::set<QString> before = TreeOf(Path(QString()));

    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(archive, files, folder, log, false));
    EXPECT_EQ(QDir(folder).absolutePath(), QDir(inner).absolutePath());
    EXPECT_EQ(ReadBytes(inner + QStringLiteral("/good.txt")), QByteArray("kept"));
    EXPECT_EQ(ReadBytes(inner + QStringLiteral("/sub/ok.txt")), QByteArray("nested"));
    EXPECT_EQ(files.size(), 2);

    std::set<QString> expected = before;
    expected.insert(QStringLiteral("outer/inner/good.txt"));
    expected.insert(QStringLiteral("outer/inner/sub"));
    expected.insert(QStringLiteral("outer/inner/sub/ok.txt"));
    EXPECT_EQ(TreeOf(Path(QString())), expected);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/y.txt")));
    EXPECT_FALSE(QFileInfo::exists(QDir(Path(QString())).absoluteFilePath(QStringLiteral("../x.txt"))));
}

TEST_F(ZipUnpackingTest, SafeEntryNames)
{
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.txt", true},
        {"a/b/c.txt", true},
        {"a..b.txt", true},
        {"..a/b", true},
        {"dir/", true},
        {"", false},
        {"../a", false},
        {"a/../b", false},
        {"a/..", false},
        {"..", false},
        {"/a", false},
        {"\\a", false},
        {"C:/a", false},
        {"c:a", false},
        {"a\\..\\b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeEntryName(QString::fromUtf8(c.name)), c.safe) << c.name;
    }
}

TEST_F(ZipUnpackingTest, ArchivesOfOtherToolsExtractIntoMissingFolders)
{
    // Folder entries marked the usual way (directory attribute, trailing
    // "/"), and files whose folders have no entry at all.
    const QString archive = Path(QStringLiteral("other.zip"));
    ASSERT_TRUE(MakeArchive(archive,
        {
            {"docs/", "", 0x10},
            {"docs/readme.txt", "read me"},
            {"deep/a/b/c.txt", "deep"},
            {"empty/nested/", "", 0x41ed0010},
        }));
    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(archive, files, folder, log, true)) << log.toStdString();
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("docs/readme.txt")), QByteArray("read me"));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("deep/a/b/c.txt")), QByteArray("deep"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("empty/nested")).isDir());
    EXPECT_EQ(files.size(), 2);
}

TEST_F(ZipUnpackingTest, DamagedArchivesFailCleanly)
{
    const QString sourceFile = Path(QStringLiteral("payload.bin"));
    const QByteArray payload = ArbitraryBytes(50000, 21);
    ASSERT_TRUE(WriteBytes(sourceFile, payload));
    const QString good = Path(QStringLiteral("good.zip"));
    ASSERT_TRUE(ZipFilesToPath(good, {sourceFile}, false));
    const QByteArray bytes = ReadBytes(good);
    ASSERT_GT(bytes.size(), 1000);

    QByteArray corrupted = bytes;
    for (int i = 200; i < 260; ++i) {
        corrupted[i] = static_cast<char>(corrupted[i] ^ 0x5a);
    }
    QByteArray badDirectory = bytes;
    // The central directory's count and offset fields sit near the end.
    for (int i = badDirectory.size() - 14; i < badDirectory.size() - 2; ++i) {
        badDirectory[i] = static_cast<char>(0xff);
    }
    const struct
    {
        const char* name;
        QByteArray contents;
    } cases[] = {
        {"random.zip", ArbitraryBytes(4096, 2)},
        {"empty.zip", QByteArray()},
        {"truncated.zip", bytes.left(bytes.size() / 2)},
        {"corrupted.zip", corrupted},
        {"baddirectory.zip", badDirectory},
        {"headonly.zip", bytes.left(30)},
    };
    for (const auto& c : cases) {
        const QString path = Path(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteBytes(path, c.contents));
        QStringList files;
        QString folder;
        QString log;
        EXPECT_FALSE(UnzipFiles(path, files, folder, log, true)) << c.name;
        std::vector<unsigned char> pac;
        ReadPacEntriesFromZip(path, pac);
    }

    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(Path(QStringLiteral("random.zip")), files, folder, log, true));
    EXPECT_EQ(log, QStringLiteral("[uf==0],"));
    log.clear();
    EXPECT_FALSE(UnzipFiles(Path(QStringLiteral("corrupted.zip")), files, folder, log, true));
    EXPECT_FALSE(log.isEmpty());
}

TEST_F(ZipUnpackingTest, ImplausibleDeclaredSizeIsRefused)
{
    // A raw entry of a few bytes that claims to expand to a terabyte.
    const QString archive = Path(QStringLiteral("bomb.zip"));
    zipFile zip = zipOpen64(QFile::encodeName(archive).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info {};
    info.tmz_date.tm_year = 2020;
    ASSERT_EQ(zipOpenNewFileInZip2_64(
                  zip, "huge.pac", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1, 1),
        ZIP_OK);
    const char raw[] = {0x03, 0x00};
    ASSERT_EQ(zipWriteInFileInZip(zip, raw, sizeof raw), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZipRaw64(zip, ZPOS64_T(1) << 40, 0), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(archive, files, folder, log, true));
    EXPECT_TRUE(log.contains(QStringLiteral("[size="))) << log.toStdString();
    EXPECT_TRUE(files.isEmpty());
    std::vector<unsigned char> pac;
    ReadPacEntriesFromZip(archive, pac);
    EXPECT_TRUE(pac.empty());
}

TEST_F(ZipUnpackingTest, OverlongEntryNameIsRefused)
{
    const std::string longName = std::string(150, 'd') + "/" + std::string(150, 'f') + ".txt";
    const QString archive = Path(QStringLiteral("long.zip"));
    ASSERT_TRUE(MakeArchive(archive, {{longName, "long"}, {"short.txt", "short"}}));
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(archive, files, folder, log, true));
    EXPECT_TRUE(log.contains(QStringLiteral("[name length="))) << log.toStdString();
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("short.txt")), QByteArray("short"));
    EXPECT_EQ(TreeOf(folder), (std::set<QString> {QStringLiteral("short.txt")}));
}

TEST_F(ZipUnpackingTest, LongNamesAreSkippedWhenCollectingGarmentEntries)
{
    // A name that fills the 260-byte buffer has no terminating zero there:
    // reading it as a C string ran past the buffer.
    const QString archive = Path(QStringLiteral("longpac.zip"));
    ASSERT_TRUE(MakeArchive(archive,
        {
            {std::string(256, 'p') + ".pac", "filled"},
            {std::string(400, 'q') + ".pac", "longer"},
            {"kept.pac", "kept"},
        }));
    std::vector<unsigned char> bytes;
    ReadPacEntriesFromZip(archive, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "kept");
}

TEST_F(ZipUnpackingTest, TotalUnpackedSizeIsBounded)
{
    // Each entry's declared size is plausible for its compressed size, but
    // together they exceed the bound: nothing is written.
    const QString archive = Path(QStringLiteral("total.zip"));
    const int compressed = int(kMaxUnzippedTotalBytes / 1032 / 2) + 4096;
    const QByteArray raw(compressed, '\x55');
    zipFile zip = zipOpen64(QFile::encodeName(archive).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const char* name : {"first.bin", "second.bin"}) {
        zip_fileinfo info {};
        info.tmz_date.tm_year = 2020;
        ASSERT_EQ(zipOpenNewFileInZip2_64(
                      zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1, 1),
            ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, raw.constData(), unsigned(raw.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZipRaw64(zip, ZPOS64_T(compressed) * 1032, 0), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(archive, files, folder, log, true));
    EXPECT_TRUE(log.contains(QStringLiteral("[total size="))) << log.toStdString();
    EXPECT_TRUE(files.isEmpty());
    EXPECT_TRUE(TreeOf(folder).empty());
}

TEST_F(ZipUnpackingTest, SymbolicLinksInTheFolderAreNotWrittenThrough)
{
    // Extraction into the archive's own folder, where links to elsewhere
    // already stand under names the archive uses.
    const QString outside = Path(QStringLiteral("outside"));
    const QString inner = Path(QStringLiteral("inner"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(inner));
    ASSERT_TRUE(WriteBytes(outside + QStringLiteral("/victim.txt"), "original"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/victim.txt"), inner + QStringLiteral("/evil.txt")));
    ASSERT_TRUE(QFile::link(outside, inner + QStringLiteral("/linkdir")));
    const QString archive = inner + QStringLiteral("/links.zip");
    ASSERT_TRUE(MakeArchive(archive,
        {
            {"evil.txt", "written through"},
            {"linkdir/x.txt", "written through"},
            {"linkdir/sub/", ""},
            {"good.txt", "kept"},
        }));

    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(archive, files, folder, log, false));
    EXPECT_TRUE(log.contains(QStringLiteral("[symbolic link="))) << log.toStdString();
    EXPECT_EQ(ReadBytes(outside + QStringLiteral("/victim.txt")), QByteArray("original"));
    EXPECT_EQ(TreeOf(outside), (std::set<QString> {QStringLiteral("victim.txt")}));
    EXPECT_EQ(ReadBytes(inner + QStringLiteral("/good.txt")), QByteArray("kept"));
    EXPECT_EQ(files, QStringList {folder + QStringLiteral("good.txt")});
}

TEST_F(ZipUnpackingTest, ManifestRenamesOnlyToPlainFileNames)
{
    const QString archive = Path(QStringLiteral("manifest.zip"));
    const QByteArray manifest = R"({"a.txt":"x/..","b.txt":"C:\\tex\\wood.txt","c.txt":"/elsewhere/c2.txt",)"
                                R"("d.txt":"../../escape.txt","e.txt":"bad:name.txt"})";
    ASSERT_TRUE(MakeArchive(archive,
        {
            {"a.txt", "a"},
            {"b.txt", "b"},
            {"c.txt", "c"},
            {"d.txt", "d"},
            {"e.txt", "e"},
            {"qorfiles.json", manifest},
        }));
    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(archive, files, folder, log, true)) << log.toStdString();
    EXPECT_EQ(TreeOf(folder),
        (std::set<QString> {QStringLiteral("a.txt"), QStringLiteral("wood.txt"), QStringLiteral("c2.txt"),
            QStringLiteral("escape.txt"), QStringLiteral("e.txt"), QStringLiteral("qorfiles.json")}));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("wood.txt")), QByteArray("b"));
    EXPECT_TRUE(files.contains(folder + QStringLiteral("c2.txt")));
    EXPECT_TRUE(files.contains(folder + QStringLiteral("a.txt")));

    // The stored-name table learns the stored name of every path named in the manifest.
    EXPECT_EQ(ArchiveNameTable::GetSourceName(QStringLiteral("c.txt")), QStringLiteral("/elsewhere/c2.txt"));
    EXPECT_EQ(ArchiveNameTable::GetSourceName(QStringLiteral("b.txt")), QStringLiteral("C:\\tex\\wood.txt"));
}

TEST_F(ZipUnpackingTest, BrokenManifestKeepsStoredNames)
{
    const QString archive = Path(QStringLiteral("broken.zip"));
    ASSERT_TRUE(MakeArchive(archive, {{"0_w943wvo23q9843jxsmkl_.png", "png"}, {"qorfiles.json", "{not json"}}));
    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(archive, files, folder, log, true));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("0_w943wvo23q9843jxsmkl_.png")));
}

TEST_F(ZipUnpackingTest, MissingAndEmptyArchivesFail)
{
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipFiles(Path(QStringLiteral("missing.zip")), files, folder, log, true));
    EXPECT_EQ(log, QStringLiteral("[uf==0],"));

    const QString empty = Path(QStringLiteral("empty.zip"));
    ASSERT_TRUE(MakeArchive(empty, {}));
    log.clear();
    EXPECT_FALSE(UnzipFiles(empty, files, folder, log, true));
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(ZipUnpackingTest, ReadPacEntriesCollectsGarmentEntries)
{
    const QString archive = Path(QStringLiteral("garment.zezi.zip"));
    const QByteArray pac = ArbitraryBytes(5000, 31);
    ASSERT_TRUE(MakeArchive(archive, {{"shirt.pac", pac}, {"notes.txt", "skip"}, {"block.BLO", "blo"}}));
    std::vector<unsigned char> bytes = {'>'};
    ReadPacEntriesFromZip(archive, bytes);
    const QByteArray expected = QByteArray(">") + pac + QByteArray("blo");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())), expected);
}

TEST_F(ZipUnpackingTest, ZipContentsQueries)
{
    const QString withTmp = Path(QStringLiteral("download.ZIP"));
    ASSERT_TRUE(MakeArchive(withTmp, {{"a.txt", "a"}, {"part.TMP", "t"}}));
    EXPECT_TRUE(ZipContainsTmpFile(withTmp));
    const QString models = Path(QStringLiteral("models.zip"));
    ASSERT_TRUE(MakeArchive(models, {{"readme.txt", "r"}, {"body.OBJ", "o"}, {"rig.fbx", "f"}}));
    EXPECT_FALSE(ZipContainsTmpFile(models));
    QString model;
    ASSERT_TRUE(FindModelInZip(models, model));
    EXPECT_TRUE(model.endsWith(QStringLiteral("/body.OBJ"))) << model.toStdString();
    EXPECT_FALSE(FindModelInZip(withTmp, model));

    // Only ".zip" paths are looked into.
    const QString renamed = Path(QStringLiteral("models.bin"));
    ASSERT_TRUE(QFile::copy(models, renamed));
    EXPECT_FALSE(FindModelInZip(renamed, model));
    EXPECT_FALSE(ZipContainsTmpFile(Path(QStringLiteral("download.bin"))));

    EXPECT_TRUE(IsGltfExtension(QStringLiteral("/a/b.GLTF")));
    EXPECT_TRUE(IsGltfExtension(QStringLiteral("b.glb")));
    EXPECT_FALSE(IsGltfExtension(QStringLiteral("b.gltf.zip")));
    EXPECT_FALSE(IsGltfExtension(QStringLiteral("glb")));
}

} // namespace
} // namespace Tessaro
