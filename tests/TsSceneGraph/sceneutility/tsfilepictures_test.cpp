#include "scenegraph/sceneutility/tsfileloader.h"
#include "TsSceneGraph/sceneutility/containertestsupport.h"
#include "support/hostileimages.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A single allocation of a refused picture stays far below what it declares.
constexpr std::size_t kStoredPictureAllocationCap = std::size_t(64) << 20;

QByteArray StoredPictureJpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ContainerTest::MakeImage(8, Qt::blue).convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG");
    return bytes;
}

// Thumbnails and previews are written as PNG, so nothing else is decoded
// from a container, and a PNG that declares more than the largest picture
// the program writes is refused before its pixels are allocated.
TEST(TsFilePicturesTest, OnlyPngWithinTheBudgetIsDecoded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
                           "<rect width=\"30000\" height=\"30000\"/></svg>";
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool decoded;
    };
    const Case cases[] = {
        {"png as written", ContainerTest::PngBytes(ContainerTest::MakeImage(6, Qt::red)), true},
        {"svg", svg, false},
        {"png declaring 30000 x 30000", ::Tessaro::Test::DeclaringPngBytes(30000, 30000), false},
        {"png declaring 4097 x 4096", ::Tessaro::Test::DeclaringPngBytes(4097, 4096), false},
        {"jpeg", StoredPictureJpegBytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerTest::HandMadeContainer made;
        made.thumbnailPng = c.bytes;
        made.frontPng = c.bytes;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("pictures.zezi"));
        ASSERT_TRUE(ContainerTest::WriteFile(path, made.Build()));
        ::Tessaro::Test::LargestAllocation::Reset();
        TsFileLoader loader(path, TSFILE_USING_QFILE);
        ASSERT_TRUE(loader.IsValid());
        QImage thumbnail;
        EXPECT_EQ(loader.GetThumbnail(thumbnail), c.decoded);
        QImage front;
        EXPECT_EQ(loader.GetPreviewFrontImage(front), c.decoded);
        if (c.decoded) {
            EXPECT_EQ(thumbnail.size(), QSize(6, 6));
            EXPECT_EQ(front.size(), QSize(6, 6));
        } else {
            EXPECT_TRUE(thumbnail.isNull());
            EXPECT_TRUE(front.isNull());
        }
        if (::Tessaro::Test::LargestAllocation::Available()) {
            EXPECT_LT(::Tessaro::Test::LargestAllocation::Bytes(), kStoredPictureAllocationCap);
        }
    }
}

} // namespace
} // namespace Tessaro
