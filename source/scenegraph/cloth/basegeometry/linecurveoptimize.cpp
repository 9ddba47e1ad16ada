// Curve-point optimisation: an interpolating curve traced or imported with
// many points is given a smaller set through which the curve still follows
// the same path.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/undoline.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/compatibility/dxf/dxfoutlinegeometry.h"
#include "scenegraph/compatibility/dxf/dxfpoint.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/splinetangents.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {
// Points closer than this to their kept predecessor are dropped first.
constexpr float kCurveOptimizeCloseSpacing = 0.55f;
// A segment longer than this always bounds its run on both ends.
constexpr float kCurveOptimizeLongSegment = 10.0f;
// The float value of pi the counts are computed with.
constexpr float kCurveOptimizePi = 3.1415927f;

int CurveOptimizeNearest(float y)
{
    return static_cast<int>(std::floor(y + 0.5f));
}

float CurveOptimizeDistance(const Vec2& a, const Vec2& b)
{
    return (b - a).Length();
}

// Cuts the thinned polyline into runs of like curvature: the indices of the
// run ends, starting with 0 and ending with the last point.
std::vector<std::size_t> CurveOptimizeBreaks(const std::vector<Vec2>& r, const std::vector<float>& curvature)
{
    const std::size_t n = r.size();
    std::vector<std::size_t> breaks {0};
    float total = 0.0f;
    float accumulated = 0.0f;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::size_t h = breaks.back();
        const float before = CurveOptimizeDistance(r[i - 1], r[i]);
        const float after = CurveOptimizeDistance(r[i], r[i + 1]);
        const float runCurvature = i < h + 2 ? curvature[h] : SignedCurvature2D(r[h], r[(i + h) / 2], r[i]);
        const float mean = (after + before) / 2.0f;
        accumulated += mean * mean * std::fabs(runCurvature - curvature[i]);
        if (accumulated > 1.0f || before > kCurveOptimizeLongSegment || after > kCurveOptimizeLongSegment) {
            breaks.push_back(i);
            accumulated = 0.0f;
        }
        total += before;
    }
    const float lastLeg = CurveOptimizeDistance(r[n - 2], r[n - 1]);
    const float closing = CurveOptimizeDistance(r[breaks.back()], r[n - 1]);
    // A short closing run joins the run before it. Break 0 is never given
    // up: without it the curve would shrink to its last point.
    if (breaks.back() != 0 && closing <= kCurveOptimizeLongSegment && closing / (total + lastLeg) < 0.1f) {
        breaks.back() = n - 1;
    } else {
        breaks.push_back(n - 1);
    }
    return breaks;
}

// How many points the run from c to e gets between its ends: fewer where the
// run is flat, at most the points it has.
int CurveOptimizeRunCount(const std::vector<Vec2>& r, const std::vector<float>& curvature, std::size_t c, std::size_t e,
    float runLength, float density)
{
    const int interior = static_cast<int>(e - c - 1);
    float sum = 0.0f;
    for (std::size_t k = c + 1; k < e; ++k) {
        sum += std::fabs(SignedCurvature2D(r[c], r[k], r[e]));
    }
    const float bend
        = 0.8f * (sum / static_cast<float>(interior)) + 0.1f * std::fabs(curvature[c]) + 0.1f * std::fabs(curvature[e]);
    const float turned = bend * runLength;
    int count = 0;
    if (bend < 0.001f) {
        count = std::max(CurveOptimizeNearest(runLength / 150.0f),
            CurveOptimizeNearest(turned / (kCurveOptimizePi / (50.0f * density))));
    } else if (bend < 0.01f) {
        count = std::max(CurveOptimizeNearest(runLength / 100.0f),
            CurveOptimizeNearest(turned / (kCurveOptimizePi / (12.0f * density))));
    } else if (bend < 0.1f) {
        count = CurveOptimizeNearest(turned / (kCurveOptimizePi / (5.0f * density)));
    } else {
        count = CurveOptimizeNearest(turned / (kCurveOptimizePi / 3.0f));
    }
    return std::clamp(count, 0, interior);
}
} // namespace

void Line::ResampleCurvePolyline(const std::vector<Vec2>& input, std::vector<Vec2>& output, float density)
{
    TS_ASSERT_RECOVER(input.size() >= 2, return );
    if (input.size() == 2) {
        output = input;
        return;
    }
    std::vector<DXFPoint> records;
    records.reserve(input.size());
    for (const Vec2& position : input) {
        records.emplace_back(position, 2, false);
    }
    std::vector<bool> dropped;
    FlagClosePolylinePoints(records, dropped, kCurveOptimizeCloseSpacing, false, false);
    std::vector<Vec2> r;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (i >= dropped.size() || !dropped[i]) {
            r.push_back(input[i]);
        }
    }
    output.clear();
    if (r.size() < 3) {
        output = r;
        return;
    }

    const std::size_t n = r.size();
    std::vector<Vec2> chords;
    std::vector<Vec2> startTangents;
    std::vector<Vec2> endTangents;
    ComputeSplineTangents2D(r, chords, startTangents, endTangents);
    std::vector<float> curvature(n, 0.0f);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        curvature[i] = SignedCurvature2D(r[i - 1], r[i], r[i + 1]);
    }
    curvature[0] = curvature[1];
    curvature[n - 1] = curvature[n - 2];

    const std::vector<std::size_t> breaks = CurveOptimizeBreaks(r, curvature);
    for (std::size_t b = 0; b + 1 < breaks.size(); ++b) {
        const std::size_t c = breaks[b];
        const std::size_t e = breaks[b + 1];
        output.push_back(r[c]);
        if (e - c <= 1) {
            continue;
        }
        std::vector<float> lengths {0.0f};
        for (std::size_t j = 1; j <= e - c; ++j) {
            lengths.push_back(lengths.back() + CurveOptimizeDistance(r[c + j - 1], r[c + j]));
        }
        const float runLength = lengths.back();
        const int count = CurveOptimizeRunCount(r, curvature, c, e, runLength, density);
        if (count == static_cast<int>(e - c - 1)) {
            output.insert(output.end(), r.begin() + static_cast<std::ptrdiff_t>(c + 1),
                r.begin() + static_cast<std::ptrdiff_t>(e));
            continue;
        }
        std::size_t j = 1;
        for (int l = 1; l <= count; ++l) {
            const float target = static_cast<float>(l) / static_cast<float>(count + 1) * runLength;
            while (j < e - c && !(lengths[j] > target)) {
                ++j;
            }
            const float span = lengths[j] - lengths[j - 1];
            const float u = span > 0.0f ? (target - lengths[j - 1]) / span : 0.0f;
            const std::size_t k = c + j - 1;
            const Vec2& d = chords[k];
            const Vec2& t0 = startTangents[k];
            const Vec2& t1 = endTangents[k];
            output.push_back(
                r[k] + t0 * u + (d * 3.0f - t0 * 2.0f - t1) * (u * u) + (t0 - d * 2.0f + t1) * (u * u * u));
        }
    }
    output.push_back(r[n - 1]);
}

void Line::OptimizeCurvePoints(const std::shared_ptr<Shape2D>& shape,
    std::vector<std::shared_ptr<UndoLine>>& undoRecords, ChangedLineMap& changedLines, bool onlySelected, float density)
{
    if (m_controlPoints.size() < 2 || GetLineType() != kInterpolating || (onlySelected && !IsSelected())) {
        return;
    }
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    TS_ASSERT_RECOVER(shape && self && m_startPoint && m_endPoint, return );

    const Mat3 global = shape->GetGlobalMatrix();
    std::vector<Vec2> positions;
    positions.reserve(m_controlPoints.size() + 2);
    positions.push_back(global.TransformPoint(m_startPoint->GetLocalPosition()));
    for (const std::shared_ptr<Point>& point : m_controlPoints) {
        if (point) {
            positions.push_back(global.TransformPoint(point->GetLocalPosition()));
        }
    }
    positions.push_back(global.TransformPoint(m_endPoint->GetLocalPosition()));

    std::vector<Vec2> resampled;
    ResampleCurvePolyline(positions, resampled, density);
    if (resampled.size() < 3 || resampled.size() >= positions.size()) {
        return;
    }

    auto undo = std::make_shared<UndoLine>();
    undo->StoreLine(self, shape);
    undoRecords.push_back(undo);

    const Mat3 inverse = shape->GetGlobalInverseMatrix();
    PointList points;
    for (std::size_t i = 1; i + 1 < resampled.size(); ++i) {
        std::shared_ptr<Point> point = MakeSharedObject<Point>();
        point->Initialize(inverse.TransformPoint(resampled[i]), false, static_cast<std::int32_t>(kInterpolating));
        points.push_back(point);
    }
    SetControlPointList(points);
    undo->SetNewControlPoints(points);
    changedLines.emplace(shape, self);
}

} // namespace Tessaro
