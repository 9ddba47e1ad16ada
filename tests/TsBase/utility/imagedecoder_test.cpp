#include "utility/imagedecoder.h"

#include "scenegraph/value/tsmap.h"
#include "utility/freeimagefile.h"
#include "utility/imageutility.h"

#include "TsBase/utility/ziptestsupport.h"
#include "support/hostileimages.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Tessaro {
namespace {

using ::Tessaro::Test::DeclaringGifBytes;
using ::Tessaro::Test::DeclaringPngBytes;
using ::Tessaro::Test::LargestAllocation;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

// No single allocation of a refused file may come near what it declares.
constexpr std::size_t kDecoderTestAllocationCap = std::size_t(64) << 20;

// The readers come from Debian packages that scripts/setup installs.
::testing::AssertionResult QtReads(const char* format)
{
    if (QImageReader::supportedImageFormats().contains(QByteArray(format))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "Qt has no " << format
                                         << " reader: run scripts/setup (qt5-image-formats-plugins, "
                                            "kimageformat-plugins)";
}

void ImgTestAppendLe16(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xff)).append(static_cast<char>((value >> 8) & 0xff));
}

void ImgTestAppendLe32(QByteArray& out, unsigned value)
{
    ImgTestAppendLe16(out, value & 0xffff);
    ImgTestAppendLe16(out, value >> 16);
}

void ImgTestAppendBe16(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>((value >> 8) & 0xff)).append(static_cast<char>(value & 0xff));
}

void ImgTestAppendBe32(QByteArray& out, unsigned value)
{
    ImgTestAppendBe16(out, value >> 16);
    ImgTestAppendBe16(out, value & 0xffff);
}

// An uncompressed 32-bit TGA (bottom row first), as FreeImage wrote them.
QByteArray TgaBytes(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray tga(2, '\0');
    tga.append('\x02');
    tga.append(QByteArray(9, '\0'));
    ImgTestAppendLe16(tga, static_cast<unsigned>(image.width()));
    ImgTestAppendLe16(tga, static_cast<unsigned>(image.height()));
    tga.append('\x20').append('\x08');
    for (int y = image.height() - 1; y >= 0; --y) {
        tga.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    return tga;
}

// A TGA header declaring width x height 32-bit pixels and a few bytes.
QByteArray DeclaringTgaBytes(unsigned width, unsigned height)
{
    QByteArray tga(2, '\0');
    tga.append('\x02');
    tga.append(QByteArray(9, '\0'));
    ImgTestAppendLe16(tga, width);
    ImgTestAppendLe16(tga, height);
    tga.append('\x20').append('\x08');
    tga.append(QByteArray(16, '\x7f'));
    return tga;
}

QByteArray DeclaringBmpBytes(unsigned width, unsigned height)
{
    QByteArray bmp("BM");
    ImgTestAppendLe32(bmp, 70);
    ImgTestAppendLe32(bmp, 0);
    ImgTestAppendLe32(bmp, 54);
    ImgTestAppendLe32(bmp, 40);
    ImgTestAppendLe32(bmp, width);
    ImgTestAppendLe32(bmp, height);
    ImgTestAppendLe16(bmp, 1);
    ImgTestAppendLe16(bmp, 24);
    bmp.append(QByteArray(24, '\0'));
    bmp.append(QByteArray(16, '\x7f'));
    return bmp;
}

// The PSD header, empty colour, resource and layer sections, then the
// compression field and the given image data.
QByteArray PsdBytes(unsigned width, unsigned height, unsigned compression, const QByteArray& data)
{
    QByteArray psd("8BPS");
    ImgTestAppendBe16(psd, 1);
    psd.append(QByteArray(6, '\0'));
    ImgTestAppendBe16(psd, 3);
    ImgTestAppendBe32(psd, height);
    ImgTestAppendBe32(psd, width);
    ImgTestAppendBe16(psd, 8);
    ImgTestAppendBe16(psd, 3);
    ImgTestAppendBe32(psd, 0);
    ImgTestAppendBe32(psd, 0);
    ImgTestAppendBe32(psd, 0);
    ImgTestAppendBe16(psd, compression);
    psd.append(data);
    return psd;
}

// A JPEG 2000 code stream whose size marker declares width x height.
QByteArray DeclaringJ2kBytes(unsigned width, unsigned height)
{
    QByteArray j2k("\xff\x4f\xff\x51", 4);
    ImgTestAppendBe16(j2k, 41);
    ImgTestAppendBe16(j2k, 0);
    ImgTestAppendBe32(j2k, width);
    ImgTestAppendBe32(j2k, height);
    j2k.append(QByteArray(16, '\0'));
    ImgTestAppendBe16(j2k, 3);
    j2k.append(QByteArray(9, '\x07'));
    return j2k;
}

// An icon file with one entry: the given bytes (a PNG or a bitmap).
QByteArray IconBytes(const QByteArray& entry, unsigned offset = 22)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico.append(QByteArray("\x10\x10\x00\x00\x01\x00\x20\x00", 8));
    ImgTestAppendLe32(ico, static_cast<unsigned>(entry.size()));
    ImgTestAppendLe32(ico, offset);
    ico.append(entry);
    return ico;
}

// An uncompressed 32-bit DDS picture of 2 x 2: red where set, else black.
QByteArray DdsBytes(bool topLeft, bool topRight, bool bottomLeft, bool bottomRight)
{
    QByteArray dds("DDS ");
    for (unsigned value : {124u, 0x100fu, 2u, 2u, 8u, 0u, 0u}) {
        ImgTestAppendLe32(dds, value);
    }
    dds.append(QByteArray(44, '\0'));
    for (unsigned value : {32u, 0x41u, 0u, 32u, 0xff0000u, 0xff00u, 0xffu, 0xff000000u, 0x1000u, 0u, 0u, 0u, 0u}) {
        ImgTestAppendLe32(dds, value);
    }
    for (const bool red : {topLeft, topRight, bottomLeft, bottomRight}) {
        dds.append(QByteArray(red ? "\x00\x00\xff\xff" : "\x00\x00\x00\xff", 4));
    }
    return dds;
}

QImage PatternPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb((x * 40) & 0xff, (y * 60) & 0xff, ((x + y) * 25) & 0xff));
        }
    }
    return image;
}

class ImageDecoderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    void TearDown() override { SetImageDecodeHandler(ImageDecoderKind::OpenCv, ImageDecodeHandler()); }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

TEST_F(ImageDecoderTest, HugeDeclaredSizesAreRefusedBeforeAnyAllocation)
{
    if (LargestAllocation::Available()) {
        // The record sees allocations at all.
        LargestAllocation::Reset();
        const QByteArray block(8 << 20, '\1');
        EXPECT_GE(LargestAllocation::Bytes(), std::size_t(8) << 20);
    }
    ASSERT_TRUE(QtReads("psd"));
    ASSERT_TRUE(QtReads("tga"));
    const QByteArray png = DeclaringPngBytes(30000, 30000);
    ASSERT_EQ(png.size(), 68);
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"huge.png", png},
        {"huge.gif", DeclaringGifBytes(65535, 65535)},
        {"huge.bmp", DeclaringBmpBytes(100000, 100000)},
        {"huge.tga", DeclaringTgaBytes(65535, 65535)},
        {"huge.psd", PsdBytes(100000, 100000, 0, QByteArray(64, '\0'))},
        {"huge.j2k", DeclaringJ2kBytes(100000, 100000)},
        // An icon whose directory says 16 x 16 but whose PNG says more.
        {"huge.ico", IconBytes(png)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QString::fromLatin1(c.name), c.bytes);
        LargestAllocation::Reset();
        QImage image;
        QString error;
        EXPECT_FALSE(DecodeImageFile(path, image, error));
        EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
        EXPECT_TRUE(image.isNull());
        QString bytesError;
        EXPECT_FALSE(DecodeImageBytes(c.bytes, image, bytesError, kMaxImagePixels, QByteArray(),
            QFileInfo(path).suffix()));
        EXPECT_TRUE(bytesError.contains(QStringLiteral("too large"))) << bytesError.toStdString();
        if (LargestAllocation::Available()) {
            EXPECT_LT(LargestAllocation::Bytes(), kDecoderTestAllocationCap);
        }
    }
}

TEST_F(ImageDecoderTest, EveryLoaderRefusesTheHugePngWithItsReason)
{
    const QByteArray bytes = DeclaringPngBytes(30000, 30000);
    const QString path = Write(QStringLiteral("huge.png"), bytes);
    LargestAllocation::Reset();

    QPixmap pixmap;
    EXPECT_FALSE(LoadPixmapFile(pixmap, path));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].errorCode, QStringLiteral("E12004"));
    EXPECT_TRUE(m_Presenter.AllText().contains(QStringLiteral("30000 x 30000"))) << m_Presenter.AllText().toStdString();
    EXPECT_FALSE(LoadPixmapFromBytes(pixmap, &bytes));
    EXPECT_TRUE(pixmap.isNull());
    EXPECT_TRUE(GetScaledPixmap(QSize(64, 64), path).isNull());
    EXPECT_EQ(LoadFreeImageBitmap(path), nullptr);
    // A PNG is kept as it is; another format is decoded first.
    const QString gif = Write(QStringLiteral("huge.gif"), DeclaringGifBytes(65535, 65535));
    QString converted = gif;
    EXPECT_FALSE(ConvertImageToPng(converted));
    EXPECT_EQ(converted, gif);
    EXPECT_FALSE(ReadDeclaredImageSize(bytes, "png").isEmpty());
    EXPECT_EQ(ReadDeclaredImageSize(bytes, "png"), QSize(30000, 30000));
    if (LargestAllocation::Available()) {
        EXPECT_LT(LargestAllocation::Bytes(), kDecoderTestAllocationCap);
    }
}

TEST_F(ImageDecoderTest, FilesThatHungFreeImageAreErrorsAtOnce)
{
    // These 8 bytes sent FreeImage's reader into an endless loop.
    const QByteArray jng("\x8bJNG\r\n\x1a\n", 8);
    QImage image;
    QString error;
    EXPECT_FALSE(DecodeImageBytes(jng, image, error));
    EXPECT_TRUE(error.contains(QStringLiteral("not supported"))) << error.toStdString();
    QPixmap pixmap;
    EXPECT_FALSE(LoadPixmapFromBytes(pixmap, &jng));
    // A cut ILBM picture on which FreeImage's reader never returned.
    const QByteArray ilbm = QByteArray::fromHex("464f524d0000004a494c424d424d484400000014000200020000");
    EXPECT_FALSE(DecodeImageFile(Write(QStringLiteral("cut.lbm"), ilbm), image, error));
    EXPECT_TRUE(error.contains(QStringLiteral("not supported"))) << error.toStdString();
    for (const char* name : {"signature.jng", "signature.png"}) {
        SCOPED_TRACE(name);
        const QString path = Write(QString::fromLatin1(name), jng);
        EXPECT_FALSE(LoadPixmapFile(pixmap, path));
        QString converted = path;
        EXPECT_FALSE(ConvertImageToPng(converted));
    }
    EXPECT_EQ(m_Presenter.Requests().size(), 2u);
}

TEST_F(ImageDecoderTest, SmallDamagedFilesGiveErrors)
{
    ASSERT_TRUE(QtReads("psd"));
    QByteArray bitmapHeader;
    ImgTestAppendLe32(bitmapHeader, 40);
    ImgTestAppendLe32(bitmapHeader, 16);
    ImgTestAppendLe32(bitmapHeader, 32);
    ImgTestAppendLe16(bitmapHeader, 1);
    ImgTestAppendLe16(bitmapHeader, 32);
    bitmapHeader.append(QByteArray(24, '\0'));
    // Run-length data whose row counts promise more than is there.
    QByteArray rowCounts;
    for (int i = 0; i < 12; ++i) {
        ImgTestAppendBe16(rowCounts, 0x4000);
    }
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        // Damaged files on which FreeImage's readers wrote or read past
        // their buffers (a memset of negative size in the PSD reader, a
        // heap overflow in the PSD reader, a write past the bitmap of an
        // icon of 57 bits a pixel).
        {"memset.psd", QByteArray::fromHex("38425053000100000000000000030000000400000004000800030000000000000000000000"
                                           "000001000200020002000200020002000200")},
        {"overflow.psd",
            QByteArray::fromHex("384250530001000000000000000300000004000000040008000300000000000000000000"
                                "0000000100020002000200020002000200020002000200020002000200000000f8008000"
                                "00000000000000000000000000000000")},
        {"overflow.ico",
            QByteArray::fromHex("000001000100020200000100200040000000160000002800000002000000040000000100"
                                "390000000000000000000000000000000000000000000000000000000000000000000000"
                                "0000000000000000000000000000")},
        {"cut.ico", IconBytes(bitmapHeader + QByteArray(10, '\x11'))},
        {"far.ico", IconBytes(bitmapHeader, 100000)},
        {"short.psd", PsdBytes(4, 4, 0, QByteArray(5, '\x22'))},
        {"rle.psd", PsdBytes(4, 4, 1, rowCounts + QByteArray(3, '\x01'))},
        {"noimage.gif", QByteArray("GIF89a\x04\x00\x04\x00\x00\x00\x00\x3b", 14)},
        {"cut.png", DeclaringPngBytes(4, 4).left(40)},
        {"cut.j2k", DeclaringJ2kBytes(4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QString::fromLatin1(c.name), c.bytes);
        QImage image;
        QString error;
        EXPECT_FALSE(DecodeImageFile(path, image, error));
        EXPECT_FALSE(error.isEmpty());
        QPixmap pixmap;
        EXPECT_FALSE(LoadPixmapFile(pixmap, path));
        EXPECT_TRUE(pixmap.isNull());
    }
}

TEST_F(ImageDecoderTest, ImagesTheProgramWroteStillLoad)
{
    ASSERT_TRUE(QtReads("tiff"));
    ASSERT_TRUE(QtReads("tga"));
    const QImage picture = PatternPicture(21, 13);
    struct Case
    {
        const char* name;
        QByteArray writer; // Qt's writer; empty for the TGA written here
        bool exact;
        int freeImageType;
    };
    const Case cases[] = {
        {"w.png", "png", true, 13},
        {"w.jpg", "jpeg", false, 2},
        {"w.bmp", "bmp", true, 0},
        {"w.tif", "tiff", true, 18},
        {"w.tga", QByteArray(), true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_Dir.filePath(QString::fromLatin1(c.name));
        if (c.writer.isEmpty()) {
            ASSERT_TRUE(WriteBytes(path, TgaBytes(picture)));
        } else {
            QImageWriter writer(path, c.writer);
            ASSERT_TRUE(writer.write(c.writer == "jpeg" ? picture.convertToFormat(QImage::Format_RGB32) : picture));
        }
        QPixmap pixmap;
        ASSERT_TRUE(LoadPixmapFile(pixmap, path));
        const QImage loaded = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(loaded.size(), picture.size());
        if (c.exact) {
            EXPECT_EQ(loaded, picture);
        } else {
            const QColor a = loaded.pixelColor(10, 6);
            const QColor b = picture.pixelColor(10, 6);
            EXPECT_NEAR(a.red(), b.red(), 40);
            EXPECT_NEAR(a.green(), b.green(), 40);
        }
        QString converted = path;
        ASSERT_TRUE(ConvertImageToPng(converted));
        EXPECT_EQ(QImage(converted, "PNG").size(), picture.size());
        TsMap record;
        ASSERT_TRUE(TsMap::LoadImageFile(path, record));
        std::int32_t type = -1;
        ASSERT_TRUE(record.GetInt("enFIT", type));
        EXPECT_EQ(type, c.freeImageType);
        EXPECT_EQ(GetFreeImageFileType(path), c.freeImageType);
    }
    EXPECT_TRUE(m_Presenter.Requests().empty()) << m_Presenter.AllText().toStdString();
}

TEST_F(ImageDecoderTest, FreeImageReadsOnlyDdsAndOnlyUnderItsOwnName)
{
    const QByteArray dds = DdsBytes(true, false, false, true);
    ASSERT_EQ(dds.size(), 128 + 16);
    const QString path = Write(QStringLiteral("two.dds"), dds);
    QImage image;
    QString error;
    ASSERT_TRUE(DecodeImageFile(path, image, error)) << error.toStdString();
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));

    // Short of its pixels, or declaring sides FreeImage's reader cannot
    // allocate (it threw out of the library): refused before FreeImage.
    QByteArray wide = dds;
    wide[18] = '\xff';
    wide[19] = '\xff';
    for (const QByteArray& damaged : {dds.left(140), wide}) {
        EXPECT_FALSE(DecodeImageFile(Write(QStringLiteral("damaged.dds"), damaged), image, error));
        EXPECT_FALSE(error.isEmpty());
    }

    const QString misnamed = Write(QStringLiteral("two.png"), dds);
    EXPECT_FALSE(DecodeImageFile(misnamed, image, error));
    EXPECT_TRUE(error.contains(QStringLiteral("does not match"))) << error.toStdString();
    EXPECT_FALSE(DecodeImageBytes(dds, image, error));

    // Every other FreeImage reader is switched off.
    for (const FREE_IMAGE_FORMAT format :
        {FIF_PNG, FIF_JPEG, FIF_PSD, FIF_ICO, FIF_GIF, FIF_JNG, FIF_MNG, FIF_TARGA, FIF_LBM, FIF_TIFF}) {
        EXPECT_FALSE(FreeImage_IsPluginEnabled(format)) << format;
    }
    EXPECT_TRUE(FreeImage_IsPluginEnabled(FIF_DDS));
}

TEST_F(ImageDecoderTest, JpegTwoThousandAndPfmNeedAnInstalledDecoder)
{
    // This layer links no decoder for them: a clear reason, after the
    // declared size was checked.
    const QByteArray pfm = QByteArray("PF\n2 1\n-1.0\n") + QByteArray(24, '\0');
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"small.j2k", DeclaringJ2kBytes(4, 4), "J2K is not supported"},
        {"two.pfm", pfm, "PFM is not supported"},
        {"huge.j2k", DeclaringJ2kBytes(100000, 100000), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image;
        QString error;
        EXPECT_FALSE(DecodeImageFile(Write(QString::fromLatin1(c.name), c.bytes), image, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_TRUE(image.isNull());
    }
    EXPECT_EQ(GetImageDecoderKind("jp2"), ImageDecoderKind::None);
    EXPECT_EQ(GetImageDecoderKind("pfm"), ImageDecoderKind::None);

    // An installed decoder gets the whole file and the checked size, is not
    // asked about a huge one, and cannot hand back more than the budget.
    int calls = 0;
    QSize seen;
    QSize answer(4, 4);
    SetImageDecodeHandler(ImageDecoderKind::OpenCv,
        [&](const QByteArray& bytes, const QByteArray& format, const QSize& declared, QImage& image, QString&) {
            ++calls;
            seen = declared;
            EXPECT_EQ(format, QByteArray("j2k"));
            EXPECT_EQ(bytes, DeclaringJ2kBytes(4, 4));
            image = QImage(answer, QImage::Format_RGB32);
            image.fill(Qt::red);
            return true;
        });
    EXPECT_EQ(GetImageDecoderKind("jp2"), ImageDecoderKind::OpenCv);
    QImage image;
    QString error;
    ASSERT_TRUE(DecodeImageBytes(DeclaringJ2kBytes(4, 4), image, error)) << error.toStdString();
    EXPECT_EQ(seen, QSize(4, 4));
    EXPECT_EQ(image.size(), QSize(4, 4));
    EXPECT_FALSE(DecodeImageBytes(DeclaringJ2kBytes(100000, 100000), image, error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
    EXPECT_EQ(calls, 1);
    answer = QSize(8, 8);
    QImage small;
    EXPECT_FALSE(DecodeImageBytes(DeclaringJ2kBytes(4, 4), small, error, 16));
    EXPECT_TRUE(error.contains(QStringLiteral("damaged"))) << error.toStdString();
    EXPECT_TRUE(small.isNull());
}

TEST_F(ImageDecoderTest, LimitBitmapSizeRefusesAHugeCanvasBeforeRescaling)
{
    // One bit a pixel keeps the test's own allocation small (17 MB).
    const unsigned side = 11586; // just above 2^27 pixels
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(side), static_cast<int>(side), 1);
    ASSERT_NE(bitmap, nullptr);
    float scale = 0.5f;
    EXPECT_EQ(LimitBitmapSize(bitmap, scale, FILTER_BICUBIC), nullptr);
    EXPECT_EQ(scale, 1.0f);

    FIBITMAP* wide = FreeImage_Allocate(8000, 20, 32);
    ASSERT_NE(wide, nullptr);
    FIBITMAP* limited = LimitBitmapSize(wide, scale, FILTER_BICUBIC);
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(limited), 4096u);
    EXPECT_EQ(FreeImage_GetHeight(limited), 10u);
    EXPECT_FLOAT_EQ(scale, 4096.0f / 8000.0f);
    UnloadFreeImageBitmap(limited);
}

TEST_F(ImageDecoderTest, SniffingTable)
{
    struct Case
    {
        QByteArray head;
        const char* extension;
        const char* format;
    };
    const Case cases[] = {
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "jpg", "png"},
        {QByteArray("\xff\xd8\xff\xe0", 4), "", "jpeg"},
        {QByteArray("II*\0", 4), "", "tiff"},
        {QByteArray("8BPS\0\1", 6), "", "psd"},
        {QByteArray("<svg xmlns='x'/>"), "png", "svg"},
        {DeclaringTgaBytes(2, 2), "TGA", "tga"},
        // A TGA is told by its name only.
        {DeclaringTgaBytes(2, 2), "png", ""},
        {QByteArray("plain words"), "png", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SniffImageFormat(c.head, QString::fromLatin1(c.extension)), QByteArray(c.format))
            << c.head.toHex().constData();
    }
    EXPECT_EQ(GetImageDecoderKind("mng"), ImageDecoderKind::None);
    EXPECT_EQ(GetImageDecoderKind("svg"), ImageDecoderKind::None);
    EXPECT_EQ(GetImageDecoderKind("iff"), ImageDecoderKind::None);
    EXPECT_EQ(GetImageDecoderKind("dds"), ImageDecoderKind::FreeImage);
}

} // namespace
} // namespace Tessaro
