#pragma once

namespace Tessaro {

// Small solids drawn with immediate-mode GL in the current context, centred
// on the local origin.

// A filled disc in the local x-y plane as one triangle fan (centre, then
// segments + 1 rim vertices, the first repeated to close); fewer than three
// segments are raised to three. With normal, every vertex carries +z.
void DrawGLDisc(float radius, int segments, bool withNormal);

// A sphere as stacks bands of quad strips from the south pole (-z) up, each
// of slices + 1 vertex pairs; fewer than two stacks or three slices are
// raised to those. With normals, every vertex carries its outward unit
// normal.
void DrawGLSphere(float radius, int stacks, int slices, bool withNormals);

} // namespace Tessaro
