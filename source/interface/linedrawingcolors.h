#pragma once

#include "scenegraph/cloth/basegeometry/line.h"

namespace Tessaro {

// Copies the view theme's entries into what line drawing receives; a key
// the theme does not hold keeps the record's default.
void FillLineHandleTheme(Line::HandleTheme& theme);
// Colours and the document unit for the mesh-edge chain drawing; the
// camera and the palette state are the caller's.
void FillLineMeshDrawContext(Line::MeshDrawContext& context);

} // namespace Tessaro
