#include "utility/editmodenames.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(EditModeNamesTest, PatternEditModesHaveNamesOnlyForNamedIds)
{
    const struct
    {
        int mode;
        const char* name;
    } cases[] = {
        {0, "EDIT_MODE_UNKNOWN"},
        {10, "EDIT_PATTERN"},
        {53, "EDIT_PUCKERING"},
        {54, ""},
        {55, "SEGMENT_PUCKERING"},
        {78, "MIRROR_LINE"},
        {79, ""},
        {89, ""},
        {90, "FULLNESS"},
        {91, ""},
        {103, ""},
        {104, "EDIT_CURVE_GRADING"},
        {105, ""},
        {-1, ""},
        {-32768, ""},
        {32767, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPatternEditModeName(static_cast<std::int16_t>(c.mode)), QString::fromLatin1(c.name))
            << "mode " << c.mode;
    }
}

TEST(EditModeNamesTest, AvatarEditModesHaveNamesOnlyForNamedIds)
{
    const struct
    {
        std::uint32_t mode;
        const char* name;
    } cases[] = {
        {0, "MOVE_OBJECT"},
        {8, "MEASURE_LINEAR"},
        {35, "CREATE_3D_CHALK_SHAPE"},
        {51, "EDIT_LENGTH_3D"},
        {52, ""},
        {53, "EDIT_CLOTH_3D"},
        {62, "BRUSHMODE_RELEASE"},
        {63, ""},
        {64, ""},
        {65, "CREATE_FITTING_SUIT"},
        {66, ""},
        {72, ""},
        {73, "MODE3D_INVALID"},
        {74, ""},
        {0xFFFFFFFFu, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetAvatarEditModeName(c.mode), QString::fromLatin1(c.name)) << "mode " << c.mode;
    }
}

TEST(EditModeNamesTest, MeasureKindNames)
{
    const char* const names[] = {"Circumference", "Tape", "Linear", "Height"};
    for (std::int32_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(GetMeasureKindName(kind), QString::fromLatin1(names[kind]));
    }
    for (std::int32_t kind : {4, -1}) {
        EXPECT_TRUE(GetMeasureKindName(kind).isEmpty()) << kind;
    }
}

TEST(EditModeNamesTest, BuiltInSceneItemsAreToldFromUserItemsIgnoringCase)
{
    for (const char* builtIn : {"Default Camera", "Render_Dome Light", "Render_Image/Video Property",
             "Render_Light Property", "Render_Render Property", "Simulation Property", "Wind Controller"}) {
        EXPECT_FALSE(IsUserSceneItemName(QString::fromLatin1(builtIn))) << builtIn;
    }
    EXPECT_FALSE(IsUserSceneItemName(QStringLiteral("default camera")));
    EXPECT_FALSE(IsUserSceneItemName(QStringLiteral("WIND CONTROLLER")));
    EXPECT_TRUE(IsUserSceneItemName(QStringLiteral("Wind")));
    EXPECT_TRUE(IsUserSceneItemName(QStringLiteral("Default Camera 2")));
    EXPECT_TRUE(IsUserSceneItemName(QStringLiteral(" Default Camera")));
    EXPECT_TRUE(IsUserSceneItemName(QString()));
}

} // namespace
} // namespace Tessaro
