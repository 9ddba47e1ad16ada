#include "interface/editor/patterneditor.h"

#include "interface/colorandstyle.h"
#include "scenegraph/cloth/shape2d/displaystate2d.h"

namespace Tessaro {

void PatternEditor::FillDisplayState2D(DisplayState2D& state, const TsShowFlags& viewFlags) const
{
    state.showFlags = viewFlags.GetBits();
    state.editorMode = GetMode();
    state.editorShowFlags = m_showFlags.GetBits();
    ColorAndStyle::GetInstance()->FillLineDrawingTheme(state.lineTheme);
}

} // namespace Tessaro
