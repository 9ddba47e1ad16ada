#pragma once

namespace Tessaro {

struct Vec3;

// The unit direction through the centre of texel (i, j) of cube-map face
// 0..5 of the given size. A face number above 5 writes nothing and only
// normalises out (NormalizeVec3 rule).
void CubeMapTexelDirection(int face, int i, int j, int size, Vec3& out);

} // namespace Tessaro
