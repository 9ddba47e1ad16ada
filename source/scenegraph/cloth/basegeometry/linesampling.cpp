// Curve sampling of a line: the sampler (a pure function of positions), the
// sample cache and its arc-length table.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/mathconstants.h"
#include "scenegraph/geometry/splinetangents.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr std::uint32_t kLineSampleCap = 30;
constexpr float kLineSampleAreaTolerance = 0.1f;
// Arcs get one sample per two length units; this caps what a huge radius
// (nearly collinear points) could ask for.
constexpr std::uint32_t kLineArcSampleCap = 4096;
constexpr float kLineArcDetMin = 1e-5f;

Vec2 LineSampleBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t)
{
    const float w = 1.0f - t;
    return p0 * (w * w * w) + p1 * (3.0f * t * w * w) + p2 * (3.0f * t * t * w) + p3 * (t * t * t);
}

Vec2 LineSampleHermite(const Vec2& p, const Vec2& chord, const Vec2& startTangent, const Vec2& endTangent, float t)
{
    const float h01 = t * t * (3.0f - 2.0f * t);
    const float h10 = t * (t - 1.0f) * (t - 1.0f);
    const float h11 = t * t * (t - 1.0f);
    return p + chord * h01 + startTangent * h10 + endTangent * h11;
}

// One pass of the sample count search; false when the probes are too
// straight for a curvature (the length fallback then decides).
bool LineSampleCountPass(const Vec2& q0, const Vec2& q1, const Vec2& q2, const Vec2& q3, std::uint32_t& count)
{
    const float length = (q1 - q0).Length() + (q2 - q1).Length() + (q3 - q2).Length();
    const float curvature =
        (std::fabs(SignedCurvature2D(q0, q1, q2)) + std::fabs(SignedCurvature2D(q1, q2, q3))) / 2.0f;
    if (!(curvature >= 1e-4f)) {
        return false;
    }
    const float radius = 1.0f / curvature;
    const float angle = curvature * length;
    const auto error = [&](std::uint32_t n) {
        const float nf = static_cast<float>(n);
        return (angle - nf * std::sin(angle / nf)) * radius * radius / 2.0f;
    };
    std::uint32_t lo = 1;
    std::uint32_t hi = kLineSampleCap;
    while (hi - lo >= 2) {
        const std::uint32_t mid = (lo + hi) / 2;
        if (error(mid) <= kLineSampleAreaTolerance) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    count = lo + 1;
    return true;
}

} // namespace

std::uint32_t Line::GetCurveSampleCount(const Vec2& q0, const Vec2& q1, const Vec2& q2, const Vec2& q3)
{
    if ((q3 - q0).Length() < 1.0f) {
        return 2;
    }
    std::uint32_t forward = 0;
    std::uint32_t backward = 0;
    if (LineSampleCountPass(q0, q1, q2, q3, forward) && LineSampleCountPass(q3, q2, q1, q0, backward)) {
        return std::min(forward, backward);
    }
    const float length = (q1 - q0).Length() + (q2 - q1).Length() + (q3 - q2).Length();
    const float r = length / 50.0f;
    if (r >= static_cast<float>(kLineSampleCap)) {
        return kLineSampleCap;
    }
    if (r > 2.0f) {
        return static_cast<std::uint32_t>(r);
    }
    return 2;
}

void Line::ComputeCurvePositions(const std::vector<Vec2>& positions, std::vector<Vec2>& out, bool bezier,
                                 std::vector<std::uint32_t>& counts)
{
    if (bezier) {
        if (positions.size() < 4) {
            return;
        }
        const Vec2& p0 = positions[0];
        const Vec2& p1 = positions[1];
        const Vec2& p2 = positions[2];
        const Vec2& p3 = positions[3];
        out.push_back(p0);
        const std::uint32_t n = GetCurveSampleCount(p0, LineSampleBezier(p0, p1, p2, p3, 1.0f / 3.0f),
                                                    LineSampleBezier(p0, p1, p2, p3, 2.0f / 3.0f), p3);
        counts.push_back(n);
        for (std::uint32_t j = 1; j < n; ++j) {
            out.push_back(LineSampleBezier(p0, p1, p2, p3, static_cast<float>(j) / static_cast<float>(n - 1)));
        }
        return;
    }
    const std::size_t m = positions.size();
    if (m < 3) {
        return;
    }
    std::vector<Vec2> chords;
    std::vector<Vec2> startTangents;
    std::vector<Vec2> endTangents;
    ComputeSplineTangents2D(positions, chords, startTangents, endTangents);
    out.push_back(positions[0]);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const auto at = [&](float t) {
            return LineSampleHermite(positions[i], chords[i], startTangents[i], endTangents[i], t);
        };
        const std::uint32_t n = GetCurveSampleCount(at(0.0f), at(1.0f / 3.0f), at(2.0f / 3.0f), at(1.0f));
        counts.push_back(n);
        for (std::uint32_t j = 1; j < n; ++j) {
            out.push_back(at(static_cast<float>(j) / static_cast<float>(n - 1)));
        }
    }
}

void Line::evaluateHermiteSegments(const std::vector<Vec2>& points, std::vector<Vec2>& out,
                                   const std::vector<std::uint32_t>& segmentCounts)
{
    const std::size_t m = points.size();
    if (m < 3) {
        return;
    }
    std::vector<Vec2> chords;
    std::vector<Vec2> startTangents;
    std::vector<Vec2> endTangents;
    ComputeSplineTangents2D(points, chords, startTangents, endTangents);
    out.push_back(points[0]);
    for (std::size_t i = 0; i + 1 < m && i < segmentCounts.size(); ++i) {
        const std::uint32_t c = segmentCounts[i];
        for (std::uint32_t j = 1; j < c; ++j) {
            const float b = static_cast<float>(j) / static_cast<float>(c - 1);
            out.push_back(LineSampleHermite(points[i], chords[i], startTangents[i], endTangents[i], b));
        }
    }
}

float Line::GetBezierCurveLength(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3)
{
    std::vector<Vec2> samples;
    std::vector<std::uint32_t> counts;
    ComputeCurvePositions({p0, p1, p2, p3}, samples, true, counts);
    float length = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        length += (samples[i] - samples[i - 1]).Length();
    }
    return length;
}

float Line::GetInterpolatingCurveLength(const std::vector<Vec2>& positions)
{
    std::vector<Vec2> samples;
    std::vector<std::uint32_t> counts;
    ComputeCurvePositions(positions, samples, false, counts);
    float length = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        length += (samples[i] - samples[i - 1]).Length();
    }
    return length;
}

// --- Sample cache ------------------------------------------------------------

bool Line::IsCurved() const
{
    return !m_controlPoints.empty() && GetLineType() != kStraight && m_curvePoints.size() >= 2;
}

void Line::ClearCurveSamples()
{
    m_curvePoints.clear();
    m_sampleParams.clear();
}

float Line::GetSampleParam(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_sampleParams.size()) {
        return 0.0f;
    }
    return m_sampleParams[static_cast<std::size_t>(index)];
}

std::vector<Vec2> Line::GetLinePositions() const
{
    std::vector<Vec2> positions;
    if (IsCurved()) {
        positions.reserve(m_curvePoints.size());
        for (const std::shared_ptr<Point>& sample : m_curvePoints) {
            positions.push_back(LinePointPosition(sample));
        }
        return positions;
    }
    positions.push_back(LinePointPosition(m_startPoint));
    positions.push_back(LinePointPosition(m_endPoint));
    return positions;
}

void Line::MakeCurvePointsFromPositions(const std::vector<Vec2>& positions)
{
    m_curvePoints.reserve(m_curvePoints.size() + positions.size());
    // The samples of a chalk line are chalk points of the same pattern, not
    // yet placed on a triangle.
    const auto chalkStart = std::dynamic_pointer_cast<ParametricChalkPoint>(m_startPoint);
    for (const Vec2& position : positions) {
        if (chalkStart) {
            auto sample = MakeSharedObject<ParametricChalkPoint>();
            sample->Initialize(chalkStart->GetMeshPattern(), position, false, static_cast<std::int32_t>(kInterpolating),
                               -1, Vec3());
            m_curvePoints.push_back(std::move(sample));
            continue;
        }
        auto sample = MakeSharedObject<Point>();
        sample->InitializePosition(position, false);
        m_curvePoints.push_back(std::move(sample));
    }
}

void Line::Update()
{
    m_controlPoints.UpdatePointIndices();
    UpdateCurvePoints();
    UpdateArcLengthParams(Mat3::Identity());
}

void Line::UpdateCurvePoints()
{
    const std::uint32_t kind = GetLineType();
    if (kind == kStraight) {
        std::vector<std::shared_ptr<Point>>().swap(m_curvePoints);
        m_sampleParams.clear();
        return;
    }
    if (!m_startPoint || !m_endPoint) {
        ClearCurveSamples();
        return;
    }
    const std::size_t n = m_controlPoints.size();
    if (kind == kBezier) {
        ClearCurveSamples();
        std::vector<Vec2> samples;
        std::vector<std::uint32_t> counts;
        if (n == 2) {
            ComputeCurvePositions({GetPointRawPosition(0), GetPointRawPosition(1), GetPointRawPosition(2),
                                   GetPointRawPosition(3)},
                                  samples, true, counts);
            MakeCurvePointsFromPositions(samples);
            return;
        }
        // A chain of Bezier segments over start, controls, end; the last
        // three numbers of a segment wrap round that sequence.
        const std::size_t e = n + 2;
        samples.push_back(GetPointRawPosition(0));
        for (std::size_t k = 0; k < e / 3; ++k) {
            const std::size_t f = 2 + 3 * k;
            std::vector<Vec2> segment;
            ComputeCurvePositions({GetPointRawPosition(f - 2), GetPointRawPosition((f - 1) % e),
                                   GetPointRawPosition(f % e), GetPointRawPosition((f + 1) % e)},
                                  segment, true, counts);
            if (segment.size() > 1) {
                samples.insert(samples.end(), segment.begin() + 1, segment.end());
            }
        }
        MakeCurvePointsFromPositions(samples);
        return;
    }
    if (kind == kInterpolating) {
        ClearCurveSamples();
        std::size_t m = n + 2;
        if (m > 2 && LinePointPosition(m_controlPoints.back()) == LinePointPosition(m_endPoint)) {
            --m;
        }
        if (m <= 2) {
            return;
        }
        std::vector<Vec2> chain;
        chain.reserve(m);
        for (std::size_t i = 0; i < m; ++i) {
            chain.push_back(GetPointRawPosition(i));
        }
        std::vector<Vec2> samples;
        std::vector<std::uint32_t> counts;
        ComputeCurvePositions(chain, samples, false, counts);
        MakeCurvePointsFromPositions(samples);
        updateCurvePointGradingPositions(m, counts);
        return;
    }
    if (kind == kArc) {
        UpdateArcCurvePoints();
    }
}

void Line::UpdateArcCurvePoints()
{
    const Vec2 s = LinePointPosition(m_startPoint);
    const Vec2 c = LinePointPosition(m_controlPoints.front());
    const Vec2 e = LinePointPosition(m_endPoint);
    const float det = (c.x - s.x) * (c.y - e.y) - (c.y - s.y) * (c.x - e.x);
    ClearCurveSamples();
    // Collinear (or coinciding) points have no circle: the line is straight.
    if (!(std::fabs(det) >= kLineArcDetMin)) {
        return;
    }
    const float g = 1.0f / det;
    const float p = (Dot(c, c) - Dot(s, s)) / 2.0f;
    const float q = (Dot(c, c) - Dot(e, e)) / 2.0f;
    const Vec2 centre(g * ((c.y - e.y) * p - (c.y - s.y) * q), g * ((c.x - s.x) * q - (c.x - e.x) * p));
    const float radius = (c - centre).Length();

    Vec2 us = s - centre;
    Vec2 uc = c - centre;
    Vec2 ue = e - centre;
    NormalizeVec2(us);
    NormalizeVec2(uc);
    NormalizeVec2(ue);
    const auto angleOf = [](const Vec2& u) { return AngleFromCosine(u.x, u.y); };
    const float as = angleOf(us);
    const float ac = angleOf(uc);
    const float ae = angleOf(ue);
    const Vec2 toC = c - s;
    const Vec2 toE = e - c;
    const bool clockwise = toC.x * toE.y - toC.y * toE.x < 0.0f;
    const float d = std::fabs(as - ae);
    float sweep = 0.0f;
    if (clockwise) {
        sweep = (as >= ac && ac >= ae) ? d : 360.0f - d;
    } else {
        sweep = (as < ac && ac < ae) ? d : 360.0f - d;
    }
    const float wanted = sweep * kPi / 180.0f * radius * 0.5f;
    if (!std::isfinite(wanted) || wanted < 1.0f) {
        return;
    }
    const std::uint32_t count =
        wanted >= static_cast<float>(kLineArcSampleCap) ? kLineArcSampleCap : static_cast<std::uint32_t>(wanted);
    const float step = sweep / static_cast<float>(count) * kPi / 180.0f;
    std::vector<Vec2> samples;
    samples.reserve(count + 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const float theta = static_cast<float>(i) * step;
        const float cosT = std::cos(theta);
        const float sinT = std::sin(theta);
        Vec2 direction = clockwise ? Vec2(cosT * us.x + sinT * us.y, cosT * us.y - sinT * us.x)
                                   : Vec2(cosT * us.x - sinT * us.y, cosT * us.y + sinT * us.x);
        NormalizeVec2(direction);
        samples.push_back(centre + direction * radius);
    }
    samples.push_back(e);
    MakeCurvePointsFromPositions(samples);
}

void Line::updateCurvePointGradingPositions(std::size_t pointCount, const std::vector<std::uint32_t>& segmentCounts)
{
    const std::size_t s0 = LinePointSizePositions(m_startPoint).size();
    const std::size_t s1 = LinePointSizePositions(m_endPoint).size();
    if (s0 <= 1 || s1 <= 1) {
        return;
    }
    const std::size_t sizes = std::max(s0, s1);
    std::vector<std::vector<Vec2>> perSize(sizes);
    for (std::size_t size = 0; size < sizes; ++size) {
        std::vector<Vec2> chain;
        chain.reserve(pointCount);
        for (std::size_t i = 0; i < pointCount; ++i) {
            const std::shared_ptr<Point> point = GetPointRaw(i);
            // A point without a position for this size takes its base one.
            Vec2 position = LinePointPosition(point);
            if (point) {
                point->TryGetSizeSpecificPosition(static_cast<std::int32_t>(size), position);
            }
            chain.push_back(position);
        }
        evaluateHermiteSegments(chain, perSize[size], segmentCounts);
    }
    for (std::size_t k = 0; k < m_curvePoints.size(); ++k) {
        std::vector<Vec2> positions;
        positions.reserve(sizes);
        for (std::size_t size = 0; size < sizes; ++size) {
            positions.push_back(k < perSize[size].size() ? perSize[size][k] : LinePointPosition(m_curvePoints[k]));
        }
        LineSetPointSizePositions(*m_curvePoints[k], positions);
    }
}

std::size_t Line::UpdateArcLengthParams(const Mat3& matrix)
{
    if (m_controlPoints.empty() || GetLineType() == kStraight || m_curvePoints.size() < 2) {
        m_curvePoints.clear();
        m_sampleParams.clear();
        return 0;
    }
    const float length = GetArcLength(matrix);
    const std::size_t count = m_curvePoints.size();
    m_sampleParams.resize(count);
    float sum = 0.0f;
    Vec2 previous = matrix.TransformPoint(LinePointPosition(m_curvePoints[0]));
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 current = matrix.TransformPoint(LinePointPosition(m_curvePoints[i]));
        sum += (current - previous).Length();
        previous = current;
        // A polyline of no length keeps its inner entries at 0.
        m_sampleParams[i] = length > 0.0f ? sum / length : 0.0f;
    }
    m_sampleParams[0] = 0.0f;
    m_sampleParams[count - 1] = 1.0f;
    return count;
}

} // namespace Tessaro
