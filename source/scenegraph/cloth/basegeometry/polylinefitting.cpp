#include "scenegraph/cloth/basegeometry/polylinefitting.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Tessaro {

namespace {

float PolylineFitSegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b)
{
    const Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    const Vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

float PolylineFitDistanceToSamples(const Vec2& p, const std::vector<Vec2>& samples, std::size_t first,
                                   std::size_t last)
{
    float best = INFINITY;
    for (std::size_t k = first; k < last && k + 1 < samples.size(); ++k) {
        best = std::fmin(best, PolylineFitSegmentDistance(p, samples[k], samples[k + 1]));
    }
    return best;
}

} // namespace

void FitPolylineForInterpolation(const std::vector<Vec2>& polyline, std::vector<Vec2>& out, float tolerance)
{
    out.clear();
    const std::size_t n = polyline.size();
    TS_ASSERT_RECOVER(n >= 2, return);
    // Indices of the kept positions, ascending.
    std::vector<std::size_t> kept {0, n - 1};
    for (;;) {
        std::vector<Vec2> through;
        through.reserve(kept.size());
        for (std::size_t index : kept) {
            through.push_back(polyline[index]);
        }
        std::vector<Vec2> samples;
        std::vector<std::uint32_t> counts;
        Line::ComputeCurvePositions(through, samples, false, counts);
        if (counts.size() + 1 != kept.size()) {
            // Two kept positions: the curve through them is their chord.
            samples = through;
            counts.assign(kept.size() - 1, 2u);
        }
        // Each polyline position is measured against the curve stretch between
        // the kept positions around it; the worst one is kept next.
        float worst = -1.0f;
        std::size_t worstIndex = 0;
        std::size_t offset = 0;
        for (std::size_t s = 0; s + 1 < kept.size(); ++s) {
            const std::size_t stretchEnd = offset + (counts[s] > 0 ? counts[s] - 1 : 0);
            for (std::size_t k = kept[s] + 1; k < kept[s + 1]; ++k) {
                const float distance = PolylineFitDistanceToSamples(polyline[k], samples, offset, stretchEnd);
                if (distance > worst) {
                    worst = distance;
                    worstIndex = k;
                }
            }
            offset = stretchEnd;
        }
        if (worst < 0.0f || !(worst > tolerance)) {
            break;
        }
        kept.insert(std::upper_bound(kept.begin(), kept.end(), worstIndex), worstIndex);
    }
    for (std::size_t index : kept) {
        out.push_back(polyline[index]);
    }
}

} // namespace Tessaro
