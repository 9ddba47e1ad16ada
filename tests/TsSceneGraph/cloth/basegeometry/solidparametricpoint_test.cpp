#include "api/benefit/mesh.h"
#include "scenegraph/avatar/measure.h"
#include "scenegraph/cloth/basegeometry/parametricpoint.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

std::vector<std::shared_ptr<Mesh>> MakeSolidPointMeshes()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetMesh({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)}, {0, 1, 2});
    return {mesh};
}

// A tape of two lists: (0, 0, 0) - (0.05, 0, 0) - (10, 0, 0) and then
// (10, 10, 0). The 0.05 step counts as no new point: 3 distinct points, the
// segments (0.05, 0, 0)-(10, 0, 0) and (10, 0, 0)-(10, 10, 0).
std::vector<std::shared_ptr<Measure>> MakeSolidPointTapes()
{
    auto tape = std::make_shared<Measure>();
    tape->GetPointLists() = {{Vec3(0, 0, 0), Vec3(0.05f, 0, 0), Vec3(10, 0, 0)}, {Vec3(10, 10, 0)}};
    return {tape};
}

struct SolidPointTempFile
{
    SolidPointTempFile()
        : file(std::tmpfile())
    {
    }
    ~SolidPointTempFile()
    {
        if (file) {
            std::fclose(file);
        }
    }
    SolidPointTempFile(const SolidPointTempFile&) = delete;
    SolidPointTempFile& operator=(const SolidPointTempFile&) = delete;
    std::FILE* file;
};

TEST(SolidParametricPointTest, MeshPointIsValidOnlyOnTheMeshItWasPlacedOn)
{
    const auto meshes = MakeSolidPointMeshes();
    const std::vector<std::shared_ptr<Measure>> noTapes;
    const SolidParametricPoint point(0, 0, Vec3(0.5f, 0.25f, 0.25f), 1, 3);
    EXPECT_TRUE(point.IsValid(meshes, noTapes));
    EXPECT_EQ(point.GetPosition3D(meshes, noTapes), Vec3(2.5f, 2.5f, 0));

    const struct
    {
        const char* what;
        SolidParametricPoint point;
    } invalid[] = {
        {"mesh index past the list", SolidParametricPoint(1, 0, Vec3(1, 0, 0), 1, 3)},
        {"triangle count changed", SolidParametricPoint(0, 0, Vec3(1, 0, 0), 2, 3)},
        {"vertex count changed", SolidParametricPoint(0, 0, Vec3(1, 0, 0), 1, 2)},
    };
    for (const auto& c : invalid) {
        EXPECT_FALSE(c.point.IsValid(meshes, noTapes)) << c.what;
        EXPECT_EQ(c.point.GetPosition3D(meshes, noTapes), Vec3()) << c.what;
    }

    // The avatar's mesh gained a vertex since the point was placed.
    meshes[0]->SetMesh({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0), Vec3(5, 5, 5)}, {0, 1, 2});
    EXPECT_FALSE(point.IsValid(meshes, noTapes));
    EXPECT_EQ(point.GetPosition3D(meshes, noTapes), Vec3());
    EXPECT_FALSE(point.IsValid({nullptr}, noTapes));
}

TEST(SolidParametricPointTest, TapePointLiesOnTheDistinctSegmentsOfTheTape)
{
    const auto tapes = MakeSolidPointTapes();
    const std::vector<std::shared_ptr<Mesh>> noMeshes;
    ASSERT_EQ(tapes[0]->CountDistinctPoints(), 3u);

    const SolidParametricPoint onSecond(0, 3, 1, 0.25f);
    EXPECT_TRUE(onSecond.IsOnTape());
    EXPECT_TRUE(onSecond.IsValid(noMeshes, tapes));
    EXPECT_EQ(onSecond.GetPosition3D(noMeshes, tapes), Vec3(10, 2.5f, 0));
    // The first segment starts after the skipped 0.05 step.
    const Vec3 onFirst = SolidParametricPoint(0, 3, 0, 0.0f).GetPosition3D(noMeshes, tapes);
    EXPECT_FLOAT_EQ(onFirst.x, 0.05f);

    EXPECT_FALSE(SolidParametricPoint(1, 3, 0, 0.5f).IsValid(noMeshes, tapes)); // index = tape count
    EXPECT_FALSE(SolidParametricPoint(0, 4, 0, 0.5f).IsValid(noMeshes, tapes));
    // A segment beyond the polyline with an unchanged count is reported and
    // lands on the origin.
    EXPECT_EQ(SolidParametricPoint(0, 3, 2, 0.5f).GetPosition3D(noMeshes, tapes), Vec3());
}

TEST(SolidParametricPointTest, SettersSwitchTheKindAndKeepTheOtherKindsFields)
{
    SolidParametricPoint point(2, 7, Vec3(0.2f, 0.3f, 0.5f), 11, 13);
    point.SetOnTape(4, 5, 6, 0.75f);
    EXPECT_TRUE(point.IsOnTape());
    EXPECT_EQ(point.GetColMeshIndex(), 2u);
    EXPECT_EQ(point.GetTriIndex(), 7u);
    point.SetOnMesh(1, 2, Vec3(1, 0, 0), 3, 4);
    EXPECT_FALSE(point.IsOnTape());
    EXPECT_EQ(point.GetAvatarTapeIndex(), 4u);
    EXPECT_EQ(point.GetConstrainedLineSegIndex(), 6u);

    point.SetOnTape(4, 5, 6, 0.75f);
    point.Reset();
    EXPECT_FALSE(point.IsOnTape());
    EXPECT_EQ(point.GetTriIndex(), 0u);
    EXPECT_EQ(point.GetABC(), Vec3());
    EXPECT_EQ(point.GetColMeshIndex(), 0u);
    EXPECT_EQ(point.GetColMeshTriangleCount(), 0u);
    EXPECT_EQ(point.GetColMeshVertexCount(), 0u);
    EXPECT_EQ(point.GetAvatarTapeIndex(), 0u);
    EXPECT_EQ(point.GetConstrainedLineVertexCount(), 0u);
    EXPECT_EQ(point.GetConstrainedLineSegIndex(), 0u);
    EXPECT_EQ(point.GetConstrainedLineAlpha(), 0.0f);
}

TEST(SolidParametricPointTest, RecordRoundTripsAndMissingKeysKeepTheirFields)
{
    SolidParametricPoint saved(2, 7, Vec3(0.2f, 0.3f, 0.5f), 11, 13);
    saved.SetOnTape(4, 5, 6, 0.75f);
    TsMap map;
    saved.Save(map);

    SolidParametricPoint loaded;
    loaded.Load(map, false);
    EXPECT_TRUE(loaded.IsOnTape());
    EXPECT_EQ(loaded.GetTriIndex(), 7u);
    EXPECT_EQ(loaded.GetABC(), Vec3(0.2f, 0.3f, 0.5f));
    EXPECT_EQ(loaded.GetColMeshIndex(), 2u);
    EXPECT_EQ(loaded.GetColMeshTriangleCount(), 11u);
    EXPECT_EQ(loaded.GetColMeshVertexCount(), 13u);
    EXPECT_EQ(loaded.GetAvatarTapeIndex(), 4u);
    EXPECT_EQ(loaded.GetConstrainedLineVertexCount(), 5u);
    EXPECT_EQ(loaded.GetConstrainedLineSegIndex(), 6u);
    EXPECT_EQ(loaded.GetConstrainedLineAlpha(), 0.75f);

    TsMap partial;
    partial.Set("v3ABC", TsVariant(Vec3(0.8f, 0.8f, -0.6f)));
    partial.Set("uiColMeshIndex", TsVariant(std::int32_t(9))); // wrong type: ignored
    loaded.Load(partial, true);
    EXPECT_EQ(loaded.GetColMeshIndex(), 2u);
    EXPECT_EQ(loaded.GetTriIndex(), 7u);
    EXPECT_TRUE(loaded.IsOnTape());
    EXPECT_EQ(loaded.GetABC(), Vec3(0.5f, 0.5f, 0.0f));
}

TEST(SolidParametricPointTest, BinaryFormHoldsTheTapePartFromVersion242)
{
    SolidParametricPoint saved(2, 7, Vec3(0.2f, 0.3f, 0.5f), 11, 13);
    saved.SetOnTape(4, 5, 6, 0.75f);
    SolidPointTempFile stream;
    ASSERT_TRUE(stream.file);
    ASSERT_TRUE(saved.SaveBinary(stream.file));
    EXPECT_EQ(std::ftell(stream.file), 45L);

    const struct
    {
        std::uint32_t version;
        long bytesRead;
        bool taped;
    } cases[] = {{241, 28, false}, {242, 45, true}};
    for (const auto& c : cases) {
        std::rewind(stream.file);
        SolidParametricPoint loaded;
        ASSERT_TRUE(loaded.LoadBinary(stream.file, c.version, false)) << c.version;
        EXPECT_EQ(std::ftell(stream.file), c.bytesRead) << c.version;
        EXPECT_EQ(loaded.GetColMeshVertexCount(), 13u) << c.version;
        EXPECT_EQ(loaded.IsOnTape(), c.taped) << c.version;
        EXPECT_EQ(loaded.GetConstrainedLineAlpha(), c.taped ? 0.75f : 0.0f) << c.version;
    }

    // A file cut inside the tape part fails and leaves the tape fields.
    std::rewind(stream.file);
    unsigned char bytes[40] = {};
    ASSERT_EQ(std::fread(bytes, 1, sizeof(bytes), stream.file), sizeof(bytes));
    SolidPointTempFile cut;
    ASSERT_TRUE(cut.file);
    std::fwrite(bytes, 1, sizeof(bytes), cut.file);
    std::rewind(cut.file);
    SolidParametricPoint partial;
    EXPECT_FALSE(partial.LoadBinary(cut.file, 242, false));
    EXPECT_FALSE(partial.IsOnTape());
    EXPECT_EQ(partial.GetAvatarTapeIndex(), 0u);
}

} // namespace
} // namespace Tessaro
