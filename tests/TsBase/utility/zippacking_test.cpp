#include "utility/zippacking.h"

#include "scenegraph/value/tsmap.h"
#include "utility/archivenametable.h"
#include "utility/zipunpacking.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessaro {
namespace {

using ::Tessaro::Test::ArbitraryBytes;
using ::Tessaro::Test::EntryNames;
using ::Tessaro::Test::ListArchive;
using ::Tessaro::Test::ListedEntry;
using ::Tessaro::Test::MakeArchive;
using ::Tessaro::Test::ReadBytes;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::ForgetStoredNames;
using ::Tessaro::Test::WriteBytes;

bool HasEntry(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

class ZipPackingTest : public Test::ZipFolderTest
{
};

TEST_F(ZipPackingTest, ManifestArchiveRestoresFilesBehindLeadingData)
{
    const QString plain = MakeFile(QStringLiteral("src/plain.txt"), QByteArray("cotton twill\n"));
    const QByteArray textureBytes = ArbitraryBytes(20000, 7);
    const QString texture = MakeFile(QStringLiteral("src/\u00c9toffe \u5e03.png"), textureBytes);
    const QString missing = Path(QStringLiteral("src/gone.jpg"));
    const QString zipPath = Path(QStringLiteral("content.zip"));

    ASSERT_TRUE(ZipFiles(zipPath, {plain, texture, missing}, {}, true));

    // The missing file is named to the user; the call still succeeds.
    EXPECT_TRUE(m_Presenter.AllText().contains(missing)) << m_Presenter.AllText().toStdString();
    const QString plainName = ArchiveNameTable::GetArchiveName(plain);
    const QString textureName = ArchiveNameTable::GetArchiveName(texture);
    EXPECT_EQ(plainName, QStringLiteral("plain.txt"));
    EXPECT_FALSE(textureName.contains(QStringLiteral("\u5e03")));

    const std::vector<std::string> names = EntryNames(zipPath);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(HasEntry(names, plainName.toStdString()));
    EXPECT_TRUE(HasEntry(names, textureName.toStdString()));
    EXPECT_EQ(names.back(), kZipManifestName);
    EXPECT_FALSE(QFileInfo::exists(zipPath + QStringLiteral(".part")));

    // The asset container keeps the archive behind a header and previews.
    const QString container = Path(QStringLiteral("shirt.zivi"));
    ASSERT_TRUE(WriteBytes(container, ArbitraryBytes(500, 3) + ReadBytes(zipPath)));

    // A new run opens the file.
    ForgetStoredNames();
    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(container, files, folder, log, true)) << log.toStdString();
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));

    const QString restoredPlain = folder + QStringLiteral("plain.txt");
    const QString restoredTexture = folder + QStringLiteral("\u00c9toffe \u5e03.png");
    EXPECT_TRUE(files.contains(restoredPlain)) << files.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(files.contains(restoredTexture)) << files.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(ReadBytes(restoredPlain), QByteArray("cotton twill\n"));
    EXPECT_EQ(ReadBytes(restoredTexture), textureBytes);

    EXPECT_EQ(ArchiveNameTable::GetSourceName(plainName), plain);
    EXPECT_EQ(ArchiveNameTable::GetSourceName(textureName), texture);
    EXPECT_EQ(ArchiveNameTable::GetArchiveName(texture), textureName);
}

TEST_F(ZipPackingTest, SameFileNameFromAnotherFolderIsListedNotLostSilently)
{
    const QString first = MakeFile(QStringLiteral("a/x.png"), QByteArray("first"));
    const QString second = MakeFile(QStringLiteral("b/x.png"), QByteArray("second"));
    const QString zipPath = Path(QStringLiteral("out.zip"));

    ASSERT_TRUE(ZipFiles(zipPath, {first, second}, {}, false));
    EXPECT_EQ(EntryNames(zipPath), std::vector<std::string> {"x.png"});
    EXPECT_TRUE(m_Presenter.AllText().contains(second)) << m_Presenter.AllText().toStdString();
    EXPECT_FALSE(m_Presenter.AllText().contains(first));

    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(zipPath, files, folder, log, true));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("x.png")), QByteArray("first"));
}

TEST_F(ZipPackingTest, FileFailingMidWriteFailsTheCallAndKeepsTheOldArchive)
{
    // Reading this file fails after it opened.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(unreadable).isFile()) {
        GTEST_SKIP() << "needs /proc/self/mem";
    }
    const QString good = MakeFile(QStringLiteral("src/good.txt"), QByteArray("good"));
    const QString zipPath = Path(QStringLiteral("keep.zip"));
    ASSERT_TRUE(WriteBytes(zipPath, QByteArray("previous archive")));

    EXPECT_FALSE(ZipFiles(zipPath, {good, unreadable}, {}, false));
    EXPECT_EQ(ReadBytes(zipPath), QByteArray("previous archive"));
    EXPECT_FALSE(QFileInfo::exists(zipPath + QStringLiteral(".part")));
    bool reported = false;
    for (const MessageDialogRequest& request : m_Presenter.Requests()) {
        reported = reported || (request.errorCode == QStringLiteral("E12016"));
    }
    EXPECT_TRUE(reported) << m_Presenter.AllText().toStdString();
}

TEST_F(ZipPackingTest, ReplacesAnExistingFileOnSuccess)
{
    const QString file = MakeFile(QStringLiteral("src/data.bin"), ArbitraryBytes(10000, 1));
    const QString zipPath = Path(QStringLiteral("replace.zip"));
    ASSERT_TRUE(WriteBytes(zipPath, QByteArray("old bytes")));
    ASSERT_TRUE(ZipFilesToPath(zipPath, {file}, false));
    EXPECT_TRUE(IsZipFile(zipPath));
    EXPECT_EQ(EntryNames(zipPath), std::vector<std::string> {"data.bin"});
}

TEST_F(ZipPackingTest, UnwritableTargetFails)
{
    const QString file = MakeFile(QStringLiteral("src/data.bin"), QByteArray("x"));
    EXPECT_FALSE(ZipFilesToPath(Path(QStringLiteral("no/such/folder/out.zip")), {file}, false));
    EXPECT_FALSE(ZipFilesToPath(QString(), {file}, false));
}

TEST_F(ZipPackingTest, EmptyFolderGivesOneFolderEntry)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("empty"))));
    const QString zipPath = Path(QStringLiteral("folder.zip"));
    ASSERT_TRUE(ZipFolder(zipPath, Path(QStringLiteral("empty")), true));
    const std::vector<ListedEntry> entries = ListArchive(zipPath);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "empty/");
    EXPECT_EQ(entries[0].externalAttributes, 1u);
}

TEST_F(ZipPackingTest, FolderTreeRoundTrips)
{
    MakeFile(QStringLiteral("tree/a.txt"), QByteArray("a"));
    const QByteArray deepBytes = ArbitraryBytes(9000, 11);
    MakeFile(QStringLiteral("tree/sub/deeper/c.bin"), deepBytes);
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("tree/sub/hollow"))));
    const QString zipPath = Path(QStringLiteral("tree.zip"));
    ASSERT_TRUE(ZipFolder(zipPath, Path(QStringLiteral("tree")), true));
    const std::vector<std::string> names = EntryNames(zipPath);
    EXPECT_TRUE(HasEntry(names, "tree/"));
    EXPECT_TRUE(HasEntry(names, "tree/sub/hollow/"));
    EXPECT_TRUE(HasEntry(names, "tree/sub/deeper/c.bin"));

    QStringList files;
    QString folder;
    QString log;
    ASSERT_TRUE(UnzipFiles(zipPath, files, folder, log, true)) << log.toStdString();
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("tree/a.txt")), QByteArray("a"));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("tree/sub/deeper/c.bin")), deepBytes);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("tree/sub/hollow")).isDir());

    // Without the root entry the contents sit at the top.
    const QString flat = Path(QStringLiteral("flat.zip"));
    ASSERT_TRUE(ZipFolder(flat, Path(QStringLiteral("tree")), false));
    EXPECT_TRUE(HasEntry(EntryNames(flat), "a.txt"));
    EXPECT_TRUE(HasEntry(EntryNames(flat), "sub/deeper/c.bin"));
}

TEST_F(ZipPackingTest, WriteFileDataLeavesArchiveToTheCaller)
{
    const QString source = MakeFile(QStringLiteral("src/stream.bin"), ArbitraryBytes(10000, 9));
    const QString zipPath = Path(QStringLiteral("stream.zip"));
    zipFile zip = zipOpen64(QFile::encodeName(zipPath).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);

    FILE* file = std::fopen(QFile::encodeName(source).constData(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(WriteFileDataInZipFile(file, zip, QStringLiteral("stream.bin"), {QDateTime::currentDateTime()}, 0), 0);
    std::fclose(file);
    EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);

    // A read error is an error, not a success; the archive stays open.
    if (FILE* broken = std::fopen("/proc/self/mem", "rb")) {
        EXPECT_LT(WriteFileDataInZipFile(broken, zip, QStringLiteral("broken.bin"), {}, 3), 0);
        std::fclose(broken);
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    QStringList files;
    QString folder;
    QString log;
    UnzipFiles(zipPath, files, folder, log, true);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("stream.bin")), ReadBytes(source));
}

TEST_F(ZipPackingTest, ZipFilesAndRemoveDeletesListedFiles)
{
    const QString one = MakeFile(QStringLiteral("doc/one.obj"), QByteArray("one"));
    const QString two = MakeFile(QStringLiteral("doc/two.mtl"), QByteArray("two"));
    const QString named = MakeFile(QStringLiteral("doc/named.png"), QByteArray("named"));
    const QString document = Path(QStringLiteral("doc/model.obj"));

    ASSERT_TRUE(ZipFilesAndRemove(document, {one}, {two}, {{named, QStringLiteral("x")}}, {}));
    const QString zipPath = Path(QStringLiteral("doc/model.zip"));
    const std::vector<std::string> names = EntryNames(zipPath);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(HasEntry(names, "one.obj") && HasEntry(names, "two.mtl") && HasEntry(names, "named.png"));
    EXPECT_FALSE(QFileInfo::exists(one));
    EXPECT_FALSE(QFileInfo::exists(two));
    EXPECT_TRUE(QFileInfo::exists(named));
}

TEST_F(ZipPackingTest, IsZipFile)
{
    const QString file = MakeFile(QStringLiteral("src/data.txt"), QByteArray("data"));
    const QString zipPath = Path(QStringLiteral("ok.zip"));
    ASSERT_TRUE(ZipFilesToPath(zipPath, {file}, false));
    const QString emptyArchive = Path(QStringLiteral("empty.zip"));
    ASSERT_TRUE(MakeArchive(emptyArchive, {}));

    EXPECT_TRUE(IsZipFile(zipPath));
    EXPECT_FALSE(IsZipFile(emptyArchive));
    EXPECT_FALSE(IsZipFile(file));
    EXPECT_FALSE(IsZipFile(Path(QStringLiteral("missing.zip"))));
    EXPECT_FALSE(IsZipFile(QString()));
}

} // namespace
} // namespace Tessaro
