#pragma once

#include <vector>

namespace Tessaro {

struct Vec2;

// Cubic curve segments in the pattern plane: four control points P0..P3
// (Bézier form) or four coefficients c0..c3 of Q(u) = c0 + c1·u + c2·u² +
// c3·u³ (power form), u in [0, 1].

// One entry for both directions: powerToBezier set converts c0..c3 in `in`
// to control points in `out`, otherwise control points to coefficients.
void ConvertCubicForm(const Vec2 in[4], Vec2 out[4], bool powerToBezier);
void CubicPowerToBezier(const Vec2 coefficients[4], Vec2 controlPoints[4]);
void CubicBezierToPower(const Vec2 controlPoints[4], Vec2 coefficients[4]);

// The point at u of the cubic with the given control points.
Vec2 EvaluateCubicBezier(const Vec2 controlPoints[4], float u);

// Least-squares fit of one cubic with fixed end points to a run of points,
// with chord-length parameters refined by Newton steps. False when the run
// is empty or its length is 1e-5 or less (P0 and P3 are written all the
// same).
bool FitCubicBezier2D(const std::vector<Vec2>& points, Vec2 controlPoints[4]);
// One Newton step per interior parameter towards the closest curve point.
void ReparameterizeBezier2D(
    const std::vector<Vec2>& points, const Vec2 controlPoints[4], std::vector<float>& parameters);
// Samples the curve over a length a, extends it before P0 by a·|b| when
// b < 0 and after P3 by (c − 1)·a when c > 1, and refits one cubic.
bool ExtendAndRefitCubicBezier2D(const Vec2 controlPoints[4], float a, float b, float c, Vec2 out[4]);
// The Bézier control polygon (3(n − 1) + 1 points) of the natural spline
// through the run; runs of fewer than three points leave it untouched.
void HermiteSplineToBezier(const std::vector<Vec2>& points, std::vector<Vec2>& polygon);

} // namespace Tessaro
