#include "scenegraph/geometry/geometry2d.h"

#include "scenegraph/geometry/geometry3d.h"
#include "scenegraph/geometry/mathconstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

float Cross2D(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 Normalized(Vec2 v)
{
    NormalizeVec2(v);
    return v;
}

float AcosDegrees(float c)
{
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * 180.0f / kPi;
}

Vec2 EquilateralApex(const Vec2& p0, const Vec2& p1)
{
    const float cosine = std::cos(1.0471976f);
    const float sine = std::sin(1.0471976f);
    const Vec2 e = p1 - p0;
    return p0 + Vec2(e.x * cosine - e.y * sine, e.x * sine + e.y * cosine);
}

// Whether the edges of triangle q separate every corner of triangle p, with
// a tolerance of 0.1 on the unnormalised weights.
bool Separates(const std::array<Vec2, 3>& q, const std::array<Vec2, 3>& p)
{
    const Vec2 e0 = q[0] - q[2];
    const Vec2 e1 = q[1] - q[2];
    const float r = Cross2D(e0, e1);
    bool beyondA = true;
    bool beyondB = true;
    bool beyondC = true;
    for (const Vec2& corner : p) {
        const float a = Cross2D(corner - q[2], e1);
        const float b = Cross2D(e0, corner - q[2]);
        if (r < 0.0f) {
            beyondA = beyondA && a >= -0.1f;
            beyondB = beyondB && b >= -0.1f;
            beyondC = beyondC && a + b <= r + 0.1f;
        } else {
            beyondA = beyondA && a <= 0.1f;
            beyondB = beyondB && b <= 0.1f;
            beyondC = beyondC && a + b >= r - 0.1f;
        }
    }
    return beyondA || beyondB || beyondC;
}

} // namespace

float AngleFromCosine(float x, float y)
{
    Vec2 v(x, y);
    NormalizeVec2(v);
    float angle = 0.0f;
    if (v.x > 0.0f) {
        angle = v.y > 0.0f ? AcosDegrees(v.x) : 360.0f - AcosDegrees(v.x);
    } else {
        angle = v.y > 0.0f ? 180.0f - AcosDegrees(-v.x) : 180.0f + AcosDegrees(-v.x);
    }
    if (angle >= 360.0f || angle < 0.0f) {
        return 0.0f;
    }
    return angle;
}

// --- Intersections -------------------------------------------------------------

bool IntersectLines2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s, float& u)
{
    const Vec2 d1 = p1 - p0;
    const Vec2 d2 = q1 - q0;
    if (std::abs(Cross2D(Normalized(d1), Normalized(d2))) < 1e-5f) {
        return false;
    }
    const float denominator = Cross2D(d1, d2);
    if (std::abs(denominator) < 1e-5f) {
        return false;
    }
    const Vec2 w = q0 - p0;
    s = Cross2D(w, d2) / denominator;
    u = Cross2D(w, d1) / denominator;
    return true;
}

bool IntersectLinesPoint2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point)
{
    float s = 0.0f;
    float u = 0.0f;
    if (!IntersectLines2D(p0, p1, q0, q1, s, u)) {
        return false;
    }
    point = p0 + (p1 - p0) * s;
    return true;
}

bool IntersectRaysParams2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s, float& u)
{
    return IntersectLines2D(p0, p1, q0, q1, s, u) && s >= -1e-5f && u >= -1e-5f;
}

bool IntersectRays2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point)
{
    float s = 0.0f;
    float u = 0.0f;
    if (!IntersectRaysParams2D(p0, p1, q0, q1, s, u)) {
        return false;
    }
    point = p0 + (p1 - p0) * s;
    return true;
}

bool IntersectSegmentsParams2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, float& s,
                               float& u)
{
    if (!IntersectLines2D(p0, p1, q0, q1, s, u)) {
        return false;
    }
    return u >= -1e-5f && u <= 1.00001f && s >= -1e-5f && s <= 1.00001f;
}

bool IntersectSegments2D(const Vec2& p0, const Vec2& p1, const Vec2& q0, const Vec2& q1, Vec2& point)
{
    float s = 0.0f;
    float u = 0.0f;
    if (!IntersectSegmentsParams2D(p0, p1, q0, q1, s, u)) {
        return false;
    }
    point = p0 + (p1 - p0) * s;
    return true;
}

bool Circumcentre2D(const Vec2& a, const Vec2& b, const Vec2& c, Vec2& centre)
{
    const float g = 2.0f * ((c.y - b.y) * (b.x - a.x) - (c.x - b.x) * (b.y - a.y));
    if (g >= -1e-5f && g <= 1e-5f) {
        return false;
    }
    const float h = (c.y + a.y) * (c.y - a.y) + (c.x + a.x) * (c.x - a.x);
    const float k = (b.y + a.y) * (b.y - a.y) + (b.x + a.x) * (b.x - a.x);
    centre.x = (k * (c.y - a.y) - h * (b.y - a.y)) / g;
    centre.y = (h * (b.x - a.x) - k * (c.x - a.x)) / g;
    return true;
}

// --- Distances and projections -----------------------------------------------

Vec2 ClosestPointOnSegment2D(const Vec2& a, const Vec2& b, const Vec2& p, float& t)
{
    const float e = (b - a).Length();
    // A segment without length answers its first point for every P.
    if (e < 1e-6f) {
        t = 0.0f;
        return a;
    }
    const Vec2 direction = e > 1e-5f ? (b - a) / e : Vec2(1.0f, 0.0f);
    const float h = Dot(p - a, direction);
    if (h < 0.0f) {
        t = 0.0f;
        return a;
    }
    if (h > e) {
        t = 1.0f;
        return b;
    }
    t = h / e;
    return a + direction * h;
}

float DistancePointToSegment2D(const Vec2& a, const Vec2& b, const Vec2& p)
{
    float t = 0.0f;
    return (p - ClosestPointOnSegment2D(a, b, p, t)).Length();
}

float SegmentDistance2D(const Vec2& a0, const Vec2& a1, const Vec2& b0, const Vec2& b1)
{
    return std::min({DistancePointToSegment2D(a0, a1, b0), DistancePointToSegment2D(a0, a1, b1),
                     DistancePointToSegment2D(b0, b1, a0), DistancePointToSegment2D(b0, b1, a1)});
}

Vec2 ProjectPointOnLine2D(const Vec2& origin, const Vec2& direction, const Vec2& p)
{
    const Vec2 d = Normalized(direction);
    return origin + d * Dot(p - origin, d);
}

float Distance2D(const Vec2& a, const Vec2& b)
{
    return (b - a).Length();
}

Vec2 Centroid2D(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (a + b + c) * 0.33333334f;
}

float DistanceToCentroid2D(const Vec2& a, const Vec2& b, const Vec2& c, const Vec3& w)
{
    return (a * w.x + b * w.y + c * w.z - (a + b + c) / 3.0f).Length();
}

Vec2 BoundingBoxCentre2D(std::vector<Vec2> points)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    Vec2 lowest(kLargest, kLargest);
    Vec2 highest(-kLargest, -kLargest);
    for (const Vec2& p : points) {
        lowest = Vec2(std::min(lowest.x, p.x), std::min(lowest.y, p.y));
        highest = Vec2(std::max(highest.x, p.x), std::max(highest.y, p.y));
    }
    points.clear();
    points.shrink_to_fit();
    return Vec2((lowest.x + highest.x) * 0.5f, (lowest.y + highest.y) * 0.5f);
}

void PrincipalAxis2D(const std::vector<Vec2>& points, Vec2& direction, Vec2& centroid)
{
    direction = Vec2(1.0f, 0.0f);
    centroid = Vec2();
    if (points.empty()) {
        return;
    }
    for (const Vec2& p : points) {
        centroid += p;
    }
    centroid /= static_cast<float>(points.size());

    float sxx = 0.0f;
    float syy = 0.0f;
    float sxy = 0.0f;
    for (const Vec2& p : points) {
        const Vec2 d = p - centroid;
        sxx += d.x * d.x;
        syy += d.y * d.y;
        sxy += d.x * d.y;
    }
    const float trace = sxx + syy;
    const float discriminant = std::max(0.0f, trace * trace - 4.0f * (sxx * syy - sxy * sxy));
    const float lambda = (trace + std::sqrt(discriminant)) / 2.0f;
    const float e = lambda - syy;
    const float f = std::sqrt(e * e + sxy * sxy);
    if (f > 1e-5f) {
        direction = Vec2(e / f, sxy / f);
        return;
    }
    // (λ − Syy, Sxy) vanishes when the spread is along y alone; the other
    // form of the same eigenvector still has a length there.
    const float k = lambda - sxx;
    const float g = std::sqrt(sxy * sxy + k * k);
    if (g > 1e-5f) {
        direction = Vec2(sxy / g, k / g);
    }
}

// --- Angles and curvature -----------------------------------------------------

float AngleBetween2D(const Vec2& a, const Vec2& v, const Vec2& b)
{
    const Vec2 legA = Normalized(a - v);
    const Vec2 legB = Normalized(b - v);
    float angle = AngleFromCosine(legB.x, legB.y) - AngleFromCosine(legA.x, legA.y);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return angle;
}

float AngleFromVertical2D(const Vec2& a, const Vec2& b)
{
    const float c = (b - a).Length();
    if (c >= 0.0f && c <= 2e-5f) {
        return 90.0f;
    }
    return AcosDegrees(std::abs(b.y - a.y) / c);
}

float SignedCurvature2D(const Vec2& a, const Vec2& b, const Vec2& c)
{
    if ((b - a).Length() < 1e-5f || (c - b).Length() < 1e-5f) {
        return 0.0f;
    }
    const Vec2 m1 = (a + b) * 0.5f;
    const Vec2 m2 = (b + c) * 0.5f;
    const Vec2 d1 = Normalized(b - a);
    const Vec2 b1(-d1.y, d1.x);
    const Vec2 d2 = Normalized(c - b);
    const float denominator = Dot(d2, b1);
    if (std::abs(denominator) < 1e-5f) {
        return 0.0f;
    }
    const Vec2 centre = m1 + b1 * (Dot(d2, m2 - m1) / denominator);
    const float curvature = 1.0f / (a - centre).Length();
    return Cross2D(b - a, c - b) < 0.0f ? -curvature : curvature;
}

float SpreadAngle2D(const Vec2& p1, const Vec2& p2, float r1, float r2)
{
    if (std::abs(r1 - r2) < 1e-5f) {
        return 0.0f;
    }
    const float d = (p2 - p1).Length();
    float cosine = 0.0f;
    if (r1 > r2) {
        const float f = d * r1 / (r1 - r2);
        cosine = 1.0f - r1 * r1 / (2.0f * f * f);
    } else {
        const float e = d * r2 / (r2 - r1);
        cosine = 1.0f - r2 * r2 / (2.0f * e * e);
    }
    if (std::isnan(cosine)) {
        return 0.0f;
    }
    return AcosDegrees(cosine);
}

Vec2 ExternalSimilitudeCentre2D(const Vec2& p1, const Vec2& p2, float r1, float r2)
{
    if (std::abs(r1 - r2) < 1e-5f) {
        return p1;
    }
    const float d = (p2 - p1).Length();
    if (r1 > r2) {
        return p1 + Normalized(p2 - p1) * (d * r1 / (r1 - r2));
    }
    return p2 + Normalized(p1 - p2) * (d * r2 / (r2 - r1));
}

// --- Constructions -----------------------------------------------------------

Vec2 SegmentNormal2D(const Vec2& p, const Vec2& q)
{
    return Normalized(Vec2(q.y - p.y, p.x - q.x));
}

Vec2 PointOnEquilateralTriangle2D(const Vec2& p0, const Vec2& p1, const Vec3& w)
{
    return p0 * w.x + p1 * w.y + EquilateralApex(p0, p1) * w.z;
}

Mat3 ReflectionAcrossLine2D(float a, float b, float c)
{
    Mat3 m;
    m.m[0] = 2.0f * b * b - 1.0f;
    m.m[1] = -2.0f * a * b;
    m.m[2] = 0.0f;
    m.m[3] = -2.0f * a * b;
    m.m[4] = 2.0f * a * a - 1.0f;
    m.m[5] = 0.0f;
    m.m[6] = -2.0f * a * c;
    m.m[7] = -2.0f * b * c;
    m.m[8] = 1.0f;
    return m;
}

Mat3 ReflectionThroughPoints2D(const Vec2& p, const Vec2& q)
{
    const Vec2 d = Normalized(q - p);
    const float k = p.y * d.x - p.x * d.y;
    Mat3 m;
    m.m[0] = 2.0f * d.x * d.x - 1.0f;
    m.m[1] = 2.0f * d.x * d.y;
    m.m[2] = 0.0f;
    m.m[3] = 2.0f * d.x * d.y;
    m.m[4] = 2.0f * d.y * d.y - 1.0f;
    m.m[5] = 0.0f;
    m.m[6] = -2.0f * d.y * k;
    m.m[7] = 2.0f * d.x * k;
    m.m[8] = 1.0f;
    return m;
}

Vec2 SquareAcuteCorner2D(const Vec2& p0, const Vec2& p1, const Vec2& p2)
{
    if (!(Dot(Normalized(p1 - p0), Normalized(p2 - p0)) > std::cos(1.5707964f))) {
        return p0;
    }
    const Vec2 middle = (p1 + p2) * 0.5f;
    const float half = (p1 - p2).Length() / 2.0f;
    const Vec2 u = Normalized(p1 - p2);
    const Vec2 offset = Vec2(-u.y, u.x) * half;
    const Vec2 first = middle + offset;
    const Vec2 second = middle - offset;
    return (first - p0).Length() < (second - p0).Length() ? first : second;
}

float CircleSegmentParameter2D(const Vec2& p, const Vec2& a, const Vec2& b, float x)
{
    float t0 = 0.0f;
    const Vec2 foot = ClosestPointOnSegment2D(a, b, p, t0);
    const float e = (p - a).Length();
    const float g = (p - foot).Length();
    const float m = (p - b).Length();

    if (t0 > 0.0f && t0 < 1.0f) {
        if (g < 0.1f) {
            return x < m ? t0 + x / m * (1.0f - t0) : -1.0f;
        }
        if (!(x > g)) {
            return -1.0f;
        }
        if (x < e) {
            return (x - e) / (g - e) * t0;
        }
        if (x < m) {
            return t0 + (x - g) / (m - g) * (1.0f - t0);
        }
        return -1.0f;
    }

    // The foot at an end: distances run from e at A to m at B. The same
    // rule serves both ends.
    if (x < std::min(e, m) || x > std::max(e, m)) {
        return -1.0f;
    }
    if (m == e) {
        return t0;
    }
    return (x - e) / (m - e);
}

bool CutLoopAtSelfIntersection2D(const std::vector<Vec2>& polyline, std::vector<Vec2>& loop)
{
    std::vector<Vec2> points;
    points.reserve(polyline.size());
    for (std::size_t i = 0; i < polyline.size(); ++i) {
        if (i + 1 == polyline.size() || !((polyline[i] - polyline[i + 1]).Length() < 0.5f)) {
            points.push_back(polyline[i]);
        }
    }

    const std::size_t n = points.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        for (std::size_t j = k + 2; j < n; ++j) {
            // The closing edge is the first segment's neighbour: they always
            // touch at the first point.
            if (k == 0 && j == n - 1) {
                continue;
            }
            float s = 0.0f;
            float u = 0.0f;
            if (IntersectSegmentsParams2D(points[k], points[k + 1], points[j], points[(j + 1) % n], s, u)) {
                loop.clear();
                loop.push_back(points[k] + (points[k + 1] - points[k]) * s);
                loop.insert(loop.end(), points.begin() + static_cast<std::ptrdiff_t>(k + 1),
                            points.begin() + static_cast<std::ptrdiff_t>(j + 1));
                return true;
            }
        }
    }
    loop = std::move(points);
    return false;
}

// --- Barycentric weights and containment --------------------------------------

bool ComputeBarycentric2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, Vec3& w)
{
    w = Vec3(1.0f, 0.0f, 0.0f);
    const Vec2 e1 = p1 - p0;
    const Vec2 e2 = p2 - p0;
    const float g = e1.Length();
    const float h = e2.Length();
    if (g < 1e-6f || h < 1e-6f) {
        return false;
    }
    const float c = Dot(e1 / g, e2 / h);
    const float m = 1.0f - c * c;
    if (std::abs(m) < 1e-4f) {
        return false;
    }
    const float d1 = Dot(q - p0, e1) / g;
    const float d2 = Dot(q - p0, e2) / h;
    const float w2 = (d2 - d1 * c) / m / h;
    const float w1 = (d1 - d2 * c) / m / g;
    w = Vec3(1.0f - w1 - w2, w1, w2);
    return true;
}

bool ComputeBarycentricClamped2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, float epsilon,
                                 Vec3& w)
{
    const bool found = ComputeBarycentric2D(p0, p1, p2, q, w);
    ClampBarycentricTolerance(epsilon, w);
    return found;
}

bool ComputeBarycentricWeights2D(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& q, float epsilon,
                                 Vec2& w)
{
    w = Vec2(1.0f, 0.0f);
    Vec3 full;
    if (!ComputeBarycentricClamped2D(p0, p1, p2, q, epsilon, full)) {
        return false;
    }
    w = Vec2(full.y, full.z);
    return true;
}

void ClampBarycentricWeights2D(float epsilon, Vec2& w)
{
    Vec3 full(1.0f - w.x - w.y, w.x, w.y);
    ClampBarycentricTolerance(epsilon, full);
    w = Vec2(full.y, full.z);
}

bool ComputeBarycentricEquilateral2D(const Vec2& p0, const Vec2& p1, const Vec2& q, Vec3& w)
{
    return ComputeBarycentric2D(p0, p1, EquilateralApex(p0, p1), q, w);
}

bool EdgeCrossesHorizontalRay2D(const Vec2& a, const Vec2& b, const Vec2& p, bool& ambiguous)
{
    const float dya = a.y - p.y;
    const float dyb = b.y - p.y;
    if (std::abs(dya) < 1e-5f || std::abs(dyb) < 1e-5f) {
        ambiguous = true;
    }
    if (dya == dyb || (dya <= 0.0f && dyb <= 0.0f) || (dya > 0.0f && dyb > 0.0f)) {
        return false;
    }
    return p.x > a.x - dya / (dyb - dya) * (b.x - a.x);
}

bool EdgeCrossesVerticalRay2D(const Vec2& a, const Vec2& b, const Vec2& p, bool& ambiguous)
{
    const float dxa = a.x - p.x;
    const float dxb = b.x - p.x;
    if (dxa == 0.0f || dxb == 0.0f) {
        ambiguous = true;
    }
    if (dxa == dxb || (dxa <= 0.0f && dxb <= 0.0f) || (dxa > 0.0f && dxb > 0.0f)) {
        return false;
    }
    return p.y > a.y - dxa / (dxb - dxa) * (b.y - a.y);
}

bool IsPointInPolygon2D(const std::vector<Vec2>& polygon, const Vec2& p)
{
    const std::size_t n = polygon.size();
    bool ambiguous = false;
    bool inside = false;
    for (std::size_t j = 0; j < n; ++j) {
        if (EdgeCrossesHorizontalRay2D(polygon[j], polygon[(j + 1) % n], p, ambiguous)) {
            inside = !inside;
        }
    }
    if (!ambiguous) {
        return inside;
    }
    bool unused = false;
    inside = false;
    for (std::size_t j = 0; j < n; ++j) {
        if (EdgeCrossesVerticalRay2D(polygon[j], polygon[(j + 1) % n], p, unused)) {
            inside = !inside;
        }
    }
    return inside;
}

bool TrianglesOverlap2D(const std::array<Vec2, 3>& t1, const std::array<Vec2, 3>& t2)
{
    return !Separates(t2, t1) && !Separates(t1, t2);
}

float AngleBetweenDirections(float a, float b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return 0.0f;
    }
    // fmod instead of repeated additions: a huge negative angle would not
    // change by adding 360.
    const auto wrap = [](float angle) {
        if (angle < 0.0f) {
            angle = std::fmod(angle, 360.0f);
            if (angle < 0.0f) {
                angle += 360.0f;
            }
        }
        return angle;
    };
    a = wrap(a);
    b = wrap(b);
    const float d = a - b;
    if (std::abs(d) > 360.0f) {
        return 0.0f;
    }
    if (d > 180.0f) {
        return 360.0f - d;
    }
    if (d >= 0.0f) {
        return d;
    }
    if (d >= -180.0f) {
        return b - a;
    }
    return d + 360.0f;
}

} // namespace Tessaro
