#include "scenegraph/cloth/shape2d/shape2dorientation.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaro {

namespace {

// Positions closer than this to the last kept one are the same vertex.
constexpr float kShape2DOrientationMergeDistance = 0.1f;
// How far the orientation probe may go into the corner's wedge.
constexpr float kShape2DOrientationProbeReach = 0.5f;
constexpr float kShape2DOrientationDegreesToRadians = 0.017453292f;
constexpr float kShape2DOrientationAxisProbe = 0.1f;
constexpr float kShape2DOrientationOutlineTolerance = 0.001f;

// A curve with enough samples to give a direction near its ends.
bool Shape2DOrientationHasInnerSamples(const Line& line)
{
    return line.GetLineType() != 0 && line.GetCurvePoints().size() > 2;
}

Vec2 Shape2DOrientationSample(const Line& line, std::size_t index)
{
    const std::shared_ptr<Point>& sample = line.GetCurvePoints()[index];
    return sample ? sample->GetLocalPosition() : Vec2();
}

// The position before the point along the line that ends there.
Vec2 Shape2DOrientationBefore(const Line& line)
{
    if (Shape2DOrientationHasInnerSamples(line)) {
        return Shape2DOrientationSample(line, line.GetCurvePoints().size() - 2);
    }
    return line.GetStartPoint()->GetLocalPosition();
}

// The position after the point along the line that starts there.
Vec2 Shape2DOrientationAfter(const Line& line)
{
    if (Shape2DOrientationHasInnerSamples(line)) {
        return Shape2DOrientationSample(line, 1);
    }
    return line.GetEndPoint()->GetLocalPosition();
}

bool Shape2DOrientationHasEnds(const std::shared_ptr<Line>& line)
{
    return line && line->GetStartPoint() && line->GetEndPoint();
}

} // namespace

void AverageDirection(Vec2& a, const Vec2& b)
{
    const float lengthA = a.Length();
    if (lengthA == 0.0f) {
        a = b;
        return;
    }
    const float mean = 0.5f * (lengthA + b.Length());
    Vec2 sum = a + b;
    NormalizeVec2(sum);
    a = sum * mean;
}

bool Shape2D::FindSquarestCorner(Vec2& p0, Vec2& p1, Vec2& p2) const
{
    TS_ASSERT_RECOVER(listLine.IsClosed(), return false);
    Vec2 window[3];
    std::size_t held = 0;
    float bestScore = 10.0f;
    const auto offer = [&](const Vec2& position) {
        if (held == 0 || (position - window[held - 1]).Length() >= kShape2DOrientationMergeDistance) {
            if (held == 3) {
                window[0] = window[1];
                window[1] = window[2];
                held = 2;
            }
            window[held++] = position;
        }
        if (held < 3) {
            return;
        }
        Vec2 a = window[0] - window[1];
        Vec2 b = window[2] - window[1];
        NormalizeVec2(a);
        NormalizeVec2(b);
        const float score = std::fabs(Dot(a, b));
        if (score < bestScore) {
            bestScore = score;
            p0 = window[0];
            p1 = window[1];
            p2 = window[2];
        }
    };
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!Shape2DOrientationHasEnds(line)) {
            continue;
        }
        if (line->IsStraight()) {
            offer(line->GetStartPoint()->GetLocalPosition());
            offer(line->GetEndPoint()->GetLocalPosition());
            continue;
        }
        for (const std::shared_ptr<Point>& sample : line->GetCurvePoints()) {
            if (sample) {
                offer(sample->GetLocalPosition());
            }
        }
    }
    return bestScore < 1.0f;
}

bool Shape2D::IsPointInside(const Vec2& position) const
{
    bool inside = false;
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!Shape2DOrientationHasEnds(line)) {
            continue;
        }
        const std::vector<Vec2> path = line->GetLinePositions();
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2& a = path[i - 1];
            const Vec2& b = path[i];
            if ((a.y > position.y) != (b.y > position.y)) {
                const float x = a.x + (position.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (position.x < x) {
                    inside = !inside;
                }
            }
        }
    }
    return inside;
}

bool Shape2D::IsCounterClockwise(bool global) const
{
    Vec2 p0;
    Vec2 p1;
    Vec2 p2;
    if (!listLine.IsClosed() || !FindSquarestCorner(p0, p1, p2)) {
        return false;
    }
    Vec2 a = p0 - p1;
    Vec2 b = p2 - p1;
    const float lengthA = NormalizeVec2(a);
    const float lengthB = NormalizeVec2(b);
    // A point just inside the corner's wedge: inside the outline exactly
    // when the corner is convex.
    const Vec2 probe = p1 + a * std::min(0.5f * lengthA, kShape2DOrientationProbeReach) +
                       b * std::min(0.5f * lengthB, kShape2DOrientationProbeReach);
    const bool inside = IsPointInside(probe);
    if (global) {
        const Mat3 matrix = GetGlobalMatrix();
        p0 = matrix.TransformPoint(p0);
        p1 = matrix.TransformPoint(p1);
        p2 = matrix.TransformPoint(p2);
    }
    const float cross = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    return cross > 0.0f ? inside : !inside;
}

float Shape2D::GetTurnAngleAtPoint(const std::shared_ptr<Point>& point, bool degrees) const
{
    const std::shared_ptr<Line> previous = listLine.GetPrevLine(point);
    const std::shared_ptr<Line> next = listLine.GetNextLine(point);
    if (!listPoint.Contains(point) || !Shape2DOrientationHasEnds(previous) || !Shape2DOrientationHasEnds(next)) {
        return FLT_MAX;
    }
    const Mat3 matrix = GetGlobalMatrix();
    const Vec2 at = matrix.TransformPoint(point->GetLocalPosition());
    const Vec2 before = matrix.TransformPoint(Shape2DOrientationBefore(*previous));
    const Vec2 after = matrix.TransformPoint(Shape2DOrientationAfter(*next));
    const float u = AngleFromCosine(at.x - before.x, at.y - before.y);
    float v = AngleFromCosine(after.x - at.x, after.y - at.y);
    if (u > v) {
        v += 360.0f;
    }
    const float d = v - u;
    float angle = d > 180.0f ? 360.0f - d : d;
    if (listLine.IsClosed()) {
        const bool counterClockwise = IsCounterClockwiseGlobal();
        if ((counterClockwise && d >= 180.0f) || (!counterClockwise && d < 180.0f)) {
            angle = -angle;
        }
        if (bHole) {
            angle = -angle;
        }
    }
    return degrees ? angle : angle * kShape2DOrientationDegreesToRadians;
}

bool Shape2D::IsCornerAngleInRange(const std::shared_ptr<Point>& point, float minimum, float maximum,
                                   bool measureInside) const
{
    std::shared_ptr<Line> previous = listLine.GetPrevLine(point);
    std::shared_ptr<Line> next = listLine.GetNextLine(point);
    if (listLine.size() == 1) {
        previous = listLine.front();
        next = listLine.front();
    }
    if (!point || !Shape2DOrientationHasEnds(previous) || !Shape2DOrientationHasEnds(next)) {
        return false;
    }
    const Mat3 matrix = GetGlobalMatrix();
    const Vec2 at = matrix.TransformPoint(point->GetLocalPosition());
    const Vec2 before = matrix.TransformPoint(Shape2DOrientationBefore(*previous));
    const Vec2 after = matrix.TransformPoint(Shape2DOrientationAfter(*next));
    float corner = AngleBetween2D(after, at, before);
    if (!measureInside) {
        corner = 360.0f - corner;
    }
    return minimum < corner && corner < maximum;
}

bool Shape2D::GetInwardNormalAtPoint(const std::shared_ptr<Point>& point, bool useNextLine, Vec2& normal) const
{
    if (!point || listLine.empty()) {
        return false;
    }
    std::shared_ptr<Line> line = useNextLine ? listLine.GetNextLine(point) : listLine.GetPrevLine(point);
    if (!line && !listLine.IsClosed()) {
        // The open outline's own ends take their one line.
        if (listLine.front() && listLine.front()->GetStartPoint() == point) {
            line = listLine.front();
        } else if (listLine.back() && listLine.back()->GetEndPoint() == point) {
            line = listLine.back();
        }
    }
    if (!Shape2DOrientationHasEnds(line)) {
        return false;
    }
    const Mat3 matrix = GetGlobalMatrix();
    const Vec2 at = matrix.TransformPoint(point->GetLocalPosition());
    const bool curved = line->GetLineType() != 0 && line->GetCurvePoints().size() >= 2;
    Vec2 back;
    if (!curved) {
        back = matrix.TransformPoint(line->GetStartPoint()->GetLocalPosition()) -
               matrix.TransformPoint(line->GetEndPoint()->GetLocalPosition());
    } else if (line->GetStartPoint() == point) {
        back = at - matrix.TransformPoint(Shape2DOrientationSample(*line, 1));
    } else {
        back = matrix.TransformPoint(Shape2DOrientationSample(*line, line->GetCurvePoints().size() - 2)) - at;
    }
    normal = IsCounterClockwiseGlobal() ? Vec2(back.y, -back.x) : Vec2(-back.y, back.x);
    NormalizeVec2(normal);
    return true;
}

bool Shape2D::GetInsideAxisDirection(const Vec2& position, bool vertical, Vec2& direction) const
{
    const Vec2 global = GetGlobalMatrix().TransformPoint(position);
    const Vec2 step = vertical ? Vec2(0.0f, kShape2DOrientationAxisProbe) : Vec2(kShape2DOrientationAxisProbe, 0.0f);
    const auto* ownPattern = dynamic_cast<const Pattern*>(this);
    if (!ownPattern && !GetParentPattern()) {
        return false;
    }
    direction = step;
    if (ownPattern) {
        const Mat3 inverse = GetGlobalInverseMatrix();
        const Mat3 matrix = GetGlobalMatrix();
        const auto reaches = [&](const Vec2& probe) {
            const Vec2 local = inverse.TransformPoint(probe);
            return IsPointInside(local) || listLine.GetDistance(local, matrix) <= kShape2DOrientationOutlineTolerance;
        };
        if (!reaches(global + step) && reaches(global - step)) {
            direction = -step;
        }
    }
    NormalizeVec2(direction);
    return true;
}

float Shape2D::GetMirroredOutlineParam(float param) const
{
    if (!IsHalfSymmetry() || !(param >= 0.0f && param <= 1.0f)) {
        return -1.0f;
    }
    float local = 0.0f;
    const std::shared_ptr<Line> line = listLine.FindLineAtParam(param, local);
    if (!line) {
        return -1.0f;
    }
    const auto partner = std::dynamic_pointer_cast<Line>(line->GetSymmetricPartner());
    if (!partner) {
        return -1.0f;
    }
    return partner->GetLineListParam(1.0f - local);
}

} // namespace Tessaro
