#include "scenegraph/sceneutility/edgevoxel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessaro {
namespace {

TEST(VoxelTest, TableTakesTheLargestPrimeNotAboveTheRequest)
{
    struct Case
    {
        std::uint32_t requested;
        std::size_t buckets;
    };
    for (const Case& c : {Case {0, 2}, Case {2, 2}, Case {10, 7}, Case {11, 11}, Case {100, 97}}) {
        Voxel voxel;
        voxel.Initialize(c.requested, 5);
        EXPECT_EQ(voxel.GetBucketCount(), c.buckets) << "requested " << c.requested;
    }
    Voxel voxel;
    voxel.Initialize(97, 5);
    // (33 · 2 + 5859909 + 3) mod 97 in unsigned arithmetic, negatives wrapping.
    EXPECT_EQ(voxel.GetBucketIndex(2, 3), (33u * 2u + 5859909u + 3u) % 97u);
    EXPECT_EQ(voxel.GetBucketIndex(-1, 0), (5859909u - 33u) % 97u);
}

TEST(EdgeVoxelTest, EveryBoxIsListedInTheCellsItCovers)
{
    EdgeVoxel voxel;
    voxel.Initialize(101, 5);
    voxel.SetCellSize(2.0f);
    // Box 0 covers cells (0..1, 0); box 1 the single cell (2, 2).
    const std::vector<Vec2> minima = {{1, 1}, {5.5f, 5.5f}};
    const std::vector<Vec2> maxima = {{3.5f, 2}, {6, 6}};
    ASSERT_TRUE(voxel.Build({}, minima, maxima));
    EXPECT_TRUE(voxel.IsBuilt());
    EXPECT_EQ(voxel.GetOriginX(), 1.0f);
    const auto has = [&voxel](std::int32_t column, std::int32_t row, std::uint32_t box) {
        const auto& bucket = voxel.GetBucket(column, row);
        return std::find(bucket.begin(), bucket.end(), box) != bucket.end();
    };
    EXPECT_TRUE(has(0, 0, 0));
    EXPECT_TRUE(has(1, 0, 0));
    EXPECT_TRUE(has(2, 2, 1));
    EXPECT_FALSE(has(2, 2, 0));

    voxel.Clear();
    EXPECT_FALSE(voxel.IsBuilt());
    EXPECT_TRUE(voxel.GetBucket(0, 0).empty());
}

TEST(EdgeVoxelTest, UnsuitedInputBuildsNothing)
{
    EdgeVoxel voxel;
    voxel.Initialize(11, 5);
    voxel.SetCellSize(0.0f);
    EXPECT_FALSE(voxel.Build({}, {{0, 0}}, {{1, 1}})) << "no cell size";
    voxel.SetCellSize(1e-6f);
    // A box of 1e12 cells is skipped rather than walked.
    ASSERT_TRUE(voxel.Build({}, {{0, 0}, {0, 0}}, {{1e6f, 1e6f}, {1e-7f, 1e-7f}}));
    EXPECT_EQ(voxel.GetBucket(0, 0), (std::vector<std::uint32_t> {1}));
    EXPECT_FALSE(voxel.Build({}, {{0, 0}}, {})) << "unpaired corners";
}

} // namespace
} // namespace Tessaro
