#pragma once

namespace Tessaro {

// Sets the blend function: (source, destination) for colour and (one, one)
// for alpha. With premultiplied the factors become (one, one minus source
// alpha); with enable, blending is switched on first.
void SetGLBlendFunc(unsigned int source, unsigned int destination, bool premultiplied, bool enable);

} // namespace Tessaro
