#include "utility/imageutility.h"

#include "scenegraph/value/tsmap.h"
#include "utility/tsassert.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace Tessaro {
namespace {

using ::Tessaro::Test::ReadBytes;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

QByteArray EncodeImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture whose pixels all differ, so that a shifted, mirrored or
// truncated copy cannot pass for it.
QImage PatternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgba((x * 37) & 0xff, (y * 53) & 0xff, (x + y) & 0xff, 0x80 + ((x * y) & 0x7f)));
        }
    }
    return image;
}

class ImageUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

TEST_F(ImageUtilityTest, LargeImageIsLimitedTo4096AndKeepsItsOrientation)
{
    // Top half red, bottom half blue: a missing vertical mirror shows.
    QImage image(8000, 2000, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 1000; y < 2000; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), 8000, qRgb(0, 0, 255));
    }
    const QString path = Path(QStringLiteral("wide.png"));
    ASSERT_TRUE(image.save(path, "PNG"));

    QPixmap pixmap;
    ASSERT_TRUE(LoadPixmapFile(pixmap, path));
    EXPECT_EQ(pixmap.size(), QSize(4096, 1024));
    const QImage loaded = pixmap.toImage();
    EXPECT_EQ(QColor(loaded.pixel(100, 100)), QColor(Qt::red));
    EXPECT_EQ(QColor(loaded.pixel(100, 900)), QColor(0, 0, 255));
    EXPECT_TRUE(m_Presenter.Requests().empty());
}

TEST_F(ImageUtilityTest, SmallImageLoadsPixelForPixel)
{
    // Opaque: a pixmap may keep premultiplied pixels, which round other alphas.
    const QImage image = PatternImage(13, 7, QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    const QString path = Path(QStringLiteral("small.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    QPixmap pixmap;
    ASSERT_TRUE(LoadPixmapFile(pixmap, path));
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), image);
}

TEST_F(ImageUtilityTest, UnreadableFilesAreRefused)
{
    const QImage image = PatternImage(4, 4, QImage::Format_ARGB32);
    const QString texture = Path(QStringLiteral("own.xtex"));
    ASSERT_TRUE(image.save(texture, "PNG"));
    const QString broken = Path(QStringLiteral("broken.png"));
    ASSERT_TRUE(WriteBytes(broken, "not an image at all"));

    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::green);
    // The program's own textures are not read here, without a message.
    EXPECT_FALSE(LoadPixmapFile(pixmap, texture));
    EXPECT_TRUE(m_Presenter.Requests().empty());

    EXPECT_FALSE(LoadPixmapFile(pixmap, broken));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].errorCode, QStringLiteral("E12004"));
    EXPECT_TRUE(m_Presenter.Requests()[0].text.contains(QStringLiteral("Image loading error")));
    EXPECT_EQ(pixmap.size(), QSize(3, 3));
}

TEST_F(ImageUtilityTest, BytesInMemoryLoadAndDamagedPngFails)
{
    const QImage image = PatternImage(9, 5, QImage::Format_ARGB32);
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = EncodeImage(image, format);
        QPixmap pixmap;
        ASSERT_TRUE(LoadPixmapFromBytes(pixmap, &bytes));
        EXPECT_EQ(pixmap.size(), QSize(9, 5));
    }

    QByteArray damaged = EncodeImage(image, "PNG");
    damaged[1] = 'X';
    QPixmap pixmap;
    EXPECT_FALSE(LoadPixmapFromBytes(pixmap, &damaged));
    EXPECT_FALSE(LoadPixmapFromBytes(pixmap, nullptr));
    const QByteArray empty;
    EXPECT_FALSE(LoadPixmapFromBytes(pixmap, &empty));
    EXPECT_TRUE(pixmap.isNull());
}

TEST_F(ImageUtilityTest, BlobGivesBackTheSameImageWithTheSameFlag)
{
    for (const bool raw : {false, true}) {
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << "raw " << raw << " format " << format);
            const QImage image = PatternImage(17, 11, format);
            TsMap map;
            TsMap::SetImage(map, image, raw);
            EXPECT_EQ(map.Count(), 5u);
            QImage read;
            ASSERT_TRUE(TsMap::GetImage(map, read, raw));
            EXPECT_EQ(read.format(), format);
            EXPECT_EQ(read, image);
            // The copy owns its pixels: the map can go.
            map.Clear();
            EXPECT_EQ(read, image);
        }
    }
}

TEST_F(ImageUtilityTest, BlobReadWithTheOtherFlagTakesTheCodeAsAQtNumber)
{
    const QImage image = PatternImage(3, 2, QImage::Format_ARGB32);
    TsMap map;
    TsMap::SetImage(map, image, false);
    QImage read;
    ASSERT_TRUE(TsMap::GetImage(map, read, true));
    // Stored code 6 read as Qt's number 6.
    EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ImageUtilityTest, DamagedBlobsAreRefusedWithoutReadingPastTheBytes)
{
    const QImage image = PatternImage(8, 4, QImage::Format_ARGB32);
    const std::int32_t count = 8 * 4 * 4;
    const auto blob = [&](const std::function<void(TsMap&)>& change) {
        TsMap map;
        TsMap::SetImage(map, image, false);
        change(map);
        return map;
    };
    const auto replace = [](TsMap& map, const char* key, TsVariant value) {
        map.Remove(key);
        map.Set(key, std::move(value));
    };
    struct Case
    {
        const char* name;
        std::function<void(TsMap&)> change;
    };
    const QByteArray shortBits(count / 2, '\x7f');
    const QByteArray longBits(count * 2, '\x7f');
    const Case cases[] = {
        {"no pixel bytes", [](TsMap& map) { map.Remove("baImageBits"); }},
        {"no height", [](TsMap& map) { map.Remove("iImageHeight"); }},
        {"zero width", [&](TsMap& map) { replace(map, "iImageWidth", std::int32_t(0)); }},
        {"negative count", [&](TsMap& map) { replace(map, "iImageByteCount", std::int32_t(-4)); }},
        {"format -1", [&](TsMap& map) { replace(map, "iImageFormat", std::int32_t(-1)); }},
        {"unknown code", [&](TsMap& map) { replace(map, "iImageFormat", std::int32_t(9)); }},
        // Count and bytes agree but hold half the picture.
        {"count below 4 x width x height",
            [&](TsMap& map) {
                replace(map, "baImageBits", TsVariant(shortBits));
                replace(map, "iImageByteCount", std::int32_t(count / 2));
            }},
        {"count larger than the bytes present",
            [&](TsMap& map) {
                replace(map, "baImageBits", TsVariant(shortBits));
            }},
        {"bytes longer than the count", [&](TsMap& map) { replace(map, "baImageBits", TsVariant(longBits)); }},
        {"height beyond the bytes", [&](TsMap& map) { replace(map, "iImageHeight", std::int32_t(5)); }},
        {"width times height overflowing",
            [&](TsMap& map) {
                replace(map, "iImageWidth", std::numeric_limits<std::int32_t>::max());
                replace(map, "iImageHeight", std::numeric_limits<std::int32_t>::max());
            }},
        {"bytes of another kind", [&](TsMap& map) { replace(map, "baImageBits", TsVariant(std::string(128, 'x'))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TsMap map = blob(c.change);
        QImage read(2, 2, QImage::Format_RGB32);
        read.fill(Qt::green);
        const QImage before = read;
        EXPECT_FALSE(TsMap::GetImage(map, read, false));
        EXPECT_EQ(read, before);
    }
}

TEST_F(ImageUtilityTest, ImageFileRecordHoldsTheFileBytes)
{
    const QString path = Path(QStringLiteral("record.png"));
    ASSERT_TRUE(PatternImage(5, 5, QImage::Format_ARGB32).save(path, "PNG"));
    TsMap map;
    ASSERT_TRUE(TsMap::LoadImageFile(path, map));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(map.GetUCharArray("ucaImagedata", bytes));
    const QByteArray file = ReadBytes(path);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())), file);
    std::int32_t type = -1;
    ASSERT_TRUE(map.GetInt("enFIT", type));
    EXPECT_EQ(type, 13); // FreeImage's PNG

    const QString empty = Path(QStringLiteral("empty.png"));
    ASSERT_TRUE(WriteBytes(empty, QByteArray()));
    TsMap none;
    EXPECT_FALSE(TsMap::LoadImageFile(empty, none));
    EXPECT_FALSE(TsMap::LoadImageFile(Path(QStringLiteral("missing.png")), none));
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(ImageUtilityTest, ConvertImageToPngWritesANewFileOnlyForOtherFormats)
{
    const QImage image = PatternImage(6, 3, QImage::Format_RGB32);
    QString png = Path(QStringLiteral("a.png"));
    ASSERT_TRUE(image.save(png, "PNG"));
    const QString pngBefore = png;
    EXPECT_TRUE(ConvertImageToPng(png));
    EXPECT_EQ(png, pngBefore);

    // A name with a "." and non-ASCII characters in it.
    QString bmp = Path(QStringLiteral("b.v2 \u00e9t\u00e9.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    ASSERT_TRUE(ConvertImageToPng(bmp));
    EXPECT_TRUE(bmp.endsWith(QStringLiteral("/b.v2 \u00e9t\u00e9.png")));
    EXPECT_NE(QFileInfo(bmp).absolutePath(), QFileInfo(pngBefore).absolutePath());
    QImage converted(bmp, "PNG");
    EXPECT_EQ(converted.convertToFormat(QImage::Format_RGB32), image);

    QString text = Path(QStringLiteral("c.txt"));
    ASSERT_TRUE(WriteBytes(text, "plain words"));
    const QString textBefore = text;
    EXPECT_FALSE(ConvertImageToPng(text));
    EXPECT_EQ(text, textBefore);
}

TEST_F(ImageUtilityTest, DataUriPrefixNeedsFourBytes)
{
    struct Case
    {
        QByteArray bytes;
        std::optional<QString> prefix;
    };
    const Case cases[] = {
        {QByteArray("\x89PNG", 4), QStringLiteral("data:image/png;base64")},
        {QByteArray("\xff\xd8\xff\xe0", 4), QStringLiteral("data:image/jpeg;base64")},
        {QByteArray("\xff\xd8\xff", 3), std::nullopt},
        {QByteArray("GIF89a"), std::nullopt},
        {QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetImageDataUriPrefix(c.bytes), c.prefix) << c.bytes.toHex().constData();
    }
}

TEST_F(ImageUtilityTest, PixmapToPngBufferEncodesAFreeableCopy)
{
    const QImage image = PatternImage(7, 7, QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    unsigned char* buffer = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(PixmapToPngBuffer(QPixmap::fromImage(image), buffer, size));
    ASSERT_NE(buffer, nullptr);
    const QImage decoded
        = QImage::fromData(QByteArray(reinterpret_cast<const char*>(buffer), int(size)), "PNG");
    std::free(buffer);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image);
}

TEST_F(ImageUtilityTest, ColorFromHexString)
{
    struct Case
    {
        const char* text;
        QColor color;
    };
    const Case cases[] = {
        {"#FF8000", QColor(255, 128, 0, 255)},
        {"ff8000", QColor(255, 128, 0, 255)},
        {"F", QColor(240, 0, 0, 255)},
        {"", QColor(0, 0, 0, 255)},
        {"#12 34 5g6", QColor(0x12, 0x34, 0x56, 255)},
        {"#0102030405", QColor(1, 2, 3, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorFromHexString(QString::fromLatin1(c.text)), c.color) << c.text;
    }
}

TEST_F(ImageUtilityTest, EqualisationSpreadsTheHistogram)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(10, 20, 30));
    image.setPixel(0, 1, qRgb(50, 60, 70));
    image.setPixel(1, 1, qRgb(50, 60, 70));
    std::array<unsigned, 768> counts {};
    ComputeRgbHistogram(image, counts);
    EXPECT_EQ(counts[10], 2u);
    EXPECT_EQ(counts[256 + 60], 2u);
    EXPECT_EQ(counts[512 + 30], 2u);

    std::array<unsigned, 768> tables {};
    ComputeEqualisationTables(counts, tables);
    EXPECT_EQ(tables[9], 0u);
    EXPECT_EQ(tables[10], 127u);
    EXPECT_EQ(tables[50], 255u);
    EXPECT_EQ(tables[255], 255u);

    // No pixels: all tables stay zero instead of dividing by zero.
    std::array<unsigned, 768> none {};
    ComputeEqualisationTables(std::array<unsigned, 768> {}, none);
    EXPECT_EQ(none[255], 0u);

    QImage target;
    ApplyEqualisationTables(image, target, tables);
    ASSERT_EQ(target.size(), image.size());
    // Red is looked up in the third table, blue in the first.
    EXPECT_EQ(target.pixel(0, 0), qRgba(tables[512 + 10] & 0xff, tables[256 + 20] & 0xff, tables[30] & 0xff, 255));
}

} // namespace
} // namespace Tessaro
