#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {


// Geometry on 2D outlines shared by the drawing tools and the importers, and
// a few 3D helpers of the mesh readers. Positions are millimetres, angles
// degrees. An outline is a list of points with a parallel list of kinds.
// Degenerate input (no points, one point, coincident or non-finite points,
// lists of different lengths) never fails: each routine documents what it
// gives then.

// Point kinds of an outline.
constexpr int kOutlineCorner = 0;
constexpr int kOutlineCurvePoint = 2;
constexpr int kOutlineBezierControl = 3;

// Number of points of a drawn circle: 12 below a radius of 5, 16 below 10,
// 20 otherwise (also for a radius that is not a number).
int CirclePointCount(float radius);

// Appends the points of a circle, counter-clockwise from centre + (0, r);
// points at the quarter angles are corners, the others curve points.
void MakeCirclePoints(const Vec2& centre, float radius, std::vector<Vec2>& points, std::vector<int>& kinds);

// Appends the points of a circle or an ellipse dragged from start to end and
// returns the angle step in radians. A circle from the centre has the larger
// extent of the drag as radius; otherwise it fills the square of side twice
// half the larger extent of the drag that grows from start towards end. An
// ellipse has the drag's half extents (from the centre: its full extents) as
// radii.
float MakeCirclePointsFromDrag(const Vec2& start, const Vec2& end, std::vector<Vec2>& points, std::vector<int>& kinds,
    bool circle, bool fromCenter);

// Appends the four corners of the rectangle dragged from start to end (from
// the centre: start is the middle), starting at the corner opposite end and
// going up its side first.
void MakeRectanglePoints(const Vec2& start, const Vec2& end, std::vector<Vec2>& points, bool square, bool fromCenter);

// Completes an outline drawn by the polygon and pen tools: the first point
// becomes a corner; a last point within 0.1 of the first closes the outline
// and is removed (with its kind, and with its per-point list when there is
// one list per point) unless it is a Bezier control point; an open outline
// ends in a corner. Nothing for no point or no kind; a single point never
// closes the outline.
void FinishOutlinePoints(
    std::vector<Vec2>& points, std::vector<int>& kinds, std::vector<std::vector<Vec2>>& perPointLists, bool& closed);

// Re-spaces the curve points between corners by the mean curvature of each
// run: a run of arc length s gets ceil(s / (R / density)) equal parts (R the
// mean radius, density clamped to 1..100, at most kMaxResampledRunParts);
// a corner closer than 0.1 to the previous one is dropped. Appends to the
// results; nothing for empty lists or lists of different lengths.
constexpr int kMaxResampledRunParts = 10000;
void ResampleOutlineByCurvature(const std::vector<Vec2>& points, const std::vector<int>& kinds,
    std::vector<Vec2>& resultPoints, std::vector<int>& resultKinds, float density, bool closed);

// Convex hull of count points given as packed x, y, z values: the hull's
// vertices and its faces fanned into triangles (three indices each, no
// triangle with a repeated index). Both outputs are replaced; a cloud with
// no hull gives empty lists.
void MakeHullMesh(
    std::uint64_t count, const float* xyz, std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices);

// Grows the box (min, max) per axis to hold the point; a coordinate that is
// not a number leaves that axis as it was.
void ExtendBoundingBox(const Vec3& point, Vec3& min, Vec3& max);

// Whether segments ab and cd touch within 0.1: when b meets c, whether a lies
// on cd; else when a meets d, whether c lies on ab; else either of the two.
bool SegmentsTouch(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d);

// The rotation part of a matrix: its first three columns normalised, made a
// rotation through a unit quaternion; no translation. A matrix with an axis
// of (nearly) zero or non-finite length gives the identity.
Mat4 ExtractRotationMatrix(const Mat4& matrix);

// Whether the axis mapping (output x takes input axis axisX, and so on, each
// possibly negated) mirrors space: odd permutation XOR an odd number of
// negated axes.
bool IsMirroringAxisMapping(int axisX, int axisY, int axisZ, bool invertX, bool invertY, bool invertZ);

} // namespace Tessaro
