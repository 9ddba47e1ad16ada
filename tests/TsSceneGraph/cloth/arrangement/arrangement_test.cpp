#include "TsSceneGraph/cloth/legacystreamtestsupport.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/arrangement/arrangement.h"
#include "scenegraph/cloth/arrangement/arrangementlist.h"
#include "scenegraph/cloth/arrangement/pan.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/library/arrangementservice.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"
#include "scenegraph/value/tsmap.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <limits>

namespace Tessaro {
namespace {

class ArrangementTest : public ::testing::Test
{
protected:
    void SetUp() override { Library::DestroyInstance(); }
    void TearDown() override { Library::DestroyInstance(); }

    static ArrangementService& Service() { return Library::GetInstance()->GetArrangementService(); }

    static std::shared_ptr<Pan> AddPan(const QString& name)
    {
        auto pan = MakeSharedObject<Pan>();
        pan->SetName(name);
        Service().GetPanList().push_back(pan);
        return pan;
    }

    static std::shared_ptr<Arrangement> AddPoint(const QString& name, const QString& panName)
    {
        auto point = MakeSharedObject<Arrangement>();
        point->SetName(name);
        point->SetPanName(panName);
        Service().GetArrangementList().push_back(point);
        return point;
    }
};

TEST_F(ArrangementTest, NewPointHasItsDefaults)
{
    const auto point = MakeSharedObject<Arrangement>();
    EXPECT_EQ(point->GetElementType(), 41);
    EXPECT_EQ(point->GetQStringName(), QStringLiteral("Arrangement Point"));
    EXPECT_EQ(point->enType, 1);
    EXPECT_EQ(point->uiSpiralType, 1u);
    EXPECT_TRUE(point->GetPanName().isEmpty());
}

TEST_F(ArrangementTest, SlidersConvertBothWays)
{
    Arrangement point;
    struct SliderCase
    {
        int slider;
        float value;
    };
    for (const SliderCase& c : {SliderCase{0, -0.5f}, SliderCase{100, 0.5f}, SliderCase{50, 0.0f}}) {
        point.SetXSlider(c.slider);
        EXPECT_FLOAT_EQ(point.GetNormalizedArcLength(), c.value);
        point.SetYSlider(c.slider);
        EXPECT_FLOAT_EQ(point.GetNormalizedHeight(), c.value);
    }
    // Reading back truncates toward zero.
    for (const SliderCase& c : {SliderCase{50, 0.005f}, SliderCase{25, -0.257f}, SliderCase{74, 0.249f}}) {
        point.SetNormalizedArcLength(c.value);
        EXPECT_EQ(point.GetXSlider(), c.slider) << c.value;
        point.SetNormalizedHeight(c.value);
        EXPECT_EQ(point.GetYSlider(), c.slider) << c.value;
    }
    for (const SliderCase& c : {SliderCase{0, -100.0f}, SliderCase{100, 100.0f}}) {
        point.SetOffsetSlider(c.slider);
        EXPECT_FLOAT_EQ(point.GetOffset(), c.value);
    }
    for (const SliderCase& c : {SliderCase{48, -3.0f}, SliderCase{51, 3.0f}, SliderCase{50, 0.9f}}) {
        point.SetOffset(c.value);
        EXPECT_EQ(point.GetOffsetSlider(), c.slider) << c.value;
    }
    point.SetWrapDirectionIndex(1);
    EXPECT_EQ(point.uiSpiralType, 2u);
    point.SetWrapDirectionIndex(0);
    EXPECT_EQ(point.uiSpiralType, 1u);
    point.uiSpiralType = 3;
    EXPECT_EQ(point.GetWrapDirectionIndex(), 1);
}

TEST_F(ArrangementTest, PanIndexNamesAPanOrNone)
{
    AddPan(QStringLiteral("Chest"));
    AddPan(QStringLiteral("Waist"));
    EXPECT_EQ(Arrangement::GetPanNameList(),
        (QStringList{QStringLiteral("Chest"), QStringLiteral("Waist"), QStringLiteral("not assigned")}));
    Arrangement point;
    EXPECT_EQ(point.GetPanIndex(), -1);
    point.SetPanIndex(1);
    EXPECT_EQ(point.GetPanName(), QStringLiteral("Waist"));
    EXPECT_EQ(point.GetPanIndex(), 1);
    point.SetPanIndex(-1);
    EXPECT_EQ(point.GetPanName(), QStringLiteral("Waist"));
    point.SetPanIndex(2);
    EXPECT_TRUE(point.GetPanName().isEmpty());
    // The editor's index compares exactly.
    point.SetPanName(QStringLiteral("waist"));
    EXPECT_EQ(point.GetPanIndex(), -1);
    EXPECT_TRUE(point.HasPan());
}

TEST_F(ArrangementTest, MirrorPairs)
{
    struct MirrorCase
    {
        const char* a;
        const char* b;
        bool pair;
    };
    const MirrorCase cases[] = {
        {"Waist_R", "Waist_L", true},
        {"waist_r", "WAIST_L", true},
        {"Hip_L", "Hip_R", true},
        {"Waist_R", "Waist_R", false},
        {"Chest", "Chest_L", false},
        {"A_L_x", "A_R_x", false},
        {"Knee_R", "Ankle_L", false},
    };
    for (const MirrorCase& c : cases) {
        EXPECT_EQ(Arrangement::IsMirrorPair(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.pair)
            << c.a << " / " << c.b;
    }
}

TEST_F(ArrangementTest, LegacyTextRecords)
{
    {
        ::Tessaro::Test::LegacyTestStream stream(QByteArray("\"Front\" \"Chest\" 0 0.25 -0.1 4 90 1 0\n\"Next\""));
        Arrangement point;
        ASSERT_TRUE(point.LoadLegacy(stream.file, 45));
        EXPECT_EQ(point.GetQStringName(), QStringLiteral("Front"));
        EXPECT_EQ(point.GetPanName(), QStringLiteral("Chest"));
        EXPECT_EQ(point.enType, 0);
        EXPECT_FLOAT_EQ(point.GetNormalizedArcLength(), 0.25f);
        EXPECT_FLOAT_EQ(point.GetNormalizedHeight(), -0.1f);
        EXPECT_FLOAT_EQ(point.GetOffset(), 4.0f);
        EXPECT_FLOAT_EQ(point.fAngle, 90.0f);
        EXPECT_TRUE(point.bUpDownReverse);
        EXPECT_FALSE(point.bLeftRightReverse);
        Arrangement next;
        next.LoadLegacy(stream.file, 45);
        EXPECT_EQ(next.GetQStringName(), QStringLiteral("Next"));
    }
    {
        ::Tessaro::Test::LegacyTestStream stream(QByteArray("\"Back\" \"Chest\" 1 0.5 0 0 0\n\"Next\" \"Chest\" 1 0 0 0 0\n"));
        Arrangement point;
        ASSERT_TRUE(point.LoadLegacy(stream.file, 39));
        EXPECT_FALSE(point.bUpDownReverse);
        EXPECT_FALSE(point.bLeftRightReverse);
        Arrangement next;
        ASSERT_TRUE(next.LoadLegacy(stream.file, 39));
        EXPECT_EQ(next.GetQStringName(), QStringLiteral("Next"));
    }
}

::Tessaro::Test::LegacyTestBytes ArrangementTestBinary()
{
    ::Tessaro::Test::LegacyTestBytes bytes;
    bytes.String("Side").String("Waist").I32(1).F32(0.125f).F32(0.0f).F32(2.0f).F32(45.0f).U8(0).U8(1);
    return bytes;
}

TEST_F(ArrangementTest, LegacyBinaryRecordsCarryTheWrapDirectionFromVersion88)
{
    {
        ::Tessaro::Test::LegacyTestBytes bytes = ArrangementTestBinary();
        bytes.U32(2);
        ::Tessaro::Test::LegacyTestStream stream(bytes.bytes);
        Arrangement point;
        ASSERT_TRUE(point.LoadLegacy(stream.file, 60));
        EXPECT_EQ(point.GetQStringName(), QStringLiteral("Side"));
        EXPECT_FLOAT_EQ(point.GetNormalizedArcLength(), 0.125f);
        EXPECT_TRUE(point.bLeftRightReverse);
        EXPECT_EQ(point.uiSpiralType, 1u);
        // The u32 after the record is not part of it.
        EXPECT_EQ(stream.Position(), bytes.bytes.size() - 4);
    }
    {
        ::Tessaro::Test::LegacyTestBytes bytes = ArrangementTestBinary();
        bytes.U32(2);
        ::Tessaro::Test::LegacyTestStream stream(bytes.bytes);
        Arrangement point;
        ASSERT_TRUE(point.LoadLegacy(stream.file, 88));
        EXPECT_EQ(point.uiSpiralType, 2u);
    }
    {
        ::Tessaro::Test::LegacyTestStream stream(ArrangementTestBinary().bytes);
        Arrangement point;
        EXPECT_FALSE(point.LoadLegacy(stream.file, 88));
    }
}

TEST_F(ArrangementTest, LegacyBinaryRoundTrip)
{
    Arrangement point;
    point.SetName(QStringLiteral("Hip_L"));
    point.SetPanName(QStringLiteral("Hips"));
    point.enType = 0;
    point.SetNormalizedArcLength(-0.3f);
    point.fAngle = -45.0f;
    point.bUpDownReverse = true;
    point.uiSpiralType = 2;
    ::Tessaro::Test::LegacyTestStream stream{QByteArray()};
    ASSERT_TRUE(point.SaveLegacy(stream.file));
    std::rewind(stream.file);
    Arrangement loaded;
    ASSERT_TRUE(loaded.LoadLegacy(stream.file, 1000));
    EXPECT_EQ(loaded.GetQStringName(), QStringLiteral("Hip_L"));
    EXPECT_EQ(loaded.GetPanName(), QStringLiteral("Hips"));
    EXPECT_EQ(loaded.enType, 0);
    EXPECT_FLOAT_EQ(loaded.GetNormalizedArcLength(), -0.3f);
    EXPECT_FLOAT_EQ(loaded.fAngle, -45.0f);
    EXPECT_TRUE(loaded.bUpDownReverse);
    EXPECT_EQ(loaded.uiSpiralType, 2u);
}

TEST_F(ArrangementTest, KeyValueRecordRoundTripsAndIgnoresWrongTypes)
{
    Arrangement point;
    point.SetName(QStringLiteral("Front"));
    point.SetPanName(QStringLiteral("Chest"));
    point.enType = 0;
    point.SetOffset(6.0f);
    point.bLeftRightReverse = true;
    point.uiSpiralType = 2;
    TsMap map;
    point.Save(map);
    EXPECT_FALSE(map.Contains("mapElement"));

    Arrangement loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetQStringName(), QStringLiteral("Front"));
    EXPECT_EQ(loaded.GetPanName(), QStringLiteral("Chest"));
    EXPECT_EQ(loaded.enType, 0);
    EXPECT_FLOAT_EQ(loaded.GetOffset(), 6.0f);
    EXPECT_TRUE(loaded.bLeftRightReverse);
    EXPECT_EQ(loaded.uiSpiralType, 2u);

    TsMap wrong;
    wrong.Set("fOffset", TsVariant("far"));
    wrong.Set("uiSpiralType", TsVariant(3.5f));
    loaded.Load(wrong);
    EXPECT_FLOAT_EQ(loaded.GetOffset(), 6.0f);
    EXPECT_EQ(loaded.uiSpiralType, 2u);
}

TEST_F(ArrangementTest, XmlAttributesInTheirOrder)
{
    Arrangement point;
    point.SetName(QStringLiteral("Front"));
    point.SetNormalizedArcLength(0.25f);
    point.fAngle = -90.0f;
    point.SetOffset(-10.0f);
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("Pattern"));
    point.WriteXml(writer);
    writer.writeEndElement();
    EXPECT_EQ(text.toStdString(),
        std::string("<Pattern><Arrangement Name=\"Front\" Type=\"1\" UpDownReverse=\"false\" LeftRightReverse=\"false\" "
                       "PositionX=\"75\" PositionY=\"50\" Orientation=\"90\" Offset=\"45\" "
                       "ForceToUpdate=\"true\"/></Pattern>"));
}

TEST_F(ArrangementTest, CopyPositionKeepsStyleAngleAndFlips)
{
    Arrangement source;
    source.SetName(QStringLiteral("Back"));
    source.SetPanName(QStringLiteral("Chest"));
    source.SetNormalizedArcLength(0.5f);
    source.SetOffset(3.0f);
    source.uiSpiralType = 2;
    source.enType = 0;
    source.fAngle = 30.0f;
    source.bUpDownReverse = true;
    Arrangement target;
    target.fAngle = 10.0f;
    target.bLeftRightReverse = true;
    target.CopyPositionFrom(source);
    EXPECT_EQ(target.GetQStringName(), QStringLiteral("Back"));
    EXPECT_EQ(target.GetPanName(), QStringLiteral("Chest"));
    EXPECT_FLOAT_EQ(target.GetNormalizedArcLength(), 0.5f);
    EXPECT_FLOAT_EQ(target.GetOffset(), 3.0f);
    EXPECT_EQ(target.uiSpiralType, 2u);
    EXPECT_EQ(target.enType, 1);
    EXPECT_FLOAT_EQ(target.fAngle, 10.0f);
    EXPECT_FALSE(target.bUpDownReverse);
    EXPECT_TRUE(target.bLeftRightReverse);
}

TEST_F(ArrangementTest, Position3DUsesTheLibraryPointOfTheSameName)
{
    AddPan(QStringLiteral("Chest"));
    const auto libraryPoint = AddPoint(QStringLiteral("Front"), QStringLiteral("Chest"));
    Arrangement placement;
    placement.SetPanName(QStringLiteral("Chest"));
    placement.SetName(QStringLiteral("Elsewhere"));
    const float none = std::numeric_limits<float>::max();
    EXPECT_EQ(placement.GetPosition3D().x, none);
    EXPECT_EQ(placement.GetPosition3D().z, none);

    placement.SetName(QStringLiteral("FRONT"));
    // Its own position plays no part.
    placement.SetNormalizedArcLength(0.25f);
    const Vec3 position = placement.GetPosition3D();
    EXPECT_NEAR(position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(position.z, 50.0f, 1e-3f);
    EXPECT_EQ(libraryPoint->GetNormalizedArcLength(), 0.0f);
}

TEST_F(ArrangementTest, PlacementRecordShiftsFromTheNamedPoint)
{
    const auto pan = AddPan(QStringLiteral("Chest"));
    const auto point = AddPoint(QStringLiteral("Front"), QStringLiteral("Chest"));
    point->SetNormalizedHeight(0.1f);
    ArrangementPlacementRecord record;
    record.name = QStringLiteral("Front");
    record.type = 0;
    record.arcShift = pan->GetPerimeter() / 4.0f;
    record.heightShift = 100.0f;
    record.angle = 15.0f;
    record.offset = 2.0f;
    record.leftRightReverse = true;
    Arrangement placement;
    placement.SetFromPlacementRecord(record);
    EXPECT_EQ(placement.GetPanName(), QStringLiteral("Chest"));
    EXPECT_NEAR(placement.GetNormalizedArcLength(), 0.25f, 1e-5f);
    EXPECT_NEAR(placement.GetNormalizedHeight(), 0.2f, 1e-5f);
    EXPECT_EQ(placement.enType, 0);
    EXPECT_FLOAT_EQ(placement.fAngle, 15.0f);
    EXPECT_TRUE(placement.bLeftRightReverse);

    // The name matches exactly: another letter case finds no point.
    record.name = QStringLiteral("front");
    placement.SetFromPlacementRecord(record);
    EXPECT_TRUE(placement.GetPanName().isEmpty());
    EXPECT_FLOAT_EQ(placement.GetNormalizedArcLength(), 0.0f);
}

TEST_F(ArrangementTest, ListLookupsAndRemoval)
{
    const auto chest = AddPan(QStringLiteral("Chest"));
    const auto a = AddPoint(QStringLiteral("A"), QStringLiteral("chest"));
    const auto b = AddPoint(QStringLiteral("B"), QStringLiteral("Waist"));
    const auto c = AddPoint(QStringLiteral("C"), QStringLiteral("CHEST"));
    EXPECT_EQ(Service().FindPanByName(QStringLiteral("CHEST")), chest);
    EXPECT_EQ(Service().FindArrangementByName(QStringLiteral("b")), b);
    EXPECT_EQ(Service().FindArrangementByName(QStringLiteral("D")), nullptr);

    ArrangementList onChest;
    onChest.push_back(b);
    ArrangementList::CollectPointsOnPan(chest, onChest);
    EXPECT_EQ(onChest, (ArrangementList{a, c}));

    ArrangementList& list = Service().GetArrangementList();
    list.push_back(a);
    list.Remove(a);
    EXPECT_EQ(list, (ArrangementList{b, c}));
}

class ArrangementLayingTest : public ArrangementTest
{
protected:
    void SetUp() override
    {
        ArrangementTest::SetUp();
        Library::GetInstance()->SetClothController(controller);
    }
    void TearDown() override
    {
        Library::GetInstance()->SetClothController(nullptr);
        ArrangementTest::TearDown();
    }

    std::shared_ptr<Pattern> AddPattern()
    {
        auto pattern = MakeSharedObject<Pattern>();
        controller->GetPatternList().push_back(pattern);
        return pattern;
    }

    std::shared_ptr<ClothController> controller = MakeSharedObject<ClothController>();
    std::shared_ptr<PatternEditor> editor = std::make_shared<PatternEditor>();
};

TEST_F(ArrangementLayingTest, LayingSelectedPatternsIsOneUndoStep)
{
    AddPan(QStringLiteral("Chest"));
    const auto point = AddPoint(QStringLiteral("Front"), QStringLiteral("Chest"));
    point->SetNormalizedArcLength(0.2f);
    const auto laid = AddPattern();
    const auto untouched = AddPattern();
    laid->GetArrangement()->fAngle = 33.0f;
    laid->Select();
    const int stepsBefore = editor->GetHistoryCount();

    point->SelectRange(editor);
    EXPECT_EQ(editor->GetHistoryCount(), stepsBefore + 1);
    EXPECT_EQ(laid->GetArrangement()->GetQStringName(), QStringLiteral("Front"));
    EXPECT_FLOAT_EQ(laid->GetArrangement()->GetNormalizedArcLength(), 0.2f);
    EXPECT_FLOAT_EQ(laid->GetArrangement()->fAngle, 33.0f);
    EXPECT_EQ(untouched->GetArrangement()->GetQStringName(), QStringLiteral("Arrangement Point"));
    EXPECT_TRUE(point->IsSelected());

    editor->Undo();
    EXPECT_EQ(laid->GetArrangement()->GetQStringName(), QStringLiteral("Arrangement Point"));
    EXPECT_FLOAT_EQ(laid->GetArrangement()->GetNormalizedArcLength(), 0.0f);
    EXPECT_FLOAT_EQ(laid->GetArrangement()->fAngle, 33.0f);
    EXPECT_FALSE(point->IsSelected());

    editor->Redo();
    EXPECT_EQ(laid->GetArrangement()->GetQStringName(), QStringLiteral("Front"));
    EXPECT_TRUE(point->IsSelected());
}

TEST_F(ArrangementLayingTest, PartnerPatternsGoToThePartnerPoint)
{
    const auto right = AddPoint(QStringLiteral("Hip_R"), QStringLiteral("Hips"));
    const auto left = AddPoint(QStringLiteral("Hip_L"), QStringLiteral("Hips"));
    right->LinkSymmetricPartner(left);
    const auto pattern = AddPattern();
    const auto partner = AddPattern();
    pattern->LinkSymmetricPartner(partner);
    pattern->Select();

    right->SelectRange(editor);
    EXPECT_EQ(pattern->GetArrangement()->GetQStringName(), QStringLiteral("Hip_R"));
    EXPECT_EQ(partner->GetArrangement()->GetQStringName(), QStringLiteral("Hip_L"));
    editor->Undo();
    EXPECT_EQ(partner->GetArrangement()->GetQStringName(), QStringLiteral("Arrangement Point"));
}

TEST_F(ArrangementLayingTest, WithoutPatternsOnlyThePointIsSelected)
{
    const auto point = AddPoint(QStringLiteral("Front"), QStringLiteral("Chest"));
    const auto other = AddPoint(QStringLiteral("Back"), QStringLiteral("Chest"));
    other->Select();
    Library::GetInstance()->SetClothController(nullptr);
    point->SelectRange(nullptr);
    EXPECT_TRUE(point->IsSelected());
    EXPECT_FALSE(other->IsSelected());
}

} // namespace
} // namespace Tessaro
