#include "utility/opensift/kdtree.h"

#include "TsImageFeatures/opensift/featuretestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace Tessaro {
namespace {

using FeatureTestSupport::MakeFeature;

// Distinct sentinel scratch values, so that a search that forgets to give one
// back is caught.
struct ScratchSentinels
{
    explicit ScratchSentinels(std::vector<image_feature>& features)
        : values(features.size())
        , m_features(features)
    {
        for (size_t i = 0; i < features.size(); ++i) {
            features[i].scratch = &values[i];
            values[i] = static_cast<int>(i);
        }
    }
    // Features are reordered by the tree build, so the check goes by content.
    bool AllRestored() const
    {
        std::vector<bool> seen(values.size(), false);
        for (const image_feature& f : m_features) {
            const int* scratch = static_cast<const int*>(f.scratch);
            if (scratch < values.data() || scratch >= values.data() + values.size()) {
                return false;
            }
            seen[static_cast<size_t>(scratch - values.data())] = true;
        }
        return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
    }
    std::vector<int> values;

private:
    std::vector<image_feature>& m_features;
};

std::vector<image_feature> RandomFeatures(int count, int length, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> value(0, 255);
    std::vector<image_feature> features;
    for (int i = 0; i < count; ++i) {
        std::vector<double> descriptor(static_cast<size_t>(length));
        for (double& d : descriptor) {
            d = value(generator);
        }
        features.push_back(MakeFeature(i, 2 * i, descriptor));
    }
    return features;
}

TEST(KdTreeTest, SingleFeatureAndEqualDescriptorsGiveOneLeaf)
{
    std::vector<image_feature> one = {MakeFeature(1, 2, {1, 2, 3})};
    kdtree_node* root = kdtree_build(one.data(), 1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->leaf, 1);
    image_feature query = MakeFeature(0, 0, {0, 0, 0});
    image_feature** neighbours = nullptr;
    EXPECT_EQ(kdtree_nearest(root, &query, 2, &neighbours, 200), 1);
    ASSERT_NE(neighbours, nullptr);
    EXPECT_EQ(neighbours[0], &one[0]);
    std::free(neighbours);
    kdtree_free(root);

    std::vector<image_feature> same;
    for (int i = 0; i < 50; ++i) {
        same.push_back(MakeFeature(i, 0, {7, 7, 7, 7}));
    }
    root = kdtree_build(same.data(), 50);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->leaf, 1);
    EXPECT_EQ(root->count, 50);
    // Equal distances keep the order in which they were found.
    EXPECT_EQ(kdtree_nearest(root, &query, 3, &neighbours, 200), 3);
    EXPECT_EQ(neighbours[0]->x, 0);
    EXPECT_EQ(neighbours[1]->x, 1);
    EXPECT_EQ(neighbours[2]->x, 2);
    std::free(neighbours);
    kdtree_free(root);
}

TEST(KdTreeTest, ExhaustiveSearchFindsTheTrueNearestAndRestoresScratch)
{
    std::vector<image_feature> features = RandomFeatures(400, 128, 3);
    ScratchSentinels sentinels(features);
    kdtree_node* root = kdtree_build(features.data(), static_cast<int>(features.size()));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(sentinels.AllRestored());

    std::vector<image_feature> queries = RandomFeatures(20, 128, 4);
    for (image_feature& query : queries) {
        std::vector<double> distances;
        for (const image_feature& f : features) {
            distances.push_back(descriptor_distance_sq(&query, &f));
        }
        std::sort(distances.begin(), distances.end());

        image_feature** neighbours = nullptr;
        const int found = kdtree_nearest(root, &query, 5, &neighbours, 100000);
        ASSERT_EQ(found, 5);
        for (int i = 0; i < found; ++i) {
            EXPECT_EQ(descriptor_distance_sq(&query, neighbours[i]), distances[static_cast<size_t>(i)]);
        }
        std::free(neighbours);

        // A bounded search is approximate but still ordered.
        const int bounded = kdtree_nearest(root, &query, 2, &neighbours, 1);
        ASSERT_GE(bounded, 1);
        if (bounded == 2) {
            EXPECT_LE(descriptor_distance_sq(&query, neighbours[0]), descriptor_distance_sq(&query, neighbours[1]));
        }
        std::free(neighbours);
        EXPECT_TRUE(sentinels.AllRestored());
    }
    kdtree_free(root);
}

TEST(KdTreeTest, MismatchedDescriptorsRankLastOrFailCleanly)
{
    std::vector<image_feature> features = RandomFeatures(64, 8, 5);
    features[10].descriptor_length = 4; // a shorter descriptor: largest distance
    ScratchSentinels sentinels(features);
    kdtree_node* root = kdtree_build(features.data(), 64);
    ASSERT_NE(root, nullptr);

    image_feature query = features[20];
    query.scratch = nullptr;
    image_feature** neighbours = nullptr;
    ASSERT_EQ(kdtree_nearest(root, &query, 64, &neighbours, 100000), 64);
    EXPECT_EQ(neighbours[63]->descriptor_length, 4);
    EXPECT_EQ(descriptor_distance_sq(&query, neighbours[63]), std::numeric_limits<double>::max());
    std::free(neighbours);

    // A query shorter than the split dimensions cannot be compared.
    image_feature shortQuery = MakeFeature(0, 0, {1});
    testing::internal::CaptureStderr();
    neighbours = reinterpret_cast<image_feature**>(&shortQuery);
    EXPECT_EQ(kdtree_nearest(root, &shortQuery, 3, &neighbours, 100000), -1);
    EXPECT_EQ(neighbours, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: comparing imcompatible descriptors"),
              std::string::npos);
    EXPECT_TRUE(sentinels.AllRestored());

    testing::internal::CaptureStderr();
    EXPECT_EQ(kdtree_nearest(nullptr, &query, 3, &neighbours, 10), -1);
    EXPECT_EQ(kdtree_nearest(root, nullptr, 3, &neighbours, 10), -1);
    EXPECT_EQ(kdtree_nearest(root, &query, 3, nullptr, 10), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: NULL pointer error"), std::string::npos);
    kdtree_free(root);

    testing::internal::CaptureStderr();
    EXPECT_EQ(kdtree_build(nullptr, 3), nullptr);
    EXPECT_EQ(kdtree_build(features.data(), 0), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: kdtree_build(): no features, kdtree.cpp, line "),
              std::string::npos);
}

TEST(KdTreeTest, DamagedDescriptorsNeitherCrashNorHang)
{
    std::vector<image_feature> features = RandomFeatures(300, 16, 6);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (size_t i = 0; i < features.size(); i += 3) {
        features[i].descriptor[i % 16] = nan;
    }
    features[1].descriptor[0] = std::numeric_limits<double>::infinity();
    features[2].descriptor_length = 1000; // beyond the array: clamped
    features[4].descriptor_length = -5;
    kdtree_node* root = kdtree_build(features.data(), static_cast<int>(features.size()));
    ASSERT_NE(root, nullptr);
    image_feature query = RandomFeatures(1, 16, 7)[0];
    image_feature** neighbours = nullptr;
    const int found = kdtree_nearest(root, &query, 4, &neighbours, 1000);
    EXPECT_GE(found, 0);
    std::free(neighbours);
    kdtree_free(root);
}

TEST(KdTreeTest, RectangleSearchKeepsOnlyPointsInside)
{
    std::vector<image_feature> features = RandomFeatures(100, 8, 8);
    for (image_feature& f : features) {
        f.model_point = {f.x + 1000, f.y};
    }
    kdtree_node* root = kdtree_build(features.data(), 100);
    image_feature query = RandomFeatures(1, 8, 9)[0];

    // Image points x = i, y = 2i: the rectangle holds i = 10..20, edges included.
    image_feature** neighbours = nullptr;
    const int found = kdtree_nearest_in_rect(root, &query, 50, &neighbours, 1000, feature_rect{10, 20, 10, 20}, 0);
    EXPECT_EQ(found, 11);
    for (int i = 0; i < found; ++i) {
        EXPECT_GE(neighbours[i]->x, 10);
        EXPECT_LE(neighbours[i]->x, 20);
    }
    std::free(neighbours);

    const int byModel = kdtree_nearest_in_rect(root, &query, 3, &neighbours, 1000, feature_rect{1010, 20, 10, 20}, 1);
    EXPECT_EQ(byModel, 3);
    std::free(neighbours);

    const int none = kdtree_nearest_in_rect(root, &query, 3, &neighbours, 1000, feature_rect{-50, -50, 10, 10}, 0);
    EXPECT_EQ(none, 0);
    EXPECT_NE(neighbours, nullptr);
    std::free(neighbours);
    kdtree_free(root);
}

} // namespace
} // namespace Tessaro
