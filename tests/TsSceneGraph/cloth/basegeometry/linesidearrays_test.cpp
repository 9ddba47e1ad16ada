#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

// A line along +x whose chain holds mesh vertices 0, 1, 2 at x = 0, 1, 2,
// each with the base vector (0, 0, 1). Earlier lines of the shape took
// columns 0 to 4, so this line writes columns 5, 6 and 7 of 8.
struct SideArraysFixture
{
    static constexpr std::uint32_t kRings = 6;
    static constexpr std::uint32_t kStride = 8;
    static constexpr std::uint32_t kFirstColumn = 5;

    std::shared_ptr<Line> line = MakeLine(Vec2(0.0f, 0.0f), Vec2(2.0f, 0.0f));
    std::vector<Vec3> positions {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)};
    std::vector<Vec3> vectors {Vec3(0, 0, 1), Vec3(0, 0, 1), Vec3(0, 0, 1)};
    std::vector<float> profile = std::vector<float>((kRings + 1) * kStride, -1.0f);
    LineSideArgument argument;

    SideArraysFixture()
    {
        line->GetMeshPointIndices() = {0, 1, 2};
        line->GetMeshEdgeFlags() = {false, true, true};
        argument.vectors = &vectors;
        argument.positions = &positions;
        argument.profileValues = &profile;
        argument.stride = kStride;
        argument.width = 2.0f;
    }

    float Profile(std::uint32_t ring, std::uint32_t column) const { return profile[ring * kStride + column]; }
};

TEST(LineSideArraysTest, ProfileValuesFollowTheSideSettings)
{
    // Single-sided with a full radius the profile is a half circle about the
    // base centre: every ring lies one half width away. Without side geometry
    // the profile is flat and the distance runs down to 0 at the centre.
    const struct
    {
        bool sideGeometry;
        float expected[SideArraysFixture::kRings + 1];
    } cases[] = {
        {true, {1, 1, 1, 1, 1, 1, 1}},
        {false, {1, 2.0f / 3.0f, 1.0f / 3.0f, 0, 1.0f / 3.0f, 2.0f / 3.0f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sideGeometry);
        SideArraysFixture f;
        f.line->SetSideGeometry(c.sideGeometry);
        std::uint32_t column = SideArraysFixture::kFirstColumn;
        f.line->FillSideProfileValues(f.profile, f.argument, SideArraysFixture::kRings, column);
        EXPECT_EQ(column, 8u);
        for (std::uint32_t col = 0; col < SideArraysFixture::kStride; ++col) {
            for (std::uint32_t ring = 0; ring <= SideArraysFixture::kRings; ++ring) {
                if (col < SideArraysFixture::kFirstColumn) {
                    EXPECT_EQ(f.Profile(ring, col), -1.0f) << "column " << col << " belongs to other lines";
                } else {
                    EXPECT_NEAR(f.Profile(ring, col), c.expected[ring], 1e-4f) << "ring " << ring;
                }
            }
        }
    }
}

TEST(LineSideArraysTest, SkippedRingsAndShortArraysStillAdvanceTheColumn)
{
    SideArraysFixture f;
    std::uint32_t column = 0;
    f.line->FillSideProfileValues(f.profile, f.argument, Line::kSkipSideRings, column);
    EXPECT_EQ(column, 3u);
    for (float value : f.profile) {
        EXPECT_EQ(value, -1.0f);
    }

    // An array too short for the rings is not written past its end.
    std::vector<float> tooShort(4, -1.0f);
    column = 0;
    f.line->FillSideProfileValues(tooShort, f.argument, SideArraysFixture::kRings, column);
    EXPECT_EQ(column, 3u);
    std::vector<Vec3> out(4);
    column = 0;
    f.line->FillSideVectors(out, f.argument, SideArraysFixture::kRings, column);
    EXPECT_EQ(column, 3u);
}

TEST(LineSideArraysTest, SideVectorsTurnFromTheBaseVectorToItsNegation)
{
    // The middle ring of the half-circle profile stands a quarter turn away
    // from the base vector; flip and mirror choose the side it turns to.
    const struct
    {
        bool flip;
        bool mirror;
        float middleY;
    } cases[] = {
        {false, false, 1.0f},
        {false, true, -1.0f},
        {true, false, -1.0f},
        {true, true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flip << " mirror " << c.mirror);
        SideArraysFixture f;
        std::uint32_t column = SideArraysFixture::kFirstColumn;
        f.line->FillSideProfileValues(f.profile, f.argument, SideArraysFixture::kRings, column);
        f.argument.flip = c.flip;
        f.argument.mirror = c.mirror;
        std::vector<Vec3> out((SideArraysFixture::kRings + 1) * SideArraysFixture::kStride, Vec3(9, 9, 9));
        column = SideArraysFixture::kFirstColumn;
        f.line->FillSideVectors(out, f.argument, SideArraysFixture::kRings, column);
        EXPECT_EQ(column, 8u);
        for (std::uint32_t col = SideArraysFixture::kFirstColumn; col < SideArraysFixture::kStride; ++col) {
            const auto at = [&](std::uint32_t ring) { return out[ring * SideArraysFixture::kStride + col]; };
            EXPECT_EQ(at(0).z, 1.0f);
            EXPECT_EQ(at(SideArraysFixture::kRings).z, -1.0f);
            for (std::uint32_t ring = 1; ring < SideArraysFixture::kRings; ++ring) {
                EXPECT_NEAR(at(ring).Length(), 1.0f, 1e-5f);
                EXPECT_NEAR(at(ring).x, 0.0f, 1e-5f) << "turned about the line's direction";
            }
            EXPECT_NEAR(at(SideArraysFixture::kRings / 2).y, c.middleY, 1e-5f);
            EXPECT_NEAR(at(SideArraysFixture::kRings / 2).z, 0.0f, 1e-5f);
        }
        EXPECT_EQ(out[0].x, 9.0f) << "columns of other lines stay";
    }
}

TEST(LineSideArraysTest, TexCoordsRunAcrossTheWidthAndThroughTheMatrix)
{
    SideArraysFixture f;
    const std::vector<Vec2> positions {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)};
    SideTexCoordArgument argument;
    argument.sampleCount = 4;
    argument.positions = &positions;
    argument.stride = 3;
    argument.width = 2.0f;
    argument.matrix[6] = 10.0f;

    const struct
    {
        bool flip;
        bool negate;
        float side;
    } cases[] = {
        {false, false, 1.0f},
        {true, false, -1.0f},
        {false, true, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flip << " negate " << c.negate);
        argument.flip = c.flip;
        argument.negate = c.negate;
        std::vector<Vec2> out(5 * 3);
        std::uint32_t column = 0;
        f.line->FillSideTexCoords(argument, out, column);
        EXPECT_EQ(column, 3u);
        for (std::uint32_t entry = 0; entry < 3; ++entry) {
            for (std::uint32_t i = 0; i <= 4; ++i) {
                const Vec2 p = out[i * 3 + entry];
                EXPECT_NEAR(p.x, 10.0f + static_cast<float>(entry), 1e-5f);
                EXPECT_NEAR(p.y, c.side * 0.5f * static_cast<float>(i), 1e-5f) << "sample " << i;
            }
        }
    }
}

TEST(LineSideArraysTest, ChainTangentContinuesAcrossNeighbours)
{
    // Chain of this line 0-1 along +x; the next line goes on from 1 to 2 up
    // +y, so the end tangent bisects the corner only with the neighbour.
    auto line = MakeLine(Vec2(0, 0), Vec2(1, 0));
    line->GetMeshPointIndices() = {0, 1};
    auto next = MakeLine(Vec2(1, 0), Vec2(1, 1));
    next->GetMeshPointIndices() = {1, 2};
    const std::vector<Vec3> positions {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0)};
    const float h = std::sqrt(0.5f);

    const Vec3 alone = line->GetMeshPointTangent3D(1, nullptr, nullptr, positions);
    EXPECT_NEAR(alone.x, 1.0f, 1e-6f);
    EXPECT_NEAR(alone.y, 0.0f, 1e-6f);
    const Vec3 across = line->GetSideAxis3D(1, nullptr, next, positions);
    EXPECT_NEAR(across.x, h, 1e-6f);
    EXPECT_NEAR(across.y, h, 1e-6f);

    const std::vector<Vec3> normals(3, Vec3(0, 0, 1));
    const Vec3 first = line->GetFirstMeshEdgeNormal3D(positions, normals);
    EXPECT_NEAR(first.y, 1.0f, 1e-6f) << "(p0 - p1) x n";
}

} // namespace
} // namespace Tessaro
