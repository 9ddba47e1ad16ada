#pragma once

namespace Tessaro {

// Point sizes and line widths are given in logical pixels; on a high-density
// screen the view's device pixel ratio turns them into device pixels. Mode 0
// takes the ratio of the 2D view, mode 1 that of the 3D view, any other mode
// none.
void SetGLPointSize(float size, int mode);
void SetGLLineWidth(float width, int mode);

// The device pixel ratio of the 2D view (mode 0) or the 3D view (mode 1),
// set by the view when its window is shown or moved to another screen; 1
// until then. Other modes and ratios that are not positive are ignored.
void SetGLViewPixelRatio(int mode, float ratio);
float GetGLViewPixelRatio(int mode);

} // namespace Tessaro
