#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/shape2d/shapepointline.h"
#include "scenegraph/geometry/cubicbezier.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/splinetangents.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Passes after which the extenders stop whether or not the target is met.
constexpr int kLineLengthenPassCap = 100;
constexpr float kLineLengthenTolerance = 0.05f;

float LineLengthenCurveLength(std::vector<Vec2> positions, const Vec2* extra)
{
    if (extra) {
        positions.push_back(*extra);
    }
    return Line::GetInterpolatingCurveLength(positions);
}

std::shared_ptr<Point> LineLengthenNewControlPoint(const Vec2& global, const Mat3& inverse)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(inverse.TransformPoint(global), false, static_cast<std::int32_t>(Line::kInterpolating));
    return point;
}

} // namespace

void Line::LengthenInterpolatingCurve(float target, float extension, bool atStart, const Mat3& matrix,
    std::vector<Vec2>& out) const
{
    std::vector<Vec2> g;
    g.push_back(matrix.TransformPoint(LinePointPosition(atStart ? m_endPoint : m_startPoint)));
    if (atStart) {
        for (auto it = m_controlPoints.rbegin(); it != m_controlPoints.rend(); ++it) {
            g.push_back(matrix.TransformPoint(LinePointPosition(*it)));
        }
    } else {
        for (const std::shared_ptr<Point>& point : m_controlPoints) {
            g.push_back(matrix.TransformPoint(LinePointPosition(point)));
        }
    }
    g.push_back(matrix.TransformPoint(LinePointPosition(atStart ? m_startPoint : m_endPoint)));
    if (g.size() < 3) {
        return;
    }

    std::vector<Vec2> chords;
    std::vector<Vec2> startTangents;
    std::vector<Vec2> endTangents;
    ComputeSplineTangents2D(g, chords, startTangents, endTangents);
    const std::size_t k = g.size() - 2;
    const Vec2 p = g[k];
    const Vec2 last = g.back();
    auto hermite = [&](float t) {
        const float h01 = t * t * (3.0f - 2.0f * t);
        const float h10 = t * (t - 1.0f) * (t - 1.0f);
        const float h11 = t * t * (t - 1.0f);
        return p + chords[k] * h01 + startTangents[k] * h10 + endTangents[k] * h11;
    };
    float o = 0.0f;
    for (int step = 1; step <= 10; ++step) {
        o += (hermite(step / 10.0f) - hermite((step - 1) / 10.0f)).Length();
    }
    if (!(o > 1e-6f)) {
        // A last segment without length gives no step size: the end stays.
        out.push_back(last);
        return;
    }
    const Vec2 n = hermite(0.5f);
    const Vec2 a = p * 2.0f - n * 4.0f + last * 2.0f;
    const Vec2 b = n * 4.0f - p * 3.0f - last;
    auto parabola = [&](float u) { return a * (u * u) + b * u + p; };

    const float kappa = std::fabs(SignedCurvature2D(p, n, last));
    float radius = 100.0f;
    if (kappa >= 1e-4f) {
        radius = std::max(std::min(1.0f / kappa, 100.0f), 2.0f);
    }

    const bool simple = extension <= 2.0f || (radius > 10.0f && extension < 10.0f);
    if (simple) {
        float w = GetInterpolatingCurveLength(g);
        g.pop_back();
        float s = 1.0f;
        Vec2 q = last;
        for (int counter = 0;; ++counter) {
            s += (target - w) / o;
            q = parabola(s);
            w = LineLengthenCurveLength(g, &q);
            if (counter > kLineLengthenPassCap || std::fabs(target - w) < kLineLengthenTolerance
                || (target - w) / o + s <= 1.0f) {
                break;
            }
        }
        out.push_back(q);
        return;
    }

    out.push_back(last);
    float u = GetInterpolatingCurveLength(g);
    float v = 1.0f;
    bool lastPass = false;
    Vec2 q = last;
    for (int counter = 0;; ++counter) {
        float y = radius;
        if (target < 1.5f * radius + u || lastPass) {
            lastPass = true;
            y = target - u;
        }
        v += y / o;
        q = parabola(v);
        if (lastPass) {
            u = LineLengthenCurveLength(g, &q);
        } else {
            out.push_back(q);
            g.push_back(q);
            u = GetInterpolatingCurveLength(g);
        }
        if (counter > kLineLengthenPassCap || std::fabs(target - u) < kLineLengthenTolerance
            || (target - u) / o + v <= 1.0f) {
            break;
        }
    }
    // A walk that stopped on an intermediate point already ends with it;
    // appending it again would leave two control points on one spot.
    if (lastPass) {
        out.push_back(q);
    }
}

void Line::LengthenBezierCurve(float target, std::uint32_t endSelector, const Mat3& matrix, Vec2 out[4]) const
{
    Vec2 p[4];
    for (std::uint64_t i = 0; i < 4; ++i) {
        p[i] = matrix.TransformPoint(LinePointPosition(GetPoint(std::min<std::uint64_t>(i, GetPointCount() - 1))));
        out[i] = p[i];
    }
    const float l0 = GetBezierCurveLength(p[0], p[1], p[2], p[3]);
    if (!(l0 > 1e-6f) || !std::isfinite(target)) {
        return;
    }
    const float r = target / l0;
    // u for selectors 0 and 2, e for selector 1.
    float value = endSelector == 0 ? 1.0f - r : (endSelector == 1 ? r - 1.0f : r);
    Vec2 candidate[4];
    auto build = [&]() {
        bool ok = false;
        if (endSelector == 0) {
            ok = ExtendAndRefitCubicBezier2D(p, l0, value, 1.0f, candidate);
        } else if (endSelector == 1) {
            ok = ExtendAndRefitCubicBezier2D(p, l0, -value / 2.0f, 1.0f + value / 2.0f, candidate);
        } else {
            ok = ExtendAndRefitCubicBezier2D(p, l0, 0.0f, value, candidate);
        }
        if (!ok) {
            return false;
        }
        std::copy(candidate, candidate + 4, out);
        const float d = target - GetBezierCurveLength(candidate[0], candidate[1], candidate[2], candidate[3]);
        value += (endSelector == 0 ? -d : d) / l0;
        return std::fabs(d) >= kLineLengthenTolerance;
    };
    for (int counter = 1; counter <= kLineLengthenPassCap + 1; ++counter) {
        if (!build()) {
            break;
        }
    }
}

void Line::Lengthen(const std::shared_ptr<Shape2D>& shape, float x, std::uint32_t endSelector, bool moveEnds)
{
    std::vector<std::shared_ptr<ShapePointLine>> records;
    Lengthen(shape, x, endSelector, records, false, false, moveEnds);
}

void Line::Lengthen(const std::shared_ptr<Shape2D>& shape, float x, std::uint32_t endSelector,
    std::vector<std::shared_ptr<ShapePointLine>>& records, bool alternativeMode, bool propagate, bool moveEnds)
{
    if (!shape || !(x > 0.0f) || !std::isfinite(x)) {
        return;
    }
    const Mat3 matrix = shape->GetGlobalMatrix();
    const Vec2 globalStart = matrix.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 globalEnd = matrix.TransformPoint(LinePointPosition(m_endPoint));
    const std::uint32_t kind = GetLineType();

    // Every move goes through the shape, which records it; the record is
    // applied at once so that the next move starts from the updated shape.
    const auto movePoint = [&](const std::shared_ptr<Point>& point, const Vec2& offset, bool endOfBezier,
                               bool alternative) {
        if (!point) {
            return;
        }
        const std::size_t before = records.size();
        shape->MovePoint(offset, point, records, endOfBezier, alternative, propagate);
        if (records.size() > before) {
            records.back()->Apply(false);
        }
    };

    if (kind == kStraight) {
        if (!moveEnds) {
            return;
        }
        if (endSelector == 0) {
            Vec2 u = globalStart - globalEnd;
            NormalizeVec2(u);
            movePoint(m_startPoint, u * x, false, alternativeMode);
        } else {
            Vec2 u = globalEnd - globalStart;
            NormalizeVec2(u);
            if (endSelector == 1) {
                movePoint(m_endPoint, u * (x / 2.0f), false, alternativeMode);
                movePoint(m_startPoint, u * (-x / 2.0f), false, alternativeMode);
            } else {
                movePoint(m_endPoint, u * x, false, alternativeMode);
            }
        }
        Update();
        return;
    }

    const Mat3 inverse = shape->GetGlobalInverseMatrix();
    const float length = GetArcLength(matrix);
    if (kind == kInterpolating) {
        std::vector<Vec2> atStart;
        std::vector<Vec2> atEnd;
        if (endSelector == 0) {
            LengthenInterpolatingCurve(length + x, x, true, matrix, atStart);
        } else if (endSelector == 1) {
            LengthenInterpolatingCurve(length + x / 2.0f, x / 2.0f, true, matrix, atStart);
            LengthenInterpolatingCurve(length + x / 2.0f, x / 2.0f, false, matrix, atEnd);
        } else {
            LengthenInterpolatingCurve(length + x, x, false, matrix, atEnd);
        }
        PointList points;
        for (std::size_t k = atStart.size(); k >= 2; --k) {
            points.push_back(LineLengthenNewControlPoint(atStart[k - 2], inverse));
        }
        for (const std::shared_ptr<Point>& existing : m_controlPoints) {
            auto copy = MakeSharedObject<Point>();
            copy->CopyFrom(existing, false);
            copy->SetPointType(static_cast<std::int32_t>(kInterpolating));
            points.push_back(copy);
        }
        for (std::size_t k = 0; k + 1 < atEnd.size(); ++k) {
            points.push_back(LineLengthenNewControlPoint(atEnd[k], inverse));
        }
        if (moveEnds) {
            if (!atEnd.empty()) {
                movePoint(m_endPoint, atEnd.back() - globalEnd, false, false);
            }
            if (!atStart.empty()) {
                movePoint(m_startPoint, atStart.back() - globalStart, false, false);
            }
        }
        SetControlPointList(points);
        Update();
        return;
    }

    if (kind == kBezier) {
        Vec2 c[4];
        LengthenBezierCurve(length + x, endSelector, matrix, c);
        if (moveEnds) {
            if (endSelector == 0 || endSelector == 1) {
                movePoint(m_startPoint, c[0] - globalStart, true, true);
            }
            if (endSelector != 0) {
                movePoint(m_endPoint, c[3] - globalEnd, true, true);
            }
        }
        for (std::size_t i = 0; i < 2 && i < m_controlPoints.size(); ++i) {
            const std::shared_ptr<Point> handle = m_controlPoints[i];
            if (!handle) {
                continue;
            }
            const Vec2 current = shape->GetGlobalMatrix().TransformPoint(handle->GetLocalPosition());
            const std::size_t before = records.size();
            shape->MoveControlPoint(c[i + 1] - current, handle, records, propagate);
            if (records.size() > before) {
                records.back()->Apply(false);
            }
        }
        Update();
    }
    // Arcs keep their shape: a longer arc would need a new radius, which the
    // length change does not choose.
}

} // namespace Tessaro
