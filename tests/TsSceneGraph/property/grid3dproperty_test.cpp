#include "scenegraph/library.h"
#include "scenegraph/property/grid3dproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/settingsstore.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

class Grid3DPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveSettingValue(QStringLiteral("Status"), QStringLiteral("View3D State/ShowGrid"));
        RemoveSettingValue(QStringLiteral("Property"), QStringLiteral("ArrowKey/3D_ArrowKeyMovement"));
        m_unit = Library::GetInstance()->GetUnit();
        Library::GetInstance()->SetDisplayUnit(4);
    }
    void TearDown() override { Library::GetInstance()->SetDisplayUnit(m_unit); }
    int m_unit = 4;
};

TEST_F(Grid3DPropertyTest, DefaultsDependOnTheDisplayUnit)
{
    {
        Grid3DProperty grid;
        EXPECT_EQ(grid.GetElementType(), 78);
        EXPECT_TRUE(grid.IsGridShown());
        EXPECT_DOUBLE_EQ(grid.GetArrowKeyStep(), 10.0);
        EXPECT_EQ(grid.GetGridLineOpacity(), 100);
        EXPECT_EQ(grid.GetAxisOpacity(), 100);
        EXPECT_EQ(grid.GetGridLineBrightness(), 60);
        EXPECT_EQ(grid.GetAxisBrightness(), 120);
    }
    RemoveSettingValue(QStringLiteral("Property"), QStringLiteral("ArrowKey/3D_ArrowKeyMovement"));
    Library::GetInstance()->SetDisplayUnit(2);
    Grid3DProperty inches;
    EXPECT_DOUBLE_EQ(inches.GetArrowKeyStep(), 6.35);
}

TEST_F(Grid3DPropertyTest, ValuesPersistInTheSettingsAndTheStepHasAFloor)
{
    {
        Grid3DProperty grid;
        grid.SetGridShown(false);
        grid.SetArrowKeyStep(4.5);
    }
    {
        Grid3DProperty grid;
        EXPECT_FALSE(grid.IsGridShown());
        EXPECT_DOUBLE_EQ(grid.GetArrowKeyStep(), 4.5);
        grid.SetArrowKeyStep(0.0);
        EXPECT_DOUBLE_EQ(grid.GetArrowKeyStep(), Grid3DProperty::kMinimumArrowKeyStep);
    }
    SetSettingValue(QStringLiteral("Property"), QStringLiteral("ArrowKey/3D_ArrowKeyMovement"), 0.05);
    Grid3DProperty grid;
    EXPECT_DOUBLE_EQ(grid.GetArrowKeyStep(), Grid3DProperty::kMinimumArrowKeyStep);
}

TEST_F(Grid3DPropertyTest, ArrowKeysMoveAlongTheTableOfAxes)
{
    Grid3DProperty grid;
    grid.SetArrowKeyStep(10.0);
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Vec3 expected;
    };
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, Vec3(0, 10, 0)},
        {Qt::Key_Up, Qt::ControlModifier, Vec3(0, 0, -10)},
        {Qt::Key_Down, Qt::NoModifier, Vec3(0, -10, 0)},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, Vec3(0, 0, 10)},
        {Qt::Key_Right, Qt::ControlModifier, Vec3(10, 0, 0)},
        {Qt::Key_Left, Qt::NoModifier, Vec3(-10, 0, 0)},
        {Qt::Key_A, Qt::NoModifier, Vec3(-10, 0, 0)},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        const Vec3 movement = grid.GetArrowKeyMovement(&event);
        EXPECT_FLOAT_EQ(movement.x, c.expected.x) << c.key;
        EXPECT_FLOAT_EQ(movement.y, c.expected.y) << c.key;
        EXPECT_FLOAT_EQ(movement.z, c.expected.z) << c.key;
    }
    const Vec3 none = grid.GetArrowKeyMovement(nullptr);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);
}

TEST_F(Grid3DPropertyTest, DisplayUnitStepConvertsFromMillimetres)
{
    Library::GetInstance()->SetDisplayUnit(3);
    Grid3DProperty grid;
    grid.SetArrowKeyStepInDisplayUnit(2.0);
    EXPECT_NEAR(grid.GetArrowKeyStep(), 20.0, 1e-5);
    EXPECT_NEAR(grid.GetArrowKeyStepInDisplayUnit(), 2.0, 1e-5);
}

} // namespace
} // namespace Tessaro
