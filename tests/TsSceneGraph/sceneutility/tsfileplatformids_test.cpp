#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfileloaderqorapihelper.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfileqorapimetadatahelper.h"
#include "scenegraph/sceneutility/tsfileqorapiseamvaultidhelper.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "TsSceneGraph/sceneutility/containertestsupport.h"
#include "utility/apierrorlist.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace Tessaro {
namespace {

using Types = TsFilePropertyManager;
using ContainerTest::ReadFile;
using ContainerTest::U32At;
using ContainerTest::WriteFile;

class TsFilePlatformIdTest : public ::testing::Test
{
protected:
    void SetUp() override { ApiErrorList::GetInstance()->Clear(); }
    void TearDown() override { ApiErrorList::GetInstance()->Clear(); }

    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    QString WriteContainer(const QString& name, int type, const QByteArray& content)
    {
        const QString path = PathOf(name);
        TsFileSaver saver(path, TSFILE_USING_QFILE, type);
        saver.SetThumbnail(ContainerTest::MakeImage(6, Qt::red));
        saver.SetContentBytes(content);
        EXPECT_TRUE(saver.SaveFile());
        return path;
    }

    static std::vector<int> Codes() { return ApiErrorList::GetInstance()->GetCodes(); }

    QTemporaryDir m_dir;
};

TEST_F(TsFilePlatformIdTest, SingleItemFilesTakeOneId)
{
    const QString path = WriteContainer(QStringLiteral("trim.trm"), Types::TRM, "trim content");
    ASSERT_TRUE(TsFileQorApiSeamvaultIDHelper(path).WriteToFile(QStringLiteral("T1")));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetSeamvaultIdText(), QStringLiteral("{\n\"seamvaultIdList\" : [ \"T1\" ]\n}"));
    EXPECT_EQ(loader.GetSeamvaultIdList(), QStringLiteral("T1"));

    const QByteArray before = ReadFile(path);
    EXPECT_FALSE(TsFileQorApiSeamvaultIDHelper(path).WriteToFile(QStringLiteral("T2")));
    EXPECT_EQ(Codes(), std::vector<int>{10000});
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(TsFilePlatformIdTest, GarmentsCollectIdsInOrder)
{
    const QString path = WriteContainer(QStringLiteral("shirt.zezi"), Types::ZEZI, "garment content");
    ASSERT_TRUE(TsFileQorApiSeamvaultIDHelper(path).WriteToFile(QStringLiteral("A")));
    ASSERT_TRUE(TsFileQorApiSeamvaultIDHelper(path).WriteToFile(QStringLiteral("B")));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    EXPECT_EQ(loader.GetSeamvaultIdText(), QStringLiteral("{\n\"seamvaultIdList\" : [ \"A\", \"B\" ]\n}"));
    EXPECT_EQ(loader.GetSeamvaultIdList(), QStringLiteral("B"));
    QByteArray content;
    ASSERT_TRUE(loader.GetContentBytes(content));
    EXPECT_EQ(content, QByteArray("garment content"));
    QImage thumbnail;
    ASSERT_TRUE(loader.GetThumbnail(thumbnail));
    EXPECT_EQ(thumbnail.size(), QSize(6, 6));
    EXPECT_TRUE(Codes().empty());

    TsFileSaver record(PathOf(QStringLiteral("twice.zezi")), TSFILE_USING_QFILE, Types::ZEZI);
    record.SetSeamvaultIdList(QStringLiteral("X"));
    record.SetSeamvaultIdList(QStringLiteral("X"));
    EXPECT_EQ(record.GetSeamvaultIdText(), QStringLiteral("{\n\"seamvaultIdList\" : [ \"X\", \"X\" ]\n}"));
}

TEST_F(TsFilePlatformIdTest, MetadataRewriteOfAnOlderFile)
{
    ContainerTest::HandMadeContainer made;
    made.version = 6;
    made.thumbnailPng = ContainerTest::PngBytes(ContainerTest::MakeImage(7, Qt::green));
    made.frontPng = ContainerTest::PngBytes(ContainerTest::MakeImage(9, Qt::blue));
    made.metaData.insert("k", "v");
    const QString path = PathOf(QStringLiteral("old.zezi"));
    ASSERT_TRUE(WriteFile(path, made.Build()));

    const QString api = QStringLiteral("{\n\"name\" : \"new\"\n}");
    ASSERT_TRUE(TsFileQorApiMetaDataHelper(path).WriteToFile(api));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetHeaderVersion(), 9u);
    EXPECT_EQ(loader.GetExtraBlockText(), api);
    EXPECT_NE(loader.GetCreationTime(), 1000);
    EXPECT_EQ(loader.GetMetaDataMap().value(QStringLiteral("k")), QStringLiteral("v"));
    QImage thumbnail;
    ASSERT_TRUE(loader.GetThumbnail(thumbnail));
    EXPECT_EQ(thumbnail.size(), QSize(7, 7));
    QImage front;
    ASSERT_TRUE(loader.GetPreviewFrontImage(front));
    EXPECT_EQ(front.size(), QSize(9, 9));
    QByteArray content;
    ASSERT_TRUE(loader.GetContentBytes(content));
    EXPECT_EQ(content, made.content);
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(U32At(bytes, 32) + U32At(bytes, 36), static_cast<std::uint32_t>(bytes.size()));
}

TEST_F(TsFilePlatformIdTest, RawFilesAreWrappedIntoGarments)
{
    const QString path = PathOf(QStringLiteral("raw.bin"));
    ASSERT_TRUE(WriteFile(path, "plain old bytes"));
    ASSERT_TRUE(TsFileQorApiMetaDataHelper(path).WriteToFile(QStringLiteral("{\n\n}")));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), Types::ZEZI);
    QByteArray content;
    ASSERT_TRUE(loader.GetContentBytes(content));
    EXPECT_EQ(content, QByteArray("plain old bytes"));

    const QString empty = PathOf(QStringLiteral("empty.bin"));
    ASSERT_TRUE(WriteFile(empty, QByteArray()));
    EXPECT_FALSE(TsFileQorApiMetaDataHelper(empty).WriteToFile(QStringLiteral("{}")));
    EXPECT_EQ(Codes(), std::vector<int>{9004});
}

TEST_F(TsFilePlatformIdTest, MissingFilesAndFailedWrites)
{
    const QString missing = PathOf(QStringLiteral("missing.zezi"));
    EXPECT_FALSE(TsFileQorApiMetaDataHelper(missing).WriteToFile(QStringLiteral("{}")));
    EXPECT_TRUE(Codes().empty());
    EXPECT_FALSE(TsFileQorApiSeamvaultIDHelper(missing).WriteToFile(QStringLiteral("id")));
    EXPECT_EQ(Codes(), std::vector<int>{9000});
    EXPECT_FALSE(TsFileQorApiHelper(missing).WriteToFile(QStringLiteral("x")));

    // A name so long that no temporary file can be made beside it: the
    // rewrite cannot be written, says so, and leaves the file as it was.
    const QString longName = QString(245, QLatin1Char('n')) + QStringLiteral(".zezi");
    const QByteArray before = ReadFile(WriteContainer(QStringLiteral("short.zezi"), Types::ZEZI, "content"));
    const QString path = PathOf(longName);
    ASSERT_TRUE(WriteFile(path, before));
    EXPECT_FALSE(TsFileQorApiMetaDataHelper(path).WriteToFile(QStringLiteral("{}")));
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(TsFilePlatformIdTest, PicturesAsPngBuffers)
{
    const QString path = PathOf(QStringLiteral("avatar.avt"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::AVT);
        saver.SetThumbnail(ContainerTest::MakeImage(5, Qt::red));
        saver.SetContentBytes("c");
        ASSERT_TRUE(saver.SaveFile());
    }
    TsFileLoaderQorApiHelper loader(path, TSFILE_USING_QFILE);
    unsigned char* data = nullptr;
    std::size_t size = 99;
    EXPECT_FALSE(loader.GetPreviewPng(data, size, 3));
    EXPECT_EQ(size, 0u);
    ASSERT_TRUE(loader.GetThumbnailPng(data, size));
    ASSERT_NE(data, nullptr);
    QImage decoded;
    EXPECT_TRUE(decoded.loadFromData(data, static_cast<int>(size), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(5, 5));
    std::free(data);
    // No previews stored: the thumbnail stands in.
    data = nullptr;
    ASSERT_TRUE(loader.GetPreviewPng(data, size, 1));
    std::free(data);
    data = nullptr;
    size = 5;
    EXPECT_FALSE(loader.GetFabricThumbnailPng(data, size));
    EXPECT_EQ(size, 0u);
}

} // namespace
} // namespace Tessaro
