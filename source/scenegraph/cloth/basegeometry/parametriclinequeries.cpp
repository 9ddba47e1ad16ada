#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/property/elementtypecode.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// Samples closer than this to the chord of their neighbours are merged.
constexpr float kParametricLineQueryMergeDistance = 0.1f;
constexpr float kParametricLineQueryRatioEnd = 1e-5f;
constexpr float kParametricLineQueryMinLength = 1e-5f;
constexpr float kParametricLineQueryPi = 3.14159265358979f;

bool ParametricLineQueryIsPattern(const Shape2D& shape)
{
    return shape.GetElementType() == ToCode(ElementTypeCode::Pattern);
}

// The line's positions from ratio o to ratio m: the exact ends and the curve
// samples strictly between them; nothing when o equals m.
std::vector<Vec2> ParametricLineQuerySamplesBetween(const Line& line, float o, float m)
{
    std::vector<Vec2> samples;
    if (o == m) {
        return samples;
    }
    samples.push_back(line.GetPosition(o));
    if (line.IsCurved()) {
        const std::vector<std::shared_ptr<Point>>& points = line.GetCurvePoints();
        const std::vector<float>& params = line.GetSampleParams();
        for (std::size_t i = 0; i < points.size() && i < params.size(); ++i) {
            if (params[i] > o && params[i] < m && points[i]) {
                samples.push_back(points[i]->GetLocalPosition());
            }
        }
    }
    samples.push_back(line.GetPosition(m));
    return samples;
}

// The ratio of list parameter p on the line, kept inside the line (the
// section's parameters may step over a line end by rounding).
float ParametricLineQueryRatioOnLine(const Line& line, float p)
{
    const LineParamRange& range = line.GetListRange();
    if (!(range.end > range.start)) {
        return 0.0f;
    }
    return std::clamp((p - range.start) / (range.end - range.start), 0.0f, 1.0f);
}

Mat3 ParametricLineQueryTranslation(const Vec2& offset)
{
    Mat3 m;
    m[6] = offset.x;
    m[7] = offset.y;
    return m;
}

// Counter-clockwise rotation by the angle in degrees.
Mat3 ParametricLineQueryRotation(float degrees)
{
    const float radians = degrees * kParametricLineQueryPi / 180.0f;
    Mat3 m;
    m[0] = std::cos(radians);
    m[1] = std::sin(radians);
    m[3] = -std::sin(radians);
    m[4] = std::cos(radians);
    return m;
}

} // namespace

bool ParametricLine::GetPolyline(std::vector<Vec2>& outPoints, std::vector<std::int32_t>& outKinds) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (!owner || !first || !last) {
        return false;
    }
    const LineList& lines = owner->GetLineList();
    std::size_t n = lines.size();
    // A section inside its one line ends on the first visit; any other
    // section whose ends share a line comes round to it again.
    const bool withinOneLine = first == last && (bDirection ? fRatioEnd > fRatioStart : fRatioStart > fRatioEnd);
    if (first == last && !withinOneLine && fRatioStart > kParametricLineQueryRatioEnd
        && fRatioStart < 1.0f - kParametricLineQueryRatioEnd) {
        ++n;
    }
    const Mat3 matrix = owner->GetGlobalMatrix();
    std::shared_ptr<Line> current = first;
    for (std::size_t count = 0; current && count < n; ++count) {
        // The start ratio bounds the first visit only and the end ratio the
        // visit that finishes the section, so that a line holding both ends
        // of a longer section gives its two pieces.
        const bool startRole = count == 0;
        const bool endRole = current == last && (count > 0 || withinOneLine);
        float o = 0.0f;
        float m = 1.0f;
        if (startRole) {
            (bDirection ? o : m) = fRatioStart;
        }
        if (endRole) {
            (bDirection ? m : o) = fRatioEnd;
        }
        const std::vector<Vec2> samples = ParametricLineQuerySamplesBetween(*current, o, m);
        const std::size_t size = samples.size();
        for (std::size_t step = 0; step < size; ++step) {
            const std::size_t i = bDirection ? step : size - 1 - step;
            // The far end of a line is the near end of the next one.
            if (!endRole && step + 1 == size) {
                break;
            }
            const Vec2 c = matrix.TransformPoint(samples[i]);
            const bool lineEnd = i == 0 || i + 1 == size;
            const std::size_t held = outPoints.size();
            if (held >= 2) {
                const Vec2& p = outPoints[held - 1];
                const Vec2& q = outPoints[held - 2];
                if (DistancePointToSegment2D(q, p, c) < kParametricLineQueryMergeDistance
                    || DistancePointToSegment2D(q, c, p) < kParametricLineQueryMergeDistance) {
                    outPoints[held - 1] = c;
                    if (lineEnd && !outKinds.empty()) {
                        outKinds.back() = 0;
                    }
                    continue;
                }
            }
            outPoints.push_back(c);
            outKinds.push_back(lineEnd ? 0 : 2);
        }
        if (endRole) {
            break;
        }
        current = bDirection ? lines.GetNextLine(current) : lines.GetPrevLine(current);
    }
    return outPoints.size() == outKinds.size() && outPoints.size() >= 2;
}

bool ParametricLine::GetClosestPoint(const Vec2& point, Vec2& outPoint, float& outT) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || owner->GetLineList().empty()) {
        return false;
    }
    const LineList& lines = owner->GetLineList();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    const std::size_t n = lines.size() + (IsLoop(false) ? 1 : 0);
    const bool withinOneLine = first == last && (bDirection ? fRatioEnd > fRatioStart : fRatioStart > fRatioEnd);
    float best = std::numeric_limits<float>::max();
    bool found = false;
    std::shared_ptr<Line> current = first;
    for (std::size_t count = 0; current && count < n; ++count) {
        Vec2 onLine;
        float r = 0.0f;
        current->GetClosestPoint(point, onLine, r);
        // The line's closest point, or, when it lies outside the section (on
        // the part of the start or end line that the section leaves out),
        // both ends of the section: the local parameter of a point outside
        // wraps round to the far end, which need not be the nearer one.
        const float onOutline = current->GetLineListParam(r);
        const bool inside = ContainsParam(onOutline, true, false);
        const float candidates[] = {inside ? GetLocalParam(onOutline) : 0.0f, 1.0f};
        for (std::size_t c = 0; c < (inside ? 1u : 2u); ++c) {
            const float p = GetLineListParam(candidates[c], false);
            const Vec2 q = GetCoordinateAtListParam(p);
            const float distance = (q - point).Length();
            if (distance < best) {
                best = distance;
                outPoint = q;
                outT = GetLocalParam(p);
                found = true;
            }
        }
        if (current == last && (count > 0 || withinOneLine)) {
            break;
        }
        current = bDirection ? lines.GetNextLine(current) : lines.GetPrevLine(current);
    }
    return found;
}

Vec2 ParametricLine::GetNormalAt(float t) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || owner->GetLineList().empty()) {
        return Vec2(0.0f, 0.0f);
    }
    const float length = GetLength(false);
    if (length < kParametricLineQueryMinLength) {
        return Vec2(0.0f, 0.0f);
    }
    const bool side = owner->IsCounterClockwise(false);
    // The parameter distance of 0.1 length units.
    const float e = 0.1f / length;
    const auto atEnd = [&](const std::shared_ptr<Line>& line) {
        if (!line) {
            return Vec2(0.0f, 0.0f);
        }
        float r = ParametricLineQueryRatioOnLine(*line, GetLineListParam(t, false));
        if (r < e) {
            r = 0.0f;
        } else if (r > 1.0f - e) {
            r = 1.0f;
        }
        return line->GetSmoothNormal(r, side);
    };
    Vec2 normal;
    if (t < e) {
        normal = atEnd(startLine.lock());
    } else if (t + e >= 1.0f) {
        normal = atEnd(endLine.lock());
    } else {
        normal = owner->GetLineList().GetSmoothNormal(GetLineListParam(t, false), side);
    }
    NormalizeVec2(normal);
    return normal;
}

std::shared_ptr<Line> ParametricLine::FindLineInSection(float p) const
{
    for (const std::shared_ptr<Line>& line : GetLineList(false)) {
        const LineParamRange& range = line->GetListRange();
        if (range.start <= p && p <= range.end) {
            return line;
        }
    }
    // Parameters come from stored placements: a report, not a stop.
    tsAssertRecovered("wrong length param in Tessaro::ParametricLine::FindLineInSection", __FILE__, __LINE__);
    return {};
}

bool ParametricLine::ContainsParams(float a, float b, bool temp) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const bool closed = owner && owner->GetLineList().IsClosed();
    const float s = GetStartParam(temp);
    const float e = GetEndParam(temp);
    const auto inside = [&](float x) {
        if (bDirection) {
            return s > e ? (x >= s || x <= e) : (s <= x && x <= e);
        }
        return e > s ? (x >= e || x <= s) : (e <= x && x <= s);
    };
    const bool loop = IsLoop(temp);
    for (const float x : {a, b, (a + b) * 0.5f}) {
        if (loop || inside(x)) {
            continue;
        }
        // On a closed outline 0 and 1 are one point.
        if (closed && (x == 0.0f || x == 1.0f) && inside(x == 0.0f ? 1.0f : 0.0f)) {
            continue;
        }
        return false;
    }
    return true;
}

bool ParametricLine::ComputeAlignment(const std::shared_ptr<ParametricLine>& other, const Vec2& point, Mat3& outMatrix,
    float& outAngle, float tolerance, bool checkFit) const
{
    const std::shared_ptr<Shape2D> own = shape.lock();
    const std::shared_ptr<Shape2D> others = other ? other->GetShape() : nullptr;
    if (!own || !others) {
        return false;
    }
    const Mat3 ms = own->GetGlobalMatrix();
    const Mat3 mo = others->GetGlobalMatrix();
    const Mat3 msInverse = own->GetGlobalInverseMatrix();
    const Mat3 moInverse = others->GetGlobalInverseMatrix();

    Vec2 co;
    float t = 0.0f;
    if (!other->GetClosestPoint(moInverse.TransformPoint(point), co, t)) {
        return false;
    }
    const Vec2 no = other->GetNormalAt(t);
    const Vec2 ns = GetNormalAt(t);
    const Vec2 ps = GetCoordinateAt(t);

    Vec2 u = ms.TransformVector(Vec2(-ns.x, -ns.y));
    Vec2 v = mo.TransformVector(no);
    NormalizeVec2(u);
    NormalizeVec2(v);
    float angle = AngleFromCosine(u.x, u.y) - AngleFromCosine(v.x, v.y);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    outAngle = angle;

    const Vec2 g = ms.TransformPoint(ps);
    const Vec2 h = mo.TransformPoint(co);
    // Move the picked point onto this line, then turn about it.
    outMatrix = ParametricLineQueryTranslation(g)
                    .Multiply(ParametricLineQueryRotation(angle))
                    .Multiply(ParametricLineQueryTranslation(Vec2(-g.x, -g.y)))
                    .Multiply(ParametricLineQueryTranslation(g - h));
    if (!checkFit) {
        return true;
    }

    std::vector<Vec2> polyline;
    std::vector<std::int32_t> kinds;
    if (!other->GetPolyline(polyline, kinds)) {
        return false;
    }
    const LineList& outline = own->GetLineList();
    for (const Vec2& q : polyline) {
        const Vec2 moved = outMatrix.TransformPoint(q);
        float x = 0.0f;
        if (!outline.GetClosestParam(msInverse.TransformPoint(moved), x)) {
            return false;
        }
        if ((ms.TransformPoint(GetCoordinateAtListParam(x)) - moved).Length() > tolerance) {
            return false;
        }
    }
    return true;
}

bool ParametricLine::ChooseProjectedDirection(bool flag, bool targetIsNotPattern, bool enabled) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    TS_ASSERT_RECOVER(owner, return bDirection);
    if (!enabled || targetIsNotPattern) {
        return bDirection;
    }
    const bool reversed = owner->IsHole() ? owner->IsCounterClockwise(true) : !flag;
    return reversed ? !bDirection : bDirection;
}

bool ParametricLine::ProjectFrom(const std::shared_ptr<Shape2D>& targetShape,
    const std::shared_ptr<ParametricLine>& source, float t0, float t1, bool flag, bool enabled)
{
    const std::shared_ptr<Shape2D> sourceShape = source ? source->GetShape() : nullptr;
    if (!targetShape || !sourceShape) {
        return false;
    }
    const Mat3 toTarget = targetShape->GetGlobalInverseMatrix().Multiply(sourceShape->GetGlobalMatrix());
    const float sourceLength = source->GetLength(false);
    if (!(sourceLength > 0.0f)) {
        return false;
    }
    const float expected = sourceLength * (t1 - t0);
    // A parameter step of half a length unit.
    const float step = 0.5f / sourceLength;
    const auto mapped = [&](float t) { return toTarget.TransformPoint(source->GetCoordinateAt(t)); };
    const Vec2 p0 = mapped(t0);
    const Vec2 p1 = mapped(t1);
    const LineList& lines = targetShape->GetLineList();
    const bool direction = source->ChooseProjectedDirection(flag, !ParametricLineQueryIsPattern(*targetShape), enabled);
    for (int i = 1; i <= 9; ++i) {
        const float g = static_cast<float>(i) * step;
        if (t0 + g >= t1 - g) {
            return false;
        }
        // Points pulled inward pick the target lines, so that an end on a
        // corner does not take the neighbouring line.
        Vec2 closest;
        float local = 0.0f;
        const std::shared_ptr<Line> first = lines.GetClosestPoint(mapped(t0 + g), closest, local);
        const std::shared_ptr<Line> last = lines.GetClosestPoint(mapped(t1 - g), closest, local);
        if (!first || !last) {
            return false;
        }
        float r0 = 0.0f;
        float r1 = 0.0f;
        first->GetClosestPoint(p0, closest, r0);
        last->GetClosestPoint(p1, closest, r1);
        Reinitialize(targetShape, first, last, r0, r1, direction);
        const float length = GetLength(false);
        if (length >= 0.5f
            && ((length / expected >= 0.9f && length / expected <= 1.1f) || std::fabs(expected - length) <= 5.0f)) {
            return true;
        }
    }
    return false;
}

bool ParametricLine::HasTwoFixedPoints() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Pattern> pattern = GetPattern();
    if (!owner || !ParametricLineQueryIsPattern(*owner) || !pattern || !pattern->IsHalfSymmetry()) {
        return false;
    }
    std::int32_t counted = 0;
    bool firstLine = true;
    for (const std::shared_ptr<Line>& line : GetLineList(false)) {
        // The first line's corner belongs to the section only when the
        // section starts close to it.
        const bool considered = !firstLine || (bDirection ? fRatioStart < 0.1f : fRatioStart > 0.9f);
        firstLine = false;
        if (!considered) {
            continue;
        }
        const std::shared_ptr<Point> corner = bDirection ? line->GetStartPoint() : line->GetEndPoint();
        if (corner && corner->IsUnlinkedCorner() && ++counted == 2) {
            return true;
        }
    }
    return false;
}

} // namespace Tessaro
