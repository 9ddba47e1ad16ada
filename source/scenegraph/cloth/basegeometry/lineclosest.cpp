// Where positions, lines and rays meet a line, and its sharp corners.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Tessaro {

namespace {

constexpr float kLineHitMinDistance = 0.1f;
constexpr float kLineParamTolerance = 1e-5f;

} // namespace

float Line::GetClosestPoint(const Vec2& p, const Mat3& matrix, Vec2& point, float& t) const
{
    if (IsCurved() && m_sampleParams.size() == m_curvePoints.size()) {
        float best = std::numeric_limits<float>::max();
        Vec2 a = matrix.TransformPoint(LinePointPosition(m_curvePoints[0]));
        for (std::size_t i = 0; i + 1 < m_curvePoints.size(); ++i) {
            const Vec2 b = matrix.TransformPoint(LinePointPosition(m_curvePoints[i + 1]));
            float u = 0.0f;
            const Vec2 candidate = ClosestPointOnSegment2D(a, b, p, u);
            const float distance = (candidate - p).Length();
            if (distance < best) {
                best = distance;
                point = candidate;
                t = (1.0f - u) * m_sampleParams[i] + u * m_sampleParams[i + 1];
            }
            a = b;
        }
        return best;
    }
    const Vec2 a = matrix.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 b = matrix.TransformPoint(LinePointPosition(m_endPoint));
    float u = 0.0f;
    point = ClosestPointOnSegment2D(a, b, p, u);
    t = u;
    return (point - p).Length();
}

float Line::GetClosestPoint(const Vec2& p, Vec2& point, float& t) const
{
    return GetClosestPoint(p, Mat3::Identity(), point, t);
}

void Line::GetClosestMeshPoint(const Vec2& p, Vec2& point, float& u, const Vec2* positions, bool alternate) const
{
    const std::vector<float>& table = alternate ? m_alternateMeshPointParams : m_meshPointParams;
    const std::size_t n = m_meshPointIndices.size();
    if (n < 2 || !positions || table.size() != n) {
        return;
    }
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        float w = 0.0f;
        const Vec2 candidate =
            ClosestPointOnSegment2D(positions[m_meshPointIndices[i]], positions[m_meshPointIndices[i + 1]], p, w);
        const float distance = (candidate - p).Length();
        if (distance < best) {
            best = distance;
            point = candidate;
            u = (1.0f - w) * table[i] + w * table[i + 1];
        }
    }
}

float Line::GetControlPointParam(std::size_t index) const
{
    if (!IsCurved() || index >= GetControlPointCount()) {
        return 0.0f;
    }
    Vec2 closest;
    float t = 0.0f;
    GetClosestPoint(LinePointPosition(m_controlPoints[index]), closest, t);
    return t;
}

void Line::GetControlSegmentIndex(const Vec2& p, std::uint32_t& index) const
{
    if (GetLineType() != kInterpolating) {
        return;
    }
    index = 0;
    Vec2 closest;
    float t = 0.0f;
    GetClosestPoint(p, closest, t);
    std::vector<float> params;
    params.push_back(0.0f);
    for (std::size_t i = 0; i < GetControlPointCount(); ++i) {
        params.push_back(GetControlPointParam(i));
    }
    params.push_back(1.0f);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i] < t) {
            index = static_cast<std::uint32_t>(i);
        }
    }
}

bool Line::GetLineIntersection(const Vec2& p, const Vec2& q, Vec2& point) const
{
    if (!IsCurved()) {
        const Vec2 a = LinePointPosition(m_startPoint);
        const Vec2 b = LinePointPosition(m_endPoint);
        float tq = 0.0f;
        float ts = 0.0f;
        if (!IntersectLines2D(p, q, a, b, tq, ts) || !(ts > -0.1f && ts < 1.1f)) {
            return false;
        }
        point = p + (q - p) * tq;
        return true;
    }
    return NearestSampleHit(p, q, [](float /*tq*/, float ts) { return ts >= -0.1f && ts <= 1.1f; }, point);
}

bool Line::GetRayIntersection(const Vec2& p, const Vec2& q, Vec2& point) const
{
    const auto accept = [](float tq, float ts) {
        return tq >= -kLineParamTolerance && ts >= -kLineParamTolerance && ts <= 1.00001f;
    };
    if (!IsCurved()) {
        float tq = 0.0f;
        float ts = 0.0f;
        if (!IntersectLines2D(p, q, LinePointPosition(m_startPoint), LinePointPosition(m_endPoint), tq, ts) ||
            !accept(tq, ts)) {
            return false;
        }
        point = p + (q - p) * tq;
        return true;
    }
    return NearestSampleHit(p, q, accept, point);
}

bool Line::NearestSampleHit(const Vec2& p, const Vec2& q, const std::function<bool(float, float)>& accept,
    Vec2& point) const
{
    bool found = false;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < m_curvePoints.size(); ++i) {
        float tq = 0.0f;
        float ts = 0.0f;
        if (!IntersectLines2D(p, q, LinePointPosition(m_curvePoints[i]), LinePointPosition(m_curvePoints[i + 1]), tq, ts) ||
            !accept(tq, ts)) {
            continue;
        }
        const Vec2 candidate = p + (q - p) * tq;
        const float distance = (candidate - p).Length();
        if (distance > kLineHitMinDistance && distance < best) {
            best = distance;
            point = candidate;
            found = true;
        }
    }
    return found;
}

bool Line::GetExtendedIntersection(const Vec2& p, const Vec2& q, Vec2& point) const
{
    if (!IsCurved()) {
        return IntersectRays2D(LinePointPosition(m_startPoint), LinePointPosition(m_endPoint), p, q, point);
    }
    bool found = false;
    float best = std::numeric_limits<float>::max();
    const std::size_t segments = m_curvePoints.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = LinePointPosition(m_curvePoints[i]);
        const Vec2 b = LinePointPosition(m_curvePoints[i + 1]);
        float ts = 0.0f;
        float tq = 0.0f;
        if (!IntersectLines2D(a, b, p, q, ts, tq) || ts < -kLineParamTolerance || tq < -kLineParamTolerance) {
            continue;
        }
        if (i + 1 < segments && (ts > 1.1f || tq > 1.1f)) {
            continue;
        }
        const Vec2 meeting = p + (q - p) * tq;
        float u = 0.0f;
        const Vec2 projection = ClosestPointOnSegment2D(a, b, meeting, u);
        const float distance = (projection - meeting).Length();
        if (distance < best) {
            best = distance;
            point = projection;
            found = true;
        }
    }
    return found;
}

float Line::AngleBetweenDirections(Vec2& e, Vec2& f)
{
    NormalizeVec2(e);
    NormalizeVec2(f);
    float angle = std::fabs(AngleFromCosine(f.x, f.y) - AngleFromCosine(e.x, e.y));
    if (angle > 360.0f) {
        angle = 0.0f;
    }
    if (angle > 180.0f) {
        angle = 360.0f - angle;
    }
    return angle;
}

void Line::FindSharpestSample(float lo, float hi, std::int32_t& index) const
{
    index = -1;
    float best = 180.0f;
    const std::size_t n = m_curvePoints.size();
    if (n < 3) {
        return;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vec2 s = LinePointPosition(m_curvePoints[i]);
        Vec2 forward = LinePointPosition(m_curvePoints[i + 1]) - s;
        Vec2 backward = LinePointPosition(m_curvePoints[i - 1]) - s;
        const float angle = AngleBetweenDirections(forward, backward);
        Vec2 closest;
        float t = 0.0f;
        GetClosestPoint(s, closest, t);
        if (!(t > lo && t < hi)) {
            continue;
        }
        if (angle < best) {
            best = angle;
            index = static_cast<std::int32_t>(i);
        }
    }
}

bool Line::InsertCornerParams(std::uint32_t c, float a, float b, std::set<float>& params) const
{
    const bool forward = b > a;
    if (c < 1 || c > GetControlPointCount()) {
        return false;
    }
    Vec2 pPrev;
    Vec2 pCur;
    Vec2 pNext;
    float tPrev = 0.0f;
    float tCur = 0.0f;
    float tNext = 0.0f;
    GetClosestPoint(LinePointPosition(GetPoint(c - 1)), pPrev, tPrev);
    GetClosestPoint(LinePointPosition(GetPoint(c)), pCur, tCur);
    GetClosestPoint(LinePointPosition(GetPoint(c + 1)), pNext, tNext);

    float m = 3.4028235e38f;
    for (std::size_t i = 1; i < m_sampleParams.size(); ++i) {
        m = std::min(m, m_sampleParams[i] - m_sampleParams[i - 1]);
    }
    std::int32_t k = -1;
    FindSharpestSample((tPrev + tCur) / 2.0f, (tCur + tNext) / 2.0f, k);
    Vec2 toPrev = pCur - pPrev;
    Vec2 toNext = pCur - pNext;
    const float w = AngleBetweenDirections(toPrev, toNext);
    if (k < 1 || std::fabs(w - 180.0f) < 5.0f || static_cast<std::size_t>(k) >= m_sampleParams.size()) {
        return false;
    }
    const float tc = m_sampleParams[static_cast<std::size_t>(k)];
    float lo = forward ? a : (tc + tPrev) / 2.0f;
    float hi = forward ? (tc + tNext) / 2.0f : a;
    float f = std::fabs(a - tc);
    const float e = forward ? a - tPrev : tNext - a;
    if (0.25f * f > e) {
        return false;
    }
    if (forward) {
        if (hi > b) {
            tNext = b;
            hi = b;
        }
    } else if (b > lo) {
        tPrev = b;
        lo = b;
    }
    const auto insert = [&](float value) {
        if (value > lo && value < hi) {
            params.insert(value);
        }
    };
    insert(tc);
    if (f > m) {
        float step = w < 90.0f ? 0.3f * f : 0.5f * f;
        if (m > step) {
            step = 0.5f * f;
        }
        const int rounds = w < 90.0f ? 2 : 1;
        for (int r = 0; r < rounds; ++r) {
            insert(tc - step);
            insert(tc + step);
            step *= 2.0f;
        }
    } else if (std::fabs(tCur - tc) > f) {
        params.insert(tCur);
        f = std::fabs(tCur - tc);
    } else {
        f = m;
    }
    const float mid = forward ? tc + f : tc - f;
    const float l = forward ? tNext - mid : mid - tPrev;
    if (l > 2.0f * f) {
        insert(mid);
    }
    float j = tc - f;
    float kk = tc + f;
    const float n = forward ? hi - kk : j - lo;
    if (n > f && f > 0.0f) {
        float step = f;
        do {
            j -= step;
            kk += step;
            insert(j);
            insert(kk);
            step *= 2.0f;
        } while (n > step);
    }
    const float d = forward ? tNext - hi : lo - tPrev;
    if (params.empty() && d > f / 2.0f) {
        params.insert((a + b) / 2.0f);
    }
    return true;
}

void Line::GetCurveMarkerPositions(std::vector<Vec2>& out) const
{
    const std::uint32_t kind = GetLineType();
    TS_ASSERT(kind != kStraight);
    if (kind == kInterpolating) {
        for (const std::shared_ptr<Point>& point : m_controlPoints) {
            out.push_back(LinePointPosition(point));
        }
        return;
    }
    if (kind != kBezier || m_controlPoints.size() < 2) {
        return;
    }
    const Vec2 start = LinePointPosition(m_startPoint);
    const Vec2 end = LinePointPosition(m_endPoint);
    const Vec2 h0 = LinePointPosition(m_controlPoints[0]);
    const Vec2 h1 = LinePointPosition(m_controlPoints[1]);
    Vec2 d = end - start;
    Vec2 g0 = h0 - start;
    Vec2 g1 = h1 - start;
    NormalizeVec2(d);
    NormalizeVec2(g0);
    NormalizeVec2(g1);
    const float c0 = g0.x * d.y - g0.y * d.x;
    const float c1 = g1.x * d.y - g1.y * d.x;
    Vec2 probes[2] = {h0, h1};
    if (c0 * c1 < 0.0f) {
        probes[0] = start * 0.25f + h0 * 0.5f + h1 * 0.25f;
        probes[1] = h0 * 0.25f + h1 * 0.5f + end * 0.25f;
    }
    Vec2 points[2];
    float params[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        GetClosestPoint(probes[i], points[i], params[i]);
    }
    if (params[1] < params[0]) {
        std::swap(points[0], points[1]);
        std::swap(params[0], params[1]);
    }
    const float mean = (params[0] + params[1]) / 2.0f;
    if (params[1] - params[0] <= 0.1f) {
        out.push_back(GetPosition(mean));
        return;
    }
    out.push_back(points[0]);
    if (params[1] - params[0] > 0.5f) {
        out.push_back(GetPosition(mean));
    }
    out.push_back(points[1]);
}

namespace {

template <class V>
bool LineMiterVector(V a, V b, bool inner, V out[2], float (*normalize)(V&))
{
    normalize(a);
    normalize(b);
    const float cosine = std::clamp(Dot(a, b), -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    V v = sine > 0.0f ? b / sine : b * 2.0f;
    const float length = v.Length();
    if (length > 2.0f) {
        v = v * (2.0f / length);
    }
    out[0] = v;
    out[1] = a * Dot(a, v);
    const float degrees = theta * 180.0f / 3.1415927f;
    return (inner ? 2.0f * degrees : 360.0f - 2.0f * degrees) > 180.0f;
}

} // namespace

bool Line::GetMiterVector2D(Vec2 a, Vec2 b, bool inner, Vec2 out[2])
{
    return LineMiterVector<Vec2>(a, b, inner, out, &NormalizeVec2);
}

bool Line::GetMiterVector3D(Vec3 a, Vec3 b, bool inner, Vec3 out[2])
{
    return LineMiterVector<Vec3>(a, b, inner, out, &NormalizeVec3);
}

} // namespace Tessaro
