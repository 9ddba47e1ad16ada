#pragma once

namespace Tessaro {

// Set by the offscreen scene renderer of garment fitting while it draws its
// own images; 3D nodes then draw only with the shader manager's program 7.
inline bool FittingSceneRenderFlag = false;

} // namespace Tessaro
