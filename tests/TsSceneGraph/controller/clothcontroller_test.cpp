#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(ClothControllerTest, PatternIndexIsThePositionInThePatternList)
{
    const auto controller = MakeSharedObject<ClothController>();
    const auto first = MakeSharedObject<Pattern>();
    const auto second = MakeSharedObject<Pattern>();
    const auto stranger = MakeSharedObject<Pattern>();
    controller->GetPatternList().push_back(first);
    controller->GetPatternList().push_back(second);

    EXPECT_EQ(controller->GetPatternIndex(first), 0u);
    EXPECT_EQ(controller->GetPatternIndex(second), 1u);
    EXPECT_EQ(controller->GetPatternIndex(stranger), 4294967295u);
    EXPECT_EQ(controller->GetPatternIndex(nullptr), 4294967295u);

    // An empty slot in the list does not match an empty pointer.
    controller->GetPatternList().push_back(nullptr);
    EXPECT_EQ(controller->GetPatternIndex(nullptr), 4294967295u);
}

} // namespace
} // namespace Tessaro
