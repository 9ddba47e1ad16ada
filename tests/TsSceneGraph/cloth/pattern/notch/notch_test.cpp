#include "scenegraph/cloth/pattern/notch/notch.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/value/tsmap.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// A half-symmetric pattern whose bottom line (0) and its mirror (4) run
// opposite ways, each holding one notch linked to the other's.
struct NotchTestMirroredPair
{
    NotchTestMirroredPair()
    {
        pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {-20, 20}, {-20, 0}}, true);
        pattern->EnableHalfSymmetry(false);
        line = pattern->GetLineList()[1];
        partner = pattern->GetLineList()[3];
        line->LinkSymmetricPartner(partner);
        notch = MakeSharedObject<Notch>();
        notch->SetLine(line);
        line->GetNotches().insert(notch);
        mirrored = MakeSharedObject<Notch>();
        mirrored->SetLine(partner);
        partner->GetNotches().insert(mirrored);
        notch->LinkSymmetricPartner(mirrored);
    }
    std::shared_ptr<Pattern> pattern;
    std::shared_ptr<Line> line;
    std::shared_ptr<Line> partner;
    std::shared_ptr<Notch> notch;
    std::shared_ptr<Notch> mirrored;
};

TEST(NotchTest, SetAlphaMirrorsOnReversedLines)
{
    NotchTestMirroredPair pair;
    pair.notch->SetAlpha(0.25f);
    EXPECT_EQ(pair.notch->GetAlpha(), 0.25f);
    EXPECT_EQ(pair.mirrored->GetAlpha(), 0.75f);
    EXPECT_EQ(pair.notch->GetNotchNormalType(), 0u);
    EXPECT_EQ(pair.notch->GetNotchInfo().startPosition, pair.line->GetPosition(0.25f));

    pair.notch->SetAlpha(std::nanf(""));
    EXPECT_EQ(pair.notch->GetAlpha(), 0.0f);
    EXPECT_EQ(pair.mirrored->GetAlpha(), 1.0f);
    EXPECT_EQ(pair.notch->GetNotchNormalType(), 1u);
    EXPECT_EQ(pair.mirrored->GetNotchNormalType(), 1u);
}

TEST(NotchTest, RefreshSnapsToLineEndsAndFindsTheNeighbour)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const auto line = shape->GetLineList()[0];
    auto notch = MakeSharedObject<Notch>();
    notch->AttachAt(line, 0.04f);
    notch->updateChangedNotchIter();
    EXPECT_EQ(notch->GetAlpha(), 0.0f);
    EXPECT_EQ(notch->GetNotchNormalType(), 1u);
    EXPECT_EQ(notch->GetLinkedLine(), shape->GetLineList()[3]);

    notch->AttachAt(line, 0.5f);
    notch->updateChangedNotchIter();
    EXPECT_EQ(notch->GetNotchNormalType(), 0u);
    EXPECT_EQ(notch->GetLinkedLine(), nullptr);

    // Where two lines continue in one direction the end is no corner.
    const auto straight = MakeOutlineTestShape({{0, 0}, {10, 0}, {20, 0.1f}}, false);
    auto inLine = MakeSharedObject<Notch>();
    inLine->AttachAt(straight->GetLineList()[0], 1.0f);
    inLine->updateChangedNotchIter();
    EXPECT_EQ(inLine->GetAlpha(), 1.0f);
    EXPECT_EQ(inLine->GetNotchNormalType(), 0u);

    // A line shorter than the snap distance keeps its notches as they are.
    const auto tiny = MakeOutlineTestShape({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, true);
    auto kept = MakeSharedObject<Notch>();
    kept->AttachAt(tiny->GetLineList()[0], 0.4f);
    kept->updateChangedNotchIter();
    EXPECT_EQ(kept->GetAlpha(), 0.4f);
}

TEST(NotchTest, RecordRoundTripAndDefaultsForMissingKeys)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    auto notch = MakeSharedObject<Notch>();
    notch->AttachAt(shape->GetLineList()[0], 0.4f);
    NotchInfo info = notch->GetNotchInfo();
    info.notchType = 82;
    info.length = 9.0f;
    info.flip = true;
    notch->SetNotchInfo(info);
    TsMap map;
    notch->Save(map);

    auto loaded = MakeSharedObject<Notch>();
    loaded->LoadOnLine(shape->GetLineList()[1], map);
    EXPECT_EQ(loaded->GetAlpha(), 0.4f);
    EXPECT_EQ(loaded->GetNotchType(), 82u);
    EXPECT_EQ(loaded->GetNotchInfo().length, 9.0f);
    EXPECT_TRUE(loaded->GetNotchInfo().flip);
    EXPECT_EQ(loaded->GetLine(), shape->GetLineList()[1]);
    EXPECT_EQ(loaded->GetQStringName(), notch->GetQStringName());

    TsMap sparse;
    sparse.Set("fAlpha", 1.0f);
    auto fresh = MakeSharedObject<Notch>();
    fresh->LoadOnLine(shape->GetLineList()[0], sparse);
    EXPECT_EQ(fresh->GetNotchType(), 4u);
    EXPECT_EQ(fresh->GetNotchNormalType(), 1u) << "a notch on a line end points along both lines";
}

TEST(NotchTest, CopyKeepsTheSourceLineUnlessPlacedOnAnother)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    auto source = MakeSharedObject<Notch>();
    source->AttachAt(shape->GetLineList()[0], 0.3f);
    auto copy = MakeSharedObject<Notch>();
    copy->CopyFrom(source);
    EXPECT_EQ(copy->GetLine(), shape->GetLineList()[0]);
    EXPECT_EQ(copy->GetAlpha(), 0.3f);
    copy->CopyFromOnLine(shape->GetLineList()[2], source);
    EXPECT_EQ(copy->GetLine(), shape->GetLineList()[2]);
    EXPECT_NE(copy->GetID(), source->GetID());
}

} // namespace
} // namespace Tessaro
