#include "utility/opensift/imgfeatures.h"

#include "TsImageFeatures/opensift/featuretestsupport.h"
#include "utility/opensift/featureutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using FeatureTestSupport::MakeFeature;

class FeatureFileTest : public ::testing::Test
{
protected:
    std::string PathOf(const char* name) const { return QFile::encodeName(m_dir.filePath(name)).toStdString(); }

    std::string Write(const char* name, const std::string& text) const
    {
        const std::string path = PathOf(name);
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    static std::string Read(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Imports a file that must fail; returns what went to the error stream.
    static std::string ImportFailure(const std::string& path, int kind)
    {
        image_feature* sentinel = reinterpret_cast<image_feature*>(0x10);
        image_feature* features = sentinel;
        testing::internal::CaptureStderr();
        const int n = import_features(path.c_str(), kind, &features);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(n, -1);
        EXPECT_EQ(features, sentinel);
        return messages;
    }

    QTemporaryDir m_dir;
};

std::vector<image_feature> LoweFeatures(int count)
{
    std::vector<image_feature> features;
    for (int i = 0; i < count; ++i) {
        std::vector<double> descriptor(128);
        for (int j = 0; j < 128; ++j) {
            descriptor[static_cast<size_t>(j)] = (i * 31 + j * 7) % 256 + 0.75; // written truncated
        }
        image_feature f = MakeFeature(10.1234567 + i, 20.7654321 - i, descriptor);
        f.scale = 1.5 + i;
        f.orientation = -3.0 + 0.1 * i;
        features.push_back(f);
    }
    return features;
}

TEST_F(FeatureFileTest, LoweFilesRoundTripAndKeepTheirLayout)
{
    const std::vector<image_feature> features = LoweFeatures(3);
    const std::string path = PathOf("scene_features.txt");
    ASSERT_EQ(export_features(path.c_str(), features.data(), 3), 0);

    const std::string text = Read(path);
    EXPECT_EQ(text.substr(0, 8), "3 128\n20");
    // Per feature: its first line, then 7 lines of 20, 20, 20, 20, 20, 20 and 8 values.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 1u + 3u * 8u);
    EXPECT_EQ(lines[1], "20.765432 10.123457 1.500000 -3.000000");
    auto valuesOn = [](const std::string& line) { return std::count(line.begin(), line.end(), ' '); };
    for (int l = 2; l <= 7; ++l) {
        EXPECT_EQ(valuesOn(lines[static_cast<size_t>(l)]), 20);
    }
    EXPECT_EQ(valuesOn(lines[8]), 8);
    EXPECT_EQ(lines[2].substr(0, 5), " 0 7 ");

    image_feature* read = nullptr;
    ASSERT_EQ(import_features(path.c_str(), kFeatureKindLowe, &read), 3);
    for (int i = 0; i < 3; ++i) {
        const image_feature& f = read[i];
        EXPECT_NEAR(f.x, features[static_cast<size_t>(i)].x, 1e-6);
        EXPECT_NEAR(f.y, features[static_cast<size_t>(i)].y, 1e-6);
        EXPECT_NEAR(f.scale, features[static_cast<size_t>(i)].scale, 1e-6);
        EXPECT_NEAR(f.orientation, features[static_cast<size_t>(i)].orientation, 1e-6);
        EXPECT_EQ(f.descriptor_length, 128);
        EXPECT_EQ(f.descriptor[1], std::floor(features[static_cast<size_t>(i)].descriptor[1]));
        EXPECT_EQ(f.kind, kFeatureKindLowe);
        EXPECT_EQ(f.image_point.x, f.x);
        EXPECT_EQ(f.model_point.x, -1);
        EXPECT_EQ(f.model_point.y, -1);
        EXPECT_EQ(f.shape_a, 0);
        EXPECT_EQ(f.scratch, nullptr);
    }
    std::free(read);
}

TEST_F(FeatureFileTest, OxfordFilesRoundTrip)
{
    std::vector<image_feature> features;
    for (int i = 0; i < 2; ++i) {
        image_feature f = MakeFeature(5.5 + i, 6.25, {});
        f.kind = kFeatureKindOxford;
        f.shape_a = 0.01;
        f.shape_b = 0.002 * i;
        f.shape_c = 0.03;
        features.push_back(f);
    }
    const std::string path = PathOf("regions.txt");
    ASSERT_EQ(export_features(path.c_str(), features.data(), 2), 0);
    EXPECT_EQ(Read(path), "0\n2\n5.500000 6.250000 0.010000 0.000000 0.030000\n"
                          "6.500000 6.250000 0.010000 0.002000 0.030000\n");

    features[0].descriptor_length = 3;
    features[0].descriptor[0] = 1.5;
    features[0].descriptor[2] = -2;
    features[1].descriptor_length = 3;
    ASSERT_EQ(export_features(path.c_str(), features.data(), 2), 0);
    image_feature* read = nullptr;
    ASSERT_EQ(import_features(path.c_str(), kFeatureKindOxford, &read), 2);
    EXPECT_EQ(read[0].descriptor_length, 3);
    EXPECT_EQ(read[0].descriptor[0], 1.5);
    EXPECT_EQ(read[0].descriptor[2], -2);
    EXPECT_EQ(read[1].shape_b, 0.002);
    EXPECT_EQ(read[1].scale, 0);
    EXPECT_EQ(read[1].kind, kFeatureKindOxford);
    std::free(read);
}

TEST_F(FeatureFileTest, DamagedFilesFailCleanly)
{
    const struct
    {
        const char* name;
        int kind;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", kFeatureKindLowe, "", "Warning: file read error, imgfeatures.cpp, line "},
        {"too long", kFeatureKindLowe, "1 129\n1 2 3 4\n", "Warning: descriptor too long, imgfeatures.cpp, line "},
        {"oxford too long", kFeatureKindOxford, "129\n1\n", "Warning: descriptor too long"},
        {"negative count", kFeatureKindLowe, "-1 4\n", "Warning: file read error"},
        {"negative length", kFeatureKindOxford, "-3\n1\n1 2 3 4 5\n", "Warning: file read error"},
        {"count beyond the file", kFeatureKindLowe, "2000000000 128\n1 2 3 4\n", "Warning: file read error"},
        {"count beyond int", kFeatureKindLowe, "99999999999 4\n", "Warning: file read error"},
        {"short feature line", kFeatureKindLowe, "2 0\n1 2 3 4\n1 2 3  \n                 \n",
         "Warning: error reading feature #2, imgfeatures.cpp, line "},
        {"ends inside a descriptor", kFeatureKindLowe, "2 4\n1 2 3 4\n 1 2 3 4\n1 2 3 4\n 5 6   \n",
         "Warning: error reading feature descriptor #2, imgfeatures.cpp, line "},
        {"not a number", kFeatureKindLowe, "1 2\n1 2 3 4\n 5 x6\n", "Warning: error reading feature descriptor #1"},
        {"nan", kFeatureKindOxford, "0\n1\n1 2 nan 4 5\n", "Warning: error reading feature #1"},
        {"trailing junk in a number", kFeatureKindOxford, "1\n1\n1 2 3 4 5 6.5.5\n",
         "Warning: error reading feature descriptor #1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("damaged.txt", c.text);
        const std::string messages = ImportFailure(path, c.kind);
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        EXPECT_NE(messages.find("Warning: unable to import features from " + path + ", imgfeatures.cpp, line "),
                  std::string::npos)
            << messages;
    }

    const std::string missing = PathOf("missing.txt");
    EXPECT_NE(ImportFailure(missing, kFeatureKindLowe).find("Warning: error opening " + missing + ", imgfeatures.cpp"),
              std::string::npos);

    const std::string valid = Write("valid.txt", "1 0\n1 2 3 4\n");
    const std::string unknown = ImportFailure(valid, 7);
    EXPECT_NE(unknown.find("Warning: import_features(): unrecognized feature type"), std::string::npos);
    EXPECT_EQ(unknown.find("unable to import"), std::string::npos);
    EXPECT_EQ(import_features(valid.c_str(), kFeatureKindLowe, nullptr), -1);
}

TEST_F(FeatureFileTest, ZeroCountAndLooseWhiteSpaceAreAccepted)
{
    image_feature* read = reinterpret_cast<image_feature*>(0x10);
    const std::string zero = Write("zero.txt", "0 128\n");
    EXPECT_EQ(import_features(zero.c_str(), kFeatureKindLowe, &read), 0);
    EXPECT_EQ(read, nullptr);

    const std::string loose = Write("loose.txt", "  1\t\t2\r\n\n+1.5 -2 3e1 .5\n\n 7 +8");
    ASSERT_EQ(import_features(loose.c_str(), kFeatureKindLowe, &read), 1);
    EXPECT_EQ(read[0].y, 1.5);
    EXPECT_EQ(read[0].x, -2);
    EXPECT_EQ(read[0].scale, 30);
    EXPECT_EQ(read[0].orientation, 0.5);
    EXPECT_EQ(read[0].descriptor[1], 8);
    std::free(read);
}

TEST_F(FeatureFileTest, FeatureCountsAreBoundedAndTheArrayGrowsAsItReads)
{
    // Eight bytes of text per feature once made the reader allot 1,160
    // bytes each up front: 8 MB of file asked for a gigabyte.
    std::string many = "300000 0\n";
    for (int i = 0; i < 300000; ++i) {
        many += "1 2 3 4\n";
    }
    const std::string messages = ImportFailure(Write("many.txt", many), kFeatureKindLowe);
    EXPECT_NE(messages.find("Warning: too many features"), std::string::npos) << messages;

    // Past the first room the array grows; every feature arrives.
    std::string grown = "1000 1\n";
    for (int i = 0; i < 1000; ++i) {
        grown += std::to_string(i) + " 2 3 4 " + std::to_string(i + 5) + "\n";
    }
    image_feature* read = nullptr;
    ASSERT_EQ(import_features(Write("grown.txt", grown).c_str(), kFeatureKindLowe, &read), 1000);
    for (int i : {0, 255, 256, 511, 512, 999}) {
        EXPECT_EQ(read[i].y, i);
        EXPECT_EQ(read[i].descriptor[0], i + 5);
        EXPECT_EQ(read[i].descriptor_length, 1);
        EXPECT_EQ(read[i].scratch, nullptr);
    }
    std::free(read);
}

TEST_F(FeatureFileTest, ExportRefusesWhatItCannotWrite)
{
    const std::vector<image_feature> features = LoweFeatures(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(export_features(PathOf("none.txt").c_str(), nullptr, 1), 1);
    EXPECT_EQ(export_features(PathOf("none.txt").c_str(), features.data(), 0), 1);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Warning: no features to export, imgfeatures.cpp line "), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("none.txt"))));

    image_feature odd = features[0];
    odd.kind = 5;
    testing::internal::CaptureStderr();
    EXPECT_EQ(export_features(PathOf("odd.txt").c_str(), &odd, 1), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: export_features(): unrecognized feature type"),
              std::string::npos);

    const std::string unreachable = PathOf("no/such/folder/f.txt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(export_features(unreachable.c_str(), features.data(), 1), 1);
    messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Warning: error opening " + unreachable), std::string::npos);
    EXPECT_NE(messages.find("Warning: unable to export features to " + unreachable), std::string::npos);
}

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

TEST(FeatureDrawingTest, ColoursFollowTheKindAndTheChannelCount)
{
    image_feature arrow = MakeFeature(40, 30, {});
    arrow.scale = 4;
    arrow.orientation = 0.3;
    image_feature region = MakeFeature(40, 30, {});
    region.kind = kFeatureKindOxford;
    region.shape_a = 1.0 / 100;
    region.shape_c = 1.0 / 36;

    QImage black(80, 60, QImage::Format_RGB888);
    black.fill(Qt::black);
    const struct
    {
        const image_feature* feature;
        int channels;
        QRgb colour;
    } cases[] = {
        {&arrow, 1, qRgb(255, 255, 255)},
        {&arrow, 3, qRgb(255, 0, 255)},
        {&region, 1, qRgb(255, 255, 255)},
        {&region, 3, qRgb(255, 255, 0)}, // (0, 255, 255) in blue-green-red order
    };
    for (const auto& c : cases) {
        IplImage* image = image_from_qimage(black, c.channels);
        draw_features(image, c.feature, 1);
        const QImage drawn = image_to_qimage(image).convertToFormat(QImage::Format_RGB32);
        release_image(&image);
        EXPECT_EQ(image, nullptr);
        EXPECT_GT(CountPixels(drawn, c.colour), 10) << c.channels;
        EXPECT_EQ(CountPixels(drawn, c.colour) + CountPixels(drawn, qRgb(0, 0, 0)), 80 * 60) << c.channels;
    }

    // The arrow's tip lies 5 × scale along the orientation (y grows downwards).
    IplImage* image = image_from_qimage(black, 1);
    draw_features(image, &arrow, 1);
    const QImage drawn = image_to_qimage(image);
    release_image(&image);
    EXPECT_EQ(qGray(drawn.pixel(40 + 19, 30 - 6)), 255);
}

TEST(FeatureDrawingTest, NothingOrOddValuesAreDrawnSafely)
{
    QImage grey(40, 40, QImage::Format_Grayscale8);
    grey.fill(0);
    IplImage* image = image_from_qimage(grey, 1);
    testing::internal::CaptureStderr();
    draw_features(image, nullptr, 1);
    image_feature odd = MakeFeature(1, 1, {});
    odd.kind = 9;
    draw_features(image, &odd, 1);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Warning: no features to draw, imgfeatures.cpp line "), std::string::npos);
    EXPECT_NE(messages.find("Warning: draw_features(): unrecognized feature type"), std::string::npos);

    std::vector<image_feature> wild;
    for (double value : std::vector<double>{NAN, INFINITY, 1e300, -1e12}) {
        image_feature f = MakeFeature(value, 10, {});
        f.scale = value;
        f.orientation = value;
        wild.push_back(f);
        image_feature r = MakeFeature(10, 10, {});
        r.kind = kFeatureKindOxford;
        r.shape_a = value;
        r.shape_c = -1;
        wild.push_back(r);
    }
    draw_features(image, wild.data(), static_cast<int>(wild.size()));
    for (image_feature& f : wild) {
        f.kind = kFeatureKindOxford;
    }
    draw_features(image, wild.data(), static_cast<int>(wild.size()));
    release_image(&image);
}

TEST(FeatureImageTest, StackingPutsTheFirstImageAboveTheSecond)
{
    QImage top(30, 10, QImage::Format_RGB888);
    top.fill(qRgb(10, 20, 30));
    QImage bottom(20, 15, QImage::Format_RGB888);
    bottom.fill(qRgb(200, 100, 50));
    IplImage* first = image_from_qimage(top, 3);
    IplImage* second = image_from_qimage(bottom, 3);
    IplImage* stacked = stack_images(first, second);
    ASSERT_NE(stacked, nullptr);
    const QImage result = image_to_qimage(stacked);
    EXPECT_EQ(result.size(), QSize(30, 25));
    EXPECT_EQ(result.pixel(29, 9), qRgb(10, 20, 30));
    EXPECT_EQ(result.pixel(0, 10), qRgb(200, 100, 50));
    EXPECT_EQ(result.pixel(19, 24), qRgb(200, 100, 50));
    EXPECT_EQ(result.pixel(25, 20), qRgb(0, 0, 0));

    IplImage* grey = image_from_qimage(top, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(stack_images(grey, second), nullptr);
    EXPECT_EQ(stack_images(first, nullptr), nullptr);
    testing::internal::GetCapturedStderr();
    release_image(&grey);
    release_image(&first);
    release_image(&second);
    release_image(&stacked);
    release_image(nullptr);
}

TEST(FeatureImageTest, FilesAndQtImagesConvertBothWays)
{
    QTemporaryDir dir;
    const QImage scene = FeatureTestSupport::SceneImage(64, 48);
    IplImage* colour = image_from_qimage(scene, 3);
    const std::string path = QFile::encodeName(dir.filePath("scene_out_img.png")).toStdString();
    ASSERT_TRUE(save_image(path.c_str(), colour));
    IplImage* loaded = load_image(path.c_str(), 3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(image_to_qimage(loaded), scene.convertToFormat(QImage::Format_RGB888));
    IplImage* loadedGrey = load_image(path.c_str(), 1);
    ASSERT_NE(loadedGrey, nullptr);
    EXPECT_EQ(image_to_qimage(loadedGrey).format(), QImage::Format_Grayscale8);

    EXPECT_EQ(load_image(QFile::encodeName(dir.filePath("missing.png")).constData(), 3), nullptr);
    EXPECT_EQ(image_from_qimage(QImage(), 3), nullptr);
    EXPECT_EQ(image_from_qimage(scene, 2), nullptr);
    EXPECT_TRUE(image_to_qimage(nullptr).isNull());
    release_image(&colour);
    release_image(&loaded);
    release_image(&loadedGrey);
}

} // namespace
} // namespace Tessaro
