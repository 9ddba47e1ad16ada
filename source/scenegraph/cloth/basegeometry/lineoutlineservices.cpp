// The small line services that the outline list relies on: end-point
// identity and the smooth normal along the samples.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

namespace {
// The left normal of the segment from a to b, unit length.
Vec2 LineServicesSegmentNormal(const Vec2& a, const Vec2& b)
{
    Vec2 direction = b - a;
    NormalizeVec2(direction);
    return Vec2(-direction.y, direction.x);
}
} // namespace

bool Line::HasEndPoint(const std::shared_ptr<Point>& point, bool atStart) const
{
    return point && point == (atStart ? m_startPoint : m_endPoint);
}

Vec2 Line::GetSmoothNormal(float t, bool side) const
{
    Vec2 normal;
    const std::size_t count = m_curvePoints.size();
    if (IsStraight() || count < 2 || m_sampleParams.size() != count) {
        normal = GetNormal(t);
    } else {
        // The normal of a sample averages its two segments; between two
        // samples the normal is interpolated.
        auto sampleNormal = [&](std::size_t i) {
            Vec2 sum;
            if (i > 0) {
                sum += LineServicesSegmentNormal(
                    m_curvePoints[i - 1]->GetLocalPosition(), m_curvePoints[i]->GetLocalPosition());
            }
            if (i + 1 < count) {
                sum += LineServicesSegmentNormal(
                    m_curvePoints[i]->GetLocalPosition(), m_curvePoints[i + 1]->GetLocalPosition());
            }
            NormalizeVec2(sum);
            return sum;
        };
        const auto upper = std::upper_bound(m_sampleParams.begin(), m_sampleParams.end(), t);
        std::size_t k
            = upper == m_sampleParams.begin() ? 0 : static_cast<std::size_t>(upper - m_sampleParams.begin()) - 1;
        k = std::min(k, count - 2);
        const float span = m_sampleParams[k + 1] - m_sampleParams[k];
        const float w = span > 0.0f ? std::clamp((t - m_sampleParams[k]) / span, 0.0f, 1.0f) : 0.0f;
        normal = sampleNormal(k) * (1.0f - w) + sampleNormal(k + 1) * w;
        NormalizeVec2(normal);
    }
    return side ? normal : -normal;
}

} // namespace Tessaro
