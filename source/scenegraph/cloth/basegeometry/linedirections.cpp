#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "utility/tsassert.h"

#include <algorithm>

#include <cmath>

namespace Tessaro {

Vec2 Line::GetDirectionAt(float t, bool forward) const
{
    Vec2 d;
    if (IsCurved()) {
        const std::vector<float>& p = m_sampleParams;
        const std::size_t m = std::min(p.size(), m_curvePoints.size());
        TS_ASSERT_RECOVER(p.size() >= 2, (void)0);
        if (m < 2) {
            d = LinePointPosition(m_endPoint) - LinePointPosition(m_startPoint);
        } else {
            std::size_t k = m - 2;
            if (std::fabs(t - 1.0f) <= 1e-5f) {
                k = m - 2;
            } else if (std::fabs(t) <= 1e-5f || t < 0.0f) {
                // Below the table the nearest end segment serves.
                k = 0;
            } else {
                for (std::size_t i = 0; i + 1 < m; ++i) {
                    if (p[i] <= t && t < p[i + 1]) {
                        k = i;
                        break;
                    }
                }
            }
            d = LinePointPosition(m_curvePoints[k + 1]) - LinePointPosition(m_curvePoints[k]);
        }
    } else {
        d = LinePointPosition(m_endPoint) - LinePointPosition(m_startPoint);
    }
    NormalizeVec2(d);
    return forward ? d : -d;
}

Vec2 Line::GetInnerNeighbourPosition(float t) const
{
    if (IsCurved()) {
        const std::size_t m = m_curvePoints.size();
        TS_ASSERT_RECOVER(!m_sampleParams.empty() && m_sampleParams.size() == m, (void)0);
        if (std::isnan(t) || t <= 0.0f) {
            return LinePointPosition(m_curvePoints[m > 1 ? 1 : 0]);
        }
        if (t >= 1.0f) {
            return LinePointPosition(m_curvePoints[m > 2 ? m - 2 : m - 1]);
        }
        const std::size_t count = std::min(m, m_sampleParams.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (m_sampleParams[i] > t) {
                return LinePointPosition(m_curvePoints[i]);
            }
        }
        return LinePointPosition(m_curvePoints[m - 1]);
    }
    return t <= 0.0f ? LinePointPosition(m_endPoint) : LinePointPosition(m_startPoint);
}

Vec2 Line::GetChordDirection(float t) const
{
    const Vec2 start = LinePointPosition(m_startPoint);
    const Vec2 end = LinePointPosition(m_endPoint);
    Vec2 d = end - start;
    if (IsCurved()) {
        const std::size_t m = m_curvePoints.size();
        TS_ASSERT_RECOVER(!m_sampleParams.empty() && m_sampleParams.size() == m, (void)0);
        if (m > 3) {
            if (t == 0.0f) {
                d = LinePointPosition(m_curvePoints[1]) - start;
            } else if (t == 1.0f) {
                d = end - LinePointPosition(m_curvePoints[m - 2]);
            } else {
                const std::size_t k = GetSampleSegmentIndex(t);
                if (k == 0) {
                    d = LinePointPosition(m_curvePoints[1]) - start;
                } else if (k >= m - 1) {
                    d = end - LinePointPosition(m_curvePoints[m - 2]);
                } else {
                    d = GetPosition(t) - LinePointPosition(m_curvePoints[k - 1]);
                }
            }
        }
    }
    NormalizeVec2(d);
    return d;
}

Vec2 Line::GetExtendedPosition(bool atStart, float x) const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    const Mat3 matrix = shape ? shape->GetGlobalMatrix() : Mat3::Identity();
    // Without a shape the local frame serves.
    TS_ASSERT_RECOVER(shape != nullptr, (void)0);
    const float length = GetArcLength(matrix);
    if (x <= 0.0f) {
        float u = 0.0f;
        if (atStart) {
            u = x + length < 0.0f ? 1.0f : -x / length;
        } else {
            u = x + length < 0.0f ? 0.0f : (length + x) / length;
        }
        return matrix.TransformPoint(GetPosition(u));
    }
    const std::uint32_t kind = GetLineType();
    if (kind == kStraight) {
        const Vec2 a = matrix.TransformPoint(LinePointPosition(m_startPoint));
        const Vec2 b = matrix.TransformPoint(LinePointPosition(m_endPoint));
        Vec2 d = atStart ? a - b : b - a;
        NormalizeVec2(d);
        return (atStart ? a : b) + d * x;
    }
    if (kind == kInterpolating) {
        std::vector<Vec2> out;
        LengthenInterpolatingCurve(length + x, x, atStart, matrix, out);
        if (!out.empty()) {
            return out.back();
        }
        return matrix.TransformPoint(LinePointPosition(atStart ? m_startPoint : m_endPoint));
    }
    Vec2 polygon[4];
    LengthenBezierCurve(length + x, atStart ? 0u : 2u, matrix, polygon);
    return atStart ? polygon[0] : polygon[3];
}

} // namespace Tessaro
