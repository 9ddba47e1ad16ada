#include "scenegraph/cloth/shape2d/undoshapepointline.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A closed 10 x 10 square, points A B C D from the origin counter-clockwise.
std::shared_ptr<Shape2D> UndoOutlineSquare()
{
    const auto shape = MakeSharedObject<Shape2D>();
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    for (const Vec2& corner : corners) {
        auto point = LineTestSupport::MakePoint(corner);
        point->SetParent(shape);
        shape->GetPointList().push_back(point);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(shape->GetPointList()[i]);
        line->SetEndPoint(shape->GetPointList()[(i + 1) % 4]);
        line->SetParent(shape);
        line->Update();
        shape->GetLineList().push_back(line);
    }
    shape->GetLineList().UpdateLineListParams(shape->GetGlobalMatrix());
    return shape;
}

// What an insertion does by hand: a point E at (5, y) splits line 0, whose
// former ends the snapshot's record for index 0 keeps; the new line E-B
// goes in at index 1.
void UndoOutlineInsertPoint(const std::shared_ptr<Shape2D>& shape, UndoShapePointLine& snapshot, float y)
{
    const std::shared_ptr<Line> split = shape->GetLineList()[0];
    snapshot.GetUndoLinePoints().emplace_back(
        0, split->GetStartPoint(), split->GetEndPoint(), split->GetControlPointList());
    auto inserted = LineTestSupport::MakePoint(Vec2(5, y));
    inserted->SetParent(shape);
    auto line = MakeSharedObject<Line>();
    line->SetStartPoint(inserted);
    line->SetEndPoint(split->GetEndPoint());
    line->SetParent(shape);
    split->SetEndPoint(inserted);
    split->Update();
    line->Update();
    shape->GetPointList().insert(shape->GetPointList().begin() + 1, inserted);
    shape->GetLineList().insert(shape->GetLineList().begin() + 1, line);
}

struct UndoOutlineState
{
    std::shared_ptr<Point> firstLineEnd;
    std::size_t points;
    std::size_t lines;
};

void UndoOutlineExpect(const std::shared_ptr<Shape2D>& shape, const UndoOutlineState& state, const char* when)
{
    EXPECT_EQ(shape->GetPointList().size(), state.points) << when;
    ASSERT_EQ(shape->GetLineList().size(), state.lines) << when;
    EXPECT_EQ(shape->GetLineList()[0]->GetEndPoint(), state.firstLineEnd) << when;
    EXPECT_TRUE(shape->IsClosed()) << when;
    for (std::size_t i = 0; i < state.lines; ++i) {
        const std::shared_ptr<Line>& line = shape->GetLineList()[i];
        EXPECT_EQ(line->GetEndPoint(), shape->GetLineList()[(i + 1) % state.lines]->GetStartPoint())
            << when << ": the chain is joined after line " << i;
        EXPECT_EQ(shape->GetPointList()[i], line->GetStartPoint()) << when << ": points follow the lines";
    }
}

TEST(UndoShapePointLineTest, RestoreTakesAnInsertionBackAndASecondRestoreRedoesIt)
{
    const auto shape = UndoOutlineSquare();
    const auto b = shape->GetPointList()[1];
    const auto snapshot = std::make_shared<UndoShapePointLine>();
    snapshot->Capture(shape);
    UndoOutlineInsertPoint(shape, *snapshot, -2.0f);
    const auto inserted = shape->GetPointList()[1];
    const auto newLine = shape->GetLineList()[1];

    ASSERT_TRUE(snapshot->SwapAll());
    UndoOutlineExpect(shape, {b, 4, 4}, "undone");
    EXPECT_FALSE(shape->GetPointList().Contains(inserted));
    EXPECT_EQ(shape->GetLineIndex(newLine), -1);
    EXPECT_NEAR(shape->GetPerimeter(), 40.0f, 1e-4f) << "the outline was refreshed";
    EXPECT_EQ(shape->GetLineList()[0]->GetLineIndex(), 0);

    ASSERT_TRUE(snapshot->SwapAll());
    UndoOutlineExpect(shape, {inserted, 5, 5}, "redone");
    EXPECT_EQ(shape->GetLineList()[1], newLine);
    EXPECT_EQ(shape->GetPointList().IndexOf(inserted), 1);
    EXPECT_GT(shape->GetPerimeter(), 40.0f);

    ASSERT_TRUE(snapshot->SwapAll());
    UndoOutlineExpect(shape, {b, 4, 4}, "undone again");
}

TEST(UndoShapePointLineTest, LinkedCopiesAreCapturedAndRestoredTogether)
{
    const auto shape = UndoOutlineSquare();
    const auto copy = UndoOutlineSquare();
    shape->LinkInstance(copy);
    const auto snapshot = std::make_shared<UndoShapePointLine>();
    snapshot->Capture(shape);
    ASSERT_EQ(snapshot->GetLinkedSnapshots().size(), 1u);
    const auto& companion = snapshot->GetLinkedSnapshots()[0];
    EXPECT_EQ(companion->GetShape(), copy);
    UndoOutlineInsertPoint(shape, *snapshot, -2.0f);
    UndoOutlineInsertPoint(copy, *companion, -2.0f);

    ASSERT_TRUE(snapshot->SwapAll());
    UndoOutlineExpect(shape, {shape->GetPointList()[1], 4, 4}, "shape undone");
    UndoOutlineExpect(copy, {copy->GetPointList()[1], 4, 4}, "copy undone");
    // Either end of the chain restores the whole edit.
    ASSERT_TRUE(companion->SwapAll());
    EXPECT_EQ(shape->GetLineList().size(), 5u);
    EXPECT_EQ(copy->GetLineList().size(), 5u);
}

TEST(UndoShapePointLineTest, InsertionIntoLinkedCopiesIsTakenBackInEveryCopy)
{
    // The shape's own insertion puts a copy of the point into the instance
    // copy as well; one restore takes both out.
    const auto shape = UndoOutlineSquare();
    const auto copy = UndoOutlineSquare();
    shape->LinkInstance(copy);
    for (std::size_t k = 0; k < 4; ++k) {
        shape->GetPointList()[k]->LinkInstance(copy->GetPointList()[k]);
        shape->GetLineList()[k]->LinkInstance(copy->GetLineList()[k]);
    }
    const auto snapshot = std::make_shared<UndoShapePointLine>();
    snapshot->Capture(shape);
    shape->InsertPoint(2, LineTestSupport::MakePoint(Vec2(12, 5)));
    ASSERT_EQ(copy->GetPointList().size(), 5u) << "the insertion reached the copy";

    ASSERT_TRUE(snapshot->SwapAll());
    EXPECT_EQ(shape->GetPointList().size(), 4u);
    EXPECT_EQ(copy->GetPointList().size(), 4u);
    ASSERT_TRUE(snapshot->SwapAll());
    EXPECT_EQ(shape->GetPointList().size(), 5u);
    EXPECT_EQ(copy->GetPointList().size(), 5u);
}

TEST(UndoShapePointLineTest, ThickLineListsAreExchangedAndResetEmptiesTheRemovedLists)
{
    const auto shape = UndoOutlineSquare();
    const auto snapshot = std::make_shared<UndoShapePointLine>();
    snapshot->Capture(shape);
    const auto instruction = MakeSharedObject<ThickParametricLine>();
    const auto allowance = MakeSharedObject<ThickParametricLine>();
    shape->AddInstructionLine(instruction);
    shape->AddThickLineByType(13, allowance);
    ASSERT_TRUE(snapshot->SwapAll());
    EXPECT_TRUE(shape->GetInstructionLineList().empty());
    EXPECT_TRUE(shape->GetOuterSeamAllowanceLineList().empty());
    ASSERT_TRUE(snapshot->SwapAll());
    ASSERT_EQ(shape->GetInstructionLineList().size(), 1u);
    EXPECT_EQ(shape->GetInstructionLineList()[0], instruction);
    EXPECT_EQ(shape->GetOuterSeamAllowanceLineList()[0], allowance);

    snapshot->GetRemovedPointList().push_back(shape->GetPointList()[0]);
    snapshot->GetRemovedLineList().push_back(shape->GetLineList()[0]);
    snapshot->Reset();
    EXPECT_TRUE(snapshot->GetRemovedPointList().empty());
    EXPECT_TRUE(snapshot->GetRemovedLineList().empty());
    EXPECT_EQ(snapshot->GetShape(), nullptr);
    EXPECT_FALSE(snapshot->SwapAll()) << "no shape to restore";
}

TEST(UndoShapePointLineTest, UnownedSnapshotOfLinkedShapesRefusesInsteadOfThrowing)
{
    const auto shape = UndoOutlineSquare();
    const auto copy = UndoOutlineSquare();
    shape->LinkInstance(copy);
    UndoShapePointLine snapshot;
    EXPECT_FALSE(snapshot.CaptureLinkedShapes(shape));
    EXPECT_TRUE(snapshot.GetLinkedSnapshots().empty());

    // Alone, the shape needs no chain: a plain snapshot works.
    const auto single = UndoOutlineSquare();
    UndoShapePointLine plain;
    EXPECT_TRUE(plain.CaptureLinkedShapes(single));
    single->GetPointList().clear();
    EXPECT_TRUE(plain.SwapAll());
    EXPECT_EQ(single->GetPointList().size(), 4u);
}

} // namespace
} // namespace Tessaro
