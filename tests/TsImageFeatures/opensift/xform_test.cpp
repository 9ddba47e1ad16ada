#include "utility/opensift/xform.h"

#include "TsImageFeatures/opensift/featuretestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Tessaro {
namespace {

using FeatureTestSupport::MakeFeature;

constexpr double kHomography[9] = {1.1, 0.05, 12.0, -0.04, 0.95, 7.0, 0.0004, -0.0002, 1.0};

feature_point Apply(const double h[9], feature_point p)
{
    const double w = h[6] * p.x + h[7] * p.y + h[8];
    return {(h[0] * p.x + h[1] * p.y + h[2]) / w, (h[3] * p.x + h[4] * p.y + h[5]) / w};
}

// Features of image 1 with forward matches in image 2 that follow kHomography,
// except for the given number of wrong matches at the end.
struct MatchedSet
{
    MatchedSet(int correct, int wrong)
    {
        const int n = correct + wrong;
        image.reserve(static_cast<size_t>(n) + 1);
        other.reserve(static_cast<size_t>(n));
        sentinels.resize(static_cast<size_t>(n) + 1);
        for (int i = 0; i < n; ++i) {
            const feature_point p{20.0 + (i * 37) % 300, 15.0 + (i * 53) % 200};
            feature_point q = Apply(kHomography, p);
            if (i >= correct) {
                q = {q.x + 40 + i, q.y - 30 - i};
            }
            image.push_back(MakeFeature(p.x, p.y, {}));
            other.push_back(MakeFeature(q.x, q.y, {}));
            other.back().model_point = q;
        }
        // One feature without a match, which the search must skip.
        image.push_back(MakeFeature(1, 1, {}));
        for (int i = 0; i < n; ++i) {
            image[static_cast<size_t>(i)].forward_match = &other[static_cast<size_t>(i)];
            image[static_cast<size_t>(i)].model_match = &other[static_cast<size_t>(i)];
        }
        for (size_t i = 0; i < image.size(); ++i) {
            image[i].scratch = &sentinels[i];
        }
    }
    bool ScratchRestored() const
    {
        for (size_t i = 0; i < image.size(); ++i) {
            if (image[i].scratch != &sentinels[i]) {
                return false;
            }
        }
        return true;
    }
    std::vector<image_feature> image;
    std::vector<image_feature> other;
    std::vector<int> sentinels;
};

void ExpectCarries(const CvMat* h, feature_point from, feature_point to, double tolerance)
{
    const feature_point mapped = perspective_transform_point(from, h);
    EXPECT_NEAR(mapped.x, to.x, tolerance);
    EXPECT_NEAR(mapped.y, to.y, tolerance);
}

TEST(HomographyTest, FittingFunctionsRecoverAKnownHomography)
{
    const feature_point points[4] = {{10, 10}, {300, 20}, {280, 250}, {15, 230}};
    feature_point matched[4];
    for (int i = 0; i < 4; ++i) {
        matched[i] = Apply(kHomography, points[i]);
    }
    const struct
    {
        const char* name;
        transform_fit_fn fit;
    } fits[] = {{"lsq_homog", lsq_homog}, {"dlt_homography", dlt_homography}};
    for (const auto& f : fits) {
        CvMat* h = f.fit(points, matched, 4);
        ASSERT_NE(h, nullptr) << f.name;
        for (int i = 0; i < 4; ++i) {
            ExpectCarries(h, points[i], matched[i], 1e-6);
        }
        // Other points follow as well: the fit is the homography itself.
        ExpectCarries(h, {150, 120}, Apply(kHomography, {150, 120}), 1e-6);
        release_matrix(&h);
        EXPECT_EQ(h, nullptr);
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(lsq_homog(points, matched, 3), nullptr);
    EXPECT_EQ(dlt_homography(points, matched, 3), nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Warning: too few points in lsq_homog(), xform.cpp line "), std::string::npos);
    EXPECT_EQ(messages.find("dlt"), std::string::npos);
}

TEST(HomographyTest, TransferErrorIsTheDistanceAfterMapping)
{
    const double identityPlusShift[9] = {1, 0, 3, 0, 1, 4, 0, 0, 1};
    CvMat* h = create_matrix_3x3(identityPlusShift);
    EXPECT_DOUBLE_EQ(matrix_value(h, 1, 2), 4.0);
    EXPECT_DOUBLE_EQ(homography_transfer_error({0, 0}, {0, 0}, h), 5.0);
    EXPECT_DOUBLE_EQ(homography_transfer_error({1, 1}, {4, 5}, h), 0.0);
    release_matrix(&h);
}

TEST(RansacTest, AllCorrectMatchesGiveTheTransformAndEveryInlier)
{
    MatchedSet set(30, 0);
    image_feature** inliers = nullptr;
    int inlierCount = -1;
    CvMat* h = ransac_transform(set.image.data(), static_cast<int>(set.image.size()), kFeatureForwardMatch, lsq_homog,
                                4, 0.01, homography_transfer_error, 3.0, &inliers, &inlierCount);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(inlierCount, 30);
    ExpectCarries(h, {100, 100}, Apply(kHomography, {100, 100}), 1e-4);
    std::free(inliers);
    release_matrix(&h);
    EXPECT_TRUE(set.ScratchRestored());
}

TEST(RansacTest, WrongMatchesAreLeftOutOfTheConsensus)
{
    MatchedSet set(40, 12);
    image_feature** inliers = nullptr;
    int inlierCount = 0;
    CvMat* h = ransac_transform(set.image.data(), static_cast<int>(set.image.size()), kFeatureModelMatch, lsq_homog, 4,
                                0.01, homography_transfer_error, 3.0, &inliers, &inlierCount);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(inlierCount, 40);
    for (int i = 0; i < inlierCount; ++i) {
        EXPECT_LT(inliers[i] - set.image.data(), 40);
    }
    ExpectCarries(h, {200, 50}, Apply(kHomography, {200, 50}), 1e-4);
    std::free(inliers);
    release_matrix(&h);
    EXPECT_TRUE(set.ScratchRestored());

    // Without out-parameters.
    h = ransac_transform(set.image.data(), static_cast<int>(set.image.size()), kFeatureForwardMatch, dlt_homography,
                         4, 0.01, homography_transfer_error, 3.0, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    ExpectCarries(h, {200, 50}, Apply(kHomography, {200, 50}), 1e-4);
    release_matrix(&h);
    EXPECT_TRUE(set.ScratchRestored());
}

TEST(RansacTest, TooFewMatchesGiveNoTransform)
{
    // Exactly the sample size: the least inlier count is n + 1.
    MatchedSet exact(4, 0);
    image_feature** inliers = reinterpret_cast<image_feature**>(&exact);
    int inlierCount = 99;
    EXPECT_EQ(ransac_transform(exact.image.data(), 5, kFeatureForwardMatch, lsq_homog, 4, 0.01,
                               homography_transfer_error, 3.0, &inliers, &inlierCount),
              nullptr);
    EXPECT_EQ(inliers, nullptr);
    EXPECT_EQ(inlierCount, 0);
    EXPECT_TRUE(exact.ScratchRestored());

    // Fewer than the sample size: a warning, the out-parameters untouched.
    MatchedSet few(3, 0);
    inliers = reinterpret_cast<image_feature**>(&few);
    inlierCount = 99;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ransac_transform(few.image.data(), 4, kFeatureForwardMatch, lsq_homog, 4, 0.01,
                               homography_transfer_error, 3.0, &inliers, &inlierCount),
              nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: not enough matches to compute xform"),
              std::string::npos);
    EXPECT_EQ(inliers, reinterpret_cast<image_feature**>(&few));
    EXPECT_EQ(inlierCount, 99);
    EXPECT_TRUE(few.ScratchRestored());

    // Backward matches: none set.
    MatchedSet none(10, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ransac_transform(none.image.data(), 11, kFeatureBackwardMatch, lsq_homog, 4, 0.01,
                               homography_transfer_error, 3.0, nullptr, nullptr),
              nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(none.ScratchRestored());
}

// An error function whose value is the pair's x distance, to place matches
// exactly at the tolerance.
double XDistance(feature_point point, feature_point matched, const CvMat*)
{
    return std::abs(matched.x - point.x);
}

CvMat* IdentityFit(const feature_point*, const feature_point*, int)
{
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    return create_matrix_3x3(identity);
}

TEST(RansacTest, AMatchAtExactlyTheToleranceIsAnInlier)
{
    std::vector<image_feature> image;
    std::vector<image_feature> other;
    image.reserve(20);
    other.reserve(20);
    for (int i = 0; i < 20; ++i) {
        image.push_back(MakeFeature(i, 0, {}));
        other.push_back(MakeFeature(i + (i < 15 ? 2.5 : 9.0), 0, {}));
    }
    for (int i = 0; i < 20; ++i) {
        image[static_cast<size_t>(i)].forward_match = &other[static_cast<size_t>(i)];
    }
    image_feature** inliers = nullptr;
    int inlierCount = 0;
    CvMat* h = ransac_transform(image.data(), 20, kFeatureForwardMatch, IdentityFit, 4, 0.01, XDistance, 2.5,
                                &inliers, &inlierCount);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(inlierCount, 15);
    std::free(inliers);
    release_matrix(&h);
}

} // namespace
} // namespace Tessaro
