#include "scenegraph/geometry/cubicbezier.h"

#include "scenegraph/geometry/splinetangents.h"
#include "scenegraph/geometry/vec2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

struct Bernstein
{
    float b0, b1, b2, b3;
};

Bernstein BernsteinAt(float u)
{
    const float v = 1.0f - u;
    return {v * v * v, 3.0f * v * v * u, 3.0f * v * u * u, u * u * u};
}

} // namespace

void CubicPowerToBezier(const Vec2 c[4], Vec2 p[4])
{
    const Vec2 c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
    p[0] = c0;
    p[1] = (c0 * 3.0f + c1) / 3.0f;
    p[2] = (c0 * 3.0f + c1 * 2.0f + c2) / 3.0f;
    p[3] = c0 + c1 + c2 + c3;
}

void CubicBezierToPower(const Vec2 p[4], Vec2 c[4])
{
    const Vec2 p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3];
    c[0] = p0;
    c[1] = (p0 - p1) * -3.0f;
    c[2] = (p0 - p1 * 2.0f + p2) * 3.0f;
    c[3] = -(p0 - p1 * 3.0f + p2 * 3.0f - p3);
}

void ConvertCubicForm(const Vec2 in[4], Vec2 out[4], bool powerToBezier)
{
    if (powerToBezier) {
        CubicPowerToBezier(in, out);
    } else {
        CubicBezierToPower(in, out);
    }
}

Vec2 EvaluateCubicBezier(const Vec2 p[4], float u)
{
    const Bernstein b = BernsteinAt(u);
    return p[0] * b.b0 + p[1] * b.b1 + p[2] * b.b2 + p[3] * b.b3;
}

void ReparameterizeBezier2D(const std::vector<Vec2>& points, const Vec2 p[4], std::vector<float>& u)
{
    const std::size_t n = std::min(points.size(), u.size());
    if (n < 3) {
        return;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float t = u[i];
        const float s = 1.0f - t;
        const Vec2 q = EvaluateCubicBezier(p, t);
        const Vec2 q1 = ((p[1] - p[0]) * (s * s) + (p[2] - p[1]) * (2.0f * s * t) + (p[3] - p[2]) * (t * t)) * 3.0f;
        const Vec2 q2 = ((p[2] - p[1] * 2.0f + p[0]) * s + (p[3] - p[2] * 2.0f + p[1]) * t) * 6.0f;
        const Vec2 d = q - points[i];
        // A vanishing denominator (a cusp) leaves the parameter as it is
        // rather than filling the fit with infinities.
        const float denominator = Dot(q1, q1) + Dot(d, q2);
        if (denominator != 0.0f) {
            u[i] = t - Dot(d, q1) / denominator;
        }
    }
}

bool FitCubicBezier2D(const std::vector<Vec2>& points, Vec2 p[4])
{
    const std::size_t n = points.size();
    if (n == 0) {
        return false;
    }
    p[0] = points.front();
    p[3] = points.back();
    if (n == 1) {
        p[1] = p[2] = points[0];
        return true;
    }
    if (n == 2) {
        p[1] = points[0];
        p[2] = points[1];
        return true;
    }
    if (n == 3) {
        p[1] = p[2] = points[1];
        return true;
    }

    std::vector<float> u(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) {
        u[i] = u[i - 1] + (points[i] - points[i - 1]).Length();
    }
    const float total = u[n - 1];
    if (total <= 1e-5f) {
        return false;
    }
    for (float& value : u) {
        value /= total;
    }

    float previousError = std::numeric_limits<float>::max();
    for (int iteration = 0;; ++iteration) {
        float c11 = 0.0f, c22 = 0.0f, c12 = 0.0f;
        Vec2 x1, x2;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const Bernstein b = BernsteinAt(u[i]);
            const Vec2 r = points[i] - p[0] * b.b0 - p[3] * b.b3;
            c11 += b.b1 * b.b1;
            c22 += b.b2 * b.b2;
            c12 += b.b1 * b.b2;
            x1 += r * b.b1;
            x2 += r * b.b2;
        }
        const float det = c11 * c22 - c12 * c12;
        if (std::fabs(det) <= 1e-5f) {
            p[1] = p[0];
            p[2] = p[3];
        } else {
            p[1] = (x1 * c22 - x2 * c12) / det;
            p[2] = (x2 * c11 - x1 * c12) / det;
        }

        float error = 0.0f;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            error += (EvaluateCubicBezier(p, u[i]) - points[i]).Length();
        }
        error /= static_cast<float>(n);

        if (error <= 0.1f || error > 1.1f * previousError || std::fabs(previousError - error) < 0.001f) {
            break;
        }
        ReparameterizeBezier2D(points, p, u);
        if (iteration + 1 >= 100) {
            break;
        }
        previousError = error;
    }
    return true;
}

bool ExtendAndRefitCubicBezier2D(const Vec2 p[4], float a, float b, float c, Vec2 out[4])
{
    std::vector<Vec2> samples;
    if (b < -1e-5f) {
        Vec2 direction;
        for (int i = 1; i <= 3; ++i) {
            direction = p[0] - p[i];
            if (direction.Length() > 1e-5f) {
                break;
            }
        }
        NormalizeVec2(direction);
        samples.push_back(p[0] - direction * (a * b));
    }
    samples.push_back(p[0]);
    const int k = std::max(10, static_cast<int>(a / 5.0f + 1.0f));
    for (int i = 1; i < k; ++i) {
        samples.push_back(EvaluateCubicBezier(p, static_cast<float>(i) / static_cast<float>(k)));
    }
    samples.push_back(p[3]);
    if (c > 1.00001f) {
        Vec2 direction;
        for (int i = 2; i >= 0; --i) {
            direction = p[3] - p[i];
            if (direction.Length() > 1e-5f) {
                break;
            }
        }
        NormalizeVec2(direction);
        samples.push_back(p[3] + direction * ((c - 1.0f) * a));
    }
    return FitCubicBezier2D(samples, out);
}

void HermiteSplineToBezier(const std::vector<Vec2>& points, std::vector<Vec2>& polygon)
{
    if (points.size() < 3) {
        return;
    }
    std::vector<Vec2> chords;
    std::vector<Vec2> startTangents;
    std::vector<Vec2> endTangents;
    ComputeSplineTangents2D(points, chords, startTangents, endTangents);
    polygon.clear();
    polygon.reserve(3 * (points.size() - 1) + 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2& m0 = startTangents[i];
        const Vec2& m1 = endTangents[i];
        polygon.push_back(points[i]);
        polygon.push_back(points[i] + m0 / 3.0f);
        polygon.push_back(points[i] + (m0 * 2.0f + (chords[i] * 3.0f - m0 * 2.0f - m1)) / 3.0f);
    }
    polygon.push_back(points.back());
}

} // namespace Tessaro
