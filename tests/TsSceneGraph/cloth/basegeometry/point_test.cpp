#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "utility/tsassert.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

std::shared_ptr<Point> MakePointAt(
    const std::shared_ptr<Shape2D>& parent, const Vec2& position, const std::vector<Vec2>& sizePositions = {})
{
    auto point = MakeSharedObject<Point>();
    point->InitializePosition(position, false, sizePositions);
    point->SetParent(parent);
    return point;
}

std::shared_ptr<Pattern> MakeHalfSymmetricPattern()
{
    auto pattern = MakeSharedObject<Pattern>();
    pattern->EnableHalfSymmetry(false);
    return pattern;
}

// Links two points as mirrored partners: b takes the other side.
void LinkAsPartners(const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b)
{
    a->LinkSymmetricPartner(b);
    b->InvertPartnerStatus();
}

::testing::AssertionResult PointNear(const Vec2& got, const Vec2& expected)
{
    if (std::fabs(got.x - expected.x) <= 1e-5f && std::fabs(got.y - expected.y) <= 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), expected (" << expected.x << ", "
                                         << expected.y << ")";
}

TEST(PointLinkedMoveTest, PartnerInHalfSymmetricPatternIsMirroredAndInSeparatePatternsIsNot)
{
    const auto pattern = MakeHalfSymmetricPattern();
    const auto a = MakePointAt(pattern, Vec2(2, 3));
    const auto b = MakePointAt(pattern, Vec2(-2, 3));
    LinkAsPartners(a, b);
    a->SetPosition(Vec2(4, 5), true);
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(4, 5)));
    EXPECT_TRUE(PointNear(b->GetLocalPosition(), Vec2(-4, 5)));

    // Two separate symmetric patterns: their own transforms carry the mirror.
    const auto left = MakeSharedObject<Pattern>();
    const auto right = MakeSharedObject<Pattern>();
    const auto c = MakePointAt(left, Vec2(2, 3));
    const auto d = MakePointAt(right, Vec2(2, 3));
    LinkAsPartners(c, d);
    c->SetPosition(Vec2(4, 5), true);
    EXPECT_TRUE(PointNear(d->GetLocalPosition(), Vec2(4, 5)));

    // Without withLinked the partner stays.
    a->SetPosition(Vec2(1, 1), false);
    EXPECT_TRUE(PointNear(b->GetLocalPosition(), Vec2(-4, 5)));
}

TEST(PointLinkedMoveTest, FoldAxisCornerMovesAlongTheAxisOnly)
{
    const auto pattern = MakeHalfSymmetricPattern();
    const auto corner = MakePointAt(pattern, Vec2(0, 2), {Vec2(0, 2), Vec2(1, 3)});
    ASSERT_TRUE(corner->IsUnlinkedCorner());
    corner->SetPosition(Vec2(5, 7), true);
    EXPECT_TRUE(PointNear(corner->GetLocalPosition(), Vec2(0, 7)));
    EXPECT_TRUE(PointNear(corner->GetSizeSpecificPositions()[0], Vec2(0, 7)));
    EXPECT_TRUE(PointNear(corner->GetSizeSpecificPositions()[1], Vec2(1, 8)));

    corner->Translate(Vec2(3, 1));
    EXPECT_TRUE(PointNear(corner->GetLocalPosition(), Vec2(0, 8)));

    // A curve point or a point of a plain pattern is no fold-axis corner.
    corner->SetPointType(2);
    EXPECT_FALSE(corner->IsUnlinkedCorner());
    const auto plain = MakePointAt(MakeSharedObject<Pattern>(), Vec2(0, 2));
    EXPECT_FALSE(plain->IsUnlinkedCorner());
    plain->SetPosition(Vec2(5, 7), true);
    EXPECT_TRUE(PointNear(plain->GetLocalPosition(), Vec2(5, 7)));
}

TEST(PointLinkedMoveTest, TranslateLinkedMovesEveryInstanceCopyOncePerBatch)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const auto a = MakePointAt(pattern, Vec2(0, 0));
    const auto copy = MakePointAt(pattern, Vec2(10, 0));
    a->LinkInstance(copy);

    a->TranslateLinked(Vec2(1, 2));
    copy->TranslateLinked(Vec2(1, 2));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(1, 2)));
    EXPECT_TRUE(PointNear(copy->GetLocalPosition(), Vec2(11, 2)));
    EXPECT_FALSE(a->IsGradingMarked()) << "the called point stays unmarked";
    EXPECT_TRUE(copy->IsGradingMarked());

    // The next batch starts after the marks are cleared.
    copy->ClearGradingMark();
    copy->TranslateLinked(Vec2(1, 0));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(2, 2)));
    EXPECT_TRUE(PointNear(copy->GetLocalPosition(), Vec2(12, 2)));
}

TEST(PointLinkedMoveTest, TranslateLinkedMirrorsTheOtherSideAndSkipsLockedEditing)
{
    const auto pattern = MakeHalfSymmetricPattern();
    const auto a = MakePointAt(pattern, Vec2(2, 0), {Vec2(2, 0), Vec2(3, 0)});
    const auto b = MakePointAt(pattern, Vec2(-2, 0), {Vec2(-2, 0), Vec2(-3, 0)});
    LinkAsPartners(a, b);
    a->TranslateLinked(Vec2(3, 1));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(5, 1)));
    EXPECT_TRUE(PointNear(b->GetLocalPosition(), Vec2(-5, 1)));
    EXPECT_TRUE(PointNear(b->GetSizeSpecificPositions()[1], Vec2(-6, 1)));

    b->ClearGradingMark();
    a->SetEditable(false);
    a->TranslateLinked(Vec2(1, 0));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(5, 1)));
}

// A partner found inside the point's own ring, or a link that points back
// at the point from its ring only, once listed the point twice, so that a
// relative move ran twice on it.
TEST(PointLinkedMoveTest, RelativeMovesApplyOnceWhenThePartnerIsInTheOwnRing)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const auto a = MakePointAt(pattern, Vec2(0, 0));
    const auto copy = MakePointAt(pattern, Vec2(0, 0));
    a->LinkInstance(copy);
    copy->LinkSymmetricPartner(a);

    std::vector<std::shared_ptr<Point>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(a, true, true, linked);
    EXPECT_EQ(linked, (std::vector<std::shared_ptr<Point>> {a, copy}));

    a->TranslateLinked(Vec2(1, 0));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(1, 0)));
    EXPECT_TRUE(PointNear(copy->GetLocalPosition(), Vec2(1, 0)));

    // A one-sided link: the copy still names a as its partner, a forgot it.
    a->ClearSymmetricPartner();
    linked.clear();
    UtilityForLinkedPrimitive::GetLinkedPrimitives(a, true, true, linked);
    EXPECT_EQ(linked, (std::vector<std::shared_ptr<Point>> {a, copy}));
    copy->ClearGradingMark();
    a->TranslateLinked(Vec2(1, 0));
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(2, 0)));
    EXPECT_TRUE(PointNear(copy->GetLocalPosition(), Vec2(2, 0)));
}

TEST(PointLinkedMoveTest, CopyMirroredFromNegatesAcrossSidesOrInsideAHalfSymmetricPattern)
{
    const auto half = MakeHalfSymmetricPattern();
    const auto source = MakePointAt(half, Vec2(2, 3), {Vec2(2, 3), Vec2(4, 3)});
    const auto sameSide = MakePointAt(half, Vec2());
    sameSide->CopyMirroredFrom(source);
    EXPECT_TRUE(PointNear(sameSide->GetLocalPosition(), Vec2(-2, 3)));
    ASSERT_EQ(sameSide->GetSizeSpecificPositions().size(), 2u);
    EXPECT_TRUE(PointNear(sameSide->GetSizeSpecificPositions()[1], Vec2(-4, 3)));

    const auto plain = MakeSharedObject<Pattern>();
    const auto plainSource = MakePointAt(plain, Vec2(2, 3));
    const auto plainTarget = MakePointAt(plain, Vec2());
    plainTarget->CopyMirroredFrom(plainSource);
    EXPECT_TRUE(PointNear(plainTarget->GetLocalPosition(), Vec2(2, 3)));
    // Different statuses mirror even outside a half-symmetric pattern.
    plainTarget->SetSymmetryStatus(SECOND);
    plainTarget->CopyMirroredFrom(plainSource);
    EXPECT_TRUE(PointNear(plainTarget->GetLocalPosition(), Vec2(-2, 3)));
}

TEST(PointTest, ResetKeepsPositionIndexAndLinks)
{
    const auto a = MakePointAt(nullptr, Vec2(3, 4), {Vec2(3, 4), Vec2(5, 6)});
    const auto b = MakePointAt(nullptr, Vec2(-3, 4));
    a->LinkSymmetricPartner(b);
    a->SetSelfIndex(7);
    a->SetPointType(3);
    a->SetLocked(true);
    a->TsData::Select();
    const std::size_t depth = a->GetMarkDepth();
    a->Reset();
    EXPECT_TRUE(PointNear(a->GetLocalPosition(), Vec2(3, 4)));
    EXPECT_EQ(a->GetSelfIndex(), 7);
    EXPECT_EQ(a->GetSymmetricPartner(), b);
    EXPECT_EQ(a->GetPointType(), 0);
    EXPECT_FALSE(a->IsLocked());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(a->GetSizeSpecificPositions().empty());
    EXPECT_EQ(a->GetMarkDepth(), depth + 1);
}

TEST(PointTest, SizeSpecificPositionReadingAndApplying)
{
    const auto single = MakePointAt(nullptr, Vec2(1, 1), {Vec2(9, 9)});
    EXPECT_TRUE(PointNear(single->GetSizeSpecificPosition(0), Vec2(1, 1))) << "an ungraded point reads its position";

    const auto graded = MakePointAt(nullptr, Vec2(0, 0), {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)});
    EXPECT_TRUE(PointNear(graded->GetSizeSpecificPosition(1), Vec2(1, 0)));
    EXPECT_TRUE(PointNear(graded->GetSizeSpecificPosition(9), Vec2(2, 0)));
    graded->ApplySizePosition(7);
    EXPECT_TRUE(PointNear(graded->GetLocalPosition(), Vec2(2, 0)));
    graded->ApplySizePosition(1);
    EXPECT_TRUE(PointNear(graded->GetLocalPosition(), Vec2(1, 0)));

    graded->InsertSizePosition(0);
    EXPECT_EQ(graded->GetSizePositionCount(), 4u);
    EXPECT_TRUE(PointNear(graded->GetSizeSpecificPositions()[0], Vec2(1, 0)));
    graded->RemoveSizePosition(10);
    EXPECT_EQ(graded->GetSizePositionCount(), 4u);
    graded->SetSizePositionCount(2);
    EXPECT_EQ(graded->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(1, 0), Vec2(1, 0)}));
    graded->ResetSizePositions(3, 1, Vec2(5, 5));
    EXPECT_EQ(graded->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(), Vec2(5, 5), Vec2()}));
    graded->SetSizePositionRelative(2, 1, Vec2(1, 1));
    EXPECT_TRUE(PointNear(graded->GetSizeSpecificPositions()[2], Vec2(6, 6)));
}

TEST(PointTest, DiffersAcrossSizesUsesTheStrictThreshold)
{
    const auto point = MakePointAt(nullptr, Vec2(0, 0), {Vec2(0, 0), Vec2(0.09999f, 0)});
    EXPECT_FALSE(point->DiffersAcrossSizes(Mat3::Identity(), 0));
    point->SetSizePosition(1, Vec2(0.2f, 0));
    EXPECT_TRUE(point->DiffersAcrossSizes(Mat3::Identity(), 0));
    EXPECT_FALSE(point->DiffersAcrossSizes(Mat3::Identity(), 5));
}

class PointGradingTest : public ::testing::Test
{
protected:
    std::shared_ptr<Pattern> pattern = MakeSharedObject<Pattern>();
    std::shared_ptr<Point> point = MakePointAt(pattern, Vec2(0, 0), {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)});
};

TEST_F(PointGradingTest, RelativeMovesSetAndPlainMovesAccumulate)
{
    const std::vector<GradingOffset> offsets = {{1, Vec2(1, 1)}, {0, Vec2(5, 5)}};
    point->SetGradingPosition(0, offsets, Mat3::Identity(), true);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[1], Vec2(1, 1)));
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[0], Vec2(0, 0))) << "the base size never moves";
    point->ClearGradingMark();
    point->SetGradingPosition(0, offsets, Mat3::Identity(), true);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[1], Vec2(1, 1)));
    point->ClearGradingMark();
    point->SetGradingPosition(0, offsets, Mat3::Identity(), false);
    point->ClearGradingMark();
    point->SetGradingPosition(0, offsets, Mat3::Identity(), false);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[1], Vec2(3, 3)));
}

TEST_F(PointGradingTest, MarkedPointsMoveOnceAndScaleNearOneIsIgnored)
{
    const std::vector<GradingOffset> offsets = {{2, Vec2(1, 0)}};
    point->SetGradingPosition(0, offsets, Mat3::Identity(), 1.000005f, false);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[2], Vec2(3, 0)));
    point->SetGradingPosition(0, offsets, Mat3::Identity(), false);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[2], Vec2(3, 0))) << "marked: no second move";
    point->ClearGradingMark();
    point->SetGradingPosition(0, offsets, Mat3::Identity(), 2.0f, false);
    EXPECT_TRUE(PointNear(point->GetSizeSpecificPositions()[2], Vec2(5, 0)));
}

TEST(PointGradingLinkTest, OffsetReachesMirroredPartnerAndFoldAxisCorner)
{
    const auto pattern = MakeHalfSymmetricPattern();
    const std::vector<Vec2> sizes = {Vec2(2, 0), Vec2(2, 0)};
    const auto a = MakePointAt(pattern, Vec2(2, 0), sizes);
    const auto b = MakePointAt(pattern, Vec2(-2, 0), {Vec2(-2, 0), Vec2(-2, 0)});
    const auto corner = MakePointAt(pattern, Vec2(0, 5), {Vec2(0, 5), Vec2(0, 5)});
    LinkAsPartners(a, b);
    const std::vector<GradingOffset> offsets = {{1, Vec2(3, 1)}};
    a->SetGradingPosition(0, offsets, Mat3::Identity(), false);
    corner->SetGradingPosition(0, offsets, Mat3::Identity(), false);
    EXPECT_TRUE(PointNear(a->GetSizeSpecificPositions()[1], Vec2(5, 1)));
    EXPECT_TRUE(PointNear(b->GetSizeSpecificPositions()[1], Vec2(-5, 1)));
    EXPECT_TRUE(PointNear(corner->GetSizeSpecificPositions()[1], Vec2(0, 6)));
}

TEST(PointGradingLinkTest, GradingWithoutParentIsReportedAndChangesNothing)
{
    const auto orphan = MakePointAt(nullptr, Vec2(0, 0), {Vec2(0, 0), Vec2(0, 0)});
    TakeFatalErrorRecords();
    orphan->SetGradingPositionExceptInstance(0, {{1, Vec2(1, 1)}}, Mat3::Identity(), 1.0f, false, false);
    EXPECT_EQ(TakeFatalErrorRecords().size(), 1u);
    EXPECT_TRUE(PointNear(orphan->GetSizeSpecificPositions()[1], Vec2(0, 0)));
}

TEST(PointGradingLinkTest, InsertedPointFollowsItsNeighboursGrowth)
{
    const auto a = MakePointAt(nullptr, Vec2(0, 0), {Vec2(0, 0), Vec2(2, 0)});
    const auto b = MakePointAt(nullptr, Vec2(10, 0), {Vec2(10, 0), Vec2(10, 0)});
    const auto c = MakePointAt(nullptr, Vec2(5, 1));
    Point::InterpolateSizePositions(a, b, c);
    ASSERT_EQ(c->GetSizePositionCount(), 2u);
    EXPECT_TRUE(PointNear(c->GetSizeSpecificPositions()[0], Vec2(5, 1)));
    EXPECT_TRUE(PointNear(c->GetSizeSpecificPositions()[1], Vec2(6, 1)));
}

TEST(PointGradingLinkTest, MirroredPointReflectsPositionAndSizes)
{
    const auto source = MakePointAt(nullptr, Vec2(3, 1), {Vec2(3, 1), Vec2(4, 2)});
    source->SetHandleSharedFlag(true);
    const auto mirrored = Point::CreateMirroredPoint(nullptr, source, Vec2(0, 1), Vec2(1, 0), 2, true);
    ASSERT_TRUE(mirrored);
    EXPECT_TRUE(PointNear(mirrored->GetLocalPosition(), Vec2(-1, 1)));
    EXPECT_TRUE(PointNear(mirrored->GetSizeSpecificPositions()[1], Vec2(-2, 2)));
    EXPECT_EQ(mirrored->GetPointType(), 2);
    EXPECT_TRUE(mirrored->IsSelected());
    EXPECT_TRUE(mirrored->IsHandleShared());
    EXPECT_TRUE(PointNear(source->GetMirroredSizePosition(1, Vec2(1, 0), Vec2(0, 1), Mat3::Identity()), Vec2(-2, 2)));
}

TEST(PointRecordTest, RecordRoundTripsAndNormalisesSizePositions)
{
    const auto point = MakePointAt(nullptr, Vec2(1.5f, -2), {Vec2(1.5f, -2), Vec2(3, 4)});
    point->SetLocked(true);
    point->SetHandleSharedFlag(true);
    point->GetMeasure2D().SetShowFlag(5, true);
    point->SetName(QStringLiteral("P1"));
    TsMap map;
    point->Save(map);
    Vec2 direction;
    ASSERT_TRUE(map.GetVec2("v2LocalConstrainedDirection", direction));
    EXPECT_EQ(direction, Vec2(0, 1));

    const auto loaded = MakeSharedObject<Point>();
    loaded->Load(map, 0, nullptr);
    EXPECT_EQ(loaded->GetLocalPosition(), Vec2(1.5f, -2));
    EXPECT_EQ(loaded->GetSizeSpecificPositions(), point->GetSizeSpecificPositions());
    EXPECT_TRUE(loaded->IsLocked());
    EXPECT_TRUE(loaded->IsHandleShared());
    EXPECT_TRUE(loaded->GetMeasure2D().GetShowFlag(5));
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("P1"));

    // Without the array: one entry equal to the position.
    map.Remove("arrSizeSpecificPosition");
    loaded->Load(map, 0, nullptr);
    EXPECT_EQ(loaded->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(1.5f, -2)}));
    // A single entry is replaced by the position; NaN entries too.
    TsVariantArray one;
    one.Append(TsVariant(Vec2(7, 7)));
    map.Remove("arrSizeSpecificPosition");
    map.Set("arrSizeSpecificPosition", TsVariant(one));
    loaded->Load(map, 0, nullptr);
    EXPECT_EQ(loaded->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(1.5f, -2)}));
    TsVariantArray withNaN;
    withNaN.Append(TsVariant(Vec2(7, 7)));
    withNaN.Append(TsVariant(Vec2(std::numeric_limits<float>::quiet_NaN(), 1)));
    map.Remove("arrSizeSpecificPosition");
    map.Set("arrSizeSpecificPosition", TsVariant(withNaN));
    map.Remove("bLockState");
    loaded->Load(map, 0, nullptr);
    EXPECT_EQ(loaded->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(7, 7), Vec2(1.5f, -2)}));
    EXPECT_FALSE(loaded->IsLocked());
}

// A temporary C stream holding the bytes, rewound.
struct PointTestStream
{
    explicit PointTestStream(const QByteArray& bytes)
        : file(std::tmpfile())
    {
        if (file) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
            std::rewind(file);
        }
    }
    ~PointTestStream()
    {
        if (file) {
            std::fclose(file);
        }
    }
    PointTestStream(const PointTestStream&) = delete;
    PointTestStream& operator=(const PointTestStream&) = delete;
    std::FILE* file;
};

QByteArray PointTestFloats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float value : values) {
        bytes.append(reinterpret_cast<const char*>(&value), 4);
    }
    return bytes;
}

QByteArray PointTestU32(std::uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

TEST(PointRecordTest, OlderFormsLoadByVersion)
{
    {
        PointTestStream stream(PointTestFloats({1, 2}) + PointTestU32(5));
        ASSERT_TRUE(stream.file);
        const auto point = MakeSharedObject<Point>();
        EXPECT_TRUE(point->LoadBinary(stream.file, 60, nullptr));
        EXPECT_EQ(point->GetLocalPosition(), Vec2(1, 2));
        EXPECT_EQ(point->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(1, 2)}));
        EXPECT_EQ(std::ftell(stream.file), 8) << "version 60 reads x and y only";
    }
    {
        PointTestStream stream(PointTestFloats({1, 2}) + PointTestU32(2) + PointTestFloats({1, 2, 3, 4}));
        const auto point = MakeSharedObject<Point>();
        EXPECT_TRUE(point->LoadBinary(stream.file, 91, nullptr));
        EXPECT_EQ(point->GetSizeSpecificPositions(), (std::vector<Vec2> {Vec2(1, 2), Vec2(3, 4)}));
    }
    {
        PointTestStream stream("1.25 -2.5 ");
        const auto point = MakeSharedObject<Point>();
        EXPECT_TRUE(point->LoadBinary(stream.file, 49, nullptr));
        EXPECT_EQ(point->GetLocalPosition(), Vec2(1.25f, -2.5f));
    }
}

TEST(PointRecordTest, DamagedBinaryPointsFailWithoutHugeAllocation)
{
    // A count far beyond the bytes left.
    PointTestStream huge(PointTestFloats({1, 2}) + PointTestU32(0x40000000u) + PointTestFloats({3, 4}));
    const auto point = MakeSharedObject<Point>();
    EXPECT_FALSE(point->LoadBinary(huge.file, 120, nullptr));
    EXPECT_EQ(point->GetLocalPosition(), Vec2(1, 2));
    EXPECT_EQ(point->GetSizePositionCount(), 1u);

    PointTestStream cut(PointTestFloats({1}));
    EXPECT_FALSE(point->LoadBinary(cut.file, 120, nullptr));

    PointTestStream text("x y ");
    EXPECT_FALSE(point->LoadBinary(text.file, 40, nullptr));
}

TEST(PointRecordTest, BinaryFormRoundTrips)
{
    const auto point = MakePointAt(nullptr, Vec2(1, 2), {Vec2(1, 2), Vec2(5, 6)});
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(point->SaveBinary(file));
    EXPECT_EQ(std::ftell(file), 28);
    std::rewind(file);
    const auto loaded = MakeSharedObject<Point>();
    EXPECT_TRUE(loaded->LoadBinary(file, 200, nullptr));
    std::fclose(file);
    EXPECT_EQ(loaded->GetSizeSpecificPositions(), point->GetSizeSpecificPositions());
}

TEST(PointRecordTest, ExchangeXmlHasOneGradingPointPerSize)
{
    const auto point = MakePointAt(nullptr, Vec2(1, 2), {Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)});
    point->SetLocked(true);
    Mat3 shift = Mat3::Identity();
    shift[6] = 10.0f;
    QString text;
    {
        QXmlStreamWriter writer(&text);
        point->WriteXml(writer, shift, true);
    }
    QXmlStreamReader reader(text);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("Point"));
    EXPECT_EQ(reader.attributes().value(QStringLiteral("X")), QStringLiteral("11"));
    EXPECT_EQ(reader.attributes().value(QStringLiteral("bLockState")), QStringLiteral("true"));
    int index = 0;
    while (reader.readNextStartElement()) {
        EXPECT_EQ(reader.name(), QStringLiteral("GradingPoint"));
        EXPECT_EQ(reader.attributes().value(QStringLiteral("GradingSizeIndex")).toInt(), index);
        EXPECT_EQ(reader.attributes().value(QStringLiteral("X")).toFloat(), 11.0f + 2.0f * index);
        ++index;
        reader.skipCurrentElement();
    }
    EXPECT_EQ(index, 3);
}

TEST(PointTest, HandleFlagsReachTheLinkedSetAndCopiesTakeNoLinks)
{
    const auto a = MakePointAt(nullptr, Vec2(1, 1));
    const auto b = MakePointAt(nullptr, Vec2(-1, 1));
    const auto copy = MakePointAt(nullptr, Vec2(1, 1));
    a->LinkSymmetricPartner(b);
    a->LinkInstance(copy);
    a->SetHandleShared(true);
    a->SetHandleBinded(true);
    for (const auto& point : {a, b, copy}) {
        EXPECT_TRUE(point->IsHandleShared());
        EXPECT_TRUE(point->IsHandleBinded());
    }
    const auto assigned = MakeSharedObject<Point>();
    assigned->AssignWithType(a, 3);
    EXPECT_EQ(assigned->GetPointType(), 3);
    EXPECT_TRUE(assigned->IsHandleShared());
    EXPECT_FALSE(assigned->GetSymmetricPartner());
    EXPECT_FALSE(assigned->HasLinkedInstance());
}

} // namespace
} // namespace Tessaro
