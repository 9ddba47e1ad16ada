#include "scenegraph/compatibility/dxf/dxfoutlinegeometry.h"

#include "scenegraph/compatibility/dxf/dxfpoint.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/outlinegeometry.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Points closer than this count as one (closing an outline, touching ends).
constexpr float kDxfMeetDistance = 0.1f;

// Direction angle of segment s in degrees, [0, 360).
float DxfSegmentDirection(const Vec2& s)
{
    return AngleFromCosine(s.x, s.y);
}

// Turn from direction s1 to s2, in [0, 360).
float DxfSegmentTurn(const Vec2& s1, const Vec2& s2)
{
    float turn = DxfSegmentDirection(s2) - DxfSegmentDirection(s1);
    if (turn < 0.0f) {
        turn += 360.0f;
    }
    return turn;
}

// Distance of two records, lowered to the closest same-numbered size
// positions (only sizes below the first record's count that both have).
float DxfRecordDistance(const DXFPoint& kept, const DXFPoint& next, std::size_t sizeLimit, bool withSizes)
{
    float d = Distance2D(kept.GetPosition(), next.GetPosition());
    if (withSizes) {
        const std::vector<Vec2>& a = kept.GetSizes();
        const std::vector<Vec2>& b = next.GetSizes();
        const std::size_t common = std::min({sizeLimit, a.size(), b.size()});
        for (std::size_t s = 0; s < common; ++s) {
            d = std::min(d, Distance2D(a[s], b[s]));
        }
    }
    return d;
}

// Appends the inner points (all but first and last) of a thinned run.
void AppendThinnedDxfRun(const std::vector<DXFPoint>& run, std::vector<DXFPoint>& result, std::vector<bool>& flags,
    float tolerance, bool runClosed)
{
    std::vector<DXFPoint> kept;
    RemoveClosePolylinePoints(run, kept, flags, tolerance, runClosed);
    for (std::size_t k = 1; k + 1 < kept.size(); ++k) {
        DXFPoint point = kept[k];
        point.SetKind(kOutlineCurvePoint);
        result.push_back(point);
    }
}

} // namespace

void FlagClosePolylinePoints(
    const std::vector<DXFPoint>& points, std::vector<bool>& flags, float tolerance, bool closed, bool withSizes)
{
    flags.clear();
    const std::size_t n = points.size();
    if (n == 0) {
        return;
    }
    if (n == 1 || (n == 2 && !closed)) {
        flags.assign(n, false);
        return;
    }
    flags.assign(n, false);
    const std::size_t sizeLimit = points.front().GetSizes().size();
    std::size_t kept = 0;
    for (std::size_t g = 1; g < n; ++g) {
        const float d = DxfRecordDistance(points[kept], points[g], sizeLimit, withSizes);
        if (!(d < tolerance)) {
            // Far enough (or not a number: no grounds to drop anything).
            kept = g;
            continue;
        }
        const DXFPoint& keptPoint = points[kept];
        const DXFPoint& next = points[g];
        bool dropKept = false;
        if (kept == 0) {
            dropKept = false;
        } else if (g == n - 1) {
            dropKept = true;
        } else if (keptPoint.NeedsGradeValues() || next.NeedsGradeValues()) {
            dropKept = false;
        } else if (keptPoint.IsAnchor()) {
            dropKept = false;
        } else if (next.IsAnchor()) {
            dropKept = true;
        }
        if (dropKept) {
            flags[kept] = true;
            kept = g;
        } else {
            flags[g] = true;
        }
    }
}

void RemoveClosePolylinePoints(const std::vector<DXFPoint>& points, std::vector<DXFPoint>& kept,
    std::vector<bool>& flags, float tolerance, bool closed)
{
    if (points.size() < 3) {
        kept.insert(kept.end(), points.begin(), points.end());
        return;
    }
    std::vector<bool> own;
    FlagClosePolylinePoints(points, own, tolerance, closed, false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!own[i]) {
            kept.push_back(points[i]);
        }
    }
    flags.insert(flags.end(), own.begin() + 1, own.end() - 1);
}

bool DetectCurvePoints(std::vector<DXFPoint>& points, std::vector<DXFPoint>& result, std::vector<bool>& flags,
    bool closed, float tolerance, bool runClosed)
{
    result.clear();
    flags.clear();
    const std::size_t n = points.size();
    if (n == 0) {
        return true;
    }

    // 1. Classify, reading the kinds as they were.
    std::vector<int> newKinds(n, kOutlineCorner);
    bool previousMarked = false;
    float previousTurn = 0.0f;
    for (std::size_t i = 1; i < n; ++i) {
        const std::size_t p = i - 1;
        const std::size_t q = (i + 1) % n;
        const std::size_t r = (i + 2) % n;
        if (points[i].GetKind() == kOutlineCurvePoint) {
            newKinds[i] = kOutlineCurvePoint;
            previousMarked = false;
            continue;
        }
        const Vec2 s1 = points[i].GetPosition() - points[p].GetPosition();
        const Vec2 s2 = points[q].GetPosition() - points[i].GetPosition();
        const Vec2 s3 = points[r].GetPosition() - points[q].GetPosition();
        const float turn = DxfSegmentTurn(s1, s2);
        const float nextTurn = DxfSegmentTurn(s2, s3);
        float folded = std::abs(turn);
        if (folded > 180.0f) {
            folded = 360.0f - folded;
        }
        bool smooth = points[i].GetKind() == kOutlineCorner && points[p].GetKind() == kOutlineCorner
            && points[q].GetKind() == kOutlineCorner && s1.Length() < 20.0f && s2.Length() < 20.0f && folded < 30.0f;
        if (smooth) {
            if (previousMarked) {
                smooth = AngleBetweenDirections(turn, previousTurn) < 30.0f;
            } else {
                smooth = i + 2 <= n && points[r].GetKind() == kOutlineCorner
                    && AngleBetweenDirections(nextTurn, turn) < 30.0f;
            }
        }
        if (smooth) {
            newKinds[i] = kOutlineCurvePoint;
            previousMarked = true;
            previousTurn = turn;
        } else {
            newKinds[i] = kOutlineCorner;
            previousMarked = false;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        points[i].SetKind(newKinds[i]);
    }

    // 2. Rebuild: corners as they are, every curve run thinned.
    std::vector<DXFPoint> run;
    for (std::size_t j = 0; j < n; ++j) {
        if (newKinds[j] == kOutlineCurvePoint) {
            run.push_back(points[j]);
            continue;
        }
        if (run.size() > 1) {
            run.push_back(points[j]);
            AppendThinnedDxfRun(run, result, flags, tolerance, runClosed);
        }
        result.push_back(points[j]);
        result.back().SetKind(kOutlineCorner);
        flags.push_back(false);
        run.assign(1, points[j]);
    }
    if (run.size() > 1) {
        run.push_back(points.front());
        AppendThinnedDxfRun(run, result, flags, tolerance, runClosed);
    }

    // 3. Finish.
    if (result.size() > 1) {
        result.front().SetKind(kOutlineCorner);
        if (!closed && !(Distance2D(result.back().GetPosition(), result.front().GetPosition()) < kDxfMeetDistance)) {
            result.back().SetKind(kOutlineCorner);
        }
    }
    return true;
}

bool DetectCurvePointsOfOutline(const std::vector<Vec2>& positions, const std::vector<int>& kinds,
    std::vector<Vec2>& resultPositions, std::vector<int>& resultKinds, bool closed, float tolerance, bool runClosed)
{
    resultPositions.clear();
    resultKinds.clear();
    if (positions.size() != kinds.size()) {
        return false;
    }
    std::vector<DXFPoint> points;
    points.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const bool end = i == 0 || i + 1 == positions.size();
        points.emplace_back(positions[i], end ? kOutlineCorner : kinds[i], false);
    }
    std::vector<DXFPoint> result;
    std::vector<bool> flags;
    const bool ok = DetectCurvePoints(points, result, flags, closed, tolerance, runClosed);
    for (const DXFPoint& point : result) {
        resultPositions.push_back(point.GetPosition());
        resultKinds.push_back(point.GetKind());
    }
    return ok;
}

} // namespace Tessaro
