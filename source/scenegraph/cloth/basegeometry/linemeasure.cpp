// Measuring a line and converting its parameters: lengths under a transform,
// list parameters, curvature, bounding box, grading offsets.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

float Line::GetArcLength(const Mat3& matrix) const
{
    if (IsCurved()) {
        float length = 0.0f;
        Vec2 previous = matrix.TransformPoint(LinePointPosition(m_curvePoints[0]));
        for (std::size_t i = 1; i < m_curvePoints.size(); ++i) {
            const Vec2 current = matrix.TransformPoint(LinePointPosition(m_curvePoints[i]));
            length += (current - previous).Length();
            previous = current;
        }
        return length;
    }
    return (matrix.TransformPoint(LinePointPosition(m_endPoint)) - matrix.TransformPoint(LinePointPosition(m_startPoint)))
        .Length();
}

float Line::GetRubberBandLength(const Mat3& matrix) const
{
    return GetArcLength(matrix) * m_fRubberBandRatio;
}

float Line::GetMeshLength3D(const Vec3* positions, std::size_t count) const
{
    if (!positions || m_meshPointIndices.size() < 2) {
        return 0.0f;
    }
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < m_meshPointIndices.size(); ++i) {
        if (i + 1 >= m_meshEdgeFlags.size() || !m_meshEdgeFlags[i + 1]) {
            continue;
        }
        const std::uint32_t a = m_meshPointIndices[i];
        const std::uint32_t b = m_meshPointIndices[i + 1];
        if (a >= count || b >= count) {
            continue;
        }
        length += (positions[b] - positions[a]).Length();
    }
    return length;
}

float Line::GetLocalParam(float u) const
{
    TS_ASSERT(u >= m_listRange.start && u <= m_listRange.end);
    return (u - m_listRange.start) / (m_listRange.end - m_listRange.start);
}

float Line::GetAlternateLocalParam(float u) const
{
    TS_ASSERT(u >= m_alternateRange.start && u <= m_alternateRange.end);
    return (u - m_alternateRange.start) / (m_alternateRange.end - m_alternateRange.start);
}

namespace {

float LineRangeParam(const LineParamRange& range, float t)
{
    if (range.start >= range.end || t == 0.0f) {
        return range.start;
    }
    if (t == 1.0f) {
        return range.end;
    }
    return (1.0f - t) * range.start + t * range.end;
}

} // namespace

float Line::GetLineListParam(float t) const
{
    return LineRangeParam(m_listRange, t);
}

float Line::GetAlternateLineListParam(float t) const
{
    return LineRangeParam(m_alternateRange, t);
}

float Line::GetLineListParamOfPosition(const Vec2& position) const
{
    Vec2 closest;
    float t = 0.0f;
    GetClosestPoint(position, closest, t);
    return GetLineListParam(t);
}

void Line::GetSegmentsBetweenParams(float a, float b, std::vector<Vec2>& out) const
{
    TS_ASSERT(a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f);
    if (a == b) {
        return;
    }
    const Vec2 pa = GetPosition(a);
    const Vec2 pb = GetPosition(b);
    if (!IsCurved()) {
        out.push_back(pa);
        out.push_back(pb);
        return;
    }
    const std::size_t last = m_curvePoints.size() - 2;
    const std::size_t i = std::min(GetSampleSegmentIndex(a), last);
    const std::size_t j = std::min(GetSampleSegmentIndex(b), last);
    out.push_back(pa);
    if (i != j) {
        if (a < b) {
            for (std::size_t k = i + 1; k <= j; ++k) {
                out.push_back(LinePointPosition(m_curvePoints[k]));
                out.push_back(LinePointPosition(m_curvePoints[k]));
            }
        } else {
            for (std::size_t k = i; k > j; --k) {
                out.push_back(LinePointPosition(m_curvePoints[k]));
                out.push_back(LinePointPosition(m_curvePoints[k]));
            }
        }
    }
    out.push_back(pb);
}

float Line::GetCurvatureAtParam(float t) const
{
    if (!IsCurved() || m_sampleParams.size() != m_curvePoints.size()) {
        return 0.0f;
    }
    const std::size_t n = m_curvePoints.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (m_sampleParams[i] <= t && t < m_sampleParams[i + 1]) {
            std::size_t k = i;
            if (m_sampleParams[i + 1] - t <= t - m_sampleParams[i]) {
                k = i + 1;
            }
            if (k > 0 && k < n - 1) {
                return SignedCurvature2D(LinePointPosition(m_curvePoints[k - 1]), LinePointPosition(m_curvePoints[k]),
                                         LinePointPosition(m_curvePoints[k + 1]));
            }
            return 0.0f;
        }
    }
    return 0.0f;
}

float Line::GetOverallCurvature(const Mat3& matrix) const
{
    if (!IsCurved()) {
        return 0.0f;
    }
    return std::fabs(SignedCurvature2D(matrix.TransformPoint(GetPosition(0.0f)),
                                       matrix.TransformPoint(GetPosition(0.5f)),
                                       matrix.TransformPoint(GetPosition(1.0f))));
}

Vec2 Line::GetSampleNormal(std::size_t index) const
{
    Vec2 d;
    const Vec2 start = LinePointPosition(m_startPoint);
    const Vec2 end = LinePointPosition(m_endPoint);
    if (IsCurved()) {
        const std::size_t m = m_curvePoints.size();
        if (index == 0) {
            d = LinePointPosition(m_curvePoints[1]) - start;
        } else if (index >= m - 1) {
            d = end - LinePointPosition(m_curvePoints[m - 2]);
        } else {
            Vec2 before = LinePointPosition(m_curvePoints[index]) - LinePointPosition(m_curvePoints[index - 1]);
            Vec2 after = LinePointPosition(m_curvePoints[index + 1]) - LinePointPosition(m_curvePoints[index]);
            NormalizeVec2(before);
            NormalizeVec2(after);
            d = before + after;
        }
    } else {
        d = end - start;
    }
    Vec2 normal(-d.y, d.x);
    NormalizeVec2(normal);
    return normal;
}

Vec2 Line::GetInterpolatedNormal(float t, bool keepSide) const
{
    Vec2 normal;
    if (IsCurved() && m_sampleParams.size() == m_curvePoints.size()) {
        const std::size_t n = m_curvePoints.size();
        std::size_t k = 0;
        if (std::fabs(t) < 1e-5f) {
            k = 0;
        } else if (std::fabs(t - 1.0f) < 1e-5f) {
            k = n - 1;
        } else {
            k = GetSampleSegmentIndex(t);
        }
        const std::size_t first = k == n - 1 ? k - 1 : k;
        const std::size_t second = first + 1;
        const Vec2 n1 = GetSampleNormal(first);
        const Vec2 n2 = GetSampleNormal(second);
        const float span = m_sampleParams[second] - m_sampleParams[first];
        const float w = span < 1e-5f ? 0.0f : (t - m_sampleParams[first]) / span;
        normal = n1 + (n2 - n1) * w;
    } else {
        const Vec2 d = LinePointPosition(m_endPoint) - LinePointPosition(m_startPoint);
        normal = Vec2(-d.y, d.x);
    }
    NormalizeVec2(normal);
    return keepSide ? normal : -normal;
}

void Line::GetBoundingBox(Vec2& minimum, Vec2& maximum, const Mat3& matrix, const Vec2& p1, const Vec2& p2,
                          bool substitute, bool swap) const
{
    minimum = Vec2(3.4028235e38f, 3.4028235e38f);
    maximum = Vec2(-3.4028235e38f, -3.4028235e38f);
    const auto grow = [&](const Vec2& p) {
        const Vec2 q = matrix.TransformPoint(p);
        minimum.x = std::min(minimum.x, q.x);
        minimum.y = std::min(minimum.y, q.y);
        maximum.x = std::max(maximum.x, q.x);
        maximum.y = std::max(maximum.y, q.y);
    };
    Vec2 start = LinePointPosition(m_startPoint);
    Vec2 end = LinePointPosition(m_endPoint);
    if (substitute) {
        start = swap ? p2 : p1;
        end = swap ? p1 : p2;
    }
    grow(start);
    grow(end);
    const std::size_t count = GetControlPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        grow(substitute ? end : LinePointPosition(m_controlPoints[i]));
    }
}

void Line::GetSizeOffsetsAtParam(float t, std::vector<Vec2>& out) const
{
    out.clear();
    if (!m_startPoint || !m_endPoint) {
        return;
    }
    const std::vector<Vec2>& startSizes = LinePointSizePositions(m_startPoint);
    const std::vector<Vec2>& endSizes = LinePointSizePositions(m_endPoint);
    const Vec2 start = LinePointPosition(m_startPoint);
    const Vec2 end = LinePointPosition(m_endPoint);
    for (std::size_t i = 0; i < startSizes.size(); ++i) {
        const Vec2 startOffset = startSizes[i] - start;
        // Both ends carry the same sizes; a shorter end list offsets nothing.
        const Vec2 endOffset = i < endSizes.size() ? endSizes[i] - end : Vec2();
        out.push_back(startOffset * (1.0f - t) + endOffset * t);
    }
}

Vec3 Line::GetMeshPolylinePosition3D(Vec3& out, float t, std::uint32_t& first, std::uint32_t& second,
                                     const Vec3* positions, bool alternate) const
{
    float ratio = 0.0f;
    out = GetMeshPolylinePosition3D(t, positions, first, second, ratio, alternate);
    return out;
}

} // namespace Tessaro
