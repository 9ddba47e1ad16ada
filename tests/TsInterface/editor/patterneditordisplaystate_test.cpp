#include "interface/editor/patterneditor.h"

#include "interface/colorandstyle.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/shape2d/displaystate2d.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(PatternEditorDisplayState, LineDrawingSeesTheEditorTheViewAndTheTheme)
{
    ColorAndStyle::DestroyInstance();
    const DisplayColor4 tapeColor {0.1f, 0.2f, 0.3f, 1.0f};
    ColorAndStyle::GetInstance()->SetColor(QStringLiteral("SEAMTAPE_LINE_COLOR"), tapeColor);
    PatternEditor editor;
    editor.SetMode(kLineStyleSeamTapingMode);

    DisplayState2D state;
    state.lineLook.colors[DisplayStatePointLine::kNormal] = {1.0f, 0.0f, 0.0f};
    editor.FillDisplayState2D(state, TsShowFlags(kLineStyleHideRubberBandFlag, false));
    EXPECT_EQ(state.editorMode, kLineStyleSeamTapingMode);
    EXPECT_TRUE(state.IsShowFlagOn(kLineStyleHideRubberBandFlag));
    EXPECT_FALSE(state.IsShowFlagOn(kLineStylePaleUnselectableFlag)) << "the view's flags, not the editor's";
    EXPECT_TRUE(state.IsEditorShowFlagOn(kLineStylePaleUnselectableFlag)) << "shown by a new editor";
    EXPECT_EQ(state.lineTheme.seamTapeLineColor, tapeColor);

    // A taped line in the seam-taping mode takes the theme's tape colour; an
    // unselectable line is paled while the editor shows flag 28, not after
    // the editor hides it.
    LineStyleState taped;
    taped.seamTaping = true;
    EXPECT_EQ(Line::ChooseDrawingStyle(taped, state, false).color, tapeColor);

    editor.SetMode(0);
    editor.FillDisplayState2D(state, TsShowFlags());
    LineStyleState unselectable;
    unselectable.selectable = false;
    EXPECT_EQ(Line::ChooseDrawingStyle(unselectable, state, false).color, (DisplayColor4 {1.0f, 0.5f, 0.5f, 1.0f}));
    editor.SetShowFlag(false, TsShowFlags(kLineStylePaleUnselectableFlag, false));
    editor.FillDisplayState2D(state, TsShowFlags());
    EXPECT_EQ(Line::ChooseDrawingStyle(unselectable, state, false).color, (DisplayColor4 {1.0f, 0.0f, 0.0f, 1.0f}));
    ColorAndStyle::DestroyInstance();
}

} // namespace
} // namespace Tessaro
