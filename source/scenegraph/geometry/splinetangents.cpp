#include "scenegraph/geometry/splinetangents.h"

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cmath>

namespace Tessaro {

namespace {

template <typename V>
void ComputeSplineTangents(
    const std::vector<V>& points, std::vector<V>& chords, std::vector<V>& startTangents, std::vector<V>& endTangents)
{
    const std::size_t n = points.size();
    if (n < 3) {
        return;
    }
    chords.resize(n);
    startTangents.resize(n);
    endTangents.resize(n);

    std::vector<float> lengths(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        chords[i] = points[i + 1] - points[i];
        lengths[i] = chords[i].Length();
    }
    std::vector<float> ratios(n - 1);
    bool degenerate = false;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        if (lengths[i + 1] == 0.0f) {
            degenerate = true;
            ratios[i] = 0.0f;
        } else {
            ratios[i] = lengths[i] / lengths[i + 1];
        }
    }
    ratios[n - 2] = 1.0f;

    // Rows: A·T(i−1) + B·T(i) + C·T(i+1) = R(i).
    std::vector<float> a(n, 0.0f);
    std::vector<float> b(n, 0.0f);
    std::vector<float> c(n, 0.0f);
    std::vector<V> r(n);
    b[0] = 2.0f;
    c[0] = ratios[0];
    r[0] = chords[0] * 3.0f;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float s = ratios[i - 1];
        a[i] = 1.0f;
        b[i] = 2.0f * s * (s + 1.0f);
        c[i] = s * s * ratios[i];
        r[i] = (chords[i - 1] + chords[i] * (s * s)) * 3.0f;
    }
    a[n - 1] = 1.0f;
    b[n - 1] = 2.0f;
    r[n - 1] = chords[n - 2] * 3.0f;

    // Equal neighbouring points leave a row with B = 0; its tangent is zero.
    auto divide = [](const V& value, float divisor) { return divisor == 0.0f ? V() : value / divisor; };

    std::vector<V>& t = startTangents;
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = divide(r[i], b[i]);
    }
    std::vector<V> next(n);
    for (int sweep = 0; sweep < 10; ++sweep) {
        for (std::size_t i = 0; i < n; ++i) {
            V sum = r[i];
            if (i > 0) {
                sum -= t[i - 1] * a[i];
            }
            if (i + 1 < n) {
                sum -= t[i + 1] * c[i];
            }
            next[i] = divide(sum, b[i]);
        }
        t.swap(next);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        endTangents[i] = t[i + 1] * ratios[i];
    }
    if (degenerate) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (lengths[i] == 0.0f) {
                t[i] = V();
                endTangents[i] = V();
            }
        }
    }
}

} // namespace

void ComputeSplineTangents2D(const std::vector<Vec2>& points, std::vector<Vec2>& chords,
    std::vector<Vec2>& startTangents, std::vector<Vec2>& endTangents)
{
    ComputeSplineTangents(points, chords, startTangents, endTangents);
}

void ComputeSplineTangents3D(const std::vector<Vec3>& points, std::vector<Vec3>& chords,
    std::vector<Vec3>& startTangents, std::vector<Vec3>& endTangents)
{
    ComputeSplineTangents(points, chords, startTangents, endTangents);
}

} // namespace Tessaro
