#include "utility/opensift/opencvimagedecoder.h"

#include "utility/imagedecoder.h"
#include "utility/opensift/featureutils.h"

#include "support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Tessaro {
namespace {

// A lossless JPEG 2000 file of 64 x 32 written by OpenCV: the left half red,
// the right half blue.
QByteArray OpenCvTestHalvesJp2()
{
    return QByteArray::fromHex(
        "0000000c6a5020200d0a870a00000014667479706a703220000000006a7032200000002d6a7032680000001669686472"
        "00000020000000400003070700000000000f636f6c72010000000000100000011c6a703263ff4fff51002f0000000000"
        "40000000200000000000000000000000400000002000000000000000000003070101070101070101ff52000c00000001"
        "000504040001ff5c00134040484850484850484850484850484850ff640025000143726561746564206279204f70656e"
        "4a5045472076657273696f6e20322e352e30ff90000a0000000000950001ff93df80200509c03fdf8010093fdf802007"
        "b9c87fc7da06000097cb80c7da060009b40bc7da0c000cf88752442c80c7da0c000e05c7a92219cfc0282219f023f462"
        "2037ff7f80cfc024216dee23f5aa778fcecfc028369e3fb05cb03db1bef780cfc04035f23db05cc0e622bbbb2600483e"
        "c517cfc0185fa6c73fefb780c7da0e005efac5312eff7fffd9");
}

// A PFM of 2 x 1 floating-point pixels, little-endian (negative scale): red,
// then blue.
QByteArray OpenCvTestTwoPixelPfm()
{
    QByteArray pfm("PF\n2 1\n-1.0\n");
    for (const float value : {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}) {
        pfm.append(reinterpret_cast<const char*>(&value), 4);
    }
    return pfm;
}

class OpenCvImageDecoderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        InstallOpenCvImageDecoders();
    }
    void TearDown() override { SetImageDecodeHandler(ImageDecoderKind::OpenCv, ImageDecodeHandler()); }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(::Tessaro::Test::WriteFile(path, bytes));
        return path;
    }

    QTemporaryDir m_Dir;
};

TEST_F(OpenCvImageDecoderTest, JpegTwoThousandAndPfmDecodeFromFilesAndBytes)
{
    for (const char* format : {"jp2", "j2k", "pfm"}) {
        EXPECT_EQ(GetImageDecoderKind(format), ImageDecoderKind::OpenCv) << format;
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QSize size;
        QPoint red;
        QPoint blue;
    };
    const Case cases[] = {
        {"halves.jp2", OpenCvTestHalvesJp2(), QSize(64, 32), QPoint(5, 5), QPoint(50, 20)},
        {"two.pfm", OpenCvTestTwoPixelPfm(), QSize(2, 1), QPoint(0, 0), QPoint(1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QString::fromLatin1(c.name), c.bytes);
        QImage fromFile;
        QString error;
        ASSERT_TRUE(DecodeImageFile(path, fromFile, error)) << error.toStdString();
        QImage fromBytes;
        ASSERT_TRUE(DecodeImageBytes(c.bytes, fromBytes, error)) << error.toStdString();
        for (const QImage& image : {fromFile, fromBytes}) {
            ASSERT_EQ(image.size(), c.size);
            EXPECT_EQ(image.pixel(c.red), qRgb(255, 0, 0));
            EXPECT_EQ(image.pixel(c.blue), qRgb(0, 0, 255));
        }
    }
}

TEST_F(OpenCvImageDecoderTest, DamagedAndHugeFilesGiveErrors)
{
    const QByteArray jp2 = OpenCvTestHalvesJp2();
    // The code stream cut short, then the pixel data overwritten.
    QByteArray scrambled = jp2;
    for (int i = 200; i < scrambled.size(); ++i) {
        scrambled[i] = static_cast<char>(0xff);
    }
    // The size marker declares 100000 x 100000 (the sides at bytes 8 and 12
    // of the code stream, which starts at 85).
    QByteArray huge = jp2;
    for (const int at : {85 + 8, 85 + 12}) {
        huge.replace(at, 4, QByteArray::fromHex("000186a0"));
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut.jp2", jp2.left(150), "damaged"},
        {"scrambled.jp2", scrambled, "damaged"},
        {"huge.jp2", huge, "too large"},
        {"cut.pfm", OpenCvTestTwoPixelPfm().left(20), "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image;
        QString error;
        EXPECT_FALSE(DecodeImageFile(Write(QString::fromLatin1(c.name), c.bytes), image, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_TRUE(image.isNull());
    }
}

TEST_F(OpenCvImageDecoderTest, FeatureImagesLoadFromJpegTwoThousand)
{
    const std::string name = QFile::encodeName(Write(QStringLiteral("halves.jp2"), OpenCvTestHalvesJp2())).toStdString();
    IplImage* image = load_image(name.c_str(), 3);
    ASSERT_NE(image, nullptr);
    const QImage back = image_to_qimage(image);
    EXPECT_EQ(back.size(), QSize(64, 32));
    release_image(&image);
}

} // namespace
} // namespace Tessaro
