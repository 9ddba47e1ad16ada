#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/value/tsmap.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// A pattern with one triangle lying in the plane z = 0 in 3D.
std::shared_ptr<Pattern> MakeChalkTestPattern()
{
    auto pattern = MakeSharedObject<Pattern>();
    pattern->SetMesh2D({Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)}, {0, 1, 2});
    pattern->SetPositions3DFromList({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)});
    return pattern;
}

QByteArray ChalkTestBytes(std::initializer_list<float> floats)
{
    QByteArray bytes;
    for (float value : floats) {
        bytes.append(reinterpret_cast<const char*>(&value), 4);
    }
    return bytes;
}

QByteArray ChalkTestU32(std::uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

struct ChalkTestStream
{
    explicit ChalkTestStream(const QByteArray& bytes)
        : file(std::tmpfile())
    {
        if (file) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
            std::rewind(file);
        }
    }
    ~ChalkTestStream()
    {
        if (file) {
            std::fclose(file);
        }
    }
    ChalkTestStream(const ChalkTestStream&) = delete;
    ChalkTestStream& operator=(const ChalkTestStream&) = delete;
    std::FILE* file;
};

TEST(ParametricChalkPointTest, NewPointIsNotPlacedAndAPlacedOneSitsOffTheMesh)
{
    const auto chalk = MakeSharedObject<ParametricChalkPoint>();
    EXPECT_EQ(chalk->GetTriIndex(), -1);
    EXPECT_FALSE(chalk->IsOnMesh());
    EXPECT_EQ(chalk->GetMeshPosition3D(), Vec3());
    EXPECT_EQ(chalk->GetGlobalPosition2D(), Vec2());

    const auto pattern = MakeChalkTestPattern();
    chalk->Initialize(pattern, Vec2(2, 3), false, 0, 0, Vec3(1, 0, 0));
    EXPECT_TRUE(chalk->IsOnMesh());
    EXPECT_EQ(chalk->GetMeshPosition3D(), Vec3(0, 0, 0.5f));
    EXPECT_EQ(chalk->GetGlobalPosition2D(), Vec2(2, 3));
}

TEST(ParametricChalkPointTest, PlacementFollowsThePositionAndBack)
{
    const auto pattern = MakeChalkTestPattern();
    const auto chalk = MakeSharedObject<ParametricChalkPoint>();
    chalk->Initialize(pattern, Vec2(2, 3), false, 0, -1, Vec3());
    chalk->UpdateMeshPlacement(Mat3::Identity());
    EXPECT_EQ(chalk->GetTriIndex(), 0);
    EXPECT_NEAR(chalk->GetABC().y, 0.2f, 1e-5f);
    EXPECT_NEAR(chalk->GetABC().z, 0.3f, 1e-5f);

    chalk->GetLocalPosition() = Vec2(9, 9);
    chalk->UpdateFromMeshPlacement(Mat3::Identity());
    EXPECT_NEAR(chalk->GetLocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(chalk->GetLocalPosition().y, 3.0f, 1e-5f);
}

TEST(ParametricChalkPointTest, RecordAndCopyKeepThePlacement)
{
    const auto pattern = MakeChalkTestPattern();
    const auto chalk = MakeSharedObject<ParametricChalkPoint>();
    chalk->Initialize(pattern, Vec2(1, 1), false, 0, 0, Vec3(0.2f, 0.3f, 0.5f));
    TsMap map;
    chalk->Save(map);
    const auto loaded = MakeSharedObject<ParametricChalkPoint>();
    loaded->Load(map, 300, pattern);
    EXPECT_EQ(loaded->GetTriIndex(), 0);
    EXPECT_EQ(loaded->GetABC(), Vec3(0.2f, 0.3f, 0.5f));
    EXPECT_EQ(loaded->GetMeshOffset(), Vec3(0, 0, 0.5f));

    const auto copy = MakeSharedObject<ParametricChalkPoint>();
    copy->CopyFrom(chalk);
    EXPECT_EQ(copy->GetMeshPattern(), pattern);
    EXPECT_EQ(copy->GetMeshOffset(), Vec3()) << "the offset waits for UpdateMeshOffset";
    copy->UpdateMeshOffset();
    EXPECT_EQ(copy->GetMeshOffset(), Vec3(0, 0, 0.5f));
}

TEST(ParametricChalkPointTest, Version271ChalkPointsSkipThePaddingAndLaterOnesDoNot)
{
    const auto pattern = MakeChalkTestPattern();
    // x, y and no size positions.
    const QByteArray point = ChalkTestBytes({4, 5}) + ChalkTestU32(0);
    const QByteArray weights = ChalkTestBytes({0.25f, 0.25f, 0.5f});
    {
        ChalkTestStream stream(point + ChalkTestU32(0) + ChalkTestU32(0xdeadbeef) + ChalkTestU32(7) + weights);
        const auto chalk = MakeSharedObject<ParametricChalkPoint>();
        EXPECT_TRUE(chalk->LoadBinary(stream.file, 271, pattern));
        EXPECT_EQ(chalk->GetLocalPosition(), Vec2(4, 5));
        EXPECT_EQ(chalk->GetTriIndex(), 0);
        EXPECT_EQ(chalk->GetABC(), Vec3(0.25f, 0.25f, 0.5f));
        EXPECT_EQ(chalk->GetMeshPattern(), pattern);
    }
    {
        ChalkTestStream stream(point + ChalkTestU32(0) + weights);
        const auto chalk = MakeSharedObject<ParametricChalkPoint>();
        EXPECT_TRUE(chalk->LoadBinary(stream.file, 272, pattern));
        EXPECT_EQ(chalk->GetABC(), Vec3(0.25f, 0.25f, 0.5f));
    }
    {
        // Round trip of the current binary form.
        const auto chalk = MakeSharedObject<ParametricChalkPoint>();
        chalk->Initialize(pattern, Vec2(1, 2), false, 0, 0, Vec3(0.5f, 0.5f, 0));
        std::FILE* file = std::tmpfile();
        ASSERT_TRUE(file);
        EXPECT_TRUE(chalk->SaveBinary(file));
        std::rewind(file);
        const auto loaded = MakeSharedObject<ParametricChalkPoint>();
        EXPECT_TRUE(loaded->LoadBinary(file, 300, pattern));
        std::fclose(file);
        EXPECT_EQ(loaded->GetABC(), Vec3(0.5f, 0.5f, 0));
    }
}

// A pattern index off the list once borrowed the last pattern's mesh.
TEST(ParametricChalkPointTest, IndexedLayoutLeavesThePatternEmptyForAnIndexOffTheList)
{
    const std::vector<std::shared_ptr<Pattern>> patterns = {MakeChalkTestPattern(), MakeChalkTestPattern()};
    const QByteArray tail = ChalkTestU32(0) + ChalkTestBytes({1, 0, 0});
    struct Case
    {
        std::uint32_t index;
        std::size_t base;
        std::shared_ptr<Pattern> expected;
    };
    const Case cases[] = {{1, 0, patterns[1]}, {0, 1, patterns[1]}, {2, 0, nullptr}, {1, 1, nullptr}, {0, 5, nullptr}};
    for (const Case& c : cases) {
        ChalkTestStream stream(ChalkTestBytes({1, 1}) + ChalkTestU32(0) + ChalkTestU32(c.index) + tail);
        const auto chalk = MakeSharedObject<ParametricChalkPoint>();
        EXPECT_TRUE(chalk->LoadBinaryIndexed(stream.file, 300, patterns, c.base)) << c.index << " " << c.base;
        EXPECT_EQ(chalk->GetMeshPattern(), c.expected) << c.index << " " << c.base;
        EXPECT_EQ(chalk->GetTriIndex(), 0);
    }
    ChalkTestStream cut(ChalkTestBytes({1, 1}) + ChalkTestU32(0) + ChalkTestU32(0));
    EXPECT_FALSE(MakeSharedObject<ParametricChalkPoint>()->LoadBinaryIndexed(cut.file, 300, patterns, 0));
}

} // namespace
} // namespace Tessaro
