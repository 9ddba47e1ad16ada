#include "utility/opensift/featureutils.h"

#include "support/hostileimages.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Tessaro {
namespace {

TEST(FeatureImageLoadTest, HugeDeclaredSizeIsRefusedBeforeAllocating)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(::Tessaro::Test::DeclaringPngBytes(30000, 30000)), 68);
    file.close();
    const std::string name = QFile::encodeName(path).toStdString();

    ::Tessaro::Test::LargestAllocation::Reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_image(name.c_str(), 3), nullptr);
    EXPECT_EQ(load_image(name.c_str(), 1), nullptr);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("too large"), std::string::npos) << warnings;
    if (::Tessaro::Test::LargestAllocation::Available()) {
        EXPECT_LT(::Tessaro::Test::LargestAllocation::Bytes(), std::size_t(64) << 20);
    }
}

TEST(FeatureImageLoadTest, GreyUsesTheWeightsOfBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("two.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    const std::string name = QFile::encodeName(path).toStdString();
    IplImage* grey = load_image(name.c_str(), 1);
    ASSERT_NE(grey, nullptr);
    // 0.299 red and 0.114 blue, rounded.
    const QImage back = image_to_qimage(grey);
    ASSERT_EQ(back.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(back.constScanLine(0)[0], 76);
    EXPECT_EQ(back.constScanLine(0)[1], 29);
    release_image(&grey);
}

} // namespace
} // namespace Tessaro
