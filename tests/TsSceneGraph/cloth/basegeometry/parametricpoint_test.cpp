#include "scenegraph/cloth/basegeometry/parametricpoint.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// Two triangles forming the square (0, 0)-(10, 10) in the pattern plane; in
// 3D the first lies in z = 0, the second stands up in the plane x = 10.
std::shared_ptr<Pattern> MakeParamPointPattern()
{
    auto pattern = MakeSharedObject<Pattern>();
    pattern->SetMesh2D({Vec2(0, 0), Vec2(10, 0), Vec2(0, 10), Vec2(10, 10)}, {0, 1, 2, 1, 3, 2});
    pattern->SetPositions3DFromList({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0), Vec3(10, 10, 0)});
    return pattern;
}

void ExpectParamPointNear(const Vec3& actual, const Vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct ParamPointTempFile
{
    ParamPointTempFile()
        : file(std::tmpfile())
    {
    }
    ~ParamPointTempFile()
    {
        if (file) {
            std::fclose(file);
        }
    }
    ParamPointTempFile(const ParamPointTempFile&) = delete;
    ParamPointTempFile& operator=(const ParamPointTempFile&) = delete;
    long Size() const { return std::ftell(file); }
    std::FILE* file;
};

TEST(ParametricPointTest, ValidityNeedsALiveShapeAnExistingTriangleAndWeightsInsideIt)
{
    const auto pattern = MakeParamPointPattern();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        std::int32_t triangle;
        Vec3 abc;
        bool valid;
    } cases[] = {
        {0, Vec3(0.2f, 0.3f, 0.5f), true},
        {1, Vec3(1.0f, 0.0f, 0.0f), true},
        {0, Vec3(0.5f, 0.5f, 0.1f), false}, // sum 1.1
        {0, Vec3(-0.01f, 0.5f, 0.51f), false}, // negative weight
        {0, Vec3(nan, 0.2f, 0.2f), false},
        {2, Vec3(0.2f, 0.3f, 0.5f), false}, // no such triangle
        {-1, Vec3(0.2f, 0.3f, 0.5f), false},
    };
    for (const auto& c : cases) {
        const ParametricPoint point(pattern, c.triangle, c.abc);
        EXPECT_EQ(point.IsValid(), c.valid) << c.triangle << " " << c.abc.x << " " << c.abc.y << " " << c.abc.z;
    }
}

TEST(ParametricPointTest, PositionsFollowTheMeshAndThePatternsPlacement)
{
    const auto pattern = MakeParamPointPattern();
    // The pattern sits 100 to the right; its mesh is kept in window coordinates.
    Mat3 moved;
    moved[6] = 100.0f;
    pattern->SetLocalMatrix(moved);
    const ParametricPoint point(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    // 0.3 (10, 0) + 0.5 (0, 10) = (3, 5) on the mesh; the local position is
    // its image under the inverse matrix, and the global one comes back.
    EXPECT_NEAR(point.GetLocalPosition().x, -97.0f, 1e-4f);
    EXPECT_NEAR(point.GetLocalPosition().y, 5.0f, 1e-4f);
    EXPECT_NEAR(point.GetGlobalPosition2D().x, 3.0f, 1e-4f);
    EXPECT_NEAR(point.GetGlobalPosition2D().y, 5.0f, 1e-4f);
    ExpectParamPointNear(point.GetPosition3D(), Vec3(3, 5, 0));
    ExpectParamPointNear(point.GetNormal3D(), Vec3(0, 0, 1));

    // After the 2D mesh moves, UpdatePosition2D follows it.
    pattern->SetMesh2D({Vec2(0, 0), Vec2(20, 0), Vec2(0, 20), Vec2(20, 20)}, {0, 1, 2, 1, 3, 2});
    ParametricPoint follower = point;
    follower.UpdatePosition2D();
    EXPECT_NEAR(follower.GetGlobalPosition2D().x, 6.0f, 1e-4f);
    EXPECT_NEAR(follower.GetGlobalPosition2D().y, 10.0f, 1e-4f);
}

TEST(ParametricPointTest, GoneOrResetPointsAnswerTheDefaults)
{
    auto pattern = MakeParamPointPattern();
    ParametricPoint point(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    ParametricPoint orphan = point;
    pattern.reset();
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_FALSE(orphan.IsOnSimulatedPattern());
    EXPECT_EQ(orphan.GetGlobalPosition2D(), Vec2());
    EXPECT_EQ(orphan.GetPosition3D(), Vec3());
    EXPECT_EQ(orphan.GetNormal3D(), Vec3(0, 1, 0));

    const auto other = MakeParamPointPattern();
    ParametricPoint reset(other, 1, Vec3(0.2f, 0.3f, 0.5f));
    reset.Reset();
    EXPECT_EQ(reset.GetTriIndex(), -1);
    EXPECT_EQ(reset.GetNormal3D(), Vec3(0, 1, 0));
    EXPECT_FALSE(reset.GetShape());
}

TEST(ParametricPointTest, PositionAndNormalAgainstAnotherPattern)
{
    const auto own = MakeParamPointPattern();
    const auto other = MakeParamPointPattern();
    other->SetPositions3DFromList({Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(0, 10, 0), Vec3(0, 10, 10)});
    const ParametricPoint point(own, 0, Vec3(0.2f, 0.3f, 0.5f));
    Vec3 position(9, 9, 9);
    Vec3 normal(9, 9, 9);
    point.GetPosition3DAndNormal(other, position, normal);
    ExpectParamPointNear(position, Vec3(0, 5, 3));
    ExpectParamPointNear(normal, Vec3(-1, 0, 0));

    const auto tiny = MakeSharedObject<Pattern>();
    tiny->SetMesh2D({Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}, {0, 1, 2});
    const ParametricPoint onSecond(own, 1, Vec3(0.2f, 0.3f, 0.5f));
    onSecond.GetPosition3DAndNormal(tiny, position, normal); // tiny has no triangle 1
    EXPECT_EQ(position, Vec3());
    EXPECT_EQ(normal, Vec3(0, 1, 0));
    onSecond.GetPosition3DAndNormal(nullptr, position, normal);
    EXPECT_EQ(position, Vec3());
}

TEST(ParametricPointTest, EdgeAndCornerOfTheWeights)
{
    const struct
    {
        Vec3 abc;
        std::int32_t edge;
        std::int32_t corner;
    } cases[] = {
        {Vec3(0.0f, 0.4f, 0.6f), 1, -1},
        {Vec3(0.4f, 0.0f, 0.6f), 2, -1},
        {Vec3(0.4f, 0.6f, 0.0f), 0, -1},
        {Vec3(0.2f, 0.3f, 0.5f), -1, -1},
        {Vec3(0.0f, 1.0f, 0.0f), 1, 1},
        {Vec3(1.0f, 0.0f, 0.0f), 2, 0},
        {Vec3(0.0f, 0.0f, 1.0f), 1, 2},
    };
    const auto pattern = MakeParamPointPattern();
    for (const auto& c : cases) {
        const ParametricPoint point(pattern, 0, c.abc);
        EXPECT_EQ(point.GetEdgeIndex(), c.edge) << c.abc.x << " " << c.abc.y << " " << c.abc.z;
        EXPECT_EQ(point.GetCornerIndex(), c.corner) << c.abc.x << " " << c.abc.y << " " << c.abc.z;
    }
}

TEST(ParametricPointTest, OnlyActiveOrFrozenPatternsAreSimulated)
{
    const auto pattern = MakeParamPointPattern();
    // Weights outside the triangle do not matter here.
    const ParametricPoint outside(pattern, 0, Vec3(0.9f, 0.9f, 0.9f));
    EXPECT_TRUE(outside.IsOnSimulatedPattern());

    const ParametricPoint point(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    pattern->GetDynamicsProperties().bActive = false;
    EXPECT_TRUE(point.IsValid());
    EXPECT_FALSE(point.IsOnSimulatedPattern());
    pattern->GetDynamicsProperties().bFreeze = true;
    EXPECT_TRUE(point.IsValid());
    EXPECT_TRUE(point.IsOnSimulatedPattern());

    const ParametricPoint offMesh(pattern, 5, Vec3(0.2f, 0.3f, 0.5f));
    EXPECT_FALSE(offMesh.IsOnSimulatedPattern());
}

TEST(ParametricPointTest, MeshPlacementIsFoundAgainAfterARemesh)
{
    const auto pattern = MakeParamPointPattern();
    ParametricPoint point(pattern, 0, Vec3(0.2f, 0.3f, 0.5f)); // at (3, 5)
    // Remeshed: one triangle (0, 0), (0, 10), (10, 0) in other vertex order.
    pattern->SetMesh2D({Vec2(0, 10), Vec2(0, 0), Vec2(10, 0)}, {0, 1, 2});
    point.RefreshMeshPlacement();
    EXPECT_EQ(point.GetTriIndex(), 0);
    EXPECT_NEAR(point.GetABC().x, 0.5f, 1e-5f);
    EXPECT_NEAR(point.GetABC().y, 0.2f, 1e-5f);
    EXPECT_NEAR(point.GetABC().z, 0.3f, 1e-5f);

    // A point beyond the mesh: nothing contains it; nearest takes the
    // closest triangle with its weights clamped at the tolerance.
    pattern->SetMesh2D(
        {Vec2(0, -20), Vec2(1, -20), Vec2(0, -19), Vec2(10, 0), Vec2(20, 0), Vec2(10, 10)}, {0, 1, 2, 3, 4, 5});
    ParametricPoint beside = point;
    float tolerance = 1e-3f;
    beside.UpdateMeshPlacement(tolerance, false);
    EXPECT_EQ(beside.GetTriIndex(), -1);
    beside = point;
    beside.UpdateMeshPlacement(tolerance, true);
    EXPECT_EQ(beside.GetTriIndex(), 1); // 7 from (3, 5); the small one lies 24 away
}

TEST(ParametricPointTest, RecordKeepsThePlacementAndDeferredIndicesAddTheOffset)
{
    const auto first = MakeParamPointPattern();
    const auto second = MakeParamPointPattern();
    const std::vector<std::shared_ptr<Pattern>> patterns {first, second};
    second->SetIndex(1);
    const ParametricPoint saved(second, 1, Vec3(0.2f, 0.3f, 0.5f));
    TsMap map;
    saved.Save(map);

    ParametricPoint loaded;
    loaded.Load(map, patterns, 0, false, false);
    EXPECT_EQ(loaded.GetShape(), second);
    EXPECT_EQ(loaded.GetTriIndex(), 1);
    EXPECT_EQ(loaded.GetABC(), saved.GetABC());
    EXPECT_EQ(loaded.GetLocalPosition(), saved.GetLocalPosition());

    // Deferred: 2 with offset 5 is kept as 7; the shape waits for the link.
    TsMap deferredMap;
    deferredMap.Set("uiPatternSelfIndex", TsVariant(std::uint32_t(2)));
    ParametricPoint deferred(first, 0, Vec3(0.2f, 0.3f, 0.5f));
    deferred.Load(deferredMap, patterns, 5, true, false);
    EXPECT_EQ(deferred.GetPatternSelfIndex(), 7u);
    EXPECT_EQ(deferred.GetShape(), first);
    EXPECT_EQ(deferred.GetTriIndex(), 0); // no "iTriIndex": unchanged
    std::vector<std::shared_ptr<Pattern>> garment(8);
    garment[7] = second;
    deferred.LinkPendingShape(garment);
    EXPECT_EQ(deferred.GetShape(), second);

    // Clamping forces stored weights into the triangle.
    TsMap weights;
    weights.Set("v3ABC", TsVariant(Vec3(-0.5f, 0.5f, 0.5f)));
    deferred.Load(weights, patterns, 0, true, true);
    EXPECT_EQ(deferred.GetABC(), Vec3(0.0f, 0.5f, 0.5f));
}

TEST(ParametricPointTest, PatternIndexOffTheListLeavesTheShapeEmpty)
{
    const auto pattern = MakeParamPointPattern();
    const std::vector<std::shared_ptr<Pattern>> patterns {pattern};
    TsMap map;
    map.Set("uiPatternSelfIndex", TsVariant(std::uint32_t(0)));
    map.Set("iTriIndex", TsVariant(std::int32_t(0)));
    map.Set("v3ABC", TsVariant(Vec3(0.2f, 0.3f, 0.5f)));

    // Offset 1 points past the one-pattern list: the point must not keep
    // whatever pattern it had.
    ParametricPoint point(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    point.Load(map, patterns, 1, false, false);
    EXPECT_FALSE(point.GetShape());
    EXPECT_FALSE(point.IsValid());

    // An index that would wrap round past the offset to a small one.
    const std::vector<std::shared_ptr<Pattern>> two {pattern, MakeParamPointPattern()};
    TsMap wrapping;
    wrapping.Set("uiPatternSelfIndex", TsVariant(std::uint32_t(0xFFFFFFFEu)));
    point.SetShape(pattern);
    point.Load(wrapping, two, 3, false, false);
    EXPECT_FALSE(point.GetShape());

    ParametricPoint pending(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    pending.Load(map, patterns, 3, true, false);
    pending.LinkPendingShape(patterns);
    EXPECT_FALSE(pending.GetShape());
    EXPECT_FALSE(pending.IsValid());

    ParamPointTempFile stream;
    ASSERT_TRUE(stream.file);
    ASSERT_TRUE(ParametricPoint(pattern, 0, Vec3(0.2f, 0.3f, 0.5f)).SaveBinary(stream.file));
    std::rewind(stream.file);
    ParametricPoint binary(pattern, 0, Vec3(0.2f, 0.3f, 0.5f));
    ASSERT_TRUE(binary.LoadBinary(stream.file, patterns, 4, false, false));
    EXPECT_FALSE(binary.GetShape());
}

TEST(ParametricPointTest, BinaryFormIs28BytesAndRoundTrips)
{
    const auto pattern = MakeParamPointPattern();
    const auto other = MakeParamPointPattern();
    other->SetIndex(1);
    const std::vector<std::shared_ptr<Pattern>> patterns {pattern, other};
    const ParametricPoint saved(other, 1, Vec3(0.2f, 0.3f, 0.5f));

    ParamPointTempFile stream;
    ASSERT_TRUE(stream.file);
    ASSERT_TRUE(saved.SaveBinary(stream.file));
    EXPECT_EQ(stream.Size(), static_cast<long>(ParametricPoint::kBinarySize));
    EXPECT_EQ(ParametricPoint::kBinarySize, 28u);

    std::rewind(stream.file);
    ParametricPoint loaded;
    ASSERT_TRUE(loaded.LoadBinary(stream.file, patterns, 0, false, false));
    EXPECT_EQ(loaded.GetShape(), other);
    EXPECT_EQ(loaded.GetTriIndex(), 1);
    EXPECT_EQ(loaded.GetABC(), saved.GetABC());
    EXPECT_EQ(loaded.GetLocalPosition(), saved.GetLocalPosition());

    // A cut record fails and leaves the point as it was.
    std::rewind(stream.file);
    unsigned char bytes[27] = {};
    ASSERT_EQ(std::fread(bytes, 1, sizeof(bytes), stream.file), sizeof(bytes));
    ParamPointTempFile cut;
    ASSERT_TRUE(cut.file);
    std::fwrite(bytes, 1, sizeof(bytes), cut.file);
    std::rewind(cut.file);
    ParametricPoint untouched(pattern, 0, Vec3(0.1f, 0.1f, 0.1f));
    EXPECT_FALSE(untouched.LoadBinary(cut.file, patterns, 0, false, false));
    EXPECT_EQ(untouched.GetShape(), pattern);
    EXPECT_EQ(untouched.GetTriIndex(), 0);
}

TEST(ParametricPointTest, PointOfAGonePatternReloadsInvalidInBothForms)
{
    auto gone = MakeParamPointPattern();
    const ParametricPoint saved(gone, 1, Vec3(0.2f, 0.3f, 0.5f));
    gone.reset();
    const auto survivor = MakeParamPointPattern();
    const std::vector<std::shared_ptr<Pattern>> patterns {survivor, MakeParamPointPattern()};

    TsMap map;
    saved.Save(map);
    std::uint32_t index = 0;
    std::int32_t triangle = 0;
    ASSERT_TRUE(map.GetUInt("uiPatternSelfIndex", index));
    ASSERT_TRUE(map.GetInt("iTriIndex", triangle));
    EXPECT_EQ(index, 4294967295u);
    EXPECT_EQ(triangle, -1);
    ParametricPoint fromMap(survivor, 0, Vec3(0.2f, 0.3f, 0.5f));
    fromMap.Load(map, patterns, 1, false, false);
    EXPECT_FALSE(fromMap.GetShape());
    EXPECT_FALSE(fromMap.IsValid());

    ParamPointTempFile stream;
    ASSERT_TRUE(stream.file);
    ASSERT_TRUE(saved.SaveBinary(stream.file));
    std::rewind(stream.file);
    ParametricPoint fromFile;
    ASSERT_TRUE(fromFile.LoadBinary(stream.file, patterns, 1, true, false));
    fromFile.LinkPendingShape(patterns);
    EXPECT_FALSE(fromFile.GetShape());
    EXPECT_EQ(fromFile.GetTriIndex(), -1);
}

} // namespace
} // namespace Tessaro
