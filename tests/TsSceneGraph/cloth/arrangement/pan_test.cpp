#include "TsSceneGraph/cloth/legacystreamtestsupport.h"

#include "scenegraph/cloth/arrangement/pan.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"
#include "scenegraph/value/tsmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

constexpr float kPanTestPi = 3.14159265f;

void ExpectNear3(const Vec3& actual, const Vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PanTest : public ::testing::Test
{
protected:
    void SetUp() override { Library::DestroyInstance(); }
    void TearDown() override { Library::DestroyInstance(); }

    std::shared_ptr<Pan> pan = MakeSharedObject<Pan>();
};

TEST_F(PanTest, CylinderWalksFromThePlusZPointTowardsPlusX)
{
    ASSERT_EQ(pan->GetShapeName(), QStringLiteral("Cylinder"));
    EXPECT_EQ(pan->GetSegmentCount(), 50);
    ASSERT_EQ(pan->GetArcTable().size(), 51u);
    const float p = pan->GetPerimeter();
    EXPECT_LT(p, 100.0f * kPanTestPi);
    EXPECT_GT(p, 99.0f * kPanTestPi);

    ExpectNear3(pan->GetPointAt(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 50.0f), 1e-3f);
    // A polygon of 50 sides: within a tenth of a millimetre of the circle.
    ExpectNear3(pan->GetPointAt(p / 4.0f, 0.0f, p / 4.0f), Vec3(50.0f, 0.0f, 0.0f), 0.15f);
    // A whole outline length away from the reference the wrap lies 10 mm in.
    ExpectNear3(pan->GetPointAt(p, 7.0f, 0.0f), Vec3(0.0f, 7.0f, 40.0f), 1e-2f);
    ExpectNear3(pan->GetPointAt(p, 7.0f, p), Vec3(0.0f, 7.0f, 50.0f), 1e-2f);
}

TEST_F(PanTest, AnInsetDeeperThanTheRadiusPutsThePointOnTheAxis)
{
    pan->SetRadiusX(3.0f);
    pan->SetRadiusZ(3.0f);
    ExpectNear3(pan->GetPointAt(pan->GetPerimeter(), 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), 1e-5f);
}

TEST_F(PanTest, PointsFollowThePansMatrix)
{
    Mat4 moved;
    moved.SetTranslation(Vec3(1.0f, 2.0f, 3.0f));
    pan->SetMatrix(moved);
    ExpectNear3(pan->GetPointAt(0.0f, 0.0f, 0.0f), Vec3(1.0f, 2.0f, 53.0f), 1e-3f);
}

TEST_F(PanTest, CuboidCountsSegmentsPerRoundedCorner)
{
    pan->SetShapeByName(QStringLiteral("cuboid"));
    ASSERT_EQ(pan->GetShapePolicyType(), PanShapePolicy::kRoundCornerRectangle);
    EXPECT_EQ(pan->GetSegmentCount(), 4);
    EXPECT_FLOAT_EQ(pan->GetPerimeter(), 400.0f);

    pan->SetCornerFixedRatio(2, false);
    pan->SetCornerRadiusMillimetres(2, 0, 10.0f);
    pan->SetCornerRadiusMillimetres(2, 1, 10.0f);
    EXPECT_EQ(pan->GetSegmentCount(), 14);

    for (int corner = 1; corner <= 4; ++corner) {
        pan->SetCornerRadiusMillimetres(corner, 0, 10.0f);
    }
    EXPECT_EQ(pan->GetSegmentCount(), 44);
    const std::vector<Vec2>& outline = pan->GetOutlinePoints();
    EXPECT_EQ(outline.front().x, outline.back().x);
    EXPECT_EQ(outline.front().y, outline.back().y);
}

TEST_F(PanTest, UnknownShapeNameKeepsThePolicy)
{
    pan->SetShapeByName(QStringLiteral("Cuboid"));
    pan->SetShapeByName(QStringLiteral("Sphere"));
    EXPECT_EQ(pan->GetShapeName(), QStringLiteral("Cuboid"));
    pan->SetShapePolicyType(7);
    EXPECT_EQ(pan->GetShapePolicyType(), PanShapePolicy::kRoundCornerRectangle);
    EXPECT_EQ(pan->GetSegmentCount(), 4);
}

TEST_F(PanTest, CuboidInsetMovesOnlyZ)
{
    pan->SetShapeByName(QStringLiteral("Cuboid"));
    const float p = pan->GetPerimeter();
    // A point on a side away from both axes.
    const float s = p * 0.3f;
    const Vec3 surface = pan->GetPointAt(s, 0.0f, s);
    const Vec3 inset = pan->GetPointAt(s, 0.0f, s + p);
    EXPECT_FLOAT_EQ(inset.x, surface.x);
    EXPECT_NE(inset.z, surface.z);
    EXPECT_LT(std::fabs(inset.z), std::fabs(surface.z));
}

TEST_F(PanTest, ArcConversionsWrapAndFollowTheReversedFlag)
{
    const float p = pan->GetPerimeter();
    EXPECT_NEAR(pan->ActualArcToNormalized(-1.25f * p), -0.25f, 1e-5f);
    EXPECT_NEAR(pan->ActualArcToNormalized(1.25f * p), 0.25f, 1e-5f);
    const Vec2 actual = pan->NormalizedToActual(0.25f, 0.5f);
    EXPECT_NEAR(actual.x, 0.25f * p, 1e-3f);
    EXPECT_FLOAT_EQ(actual.y, 500.0f);
    EXPECT_FLOAT_EQ(pan->ActualHeightToNormalized(250.0f), 0.25f);

    pan->SetReversed(true);
    EXPECT_NEAR(pan->ActualArcToNormalized(-1.25f * p), 0.25f, 1e-5f);
    EXPECT_NEAR(pan->ActualArcToNormalized(1.25f * p), -0.25f, 1e-5f);
    EXPECT_NEAR(pan->NormalizedToActual(0.25f, 0.0f).x, -0.25f * p, 1e-3f);
}

TEST_F(PanTest, FrameIsRadialAtSamplesAndAlongTheSegmentBetween)
{
    const Mat4 atStart = pan->GetFrameAt(0.0f, 0.0f);
    ExpectNear3(atStart.GetTranslation(), Vec3(0.0f, 0.0f, 50.0f), 1e-3f);
    ExpectNear3(atStart.Column3(2), Vec3(0.0f, 0.0f, 1.0f), 1e-5f);
    ExpectNear3(atStart.Column3(0), Vec3(1.0f, 0.0f, 0.0f), 1e-5f);

    // Half way along the first segment walked: the normal is the segment's,
    // turned from the radial one by half a step.
    const float half = pan->GetArcTable()[1] / 2.0f;
    const Mat4 between = pan->GetFrameAt(half, 0.0f);
    const Vec3 origin = between.GetTranslation();
    const Vec3 normal = between.Column3(2);
    const Vec3 tangent = between.Column3(0);
    EXPECT_GT(Dot(normal, origin), 0.0f);
    EXPECT_NEAR(Dot(normal, tangent), 0.0f, 1e-5f);
    // Right-handed: X x Y = Z.
    ExpectNear3(Cross(tangent, between.Column3(1)), normal, 1e-5f);
    // Growing arc runs towards +X from the top of the circle.
    EXPECT_GT(origin.x, 0.0f);
    EXPECT_GT(tangent.x, 0.0f);
}

TEST_F(PanTest, OffsetTranslationOfACircleIsRadial)
{
    const Mat4 move = pan->GetOffsetTranslation(Vec3(0.0f, 30.0f, 50.0f), 5.0f);
    ExpectNear3(move.GetTranslation(), Vec3(0.0f, 0.0f, 5.0f), 1e-4f);
}

struct PanCornerCase
{
    float primary;
    float secondary;
    float value;
    bool fixedRatio;
    float expectedPrimary;
    float expectedSecondary;
};

TEST_F(PanTest, CornerRadiusRuleWithAndWithoutFixedRatio)
{
    // A 100 x 100 pan: the radii are limited to 50 under a fixed ratio.
    const PanCornerCase cases[] = {
        {10.0f, 20.0f, 20.0f, true, 20.0f, 40.0f},
        {10.0f, 20.0f, 40.0f, true, 25.0f, 50.0f},
        {0.0f, 0.0f, 30.0f, true, 30.0f, 30.0f},
        {50.0f, 20.0f, 60.0f, true, 50.0f, 20.0f},
        {10.0f, 20.0f, 70.0f, false, 70.0f, 20.0f},
    };
    for (const PanCornerCase& c : cases) {
        float primary = c.primary;
        float secondary = c.secondary;
        pan->SetCornerRadius(c.value, c.fixedRatio, primary, secondary);
        EXPECT_FLOAT_EQ(primary, c.expectedPrimary) << c.primary << ", " << c.secondary << " <- " << c.value;
        EXPECT_FLOAT_EQ(secondary, c.expectedSecondary) << c.primary << ", " << c.secondary << " <- " << c.value;
    }
}

TEST_F(PanTest, ShrinkingALengthClampsTheCorners)
{
    pan->SetShapeByName(QStringLiteral("Cuboid"));
    pan->SetCornerFixedRatio(1, false);
    pan->SetCornerFixedRatio(2, false);
    pan->SetCornerFixedRatio(3, false);
    pan->SetCornerRadiusMillimetres(1, 0, 30.0f);
    pan->SetCornerRadiusMillimetres(1, 1, 30.0f);
    pan->SetCornerRadiusMillimetres(2, 0, 30.0f);
    pan->SetCornerRadiusMillimetres(2, 1, 30.0f);
    pan->SetCornerRadiusMillimetres(3, 0, 10.0f);
    pan->SetCornerRadiusMillimetres(3, 1, 20.0f);
    pan->SetCornerFixedRatio(1, true);
    pan->SetCornerFixedRatio(3, true);

    pan->SetLengthXMillimetres(30.0f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(1, 0), 15.0f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(1, 1), 15.0f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(2, 0), 15.0f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(2, 1), 30.0f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(3, 0), 7.5f);
    EXPECT_FLOAT_EQ(pan->GetCornerRadiusMillimetres(3, 1), 15.0f);

    pan->SetLengthXMillimetres(-4.0f);
    EXPECT_FLOAT_EQ(pan->GetLengthXMillimetres(), 1e-5f);
}

class PanJointTest : public PanTest
{
protected:
    std::shared_ptr<Transformer3D> Joint(const Vec3& position)
    {
        auto joint = MakeSharedObject<Transformer3D>();
        Mat4 m;
        m.SetTranslation(position);
        joint->SetMatrix(m);
        joint->UpdateGlobalMatrix();
        return joint;
    }
};

TEST_F(PanJointTest, ResetSeatsThePanBetweenItsJoints)
{
    PanJointTable joints{{"hip", Joint(Vec3(0.0f, 100.0f, 0.0f))}, {"knee", Joint(Vec3(0.0f, -200.0f, 0.0f))}};
    Mat4 offset;
    offset.SetTranslation(Vec3(5.0f, 0.0f, 0.0f));
    pan->SetMatrix(offset);

    pan->SetJointName0(QStringLiteral("hip"));
    pan->SetJointName1(QStringLiteral("knee"));
    pan->UpdateFromJoints(true, joints);
    EXPECT_FLOAT_EQ(pan->GetHeightMillimetres(), 300.0f);
    EXPECT_EQ(pan->GetOffsetMatrix(), Mat4());
    ExpectNear3(pan->GetMatrix().GetTranslation(), Vec3(0.0f, -50.0f, 0.0f), 1e-4f);
    // The bone runs along joint 0's own Y axis: X falls back to (1, 0, 0).
    ExpectNear3(pan->GetJointFrame().Column3(0), Vec3(1.0f, 0.0f, 0.0f), 1e-6f);

    // Without reset the user's offset stays and rides on the new frame.
    Mat4 moved = pan->GetMatrix();
    moved.SetTranslation(moved.GetTranslation() + Vec3(0.0f, 0.0f, 7.0f));
    pan->SetMatrix(moved);
    const Mat4 keptOffset = pan->GetOffsetMatrix();
    joints["hip"] = Joint(Vec3(10.0f, 100.0f, 0.0f));
    joints["knee"] = Joint(Vec3(10.0f, -200.0f, 0.0f));
    pan->UpdateFromJoints(false, joints);
    EXPECT_FLOAT_EQ(pan->GetHeightMillimetres(), 300.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(pan->GetOffsetMatrix().m[i], keptOffset.m[i], 1e-4f);
    }
    EXPECT_NEAR(pan->GetMatrix().GetTranslation().x, 10.0f, 1e-4f);
}

TEST_F(PanJointTest, EqualEmptyOrUnknownJointNamesLeaveThePan)
{
    const PanJointTable joints{{"a", Joint(Vec3(0.0f, 0.0f, 0.0f))}, {"b", Joint(Vec3(0.0f, 300.0f, 0.0f))}};
    pan->SetJointName0(QStringLiteral("a"));
    pan->SetJointName1(QStringLiteral("a"));
    pan->PlaceBetween(Vec3(0.0f, 0.0f, 0.0f), Vec3(100.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f));
    const Mat4 frame = pan->GetJointFrame();
    const Mat4 local = pan->GetMatrix();

    pan->UpdateFromJoints(true, joints);
    EXPECT_EQ(pan->GetJointFrame(), frame);

    pan->SetJointName1(QStringLiteral("missing"));
    pan->UpdateFromJoints(true, joints);
    EXPECT_EQ(pan->GetJointFrame(), frame);
    EXPECT_EQ(pan->GetMatrix(), local);
    EXPECT_FLOAT_EQ(pan->GetHeightMillimetres(), 100.0f);

    // An empty name drops only the joint frame.
    pan->SetJointName1(QString());
    pan->UpdateFromJoints(true, joints);
    EXPECT_EQ(pan->GetJointFrame(), Mat4());
    EXPECT_EQ(pan->GetMatrix(), local);
}

TEST_F(PanTest, AZeroLengthFromARecordAnswersTheOriginInsteadOfEndingTheProgram)
{
    TsMap map;
    map.Set("fRadiusX", TsVariant(0.0f));
    map.Set("fRadiusZ", TsVariant(0.0f));
    pan->Load(map, PanJointTable());
    ASSERT_EQ(pan->GetPerimeter(), 0.0f);
    ExpectNear3(pan->GetPointAt(3.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), 0.0f);
}

TEST_F(PanTest, DisplaySizeIsTheLargestHalfLength)
{
    EXPECT_FLOAT_EQ(pan->GetDisplaySize(), 500.0f);
}

TEST_F(PanTest, KeyValueRecordRoundTripsAndShapeDataWinsOverRadii)
{
    pan->SetName(QStringLiteral("Thigh_L"));
    pan->SetShapeByName(QStringLiteral("Cuboid"));
    pan->SetCornerRadiusMillimetres(4, 0, 12.0f);
    pan->SetLengthZMillimetres(80.0f);
    pan->SetHeightMillimetres(420.0f);
    TsMap map;
    pan->Save(map);

    auto loaded = MakeSharedObject<Pan>();
    loaded->Load(map, PanJointTable());
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Thigh_L"));
    EXPECT_EQ(loaded->GetShapeName(), QStringLiteral("Cuboid"));
    EXPECT_FLOAT_EQ(loaded->GetHeightMillimetres(), 420.0f);
    EXPECT_FLOAT_EQ(loaded->GetLengthZMillimetres(), 80.0f);
    EXPECT_FLOAT_EQ(loaded->GetCornerRadiusMillimetres(4, 0), pan->GetCornerRadiusMillimetres(4, 0));
    EXPECT_EQ(loaded->GetSegmentCount(), pan->GetSegmentCount());

    map.Set("fRadiusX", TsVariant(10.0f));
    auto second = MakeSharedObject<Pan>();
    second->Load(map, PanJointTable());
    EXPECT_FLOAT_EQ(second->GetLengthXMillimetres(), 100.0f);
}

TEST_F(PanTest, RecordWithoutRadiiOrShapeKeepsTheDefaults)
{
    TsMap map;
    map.Set("fHeight", TsVariant(250.0f));
    auto loaded = MakeSharedObject<Pan>();
    loaded->SetShapeByName(QStringLiteral("Cuboid"));
    loaded->Load(map, PanJointTable());
    EXPECT_FLOAT_EQ(loaded->GetLengthXMillimetres(), 100.0f);
    EXPECT_FLOAT_EQ(loaded->GetLengthZMillimetres(), 100.0f);
    // Without a shape type the record is a cylinder.
    EXPECT_EQ(loaded->GetShapeName(), QStringLiteral("Cylinder"));
    EXPECT_EQ(loaded->GetSegmentCount(), 50);
}

QByteArray PanTestMatrixText()
{
    return QByteArray("1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 ");
}

TEST_F(PanTest, LegacyTextRecordsOfVersionsOneAndTwo)
{
    const QByteArray head = QByteArray("\"Arm\" \"a\" \"b\"\n") + PanTestMatrixText() + PanTestMatrixText();
    {
        ::Tessaro::Test::LegacyTestStream stream(head + "0 300 20 30 1 9\n\"Next\"");
        ASSERT_TRUE(pan->LoadLegacy(stream.file, 1, PanJointTable()));
        EXPECT_EQ(pan->GetQStringName(), QStringLiteral("Arm"));
        EXPECT_EQ(pan->GetJointName1(), QStringLiteral("b"));
        EXPECT_FLOAT_EQ(pan->GetHeightMillimetres(), 300.0f);
        EXPECT_FLOAT_EQ(pan->GetLengthXMillimetres(), 40.0f);
        EXPECT_FLOAT_EQ(pan->GetLengthZMillimetres(), 60.0f);
        // The sixth number belongs to the record.
        QString next;
        EXPECT_EQ(std::fgetc(stream.file), '\n');
    }
    {
        ::Tessaro::Test::LegacyTestStream stream(head + "0 300 20 30 1 |^^|");
        EXPECT_TRUE(pan->LoadLegacy(stream.file, 2, PanJointTable()));
        ::Tessaro::Test::LegacyTestStream broken(head + "0 300 20 30 1 9\n");
        EXPECT_FALSE(pan->LoadLegacy(broken.file, 2, PanJointTable()));
    }
}

TEST_F(PanTest, LegacyBinaryRecordRoundTrips)
{
    pan->SetName(QStringLiteral("Chest"));
    pan->SetLengthXMillimetres(320.0f);
    pan->SetHeightMillimetres(280.0f);
    Mat4 m;
    m.SetTranslation(Vec3(0.0f, 1200.0f, 0.0f));
    pan->SetMatrix(m);
    ::Tessaro::Test::LegacyTestStream stream{QByteArray()};
    ASSERT_TRUE(pan->SaveLegacy(stream.file));
    EXPECT_EQ(stream.Position(), 4 + 5 + 4 + 4 + 64 + 64 + 4 * 5);
    std::rewind(stream.file);

    auto loaded = MakeSharedObject<Pan>();
    ASSERT_TRUE(loaded->LoadLegacy(stream.file, 3, PanJointTable()));
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Chest"));
    EXPECT_FLOAT_EQ(loaded->GetLengthXMillimetres(), 320.0f);
    EXPECT_FLOAT_EQ(loaded->GetHeightMillimetres(), 280.0f);
    EXPECT_EQ(loaded->GetMatrix(), m);

    std::rewind(stream.file);
    ::Tessaro::Test::LegacyTestStream cut(QByteArray(30, '\0'));
    EXPECT_FALSE(loaded->LoadLegacy(cut.file, 3, PanJointTable()));
}

TEST_F(PanTest, BandHasOneQuadPerSegmentOverTheHeight)
{
    pan->SetShapeByName(QStringLiteral("Cuboid"));
    pan->SetHeightMillimetres(200.0f);
    const std::vector<Vec3> quads = pan->GetBandQuads();
    ASSERT_EQ(quads.size(), 16u);
    const std::vector<Vec2>& outline = pan->GetOutlinePoints();
    // Segment 0 runs from p[1] at the bottom to p[1] at the top.
    ExpectNear3(quads[0], Vec3(outline[1].x, -100.0f, outline[1].y), 0.0f);
    ExpectNear3(quads[1], Vec3(outline[0].x, -100.0f, outline[0].y), 0.0f);
    ExpectNear3(quads[2], Vec3(outline[0].x, 100.0f, outline[0].y), 0.0f);
    ExpectNear3(quads[3], Vec3(outline[1].x, 100.0f, outline[1].y), 0.0f);

    EXPECT_FLOAT_EQ(pan->GetBandColor().y, 0.8f);
    pan->Select();
    EXPECT_FLOAT_EQ(pan->GetBandColor().x, 1.0f);
    EXPECT_FLOAT_EQ(pan->GetBandColor().y, 1.0f);
    EXPECT_FLOAT_EQ(pan->GetBandColor().w, 0.4f);
}

} // namespace
} // namespace Tessaro
