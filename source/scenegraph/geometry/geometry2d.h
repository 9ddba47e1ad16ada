#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <array>
#include <vector>

namespace Tessaro {

// 2D geometry tests in the pattern plane. Every routine is a stateless free
// function in single precision; degenerate input gives false or a fixed
// fallback value (documented per routine). Unit directions follow the
// NormalizeVec2 rule (length above 1e-5 divides, otherwise (1, 0)).
// Parameter windows: [−1e-5, 1.00001] on segments, at least −1e-5 on rays.

// The direction of (x, y) in degrees counter-clockwise from +x, in [0, 360).
// The vector is normalised first, so (0, 0) counts as (1, 0) and gives 0.
// This is the one angle rule of the pattern plane: Transformer2D's global
// rotation is AngleFromCosine of its turned y axis minus 90, and cut-graph
// edge directions use it too.
float AngleFromCosine(float x, float y);

// The smallest angle in degrees between two direction angles (degrees, any
// sign); 0 to 180 for finite angles, 0 when either is not finite.
float AngleBetweenDirections(float a, float b);

// --- Intersections (s on the first line, u on the second) --------------------

// Lines P0 P1 and Q0 Q1. False when their directions are within 1e-5 of
// parallel (unit or raw cross product); s and u are then not written.
bool IntersectLines2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s, float& u);
bool IntersectLinesPoint2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point);
// Rays from P0 towards P1 and from Q0 towards Q1 (s, u ≥ −1e-5). s and u are
// written whenever the lines meet.
bool IntersectRaysParams2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s, float& u);
bool IntersectRays2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point);
// Segments (s, u in [−1e-5, 1.00001]). s and u are written whenever the lines
// meet; collinear segments never intersect.
bool IntersectSegmentsParams2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s,
                               float& u);
bool IntersectSegments2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point);
// Centre of the circle through three points; false when they are collinear
// within 1e-5.
bool Circumcentre2D(const Vec2& a, const Vec2& b, const Vec2& c, Vec2& centre);

// --- Distances and projections -----------------------------------------------

// Nearest point of segment A B to P and its parameter t in [0, 1]. A
// segment shorter than 1e-6 gives A with t = 0.
Vec2 ClosestPointOnSegment2D(const Vec2& a, const Vec2& b, const Vec2& p, float& t);
float DistancePointToSegment2D(const Vec2& a, const Vec2& b, const Vec2& p);
// Smallest distance of an end point of either segment to the other segment.
// Crossing segments are not detected and give a positive value.
float SegmentDistance2D(const Vec2& a0, const Vec2& a1, const Vec2& b0, const Vec2& b1);
// Foot of P on the line through O with direction d.
Vec2 ProjectPointOnLine2D(const Vec2& origin, const Vec2& direction, const Vec2& p);
float Distance2D(const Vec2& a, const Vec2& b);
Vec2 Centroid2D(const Vec2& a, const Vec2& b, const Vec2& c);
// Distance of the point with weights w from the triangle's centroid.
float DistanceToCentroid2D(const Vec2& a, const Vec2& b, const Vec2& c, const Vec3& w);
// Centre of the axis-aligned bounding box; (0, 0) for no points.
Vec2 BoundingBoxCentre2D(std::vector<Vec2> points);
// Centroid and the direction of largest spread; (1, 0) when the points
// spread in no direction. No points give the centroid (0, 0).
void PrincipalAxis2D(const std::vector<Vec2>& points, Vec2& direction, Vec2& centroid);

// --- Angles and curvature -----------------------------------------------------

// Counter-clockwise angle in degrees, in [0, 360), from leg A − V to B − V.
float AngleBetween2D(const Vec2& a, const Vec2& v, const Vec2& b);
// Angle of segment A B from the vertical, in [0, 90]; 90 for a segment
// shorter than 2e-5.
float AngleFromVertical2D(const Vec2& a, const Vec2& b);
// ±1/R of the circle through A, B, C: positive for a counter-clockwise turn,
// 0 for collinear points or a leg shorter than 1e-5.
float SignedCurvature2D(const Vec2& a, const Vec2& b, const Vec2& c);
// Opening angle in degrees of a spread with amounts r1 at P1 and r2 at P2
// about their external similitude centre. Amounts within 1e-5 of each other
// spread in parallel: 0.
float SpreadAngle2D(const Vec2& p1, const Vec2& p2, float r1, float r2);
// The pivot of that spread. Amounts within 1e-5 of each other have none: P1.
Vec2 ExternalSimilitudeCentre2D(const Vec2& p1, const Vec2& p2, float r1, float r2);

// --- Constructions -----------------------------------------------------------

// Unit normal of P Q: Q − P turned clockwise by 90°.
Vec2 SegmentNormal2D(const Vec2& p, const Vec2& q);
// The point with weights w on P0, P1 and the apex of the equilateral
// triangle to the left of P0 P1.
Vec2 PointOnEquilateralTriangle2D(const Vec2& p0, const Vec2& p1, const Vec3& w);
// Reflection across a·x + b·y + c = 0, (a, b) of unit length.
Mat3 ReflectionAcrossLine2D(float a, float b, float c);
// Reflection across the line through P and Q.
Mat3 ReflectionThroughPoints2D(const Vec2& p, const Vec2& q);
// For an acute corner P0 between P1 and P2: the apex of the right isosceles
// triangle on P1 P2 nearer to P0 (the second one on a tie); otherwise P0.
Vec2 SquareAcuteCorner2D(const Vec2& p0, const Vec2& p1, const Vec2& p2);
// Segment parameter at which the circle of radius x about P meets A B,
// interpolated linearly in distance from the foot of P; −1 when it does not.
float CircleSegmentParameter2D(const Vec2& p, const Vec2& a, const Vec2& b, float x);
// Drops points closer than 0.5 to their successor, then looks for the first
// crossing of two non-neighbouring segments (the closing edge included) and
// writes the loop it closes, starting at the crossing. Returns true when a
// crossing was found; otherwise the loop is the cleaned polyline.
bool CutLoopAtSelfIntersection2D(const std::vector<Vec2>& polyline, std::vector<Vec2>& loop);

// --- Barycentric weights and containment --------------------------------------

// Weights (w0, w1, w2) of Q in triangle P0 P1 P2 (negative outside). The
// output starts as (1, 0, 0); false for edges shorter than 1e-6 or nearly
// parallel edges (1 − cos² < 1e-4).
bool ComputeBarycentric2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, Vec3& w);
// ComputeBarycentric2D followed by ClampBarycentricTolerance.
bool ComputeBarycentricClamped2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, float epsilon,
                                 Vec3& w);
// (w1, w2) after the clamp; the output starts as (1, 0).
bool ComputeBarycentricWeights2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, float epsilon,
                                 Vec2& w);
// ClampBarycentricTolerance on (1 − w1 − w2, w1, w2), written back as (w1, w2).
void ClampBarycentricWeights2D(float epsilon, Vec2& w);
// Weights of Q on P0, P1 and the apex of PointOnEquilateralTriangle2D.
bool ComputeBarycentricEquilateral2D(const Vec2& p0, const Vec2& p1, const Vec2& q, Vec3& w);
// Even-odd test with a ray towards −x; when P lies within 1e-5 of the height
// of a vertex, the answer comes from a ray towards −y instead.
bool IsPointInPolygon2D(const std::vector<Vec2>& polygon, const Vec2& p);
// Whether edge A B crosses the ray from P towards −x; sets ambiguous (never
// clears it) when an end point lies within 1e-5 of P's height.
bool EdgeCrossesHorizontalRay2D(const Vec2& a, const Vec2& b, const Vec2& p, bool& ambiguous);
// The same towards −y; sets ambiguous only when an end point has exactly P's x.
bool EdgeCrossesVerticalRay2D(const Vec2& a, const Vec2& b, const Vec2& p, bool& ambiguous);
// True unless an edge of one triangle separates the other, with a tolerance
// of 0.1 on unnormalised barycentric numerators (so triangles sharing an
// edge do not overlap).
bool TrianglesOverlap2D(const std::array<Vec2, 3>& t1, const std::array<Vec2, 3>& t2);

// --- Deformation of a triangle ---------------------------------------------------

// How much the affine map from a reference triangle onto the current one
// stretches the unit direction d (along) and the direction at +90 degrees to
// it (across): the lengths of the images of the two unit vectors. False, and
// both 1, when the reference triangle is degenerate (its doubled area is not
// above 1e-12 times the squared length of its longer edge from the first
// corner) or a result is not finite.
bool ComputeTriangleStretch2D(const std::array<Vec2, 3>& current, const std::array<Vec2, 3>& reference,
                              const Vec2& direction, float& along, float& across);

} // namespace Tessaro
