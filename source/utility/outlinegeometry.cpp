#include "utility/outlinegeometry.h"

#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/mathconstants.h"
#include "scenegraph/geometry/quaternion.h"
#include "utility/convexhull/hullsolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// Points closer than this count as one (closing an outline, touching ends).
constexpr float kMeetDistance = 0.1f;
// Radius of a straight run (mean curvature below 0.001).
constexpr float kStraightRunRadius = 999.99994f;

bool IsQuarterAngle(float a)
{
    for (const float quarter : {0.0f, kPi / 2.0f, kPi, 3.0f * kPi / 2.0f, 2.0f * kPi}) {
        if (std::abs(a - quarter) <= 1e-5f) {
            return true;
        }
    }
    return false;
}

void AppendEllipse(
    const Vec2& centre, float rx, float ry, int count, float step, std::vector<Vec2>& points, std::vector<int>& kinds)
{
    for (int k = 0; k < count; ++k) {
        const float a = step * static_cast<float>(k);
        points.emplace_back(centre.x + std::cos(a + kPi / 2.0f) * rx, centre.y + std::sin(a + kPi / 2.0f) * ry);
        kinds.push_back(IsQuarterAngle(a) ? kOutlineCorner : kOutlineCurvePoint);
    }
}

float AngleStep(int count)
{
    return (360.0f / static_cast<float>(count)) / 180.0f * kPi;
}

// The point at arc length s along the polyline points[first..last].
Vec2 PointAtArcLength(const std::vector<Vec2>& points, std::size_t first, std::size_t last, float s)
{
    float walked = 0.0f;
    for (std::size_t j = first; j < last; ++j) {
        const float length = Distance2D(points[j], points[j + 1]);
        if (length > 0.0f && walked + length >= s) {
            const float t = std::clamp((s - walked) / length, 0.0f, 1.0f);
            return points[j] + (points[j + 1] - points[j]) * t;
        }
        walked += length;
    }
    return points[last];
}

} // namespace

int CirclePointCount(float radius)
{
    if (radius < 5.0f) {
        return 12;
    }
    if (radius < 10.0f) {
        return 16;
    }
    return 20;
}

void MakeCirclePoints(const Vec2& centre, float radius, std::vector<Vec2>& points, std::vector<int>& kinds)
{
    const int count = CirclePointCount(radius);
    AppendEllipse(centre, radius, radius, count, AngleStep(count), points, kinds);
}

float MakeCirclePointsFromDrag(const Vec2& start, const Vec2& end, std::vector<Vec2>& points, std::vector<int>& kinds,
    bool circle, bool fromCenter)
{
    Vec2 centre = fromCenter ? start : (start + end) * 0.5f;
    const Vec2 d = end - centre;
    float h = 0.0f;
    float rx = 0.0f;
    float ry = 0.0f;
    if (circle) {
        h = std::max(std::abs(d.x), std::abs(d.y));
        rx = h;
        ry = h;
        if (!fromCenter) {
            const float sx = start.x < end.x ? 1.0f : -1.0f;
            const float sy = start.y < end.y ? 1.0f : -1.0f;
            centre = start + Vec2(sx * h, sy * h);
        }
    } else {
        h = d.Length();
        rx = d.x;
        ry = d.y;
    }
    const int count = CirclePointCount(h);
    const float step = AngleStep(count);
    AppendEllipse(centre, rx, ry, count, step, points, kinds);
    return step;
}

void MakeRectanglePoints(const Vec2& start, const Vec2& end, std::vector<Vec2>& points, bool square, bool fromCenter)
{
    Vec2 corner = fromCenter ? start * 2.0f - end : start;
    const Vec2 middle = fromCenter ? start : (start + end) * 0.5f;
    float w = end.x - corner.x;
    float h = end.y - corner.y;
    if (square) {
        if (std::abs(w) > std::abs(h)) {
            h = h <= 0.0f ? -std::abs(w) : std::abs(w);
        } else {
            w = w <= 0.0f ? -std::abs(h) : std::abs(h);
        }
        if (fromCenter) {
            corner = middle - Vec2(w / 2.0f, h / 2.0f);
        }
    }
    points.push_back(corner);
    points.emplace_back(corner.x, corner.y + h);
    points.emplace_back(corner.x + w, corner.y + h);
    points.emplace_back(corner.x + w, corner.y);
}

void FinishOutlinePoints(
    std::vector<Vec2>& points, std::vector<int>& kinds, std::vector<std::vector<Vec2>>& perPointLists, bool& closed)
{
    if (points.empty() || kinds.empty()) {
        return;
    }
    kinds.front() = kOutlineCorner;
    // A single point would "meet" itself and vanish.
    if (points.size() > 1 && Distance2D(points.back(), points.front()) < kMeetDistance) {
        closed = true;
        if (kinds.back() == kOutlineBezierControl) {
            return;
        }
        if (perPointLists.size() == points.size()) {
            perPointLists.pop_back();
        }
        points.pop_back();
        kinds.pop_back();
    }
    if (!closed && !kinds.empty()) {
        kinds.back() = kOutlineCorner;
    }
}

void ResampleOutlineByCurvature(const std::vector<Vec2>& points, const std::vector<int>& kinds,
    std::vector<Vec2>& resultPoints, std::vector<int>& resultKinds, float density, bool closed)
{
    if (points.empty() || kinds.empty() || points.size() != kinds.size()) {
        return;
    }
    std::vector<Vec2> p = points;
    std::vector<int> k = kinds;
    if (closed) {
        p.push_back(p.front());
        k.push_back(k.front());
    }
    const float d = std::isfinite(density) ? std::clamp(density, 1.0f, 100.0f) : 1.0f;
    const std::size_t resultStart = resultPoints.size();
    resultPoints.push_back(p[0]);
    resultKinds.push_back(k[0]);
    std::size_t lastCorner = 0;
    float sum = 0.0f;
    for (std::size_t i = 1; i < p.size(); ++i) {
        sum += Distance2D(p[i], p[i - 1]);
        if (k[i] != kOutlineCorner) {
            continue;
        }
        if (i - lastCorner > 1) {
            float total = 0.0f;
            for (std::size_t j = lastCorner; j + 2 <= i; ++j) {
                total += std::abs(SignedCurvature2D(p[j], p[j + 1], p[j + 2]));
            }
            const float mean = total / static_cast<float>(i - 1 - lastCorner);
            const float radius = mean < 0.001f ? kStraightRunRadius : 1.0f / mean;
            const float parts = std::ceil(sum / (radius / d));
            // A tiny radius or a non-finite length must not ask for a flood
            // of points.
            const int m = std::isfinite(parts)
                ? static_cast<int>(std::clamp(parts, 1.0f, static_cast<float>(kMaxResampledRunParts)))
                : 1;
            for (int part = 1; part < m; ++part) {
                resultPoints.push_back(
                    PointAtArcLength(p, lastCorner, i, sum / static_cast<float>(m) * static_cast<float>(part)));
                resultKinds.push_back(kOutlineCurvePoint);
            }
        }
        if (sum > kMeetDistance) {
            resultPoints.push_back(p[i]);
            resultKinds.push_back(kOutlineCorner);
        }
        lastCorner = i;
        sum = 0.0f;
    }
    // The closing copy of the first point goes again; the first point stays.
    if (closed && resultPoints.size() > resultStart + 1) {
        resultPoints.pop_back();
        resultKinds.pop_back();
    }
}

void MakeHullMesh(
    std::uint64_t count, const float* xyz, std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
{
    vertices.clear();
    indices.clear();
    if (count == 0 || !xyz) {
        return;
    }
    HullSolver<float> solver;
    const HullEdgeMesh<float> mesh = solver.GetHullEdgeMesh(xyz, count, 0.0001f);
    if (mesh.vertices.size() > std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    vertices.reserve(mesh.vertices.size());
    for (const HullPoint<float>& v : mesh.vertices) {
        vertices.emplace_back(v.x, v.y, v.z);
    }
    const std::uint64_t vertexCount = mesh.vertices.size();
    const std::uint64_t edgeCount = mesh.halfEdges.size();
    std::vector<std::uint32_t> polygon;
    for (const std::uint64_t first : mesh.faces) {
        polygon.clear();
        bool valid = first < edgeCount;
        // A face never has more half-edges than the mesh; a broken cycle
        // drops the face instead of looping.
        for (std::uint64_t edge = first, steps = 0; valid; ++steps) {
            const HullHalfEdge& halfEdge = mesh.halfEdges[edge];
            if (halfEdge.endVertex >= vertexCount || steps >= edgeCount) {
                valid = false;
                break;
            }
            polygon.push_back(static_cast<std::uint32_t>(halfEdge.endVertex));
            edge = halfEdge.next;
            if (edge == first) {
                break;
            }
            valid = edge < edgeCount;
        }
        if (!valid) {
            continue;
        }
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            const std::uint32_t a = polygon[0];
            const std::uint32_t b = polygon[k];
            const std::uint32_t c = polygon[k + 1];
            if (a != b && b != c && a != c) {
                indices.insert(indices.end(), {a, b, c});
            }
        }
    }
}

void ExtendBoundingBox(const Vec3& point, Vec3& min, Vec3& max)
{
    for (int axis = 0; axis < 3; ++axis) {
        // std::min/max keep their first argument when the point is NaN.
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
}

bool SegmentsTouch(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
{
    const bool aOnCd = DistancePointToSegment2D(c, d, a) < kMeetDistance;
    const bool cOnAb = DistancePointToSegment2D(a, b, c) < kMeetDistance;
    if (Distance2D(b, c) < kMeetDistance) {
        return aOnCd;
    }
    if (Distance2D(a, d) < kMeetDistance) {
        return cOnAb;
    }
    return aOnCd || cOnAb;
}

Mat4 ExtractRotationMatrix(const Mat4& matrix)
{
    for (int c = 0; c < 3; ++c) {
        const float length = matrix.Column3(c).Length();
        if (!std::isfinite(length) || length < 1e-12f) {
            return Mat4::Identity();
        }
    }
    Quaternion q = matrix.ToQuaternion();
    // A sheared matrix does not give a unit quaternion by itself.
    q.Normalize();
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
        return Mat4::Identity();
    }
    Mat4 result;
    q.ToMat4Rotation(result);
    return result;
}

bool IsMirroringAxisMapping(int axisX, int axisY, int axisZ, bool invertX, bool invertY, bool invertZ)
{
    const bool odd = axisX != 0 ? (axisY == 1 || axisZ == 2) : (axisY != 1 || axisZ != 2);
    return (odd ^ invertX ^ invertY ^ invertZ) != 0;
}

} // namespace Tessaro
