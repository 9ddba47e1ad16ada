#pragma once

#include <vector>

namespace Tessaro {

struct Vec2;
struct Vec3;

// Tangents of the natural cubic spline with chord-length spacing through
// points P0 … P(n−1), for a chain of cubic Hermite segments each evaluated on
// its own parameter u in [0, 1]:
//   P(u) = P(i) + h01(u)·D(i) + h10(u)·T(i) + h11(u)·E(i)
// with h01 = 3u² − 2u³, h10 = u³ − 2u² + u, h11 = u³ − u².
// The outputs are resized to n (new elements zero): chords D(0 … n−2),
// start tangents T(0 … n−1) and end tangents E(0 … n−2) = s(i)·T(i+1),
// s(i) = |D(i)| / |D(i+1)|. The tridiagonal system is solved by exactly ten
// Jacobi sweeps from T(i) = R(i)/B(i); curves drawn from the result depend
// on that count. Fewer than three points change nothing. A chord of length
// 0 (two equal neighbouring points) gives zero tangents at its two ends.
void ComputeSplineTangents2D(const std::vector<Vec2>& points, std::vector<Vec2>& chords,
    std::vector<Vec2>& startTangents, std::vector<Vec2>& endTangents);
void ComputeSplineTangents3D(const std::vector<Vec3>& points, std::vector<Vec3>& chords,
    std::vector<Vec3>& startTangents, std::vector<Vec3>& endTangents);

} // namespace Tessaro
