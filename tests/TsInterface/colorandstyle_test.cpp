#include "interface/colorandstyle.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(ColorAndStyle, LineDrawingThemeFollowsTheEntries)
{
    ColorAndStyle::DestroyInstance();
    ColorAndStyle* theme = ColorAndStyle::GetInstance();
    ASSERT_EQ(theme, ColorAndStyle::GetInstance());

    DisplayColor4 color {};
    EXPECT_FALSE(theme->GetColor(QStringLiteral("NoSuchColor"), color));
    float size = 0.0f;
    ASSERT_TRUE(theme->GetSize(QStringLiteral("SEAMTAPE_SELECTED_THICKNESS"), size));
    EXPECT_EQ(LineDrawingTheme {}.seamTapeSelectedThickness, size);

    theme->SetColor(QStringLiteral("RubberBandColor"), {0.25f, 0.5f, 0.75f, 1.0f});
    theme->SetColor(QStringLiteral("SEAMTAPE_LINE_COLOR"), {0.1f, 0.2f, 0.3f, 0.4f});
    theme->SetSize(QStringLiteral("RotateSelectLineWidth"), 6.5f);
    LineDrawingTheme filled;
    theme->FillLineDrawingTheme(filled);
    EXPECT_EQ((DisplayColor4 {0.25f, 0.5f, 0.75f, 1.0f}), filled.rubberBandColor);
    EXPECT_EQ((DisplayColor4 {0.1f, 0.2f, 0.3f, 0.4f}), filled.seamTapeLineColor);
    EXPECT_EQ(6.5f, filled.rotateSelectLineWidth);
    EXPECT_EQ(LineDrawingTheme {}.symmetricSelectedColor, filled.symmetricSelectedColor);

    // A new theme starts from the defaults again.
    ColorAndStyle::DestroyInstance();
    LineDrawingTheme fresh;
    fresh.rotateSelectLineWidth = 0.0f;
    ColorAndStyle::GetInstance()->FillLineDrawingTheme(fresh);
    EXPECT_EQ(LineDrawingTheme {}.rotateSelectLineWidth, fresh.rotateSelectLineWidth);
    ColorAndStyle::DestroyInstance();
}

} // namespace
} // namespace Tessaro
