#include "utility/opensift/sift.h"

#include "TsImageFeatures/opensift/featuretestsupport.h"
#include "utility/opensift/featureutils.h"
#include "utility/opensift/kdtree.h"
#include "utility/opensift/xform.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Tessaro {
namespace {

struct ImageHolder
{
    explicit ImageHolder(IplImage* i)
        : image(i)
    {
    }
    ~ImageHolder() { release_image(&image); }
    IplImage* image;
};

struct FeatureArray
{
    ~FeatureArray() { std::free(features); }
    image_feature* features = nullptr;
    int count = 0;
};

TEST(SiftTest, SceneFeaturesAreOrderedAndWellFormed)
{
    const QImage scene = FeatureTestSupport::SceneImage(256, 200);
    ImageHolder grey(image_from_qimage(scene, 1));
    ASSERT_NE(grey.image, nullptr);

    sift_detector detector;
    FeatureArray result;
    result.count = detector.find_features(grey.image, &result.features);
    ASSERT_GT(result.count, 20);
    ASSERT_NE(result.features, nullptr);

    for (int i = 0; i < result.count; ++i) {
        const image_feature& f = result.features[i];
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_LE(f.scale, result.features[i - 1].scale);
        }
        EXPECT_EQ(f.kind, kFeatureKindLowe);
        EXPECT_EQ(f.descriptor_length, 128);
        EXPECT_EQ(f.scratch, nullptr);
        EXPECT_EQ(f.image_point.x, f.x);
        EXPECT_EQ(f.image_point.y, f.y);
        EXPECT_EQ(f.model_point.x, 0);
        EXPECT_EQ(f.forward_match, nullptr);
        EXPECT_GE(f.x, 0);
        EXPECT_LT(f.x, 256);
        EXPECT_GE(f.y, 0);
        EXPECT_LT(f.y, 200);
        EXPECT_GT(f.scale, 0);
        EXPECT_GE(f.orientation, -M_PI);
        EXPECT_LT(f.orientation, M_PI);
        double sum = 0;
        for (int j = 0; j < f.descriptor_length; ++j) {
            const double value = f.descriptor[j];
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 255);
            ASSERT_EQ(value, std::floor(value));
            sum += value;
        }
        EXPECT_GT(sum, 0);
    }
}

TEST(SiftTest, ThreeChannelGreyImageGivesTheSameFeatures)
{
    const QImage scene = FeatureTestSupport::SceneImage(160, 160);
    ImageHolder grey(image_from_qimage(scene, 1));
    ImageHolder colour(image_from_qimage(scene, 3));
    sift_detector detector;
    FeatureArray fromGrey;
    FeatureArray fromColour;
    fromGrey.count = detector.find_features(grey.image, &fromGrey.features);
    fromColour.count = detector.find_features(colour.image, &fromColour.features);
    ASSERT_GT(fromGrey.count, 0);
    ASSERT_EQ(fromColour.count, fromGrey.count);
    for (int i = 0; i < fromGrey.count; ++i) {
        EXPECT_EQ(fromColour.features[i].x, fromGrey.features[i].x);
        EXPECT_EQ(fromColour.features[i].orientation, fromGrey.features[i].orientation);
        EXPECT_EQ(fromColour.features[i].descriptor[5], fromGrey.features[i].descriptor[5]);
    }
}

TEST(SiftTest, UniformTinyAndInvalidInputsGiveNoFeatures)
{
    sift_detector detector;
    image_feature* features = nullptr;
    EXPECT_EQ(detector.find_features(nullptr, &features), -1);
    EXPECT_EQ(features, nullptr);

    QImage uniform(120, 90, QImage::Format_Grayscale8);
    uniform.fill(77);
    ImageHolder flat(image_from_qimage(uniform, 1));
    EXPECT_EQ(detector.find_features(flat.image, nullptr), -1);
    EXPECT_EQ(detector.find_features(flat.image, &features), 0);
    std::free(features);
    features = nullptr;

    // 3 × 3 doubles to 6 × 6: no octave.
    QImage tiny(3, 3, QImage::Format_Grayscale8);
    tiny.fill(0);
    tiny.setPixel(1, 1, 0xffffffff);
    ImageHolder small(image_from_qimage(tiny, 1));
    EXPECT_EQ(detector.find_features(small.image, &features), 0);
    std::free(features);
    features = nullptr;

    // Descriptors that would not fit 128 values, and blurs below the input's.
    testing::internal::CaptureStderr();
    EXPECT_EQ(detector.find_features_with(flat.image, &features, 3, 1.6, 0.04, 10, 1, 5, 8), -1);
    EXPECT_EQ(detector.find_features_with(flat.image, &features, 3, 0.9, 0.04, 10, 1, 4, 8), -1);
    EXPECT_EQ(detector.find_features_with(flat.image, &features, 0, 1.6, 0.04, 10, 1, 4, 8), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(features, nullptr);
}

TEST(SiftTest, FewerBinsGiveShorterDescriptors)
{
    const QImage scene = FeatureTestSupport::SceneImage(128, 128);
    ImageHolder grey(image_from_qimage(scene, 1));
    sift_detector detector;
    FeatureArray result;
    result.count = detector.find_features_with(grey.image, &result.features, 3, 1.6, 0.04, 10, 0, 2, 4);
    ASSERT_GT(result.count, 0);
    EXPECT_EQ(result.features[0].descriptor_length, 16);
}

// The developer matching routine: match two views of one scene through the
// kd-tree with the distance-ratio test and fit a homography to the matches.
TEST(SiftTest, MatchingAShiftedViewRecoversTheShiftAndRestoresScratch)
{
    const QImage first = FeatureTestSupport::SceneImage(256, 200);
    const QImage second = FeatureTestSupport::SceneImage(256, 200, 9, 6);
    ImageHolder image1(image_from_qimage(first, 3));
    ImageHolder image2(image_from_qimage(second, 3));
    sift_detector detector;
    FeatureArray features1;
    FeatureArray features2;
    features1.count = detector.find_features(image1.image, &features1.features);
    features2.count = detector.find_features(image2.image, &features2.features);
    ASSERT_GT(features1.count, 10);
    ASSERT_GT(features2.count, 10);

    std::vector<int> sentinels(static_cast<size_t>(features1.count + features2.count));
    for (int i = 0; i < features1.count; ++i) {
        features1.features[i].scratch = &sentinels[static_cast<size_t>(i)];
    }
    for (int i = 0; i < features2.count; ++i) {
        features2.features[i].scratch = &sentinels[static_cast<size_t>(features1.count + i)];
    }

    kdtree_node* tree = kdtree_build(features2.features, features2.count);
    ASSERT_NE(tree, nullptr);
    int matches = 0;
    for (int i = 0; i < features1.count; ++i) {
        image_feature* feature = &features1.features[i];
        image_feature** neighbours = nullptr;
        if (kdtree_nearest(tree, feature, 2, &neighbours, 200) == 2) {
            const double d0 = descriptor_distance_sq(feature, neighbours[0]);
            const double d1 = descriptor_distance_sq(feature, neighbours[1]);
            if (d0 < d1 * 0.8) {
                feature->forward_match = neighbours[0];
                ++matches;
            }
        }
        std::free(neighbours);
    }
    kdtree_free(tree);
    ASSERT_GE(matches, 8);

    CvMat* h = ransac_transform(features1.features, features1.count, kFeatureForwardMatch, lsq_homog, 4, 0.01,
                                homography_transfer_error, 3.0, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    const feature_point centre = perspective_transform_point({128, 100}, h);
    EXPECT_NEAR(centre.x, 137, 1.0);
    EXPECT_NEAR(centre.y, 106, 1.0);
    release_matrix(&h);

    // Every feature has its scratch value back (the tree build reorders
    // features2, so compare as a set).
    std::vector<bool> seen(sentinels.size(), false);
    for (int i = 0; i < features1.count; ++i) {
        EXPECT_EQ(features1.features[i].scratch, &sentinels[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < features2.count; ++i) {
        const int* scratch = static_cast<const int*>(features2.features[i].scratch);
        ASSERT_GE(scratch - sentinels.data(), features1.count);
        ASSERT_LT(scratch - sentinels.data(), static_cast<ptrdiff_t>(sentinels.size()));
        seen[static_cast<size_t>(scratch - sentinels.data())] = true;
    }
    for (size_t i = static_cast<size_t>(features1.count); i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i]);
    }
}

} // namespace
} // namespace Tessaro
