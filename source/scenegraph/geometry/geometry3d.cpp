#include "scenegraph/geometry/geometry3d.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {


Vec3 Normalized(Vec3 v)
{
    NormalizeVec3(v);
    return v;
}

// Weights of p along the triangle edges e1 = v1 - v0 and e2 = v2 - v0 (p taken
// in the triangle's plane); false for a degenerate edge or nearly parallel edges.
bool EdgeWeights(const Vec3& v0, const Vec3& e1, const Vec3& e2, const Vec3& p, float& w1, float& w2)
{
    const float l1 = e1.Length();
    const float l2 = e2.Length();
    if (l1 < 1e-6f || l2 < 1e-6f) {
        return false;
    }
    const Vec3 u1 = Normalized(e1);
    const Vec3 u2 = Normalized(e2);
    const float c = Dot(u1, u2);
    const float m = 1.0f - c * c;
    if (std::abs(m) < 1e-4f) {
        return false;
    }
    const float g = Dot(p - v0, u1);
    const float h = Dot(p - v0, u2);
    w1 = (g - h * c) / m / l1;
    w2 = (h - g * c) / m / l2;
    return true;
}

bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Index of the largest weight; ties favour w0, then w1.
int LargestWeight(const Vec3& w)
{
    if (w.x >= w.y && w.x >= w.z) {
        return 0;
    }
    if (w.y >= w.x && w.y >= w.z) {
        return 1;
    }
    return 2;
}

// Takes a remaining excess over 1 (plus 1e-5) off the larger of two weights.
void ReduceLargerOfTwo(float& a, float& b)
{
    const float sum = a + b;
    if (sum > 1.0f) {
        float& larger = a > b ? a : b;
        larger -= sum - 1.0f + 1e-5f;
    }
}

// Rescales two non-negative weights to sum 1; two zero weights share evenly.
void RescalePair(float& a, float& b)
{
    const float sum = a + b;
    if (sum > 0.0f) {
        a /= sum;
        b /= sum;
        ReduceLargerOfTwo(a, b);
    } else {
        a = 0.5f;
        b = 0.5f;
    }
}

// Snaps a segment parameter slightly outside [0, 1] onto the end; false for
// any other parameter outside (or one that does not exist).
bool SnapSegmentParameter(float& t)
{
    if (!std::isfinite(t)) {
        return false;
    }
    if (t < 0.0f) {
        if (std::abs(t) >= 0.1f) {
            return false;
        }
        t = 0.0f;
    } else if (t > 1.0f) {
        if (std::abs(t - 1.0f) >= 0.1f) {
            return false;
        }
        t = 1.0f;
    }
    return true;
}

bool RayTriangleCore(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& origin, const Vec3& direction,
                     Vec3& out, bool allowBehind, float epsilon)
{
    const Vec3 e1 = v1 - v0;
    const Vec3 e2 = v2 - v0;
    Vec3 n = Cross(e1, e2);
    if (n.Length() < 0.01f) {
        return false;
    }
    NormalizeVec3(n);

    const float b = Dot(n, direction);
    if (b >= -1e-5f && b <= 1e-5f) {
        return false;
    }
    const float t = Dot(v0 - origin, n) / b;
    out.z = t;
    if (t < 0.0f && !allowBehind) {
        return false;
    }

    const Vec3 p = origin + direction * t;
    float w1 = 0.0f;
    float w2 = 0.0f;
    if (!EdgeWeights(v0, e1, e2, p, w1, w2)) {
        return false;
    }
    Vec3 w(1.0f - w1 - w2, w1, w2);
    ClampBarycentricTolerance(epsilon, w);
    if (w.y >= 0.0f && w.z >= 0.0f && w.y + w.z <= 1.0f) {
        out.x = w.y;
        out.y = w.z;
        return true;
    }
    return false;
}

Mat4 FrameFromColumns(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin)
{
    Mat4 frame;
    frame.m[0] = x.x;
    frame.m[1] = x.y;
    frame.m[2] = x.z;
    frame.m[4] = y.x;
    frame.m[5] = y.y;
    frame.m[6] = y.z;
    frame.m[8] = z.x;
    frame.m[9] = z.y;
    frame.m[10] = z.z;
    frame.SetTranslation(origin);
    return frame;
}

Mat4 Translation(const Vec3& t)
{
    Mat4 m;
    m.SetTranslation(t);
    return m;
}

float Cross2(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

Vec3 Row(const Mat3& m, int row)
{
    return {m.At(row, 0), m.At(row, 1), m.At(row, 2)};
}

void SetRow(Mat3& m, int row, const Vec3& v)
{
    m.At(row, 0) = v.x;
    m.At(row, 1) = v.y;
    m.At(row, 2) = v.z;
}

} // namespace

// --- Barycentric clamps -----------------------------------------------------

void ClampBarycentricTolerance(float epsilon, Vec3& w)
{
    for (int i = 0; i < 3; ++i) {
        if (-epsilon < w[i] && w[i] < 0.0f) {
            w[i] = 0.0f;
        }
        if (1.0f < w[i] && w[i] < 1.0f + epsilon) {
            w[i] = 1.0f;
        }
    }
    const float s = w.x + w.y + w.z;
    if (!(1.0f < s && s < 1.0f + epsilon)) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (w[i] < 0.0f || w[i] > 1.0f) {
            return;
        }
    }
    w /= s;
    const float sum = w.x + w.y + w.z;
    if (sum > 1.0f) {
        w[LargestWeight(w)] -= sum - 1.0f + 1e-5f;
    }
}

void ClampBarycentric(Vec3& w)
{
    if (w.x < 0.0f) {
        w.x = 0.0f;
        if (w.y < 0.0f) {
            w = Vec3(0.0f, 0.0f, 1.0f);
        } else if (w.z < 0.0f) {
            w = Vec3(0.0f, 1.0f, 0.0f);
        } else {
            RescalePair(w.y, w.z);
        }
    } else if (w.y < 0.0f) {
        w.y = 0.0f;
        if (w.z < 0.0f) {
            w = Vec3(1.0f, 0.0f, 0.0f);
        } else {
            RescalePair(w.x, w.z);
        }
    } else if (w.z < 0.0f) {
        w.z = 0.0f;
        RescalePair(w.x, w.y);
    } else {
        float sum = w.x + w.y + w.z;
        if (sum > 1.0f) {
            const int largest = LargestWeight(w);
            // Taking a large excess off one weight would make it negative;
            // such triples are divided out first.
            if (sum - 1.0f + 1e-5f > w[largest]) {
                w /= sum;
                sum = w.x + w.y + w.z;
            }
            if (sum > 1.0f) {
                w[LargestWeight(w)] -= sum - 1.0f + 1e-5f;
            }
        }
    }
}

// --- Ray, plane and triangle intersections -----------------------------------

bool IntersectRayTriangle(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& origin,
                          const Vec3& direction, Vec3& out)
{
    return RayTriangleCore(v0, v1, v2, origin, direction, out, false, 1e-5f);
}

bool IntersectRayMeshTriangle(std::span<const float> positions, std::span<const std::uint32_t> indices,
                              std::size_t triangle, const Vec3& origin, const Vec3& direction, Vec3& out,
                              bool allowBehind, float epsilon)
{
    if (triangle >= indices.size() / 3) {
        return false;
    }
    Vec3 corner[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t vertex = indices[3 * triangle + i];
        if (vertex >= positions.size() / 3) {
            return false;
        }
        corner[i] = Vec3(positions[3 * vertex], positions[3 * vertex + 1], positions[3 * vertex + 2]);
    }
    return RayTriangleCore(corner[0], corner[1], corner[2], origin, direction, out, allowBehind, epsilon);
}

bool IntersectRayTrianglePlane(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& origin,
                               const Vec3& direction, bool allowBehind, Vec3& hit)
{
    Vec3 n = Cross(v1 - v0, v2 - v0);
    if (n.Length() < 0.01f) {
        return false;
    }
    NormalizeVec3(n);
    const float b = Dot(direction, n);
    if (b >= -1e-5f && b <= 1e-5f) {
        return false;
    }
    const float t = Dot(v0 - origin, n) / b;
    if (t < 0.0f && !allowBehind) {
        return false;
    }
    hit = origin + direction * t;
    return true;
}

bool IntersectPlaneSegment(const Vec3& normal, float d, const Vec3& a, const Vec3& b, Vec3& point, float& t)
{
    const float raw = -(Dot(normal, a) + d) / Dot(normal, b - a);
    if (!std::isfinite(raw)) {
        return false;
    }
    point = a * (1.0f - raw) + b * raw;
    t = raw;
    return SnapSegmentParameter(t);
}

int IntersectPlaneTriangle(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& normal, float d,
                           Vec3& first, Vec3& second, bool& inPlane)
{
    const Vec3 corner[3] = {v0, v1, v2};
    const Vec3 unit[3] = {Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)};
    float distance[3];
    bool onPlane[3];
    int firstOnPlane = -1;
    for (int i = 0; i < 3; ++i) {
        distance[i] = Dot(normal, corner[i]) + d;
        onPlane[i] = distance[i] >= -1e-5f && distance[i] <= 1e-5f;
        if (onPlane[i] && firstOnPlane < 0) {
            firstOnPlane = i;
        }
    }

    if (onPlane[0] && onPlane[1] && onPlane[2]) {
        inPlane = true;
        return 0;
    }
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3;
        if (onPlane[j] && onPlane[k]) {
            first = unit[j];
            second = unit[k];
            inPlane = true;
            return 2;
        }
    }

    inPlane = false;
    Vec3 found[2];
    int count = 0;
    for (int j = 0; j < 3 && count < 2; ++j) {
        const int k = (j + 1) % 3;
        if (distance[j] * distance[k] < 0.0f) {
            float t = -distance[j] / Dot(normal, corner[k] - corner[j]);
            if (SnapSegmentParameter(t)) {
                found[count++] = unit[j] * (1.0f - t) + unit[k] * t;
            }
        }
    }

    if (count == 2) {
        first = found[0];
        second = found[1];
        return 2;
    }
    if (count == 1) {
        if (firstOnPlane < 0) {
            return 0;
        }
        first = found[0];
        second = unit[firstOnPlane];
        return 2;
    }
    if (firstOnPlane >= 0) {
        first = unit[firstOnPlane];
        second = unit[firstOnPlane];
        return 1;
    }
    return 0;
}

// --- Distances and closest points --------------------------------------------

Vec3 ClosestPointOnLine3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t)
{
    const Vec3 e = b - a;
    const float length = e.Length();
    if (length < 1e-6f) {
        t = 0.0f;
        return a;
    }
    t = Dot(p - a, Normalized(e)) / length;
    return a + e * t;
}

Vec3 ClosestPointOnSegment3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t)
{
    const Vec3 foot = ClosestPointOnLine3D(a, b, p, t);
    if (t < 0.0f) {
        t = 0.0f;
        return a;
    }
    if (t > 1.0f) {
        t = 1.0f;
        return b;
    }
    return foot;
}

bool ProjectParameterOnSegment3D(const Vec3& a, const Vec3& b, const Vec3& p, float& t)
{
    const Vec3 e = b - a;
    const float length = e.Length();
    if (length < 1e-6f) {
        return false;
    }
    t = Dot(p - a, Normalized(e)) / length;
    return t >= 0.0f && t <= 1.0f;
}

Vec3 ClosestPointOnRay3D(const Vec3& origin, const Vec3& unitDirection, const Vec3& p)
{
    const float g = Dot(p - origin, unitDirection);
    if (g < 0.0f) {
        return origin;
    }
    return origin + unitDirection * g;
}

float DistancePointToLine3D(const Vec3& q, const Vec3& p, const Vec3& unitDirection, float& t)
{
    t = Dot(q - p, unitDirection);
    return (q - p - unitDirection * t).Length();
}

bool ClosestPointsOfLines3D(const Vec3& p1, const Vec3& d1, const Vec3& p2, const Vec3& d2, float& t1,
                            float& t2)
{
    const float a = Dot(d1, d2);
    if (std::abs(a) > 0.99999f) {
        t1 = kNoDistance;
        t2 = kNoDistance;
        return false;
    }
    const Vec3 w = p2 - p1;
    const float e = Dot(w, d1);
    const float b = -Dot(w, d2);
    const float m = 1.0f - a * a;
    t1 = (a * b + e) / m;
    t2 = (a * e + b) / m;
    return true;
}

float DistanceLineToSegment3D(const Vec3& p, const Vec3& unitDirection, const Vec3& a, const Vec3& b, float& s,
                              float& t)
{
    const Vec3 e = b - a;
    const float g = e.Length();
    const Vec3 u = Normalized(e);
    const auto endDistance = [&](const Vec3& q, float fraction) {
        t = fraction;
        return DistancePointToLine3D(q, p, unitDirection, s);
    };
    if (g < 1e-5f) {
        return endDistance(a, 0.0f);
    }
    float k = 0.0f;
    ClosestPointsOfLines3D(p, unitDirection, a, u, s, k);
    if (k < 0.0f) {
        return endDistance(a, 0.0f);
    }
    if (k > g) {
        return endDistance(b, 1.0f);
    }
    t = k / g;
    return (p + unitDirection * s - (a + e * t)).Length();
}

float DistancePointToTriangle3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p, float& s,
                                float& t)
{
    const Vec3 e1 = v1 - v0;
    const Vec3 e2 = v2 - v0;
    const Vec3 u1 = Normalized(e1);
    const Vec3 u2 = Normalized(e2);
    const float d1 = e1.Length();
    const float d2 = e2.Length();
    const float c = Dot(u1, u2);
    const float m = 1.0f - c * c;
    if (std::abs(m) < 1e-4f || d1 < 1e-6f || d2 < 1e-6f) {
        return kNoDistance;
    }

    const Vec3 w = p - v0;
    const float g = Dot(w, u1);
    const float h = Dot(w, u2);
    float ss = (g - h * c) / m / d1;
    float tt = (h - g * c) / m / d2;
    float distance = 0.0f;

    if (ss <= 0.0f) {
        ss = 0.0f;
        if (h <= 0.0f) {
            tt = 0.0f;
            distance = w.Length();
        } else if (h >= d2) {
            tt = 1.0f;
            distance = (p - v2).Length();
        } else {
            tt = h / d2;
            distance = (w - u2 * h).Length();
        }
    } else if (tt <= 0.0f) {
        tt = 0.0f;
        if (g <= 0.0f) {
            ss = 0.0f;
            distance = w.Length();
        } else if (g >= d1) {
            ss = 1.0f;
            distance = (p - v1).Length();
        } else {
            ss = g / d1;
            distance = (w - u1 * g).Length();
        }
    } else if (ss + tt < 1.0f) {
        distance = std::abs(Dot(w, Normalized(Cross(e1, e2))));
    } else {
        const Vec3 edge = v2 - v1;
        const Vec3 u = Normalized(edge);
        const float length = edge.Length();
        const float q = Dot(p - v1, u);
        if (q <= 0.0f) {
            ss = 1.0f;
            tt = 0.0f;
            distance = (p - v1).Length();
        } else if (q >= length) {
            ss = 0.0f;
            tt = 1.0f;
            distance = (p - v2).Length();
        } else {
            tt = q / length;
            ss = 1.0f - q / length;
            distance = (p - v1 - u * q).Length();
        }
    }
    s = ss;
    t = tt;
    return distance;
}

// --- Barycentric tests -------------------------------------------------------

bool BarycentricInTriangle3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p, Vec2& w)
{
    const Vec3 e1 = v1 - v0;
    const Vec3 e2 = v2 - v0;
    float w1 = 0.0f;
    float w2 = 0.0f;
    if (!EdgeWeights(v0, e1, e2, p, w1, w2) || !(w1 >= 0.0f)) {
        return false;
    }
    if (!(w2 >= 0.0f) || w1 + w2 > 1.0f) {
        return false;
    }
    w = Vec2(w1, w2);
    return true;
}

bool BarycentricInTriangleWithTolerance3D(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& p,
                                          float tolerance, Vec2& w)
{
    const Vec3 n = Normalized(Cross(v1 - v0, v2 - v0));
    if (std::abs(Dot(p - v0, n)) > tolerance) {
        return false;
    }
    return BarycentricInTriangle3D(v0, v1, v2, p, w);
}

bool IsTriangleWellShaped3D(const Vec3& a, const Vec3& b, const Vec3& c)
{
    const float ab = (b - a).Length();
    const float ac = (c - a).Length();
    const float bc = (c - b).Length();
    if (ab < 1e-6f || ac < 1e-6f || bc < 1e-6f) {
        return false;
    }
    const float k = Cross(c - a, b - a).Length();
    return k / ab >= 1e-6f && k / ac >= 1e-6f;
}

// --- Triangle measures -------------------------------------------------------

float TriangleArea3D(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return 0.5f * (Cross(a, b) + Cross(b, c) + Cross(c, a)).Length();
}

float TrianglePerimeter3D(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return (b - a).Length() + (c - b).Length() + (a - c).Length();
}

float Circumcentre3D(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& centre)
{
    const float o = Dot(b - a, c - a);
    const float m = Dot(a - b, c - b);
    const float l = Dot(b - c, a - c);
    // lo + lm + mo is the squared double area: zero for collinear corners.
    const float denominator = l * o + l * m + m * o;
    if (denominator > 0.0f) {
        const Vec3 result = (a * (o * (m + l)) + b * (m * (o + l)) + c * (l * (o + m))) * (0.5f / denominator);
        const float radius = 0.5f * std::sqrt((l + m) * (m + o) * (l + o) / denominator);
        if (IsFinite(result) && std::isfinite(radius)) {
            centre = result;
            return radius;
        }
    }
    centre = a;
    return kNoDistance;
}

float Incentre3D(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& centre)
{
    const float k = (Cross(a, b) + Cross(b, c) + Cross(c, a)).Length();
    if (0.5f * k < 1e-5f) {
        centre = a;
        return 0.0f;
    }
    const float la = (b - c).Length();
    const float lb = (c - a).Length();
    const float lc = (a - b).Length();
    const float perimeter = la + lb + lc;
    centre = (a * la + b * lb + c * lc) / perimeter;
    return k / perimeter;
}

Mat3 DeformationGradient(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w0, const Vec3& w1,
                         const Vec3& w2)
{
    // The fourth corner's offset n/sqrt|n| tends to zero with the area.
    const auto edges = [](const Vec3& p0, const Vec3& p1, const Vec3& p2) {
        Mat3 m;
        const Vec3 e1 = p1 - p0;
        const Vec3 e2 = p2 - p0;
        const Vec3 n = Cross(e1, e2);
        const float length = n.Length();
        m.SetColumn(0, e1);
        m.SetColumn(1, e2);
        m.SetColumn(2, length > 0.0f ? n / std::sqrt(length) : Vec3());
        return m;
    };
    const Mat3 rest = edges(v0, v1, v2);
    const Mat3 deformed = edges(w0, w1, w2);
    const float det = rest.Determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return Mat3::Identity();
    }
    const Mat3 result = deformed.Multiply(rest.Inverse());
    for (float value : result.m) {
        if (!std::isfinite(value)) {
            return Mat3::Identity();
        }
    }
    return result;
}

Vec2 TriangleStretch(const Vec2& u0, const Vec2& u1, const Vec2& u2, const Vec3& x0, const Vec3& x1,
                     const Vec3& x2)
{
    const Vec2 du1 = u1 - u0;
    const Vec2 du2 = u2 - u0;
    const float det = du1.x * du2.y - du2.x * du1.y;
    if (det == 0.0f) {
        return {1.0f, 1.0f};
    }
    const Vec3 dx1 = x1 - x0;
    const Vec3 dx2 = x2 - x0;
    const Vec3 xu = (dx1 * du2.y - dx2 * du1.y) / det;
    const Vec3 xv = (dx2 * du1.x - dx1 * du2.x) / det;
    const Vec2 result(xu.Length(), xv.Length());
    if (!std::isfinite(result.x) || !std::isfinite(result.y)) {
        return {1.0f, 1.0f};
    }
    return result;
}

Vec2 TriangleStretchAlongDirection2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q0,
                                     const Vec2& q1, const Vec2& q2, float c, float s)
{
    const Vec2 a = p1 - p0;
    const Vec2 b = p2 - p0;
    const float det = Cross2(a, b);
    if (det == 0.0f) {
        return {1.0f, 1.0f};
    }
    const Vec2 qa = q1 - q0;
    const Vec2 qb = q2 - q0;
    const auto apply = [&](const Vec2& v) {
        const float alpha = (b.y * v.x - b.x * v.y) / det;
        const float beta = (a.x * v.y - a.y * v.x) / det;
        return qa * alpha + qb * beta;
    };
    float k = std::sqrt(std::max(0.0f, 1.0f - s * s));
    if (c < 0.0f) {
        k = -k;
    }
    const Vec2 along(k, s);
    const Vec2 across(s, -k);
    const Vec2 result(apply(across).Length(), apply(along).Length());
    if (!std::isfinite(result.x) || !std::isfinite(result.y)) {
        return {1.0f, 1.0f};
    }
    return result;
}

// --- Frames and constructions ------------------------------------------------

Vec3 PerpendicularUnitVector(const Vec3& n, const Vec3& v)
{
    Vec3 r = v - n * Dot(n, v);
    if (r.Length() < 1e-5f) {
        r = Vec3(0.0f, 0.0f, 1.0f) - n * n.z;
        if (r.Length() < 1e-5f) {
            r = Vec3(0.0f, 1.0f, 0.0f) - n * n.y;
        }
    }
    NormalizeVec3(r);
    return r;
}

namespace Frame {

Mat4 FromPointNormal(const Vec3& p, const Vec3& normal, const Vec3& hint)
{
    const Vec3 z = Normalized(normal);
    const Vec3 y = PerpendicularUnitVector(z, hint);
    const Vec3 x = Normalized(Cross(y, z));
    return FrameFromColumns(x, y, z, p);
}

} // namespace Frame

Mat4 TriangleFrame(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w)
{
    const Vec3 x = Normalized(v1 - v0);
    const Vec3 e2 = v2 - v0;
    const Vec3 y = Normalized(e2 - x * Dot(e2, x));
    const Vec3 z = Normalized(Cross(x, y));
    return FrameFromColumns(x, y, z, v0 * w.x + v1 * w.y + v2 * w.z);
}

Mat4 TriangleFrameInverse(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w)
{
    return TriangleFrame(v0, v1, v2, w).InverseRigid();
}

Vec3 PointFromTriangleLocal(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& local)
{
    const Vec3 e1 = v1 - v0;
    const Vec3 e2 = v2 - v0;
    return v0 + e1 * local.x + e2 * local.y + Normalized(Cross(e1, e2)) * local.z;
}

void FlattenTriangleTo2D(const Vec3& a, const Vec3& b, const Vec3& c, Vec2& outA, Vec2& outB, Vec2& outC)
{
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 x = Normalized(ab);
    const Vec3 n = Normalized(Cross(x, ac));
    const Vec3 y = Normalized(Cross(n, x));
    outA = Vec2(0.0f, 0.0f);
    outB = Vec2(ab.Length(), 0.0f);
    outC = Vec2(Dot(ac, x), Dot(ac, y));
}

Vec3 EdgeNormal3D(const Vec3& a, const Vec3& b, const Vec3& v)
{
    return Normalized(Cross(a - b, v));
}

Vec3 ReflectVector3D(const Vec3& n, const Vec3& v)
{
    return n * (2.0f * Dot(n, v)) - v;
}

void RejectFromUnit3D(const Vec3& n, const Vec3& v, Vec3& out)
{
    out = v - n * Dot(n, v);
}

void RejectFromUnit3D(const Vec3& n, Vec3& v)
{
    v -= n * Dot(n, v);
}

Vec3 SlerpDirection3D(const Vec3& a, const Vec3& b, float t)
{
    if (t < 1e-5f) {
        return a;
    }
    if (t > 0.99999f) {
        return b;
    }
    Vec3 axis = Cross(a, b);
    if (axis.Length() < 1e-5f) {
        return a;
    }
    NormalizeVec3(axis);
    const float angle = std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f)) * t;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return a * cosine + Cross(axis, a) * sine + axis * (Dot(axis, a) * (1.0f - cosine));
}

Mat4 BuildAlignTransform(const Vec3& pivot, const Vec3& a1, const Vec3& h1, const Vec3& target, const Vec3& a2,
                         const Vec3& h2, float offset)
{
    const auto frame = [](const Vec3& axis, const Vec3& hint) {
        const Vec3 a = Normalized(axis);
        const Vec3 p = PerpendicularUnitVector(a, hint);
        const Vec3 s = Normalized(Cross(p, a));
        return FrameFromColumns(s, p, a, Vec3());
    };
    const Mat4 source = frame(a1, h1);
    const Mat4 destination = frame(a2, h2);
    return Translation(target + a2 * offset)
        .Multiply(destination)
        .Multiply(source.Transposed())
        .Multiply(Translation(-pivot));
}

Vec3 MapPointByCornerDistances(const Vec3& v0, const Vec3& v1, const Vec3& v2, const Vec3& w, const Vec2& q,
                               const Vec2& a0, const Vec2& a1, const Vec2& a2)
{
    const Vec3 p = v0 * w.x + v1 * w.y + v2 * w.z;
    const Vec3 corner[3] = {v0, v1, v2};
    const Vec2 corner2D[3] = {a0, a1, a2};
    Vec3 result;
    for (int i = 0; i < 3; ++i) {
        const Vec3 g = Normalized(p - corner[i]);
        const float r = (q - corner2D[i]).Length();
        result += (corner[i] + g * r) * 0.33333334f;
    }
    return result;
}

Vec2 MapDirectionToUV(const Vec3& x0, const Vec3& x1, const Vec3& x2, const Vec3& d, const Vec2& t0,
                      const Vec2& t1, const Vec2& t2)
{
    const Vec3 e1 = x1 - x0;
    const Vec3 e2 = x2 - x0;
    const Vec3 x = Normalized(e1);
    const Vec3 n = Normalized(Cross(e1, e2));
    const Vec3 y = Cross(n, x);
    const float m = e1.Length();
    const float f = Dot(e2, x);
    const float k = Dot(e2, y);
    const float det = k * m;
    if (det == 0.0f) {
        return {1.0f, 0.0f};
    }
    const float lx = Dot(d, x);
    const float ly = Dot(d, y);
    const float alpha = (k * lx - f * ly) / det;
    const float beta = (m * ly) / det;
    Vec2 uv = (t1 - t0) * alpha + (t2 - t0) * beta;
    const float length = uv.Length();
    if (!(length > 1e-5f) || !std::isfinite(length)) {
        return {1.0f, 0.0f};
    }
    return uv / length;
}

void TangentFrame(const Vec3& x0, const Vec3& x1, const Vec3& x2, const Vec2& t0, const Vec2& t1, const Vec2& t2,
                  const Vec3& reference, Mat3& frame)
{
    const Vec3 dx1 = x1 - x0;
    const Vec3 dx2 = x2 - x0;
    const Vec2 dt1 = t1 - t0;
    const Vec2 dt2 = t2 - t0;
    const float a = dt1.x * dt2.y - dt2.x * dt1.y;
    if (std::abs(a) > 1e-5f) {
        SetRow(frame, 0, -(dx2 * dt1.y - dx1 * dt2.y) / a);
        SetRow(frame, 1, -(dx1 * dt2.x - dx2 * dt1.x) / a);
    }
    const Vec3 tangent = Normalized(Row(frame, 0));
    const Vec3 normal = Normalized(Cross(tangent, Normalized(Row(frame, 1))));
    SetRow(frame, 0, tangent);
    SetRow(frame, 1, Cross(normal, tangent));
    SetRow(frame, 2, Dot(normal, reference) < 0.0f ? -normal : normal);
}

} // namespace Tessaro
