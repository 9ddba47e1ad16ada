#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <cmath>
#include <utility>

namespace Tessaro {

namespace {

// Two parameters closer than this are one crossing.
constexpr float kLineIntersectionsSameParam = 1e-5f;

std::vector<Vec2> LineIntersectionsPolyline(const Line& line, const Mat3& matrix)
{
    std::vector<Vec2> positions = line.GetLinePositions();
    for (Vec2& position : positions) {
        position = matrix.TransformPoint(position);
    }
    return positions;
}

// Segment i and parameter c along it as a line parameter, snapped to the ends.
float LineIntersectionsLineParam(const Line& line, std::size_t segment, float c)
{
    float t = c;
    if (line.IsCurved()) {
        const float a = line.GetSampleParam(static_cast<std::int32_t>(segment));
        const float b = line.GetSampleParam(static_cast<std::int32_t>(segment + 1));
        t = a + (b - a) * c;
    }
    if (std::fabs(t) <= 1e-5f) {
        return 0.0f;
    }
    if (std::fabs(t - 1.0f) <= 1e-5f) {
        return 1.0f;
    }
    return t;
}

void LineIntersectionsAdd(std::set<float>& params, float t)
{
    for (auto it = params.lower_bound(t - kLineIntersectionsSameParam);
         it != params.end() && *it <= t + kLineIntersectionsSameParam; ++it) {
        if (std::fabs(*it - t) < kLineIntersectionsSameParam) {
            return;
        }
    }
    params.insert(t);
}

} // namespace

void Line::CollectIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
    std::set<float>& params, float tolerance) const
{
    if (!other) {
        return;
    }
    const std::vector<Vec2> a = LineIntersectionsPolyline(*this, own);
    const std::vector<Vec2> b = LineIntersectionsPolyline(*other, others);
    if (a.size() < 2 || b.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            float c = 0.0f;
            float u = 0.0f;
            if (!IntersectLines2D(a[i], a[i + 1], b[j], b[j + 1], c, u)) {
                continue;
            }
            if (u < -tolerance || u > 1.0f + tolerance || c < -tolerance || c > 1.0f + tolerance) {
                continue;
            }
            LineIntersectionsAdd(params, LineIntersectionsLineParam(*this, i, c));
        }
    }
}

void Line::CollectIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
    std::set<float>& params) const
{
    CollectIntersectionParams(other, own, others, params, kLineIntersectionsSameParam);
}

void Line::CollectIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
    std::set<float>& params, float tolerance) const
{
    for (const std::shared_ptr<Line>& line : lines) {
        CollectIntersectionParams(line, own, others, params, tolerance);
    }
}

void Line::CollectIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
    std::set<float>& params) const
{
    CollectIntersectionParams(lines, own, others, params, kLineIntersectionsSameParam);
}

void Line::CollectIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
    std::set<float>& params, float tolerance) const
{
    if (shape) {
        CollectIntersectionParams(shape->GetLineList(), own, shape->GetGlobalMatrix(), params, tolerance);
    }
}

void Line::CollectIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
    std::set<float>& params) const
{
    CollectIntersectionParams(shape, own, params, kLineIntersectionsSameParam);
}

std::shared_ptr<Line> Line::FindNearestIntersectingLine(const LineList& lines, const Mat3& own, const Mat3& others,
    float& t, float tolerance, bool first) const
{
    float best = first ? 1.0f : 0.0f;
    std::shared_ptr<Line> found;
    for (const std::shared_ptr<Line>& line : lines) {
        std::set<float> params;
        CollectIntersectionParams(line, own, others, params, tolerance);
        if (params.empty()) {
            continue;
        }
        const float candidate = first ? *params.begin() : *params.rbegin();
        if (first ? candidate < best : candidate > best) {
            found = line;
            best = candidate;
            t = candidate;
        }
    }
    return found;
}

void Line::CollectExtensionIntersectionParams(const std::shared_ptr<Line>& other, const Mat3& own,
    const Mat3& others, std::set<float>& params) const
{
    if (!other) {
        return;
    }
    const std::vector<Vec2> a = LineIntersectionsPolyline(*this, own);
    const std::vector<Vec2> b = LineIntersectionsPolyline(*other, others);
    if (a.size() < 2 || b.size() < 2) {
        return;
    }
    // Rays from the point next to each end through that end.
    const Vec2 rays[2][2] = {{b[1], b[0]}, {b[b.size() - 2], b[b.size() - 1]}};
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (const auto& ray : rays) {
            float c = 0.0f;
            float r = 0.0f;
            if (!IntersectLines2D(a[i], a[i + 1], ray[0], ray[1], c, r)) {
                continue;
            }
            if (r < 1.00001f || c < -1e-5f || c > 1.00001f) {
                continue;
            }
            LineIntersectionsAdd(params, LineIntersectionsLineParam(*this, i, c));
        }
    }
}

void Line::CollectExtensionIntersectionParams(const LineList& lines, const Mat3& own, const Mat3& others,
    std::set<float>& params) const
{
    for (const std::shared_ptr<Line>& line : lines) {
        CollectExtensionIntersectionParams(line, own, others, params);
    }
}

void Line::CollectExtensionIntersectionParams(const std::shared_ptr<Shape2D>& shape, const Mat3& own,
    std::set<float>& params) const
{
    if (shape) {
        CollectExtensionIntersectionParams(shape->GetLineList(), own, shape->GetGlobalMatrix(), params);
    }
}

bool Line::FindFirstIntersectionWithShape(const std::shared_ptr<Shape2D>& shape, const Vec2& p, const Vec2& q,
    Vec2& out)
{
    if (!shape) {
        return false;
    }
    auto start = MakeSharedObject<Point>();
    start->Initialize(p, false, 0);
    auto end = MakeSharedObject<Point>();
    end->Initialize(q, false, 0);
    auto segment = MakeSharedObject<Line>();
    segment->SetStartPoint(start);
    segment->SetEndPoint(end);
    std::set<float> params;
    segment->CollectIntersectionParams(shape->GetLineList(), Mat3::Identity(), shape->GetGlobalMatrix(), params);
    if (params.empty()) {
        return false;
    }
    out = segment->GetPosition(*params.begin());
    return true;
}

// --- Crossing tests ----------------------------------------------------------

bool Line::CrossesLineWithTolerance(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others,
    float tolerance) const
{
    if (!m_startPoint || !m_endPoint || !other || !other->m_startPoint || !other->m_endPoint) {
        return false;
    }
    const bool ownStartShared = m_startPoint == other->m_startPoint || m_startPoint == other->m_endPoint;
    const bool ownEndShared = m_endPoint == other->m_startPoint || m_endPoint == other->m_endPoint;
    const bool otherStartShared = other->m_startPoint == m_startPoint || other->m_startPoint == m_endPoint;
    const bool otherEndShared = other->m_endPoint == m_startPoint || other->m_endPoint == m_endPoint;
    const std::vector<Vec2> a = LineIntersectionsPolyline(*this, own);
    const std::vector<Vec2> b = LineIntersectionsPolyline(*other, others);
    auto side = [](const Vec2& p, const Vec2& q, const Vec2& d) { return (p.x - q.x) * d.y - (p.y - q.y) * d.x; };
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        if ((i == 0 && ownStartShared) || (i + 2 == a.size() && ownEndShared)) {
            continue;
        }
        Vec2 dA = a[i + 1] - a[i];
        NormalizeVec2(dA);
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            if ((j == 0 && otherStartShared) || (j + 2 == b.size() && otherEndShared)) {
                continue;
            }
            if (SegmentDistance2D(a[i], a[i + 1], b[j], b[j + 1]) < tolerance) {
                return true;
            }
            Vec2 dB = b[j + 1] - b[j];
            NormalizeVec2(dB);
            if (side(b[j], a[i], dA) * side(b[j + 1], a[i], dA) < -1e-5f
                && side(a[i], b[j], dB) * side(a[i + 1], b[j], dB) < -1e-5f) {
                return true;
            }
        }
    }
    return false;
}

bool Line::CrossesLine(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others) const
{
    return CrossesLineWithTolerance(std::move(other), own, others, 1e-5f);
}

bool Line::MatchesLineUnder(std::shared_ptr<Line> other, const Mat3& matrix, bool* reversed) const
{
    const std::int32_t result = isGeometricallySame(other, kDomainPattern, matrix);
    if (reversed) {
        *reversed = result == kMatchReversed;
    }
    return result != kMatchNone;
}

// --- Self-intersection and touching -------------------------------------------

bool Line::IsSelfIntersecting() const
{
    if (!IsCurved()) {
        return false;
    }
    const std::vector<Vec2> s = GetLinePositions();
    const std::size_t n = s.size();
    const bool closed = m_startPoint && m_startPoint == m_endPoint;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 2; j + 1 < n; ++j) {
            if (closed && i == 0 && j == n - 2) {
                continue;
            }
            Vec2 point;
            if (IntersectSegments2D(s[i], s[i + 1], s[j], s[j + 1], point)) {
                return true;
            }
        }
    }
    return false;
}

bool Line::IsTouching(std::shared_ptr<Line> other, const Mat3& own, const Mat3& others) const
{
    if (!other) {
        return false;
    }
    const bool asBs = m_startPoint && m_startPoint == other->m_startPoint;
    const bool asBe = m_startPoint && m_startPoint == other->m_endPoint;
    const bool aeBs = m_endPoint && m_endPoint == other->m_startPoint;
    const bool aeBe = m_endPoint && m_endPoint == other->m_endPoint;
    const std::vector<Vec2> a = LineIntersectionsPolyline(*this, own);
    const std::vector<Vec2> b = LineIntersectionsPolyline(*other, others);
    const std::size_t nA = a.size();
    const std::size_t nB = b.size();
    constexpr float kNear = 0.1f;
    for (std::size_t i = 0; i + 1 < nA; ++i) {
        const bool firstA = i == 0;
        const bool lastA = i + 2 == nA;
        for (std::size_t j = 0; j + 1 < nB; ++j) {
            const bool firstB = j == 0;
            const bool lastB = j + 2 == nB;
            // B's point b_j against A's segment i.
            const bool skipBj = j == 0 && ((asBs && firstA) || (aeBs && lastA));
            if (!skipBj && DistancePointToSegment2D(a[i], a[i + 1], b[j]) < kNear) {
                return true;
            }
            const bool skipBj1 = j + 2 == nB && ((asBe && firstA) || (aeBe && lastA));
            if (!skipBj1 && DistancePointToSegment2D(a[i], a[i + 1], b[j + 1]) < kNear) {
                return true;
            }
            const bool skipAi = i == 0 && ((asBs && firstB) || (asBe && lastB));
            if (!skipAi && DistancePointToSegment2D(b[j], b[j + 1], a[i]) < kNear) {
                return true;
            }
            const bool skipAi1 = i + 2 == nA && ((aeBs && firstB) || (aeBe && lastB));
            if (!skipAi1 && DistancePointToSegment2D(b[j], b[j + 1], a[i + 1]) < kNear) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Tessaro
