#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <span>

namespace Tessaro {

// 3D geometry tests and constructions. Every routine is a stateless free
// function in single precision; degenerate input never fails loudly: each
// routine either returns false or a fixed fallback value (documented per
// routine). Inline normalisations use the NormalizeVec3 rule (length at
// least 1e-5 divides, otherwise (1, 0, 0)) unless stated otherwise.
//
// Barycentric weights (w0, w1, w2) belong to the corners (V0, V1, V2); the
// routines that return two weights return (w1, w2) with w0 = 1 − w1 − w2.

// The largest float: the answer for a distance or a line parameter that
// does not exist (parallel lines, degenerate triangles).
inline constexpr float kNoDistance = 3.4028235e38f;

// --- Barycentric clamps -----------------------------------------------------

// Pulls slightly out-of-range weights back: each w in (−ε, 0) becomes 0,
// each w in (1, 1 + ε) becomes 1; a sum in (1, 1 + ε) with all weights in
// [0, 1] is divided out, and a remaining excess is taken off the largest
// weight (ties favour w0, then w1) together with 1e-5.
void ClampBarycentricTolerance(float epsilon, Vec3& w);
// Forces the weights into the closed triangle: a negative weight becomes 0
// and the other two are rescaled to sum 1; two negative weights give the
// third corner. Non-negative weights with a sum above 1 lose the excess (plus
// 1e-5) on their largest weight, or are divided by their sum when the excess
// is larger than that weight. A sum of 1 or less is left unchanged.
void ClampBarycentric(Vec3& w);

// --- Ray, plane and triangle intersections -----------------------------------

// Ray O + t·D against triangle V0 V1 V2, hits behind the origin refused,
// tolerance 1e-5. On a hit out = (w1, w2, t). out.z receives t as soon as
// the ray meets the plane, even when the hit is then refused. False for a
// triangle whose normal is shorter than 0.01, for a ray within 1e-5 of
// parallel to the plane and for points outside the triangle; weights on the
// boundary count as inside.
bool IntersectRayTriangle(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& origin,
                          const Vec3& direction, Vec3& out);
// The same core on triangle k of an indexed mesh (positions: three floats
// per vertex; indices: three per triangle), with the behind-origin rule and
// the clamp tolerance given. A triangle number or an index outside the
// arrays gives false.
bool IntersectRayMeshTriangle(std::span<const float> positions, std::span<const std::uint32_t> indices,
                              std::size_t triangle, const Vec3& origin, const Vec3& direction, Vec3& out,
                              bool allowBehind, float epsilon);
// Ray against the plane of the triangle; hit = O + t·D. False for a
// triangle normal shorter than 0.01, a ray within 1e-5 of parallel, or a hit
// behind the origin unless allowed.
bool IntersectRayTrianglePlane(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& origin,
                               const Vec3& direction, bool allowBehind, Vec3& hit);
// Plane n·x + d = 0 against segment A B. The point at the raw parameter is
// written first; then t slightly outside [0, 1] (within 0.1) snaps to the end
// without recomputing the point, and any other t outside gives false. A
// segment parallel to the plane gives false and writes nothing.
bool IntersectPlaneSegment(const Vec3& normal, float d, const Vec3& a, const Vec3& b, Vec3& point, float& t);
// Plane against triangle: 0, 1 or 2 points in barycentric coordinates of the
// triangle. inPlane is set when the whole triangle (result 0) or one of its
// edges (result 2) lies in the plane.
int IntersectPlaneTriangle(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& normal, float d,
                           Vec3& first, Vec3& second, bool& inPlane);

// --- Distances and closest points --------------------------------------------

// Foot of P on the infinite line A B; t is the (unclamped) parameter. A line
// shorter than 1e-6 gives A with t = 0.
Vec3 ClosestPointOnLine3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t);
// As ClosestPointOnLine3D, clamped to the segment.
Vec3 ClosestPointOnSegment3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t);
// The line parameter of P's foot and whether it lies in [0, 1]. A segment
// shorter than 1e-6 gives false without writing t.
bool ProjectParameterOnSegment3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t);
// Closest point of the ray O + g·D (D of unit length), g ≥ 0.
Vec3 ClosestPointOnRay3D(const Vec3& origin, const Vec3& unitDirection, const Vec3& p);
// Distance of Q from the line P + t·D (D of unit length); t of the foot out.
float DistancePointToLine3D(const Vec3& q, const Vec3& p, const Vec3& unitDirection, float& t);
// Parameters of the closest points P1 + t1·D1 and P2 + t2·D2 of two lines
// with unit directions. Lines whose directions are within 0.99999 of
// parallel give kNoDistance for both parameters and false.
bool ClosestPointsOfLines3D(const Vec3& p1, const Vec3& d1, const Vec3& p2, const Vec3& d2, float& t1,
                            float& t2);
// Distance between the line P + s·D (D of unit length) and segment A B;
// s is the line parameter and t the segment fraction of the closest points.
float DistanceLineToSegment3D(const Vec3& p, const Vec3& unitDirection, const Vec3& a, const Vec3& b, float& s,
                              float& t);
// Distance of P from the triangle; (s, t) are the fractions along V1 − V0
// and V2 − V0 of the nearest point. Triangles with an edge shorter than 1e-6
// or nearly parallel edges give kNoDistance and leave s and t unchanged.
float DistancePointToTriangle3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p, float& s,
                                float& t);

// --- Barycentric tests -------------------------------------------------------

// Weights (w1, w2) of P projected onto the triangle's plane; true when the
// projection lies in the closed triangle. False for edges shorter than 1e-6
// or nearly parallel edges (1 − cos² < 1e-4).
bool BarycentricInTriangle3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p, Vec2& w);
// As BarycentricInTriangle3D, but first false when P is farther than the
// tolerance from the triangle's plane.
bool BarycentricInTriangleWithTolerance3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p,
                                          float tolerance, Vec2& w);
// False for a side shorter than 1e-6 or a height (relative to AB or AC)
// below 1e-6.
bool IsTriangleWellShaped3D(const Vec3& a, const Vec3& b, const Vec3& c);

// --- Triangle measures -------------------------------------------------------

float TriangleArea3D(const Vec3& a, const Vec3& b, const Vec3& c);
float TrianglePerimeter3D(const Vec3& a, const Vec3& b, const Vec3& c);
// Centre of the circle through three points; returns its radius. Collinear
// corners (no circle) give the centre A and the radius kNoDistance.
float Circumcentre3D(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& centre);
// Centre of the inscribed circle; returns the inradius. A triangle whose
// area is below 1e-5 gives A and 0.
float Incentre3D(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& centre);
// The 3x3 map of a triangle from its rest shape (V) to its deformed shape
// (W), with a fourth corner along each normal scaled by the root of its
// length. A rest triangle without area has no such map: identity.
Mat3 DeformationGradient(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w0, const Vec3& w1,
                         const Vec3& w2);
// Lengths of the two columns of the 3D-by-2D Jacobian of the map from a 2D
// triangle (u) to a 3D one (X). A 2D triangle without area gives (1, 1).
Vec2 TriangleStretch(const Vec2& u0, const Vec2& u1, const Vec2& u2, const Vec3& x0, const Vec3& x1,
                     const Vec3& x2);
// Stretch of the linear map from the 2D triangle p onto the 2D triangle q,
// across the direction (c, s) first and along it second. A first triangle
// without area gives (1, 1).
Vec2 TriangleStretchAlongDirection2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q0,
                                     const Vec2& q1, const Vec2& q2, float c, float s);

// --- Frames and constructions ------------------------------------------------

// A unit vector perpendicular to the unit vector n, taken from v where it
// can be, else from (0, 0, 1), else from (0, 1, 0).
Vec3 PerpendicularUnitVector(const Vec3& n, const Vec3& v);

namespace Frame {
// Frame at P with z along the normal, y perpendicular to it towards the hint
// and x = y × z.
Mat4 FromPointNormal(const Vec3& p, const Vec3& normal, const Vec3& hint);
} // namespace Frame

// Frame with x along V1 − V0, y in the triangle's plane and z its normal,
// placed at the point with weights w.
Mat4 TriangleFrame(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w);
// The rigid inverse of TriangleFrame.
Mat4 TriangleFrameInverse(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w);
// V0 + u(V1 − V0) + v(V2 − V0) + h·n̂ for local = (u, v, h).
Vec3 PointFromTriangleLocal(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& local);
// Lays the triangle into the plane with A at the origin and B on the +x axis.
void FlattenTriangleTo2D(const Vec3& a, const Vec3& b, const Vec3& c, Vec2& outA, Vec2& outB, Vec2& outC);
// (A − B) × v, normalised.
Vec3 EdgeNormal3D(const Vec3& a, const Vec3& b, const Vec3& v);
// 2(n·v)·n − v for a unit n.
Vec3 ReflectVector3D(const Vec3& n, const Vec3& v);
// v without its component along the unit vector n.
void RejectFromUnit3D(const Vec3& n, const Vec3& v, Vec3& out);
void RejectFromUnit3D(const Vec3& n, Vec3& v);
// Turns the unit vector a towards the unit vector b by the fraction t of the
// angle between them.
Vec3 SlerpDirection3D(const Vec3& a, const Vec3& b, float t);
// Moves an object so that its frame at the pivot (axis a1, hint h1) lines up
// with the target frame (axis a2, hint h2) at target + offset·a2.
Mat4 BuildAlignTransform(const Vec3& pivot, const Vec3& a1, const Vec3& h1, const Vec3& target, const Vec3& a2,
                         const Vec3& h2, float offset);
// Places a 2D point q, given by its distances to the 2D corners a0..a2, near
// the 3D point with weights w on V0..V2: mean of V_i + ĝ_i·|q − a_i|.
Vec3 MapPointByCornerDistances(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w, const Vec2& q,
                               const Vec2& a0, const Vec2& a1, const Vec2& a2);
// The UV direction of the 3D direction d on a triangle with texture
// coordinates t0..t2; (1, 0) when it vanishes or the triangle has no area.
Vec2 MapDirectionToUV(const Vec3& x0, const Vec3& x1, const Vec3& x2, const Vec3& d, const Vec2& t0,
                      const Vec2& t1, const Vec2& t2);
// Tangent (row 0), bitangent (row 1) and normal (row 2) of a textured
// triangle, the normal turned to the side of the reference normal. When the
// UVs have no area the rows already in the frame are orthonormalised.
void TangentFrame(const Vec3& x0, const Vec3& x1, const Vec3& x2, const Vec2& t0, const Vec2& t1, const Vec2& t2,
                  const Vec3& reference, Mat3& frame);

} // namespace Tessaro
