#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

namespace Tessaro {

namespace {
// Parameter tolerance of the list and the degenerate-outline length.
constexpr float kLineListEpsilon = 1e-5f;
// A vertex within this distance of a position lies at it.
constexpr float kLineListVertexHit = 0.001f;
// A line whose ends are closer than this is too short.
constexpr float kLineListShortLine = 0.1f;
// Notches nearer than this (along the outline) to a line end are no snap
// target; of notches nearer than kLineListNotchMerge to each other the first
// counts.
constexpr float kLineListNotchEndGap = 0.55f;
constexpr float kLineListNotchMerge = 0.1f;

Vec2 LineListPointPosition(const std::shared_ptr<Point>& point)
{
    return point ? point->GetLocalPosition() : Vec2();
}
} // namespace

LineList::LineList(PointList* points)
    : pointList(points)
{
}

LineList::~LineList() = default;

void LineList::CopyFrom(const LineList& source, PointList* points)
{
    clear();
    for (const std::shared_ptr<Line>& sourceLine : source) {
        std::shared_ptr<Line> line = MakeSharedObject<Line>();
        if (sourceLine) {
            line->CopyFrom(sourceLine);
        }
        push_back(std::move(line));
    }
    pointList = points;
    if (!points) {
        return;
    }
    for (std::size_t j = 0; j < source.size() && j < size(); ++j) {
        const std::shared_ptr<Line>& sourceLine = source[j];
        if (!sourceLine) {
            continue;
        }
        // The target list holds copies of the source shape's points in the
        // same order; an index beyond it leaves that end empty.
        auto rebind = [points](const std::shared_ptr<Point>& sourcePoint) -> std::shared_ptr<Point> {
            if (!sourcePoint) {
                return {};
            }
            const std::int32_t k = sourcePoint->GetSelfIndex();
            TS_ASSERT_RECOVER(k >= 0 && static_cast<std::size_t>(k) < points->size(), return {});
            return (*points)[static_cast<std::size_t>(k)];
        };
        (*this)[j]->SetStartPoint(rebind(sourceLine->GetStartPoint()));
        (*this)[j]->SetEndPoint(rebind(sourceLine->GetEndPoint()));
    }
}

void LineList::ClearPointListAndLengths()
{
    pointList = nullptr;
    outlineLength = 0.0f;
    meshBoundaryLength = 0.0f;
}

void LineList::UpdateLineIndices()
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i]) {
            (*this)[i]->SetLineIndex(static_cast<std::int32_t>(i));
        }
    }
}

void LineList::UpdateLineListParams(const Mat3& m)
{
    float total = 0.0f;
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            total += line->GetArcLength(m);
        }
    }
    outlineLength = total;
    if (total < kLineListEpsilon) {
        for (std::size_t i = 0; i < size(); ++i) {
            if (const std::shared_ptr<Line>& line = (*this)[i]) {
                line->SetListRange(i == 0 ? 0.0f : 1.0f, 1.0f);
                line->ClearCurveSamples();
            }
        }
        return;
    }
    float running = 0.0f;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::shared_ptr<Line>& line = (*this)[i];
        if (!line) {
            continue;
        }
        const float start = running / total;
        running += line->GetArcLength(m);
        float end = running / total;
        line->UpdateArcLengthParams(m);
        if (i + 1 == size()) {
            // Absorbs the rounding of the sum.
            end = 1.0f;
        }
        line->SetListRange(start, end);
    }
}

bool LineList::IsClosed() const
{
    if (empty() || !front() || !back()) {
        return false;
    }
    const std::shared_ptr<Point> end = back()->GetEndPoint();
    return end && end == front()->GetStartPoint();
}

std::uint32_t LineList::GetLineIndex(const std::shared_ptr<Line>& line) const
{
    const auto found = std::find(begin(), end(), line);
    return found == end() ? kNoIndex : static_cast<std::uint32_t>(found - begin());
}

int LineList::FindLineIndex(const std::shared_ptr<Line>& line) const
{
    const std::uint32_t index = GetLineIndex(line);
    return index == kNoIndex ? -1 : static_cast<int>(index);
}

bool LineList::Contains(const std::shared_ptr<Line>& line) const
{
    return GetLineIndex(line) != kNoIndex;
}

std::shared_ptr<Line> LineList::GetNeighbourLine(std::uint32_t index, bool forward) const
{
    if (size() <= 1 || index >= size()) {
        return {};
    }
    if (forward && index + 1 < size()) {
        return (*this)[index + 1];
    }
    if (!forward && index > 0) {
        return (*this)[index - 1];
    }
    // Past either end only a closed outline goes on.
    return IsClosed() ? (forward ? front() : back()) : nullptr;
}

std::shared_ptr<Line> LineList::GetNeighbourLine(const std::shared_ptr<Line>& line, bool forward) const
{
    const std::uint32_t index = GetLineIndex(line);
    if (index == kNoIndex) {
        return {};
    }
    if (size() == 1) {
        return IsClosed() ? line : nullptr;
    }
    return GetNeighbourLine(index, forward);
}

std::shared_ptr<Line> LineList::GetNextLine(std::uint32_t index) const
{
    return GetNeighbourLine(index, true);
}

std::shared_ptr<Line> LineList::GetNextLine(const std::shared_ptr<Line>& line) const
{
    return GetNeighbourLine(line, true);
}

std::shared_ptr<Line> LineList::GetNextLine(const std::shared_ptr<Point>& point) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && point && line->GetStartPoint() == point) {
            return line;
        }
    }
    return {};
}

std::shared_ptr<Line> LineList::GetPrevLine(std::uint32_t index) const
{
    return GetNeighbourLine(index, false);
}

std::shared_ptr<Line> LineList::GetPrevLine(const std::shared_ptr<Line>& line) const
{
    return GetNeighbourLine(line, false);
}

std::shared_ptr<Line> LineList::GetPrevLine(const std::shared_ptr<Point>& point) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && point && line->GetEndPoint() == point) {
            return line;
        }
    }
    return {};
}

std::shared_ptr<Point> LineList::GetNextPoint(const std::shared_ptr<Point>& point) const
{
    const std::shared_ptr<Line> line = GetNextLine(point);
    return line ? line->GetEndPoint() : nullptr;
}

std::shared_ptr<Point> LineList::GetPrevPoint(const std::shared_ptr<Point>& point) const
{
    const std::shared_ptr<Line> line = GetPrevLine(point);
    return line ? line->GetStartPoint() : nullptr;
}

bool LineList::FindLineStartingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] && point && (*this)[i]->GetStartPoint() == point) {
            index = static_cast<std::uint32_t>(i);
            return true;
        }
    }
    return false;
}

bool LineList::FindLineEndingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] && point && (*this)[i]->GetEndPoint() == point) {
            index = static_cast<std::uint32_t>(i + 1);
            return true;
        }
    }
    return false;
}

std::shared_ptr<Line> LineList::GetLineWithEndPoint(const std::shared_ptr<Point>& point, bool atStart) const
{
    std::shared_ptr<Line> found;
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && line->HasEndPoint(point, atStart)) {
            found = line;
        }
    }
    return found;
}

bool LineList::HasLine(const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to) const
{
    return std::any_of(begin(), end(), [&](const std::shared_ptr<Line>& line) {
        return line && line->GetStartPoint() == from && line->GetEndPoint() == to;
    });
}

void LineList::GetLinesBetweenPoints(
    std::vector<std::shared_ptr<Line>>& out, const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to)
{
    UpdateLineIndices();
    if (empty()) {
        return;
    }
    const std::shared_ptr<Line> firstLine = GetLineWithEndPoint(from, true);
    const std::shared_ptr<Line> lastLine = GetLineWithEndPoint(to, false);
    const std::size_t count = size();
    const std::size_t first = firstLine ? GetLineIndex(firstLine) : 0;
    const std::size_t last = lastLine ? GetLineIndex(lastLine) : count - 1;
    if (first == last) {
        out.push_back((*this)[first]);
        return;
    }
    if (first == 0 && last == count - 1) {
        out.insert(out.end(), begin(), end());
        return;
    }
    std::size_t i = first;
    for (;;) {
        out.push_back((*this)[i]);
        if (i == last) {
            break;
        }
        i = (i + 1) % count;
    }
}

void LineList::CollectChainBetweenPoints(
    const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to, LineList& out) const
{
    if (!from || !to || from == to) {
        return;
    }
    std::shared_ptr<Line> current = GetNextLine(from);
    if (!current) {
        return;
    }
    std::vector<std::shared_ptr<Line>> chain {current};
    std::set<const Line*> taken {current.get()};
    while (current->GetEndPoint() != to) {
        std::shared_ptr<Line> next;
        for (const std::shared_ptr<Line>& line : *this) {
            if (line && line != current && line->GetStartPoint() == current->GetEndPoint()) {
                next = line;
                break;
            }
        }
        // A cycle that misses to would run for ever: stop before taking a
        // line twice.
        if (!next || !taken.insert(next.get()).second) {
            break;
        }
        chain.push_back(next);
        current = next;
    }
    if (chain.back()->GetEndPoint() == to) {
        out.insert(out.end(), chain.begin(), chain.end());
    }
}

bool LineList::FindShortLine(std::uint32_t& index) const
{
    if (size() == 1 && IsClosed() && front()->GetLineType() != 0) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        const std::shared_ptr<Line>& line = (*this)[i];
        if (!line) {
            continue;
        }
        const Vec2 chord = LineListPointPosition(line->GetEndPoint()) - LineListPointPosition(line->GetStartPoint());
        if (chord.Length() < kLineListShortLine) {
            index = static_cast<std::uint32_t>(i);
            return true;
        }
    }
    return false;
}

void LineList::GetLinesAtPosition(const Vec2& position, std::vector<std::shared_ptr<Line>>& out) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        const bool atStart = line->GetStartPoint()
            && (LineListPointPosition(line->GetStartPoint()) - position).Length() < kLineListVertexHit;
        const bool atEnd = line->GetEndPoint()
            && (LineListPointPosition(line->GetEndPoint()) - position).Length() < kLineListVertexHit;
        if (atStart || atEnd) {
            out.push_back(line);
        }
    }
    if (!out.empty()) {
        return;
    }
    std::shared_ptr<Line> nearest;
    float best = FLT_MAX;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        Vec2 closest;
        float t = 0.0f;
        const float distance = line->GetClosestPoint(position, closest, t);
        if (!nearest || distance < best) {
            nearest = line;
            best = distance;
        }
    }
    if (nearest) {
        out.push_back(nearest);
    }
}

std::shared_ptr<Line> LineList::FindLineAtParam(float x, float& local) const
{
    if (x < 0.0f) {
        x = 0.0f;
    } else if (x > 1.0f) {
        x = 1.0f;
    }
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        const LineParamRange& range = line->GetListRange();
        if (range.end >= x) {
            const float width = range.end - range.start;
            // An empty range (a zero-length line) has no defined local
            // parameter: its start stands for it.
            float value = width > 0.0f ? (x - range.start) / width : 0.0f;
            TS_ASSERT_RECOVER(value >= 0.0f && value <= 1.0f, value = std::clamp(value, 0.0f, 1.0f));
            local = value;
            return line;
        }
    }
    TS_ASSERT_RECOVER(false && "no line holds the list parameter", (void)0);
    return {};
}

Vec2 LineList::GetPosition(float x) const
{
    float local = 0.0f;
    const std::shared_ptr<Line> line = FindLineAtParam(x, local);
    return line ? line->GetPosition(local) : Vec2();
}

Vec2 LineList::GetTangent(float x) const
{
    float local = 0.0f;
    const std::shared_ptr<Line> line = FindLineAtParam(x, local);
    return line ? line->GetTangent(local) : Vec2(1.0f, 0.0f);
}

Vec2 LineList::GetNormal(float x) const
{
    float t = 0.0f;
    const std::shared_ptr<Line> line = FindLineAtParam(x, t);
    if (!line) {
        return Vec2(0.0f, 1.0f);
    }
    Vec2 normal = line->GetNormal(t);
    std::shared_ptr<Line> neighbour;
    if (t <= kLineListEpsilon) {
        neighbour = GetPrevLine(line);
    } else if (t >= 1.0f - kLineListEpsilon) {
        neighbour = GetNextLine(line);
    }
    if (neighbour) {
        normal += neighbour->GetNormal(1.0f - t);
        NormalizeVec2(normal);
    }
    return normal;
}

void LineList::GetPositionAndNormal(float x, bool side, Vec2& position, Vec2& normal) const
{
    float t = 0.0f;
    const std::shared_ptr<Line> line = FindLineAtParam(x, t);
    if (!line) {
        return;
    }
    position = line->GetPosition(t);
    Vec2 result = line->GetSmoothNormal(t, side);
    if (t <= kLineListEpsilon) {
        if (const std::shared_ptr<Line> previous = GetPrevLine(line)) {
            result += previous->GetSmoothNormal(1.0f, side);
            NormalizeVec2(result);
        }
    } else if (t >= 1.0f - kLineListEpsilon) {
        if (const std::shared_ptr<Line> next = GetNextLine(line)) {
            result += next->GetSmoothNormal(0.0f, side);
            NormalizeVec2(result);
        }
    }
    normal = result;
}

Vec2 LineList::GetSmoothNormal(float x, bool side) const
{
    Vec2 position;
    Vec2 normal(0.0f, 1.0f);
    GetPositionAndNormal(x, side, position, normal);
    return normal;
}

std::shared_ptr<Line> LineList::GetClosestPoint(const Vec2& position, Vec2& closest, float& local) const
{
    float best = FLT_MAX;
    std::shared_ptr<Line> found;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        Vec2 point;
        float t = 0.0f;
        line->GetClosestPoint(position, point, t);
        const float distance = (point - position).Length();
        if (!found || distance < best) {
            best = distance;
            found = line;
            closest = point;
            local = t;
        }
    }
    return found;
}

std::shared_ptr<Line> LineList::GetCloserPoint(const Vec2& position, Vec2& closest, float& local, float& best) const
{
    std::shared_ptr<Line> found;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        Vec2 point;
        float t = 0.0f;
        line->GetClosestPoint(position, point, t);
        const float distance = (point - position).Length();
        if (distance < best) {
            best = distance;
            found = line;
            closest = point;
            local = t;
        }
    }
    return found;
}

bool LineList::GetClosestParam(const Vec2& position, float& x) const
{
    Vec2 closest;
    float local = 0.0f;
    const std::shared_ptr<Line> line = GetClosestPoint(position, closest, local);
    if (!line) {
        return false;
    }
    x = line->GetLineListParam(local);
    return true;
}

float LineList::GetDistance(const Vec2& position, const Mat3& m) const
{
    Vec2 closest;
    return GetDistance(position, m, closest);
}

float LineList::GetDistance(const Vec2& position, const Mat3& m, Vec2& closest) const
{
    float best = FLT_MAX;
    const Vec2 mapped = m.TransformPoint(position);
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        Vec2 point;
        float t = 0.0f;
        line->GetClosestPoint(position, point, t);
        const float distance = (m.TransformPoint(point) - mapped).Length();
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    return best;
}

float LineList::GetArcLength(const Mat3& m) const
{
    float total = 0.0f;
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            total += line->GetArcLength(m);
        }
    }
    return total;
}

float LineList::GetParamDelta(float a, float b) const
{
    float d = b - a;
    if (IsClosed() && std::fabs(d) >= 0.5f) {
        d = d > 0.0f ? d - 1.0f : d + 1.0f;
    }
    return d;
}

float LineList::GetParamDelta(
    const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const
{
    TS_ASSERT_RECOVER(lineA && lineB, return 0.0f);
    return GetParamDelta(lineA->GetLineListParam(tA), lineB->GetLineListParam(tB));
}

float LineList::GetLengthDelta(float a, float b) const
{
    return GetParamDelta(a, b) * outlineLength;
}

float LineList::GetLengthDelta(
    const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const
{
    return GetParamDelta(lineA, tA, lineB, tB) * outlineLength;
}

float LineList::GetLengthBetween(float a, float b, bool meshMeasure) const
{
    return std::fabs(a - b) * (meshMeasure ? meshBoundaryLength : outlineLength);
}

float LineList::GetLengthAlong(float a, float b, bool forward, bool meshMeasure) const
{
    const float total = meshMeasure ? meshBoundaryLength : outlineLength;
    const bool closed = IsClosed();
    if (closed) {
        if (forward) {
            if (a == 1.0f) {
                a = 0.0f;
            }
            if (b == 0.0f) {
                b = 1.0f;
            }
        } else {
            if (a == 0.0f) {
                a = 1.0f;
            }
            if (b == 1.0f) {
                b = 0.0f;
            }
        }
    }
    if ((forward && b >= a) || (!forward && a >= b)) {
        return std::fabs(a - b) * total;
    }
    return closed ? total - std::fabs(a - b) * total : -1.0f;
}

float LineList::GetMiddleParam(float a, float b, bool forward) const
{
    if ((forward && b >= a) || (!forward && a >= b)) {
        return (a + b) * 0.5f;
    }
    if (!IsClosed()) {
        return -1.0f;
    }
    float m = (a + 1.0f + b) * 0.5f;
    if (m > 1.0f) {
        m -= 1.0f;
    }
    return m;
}

void LineList::SnapLineParam(const LineList& candidateLines, const std::vector<float>& candidateParams,
    const std::shared_ptr<Line>& line, float& t, float tolerance, bool useNotches) const
{
    if (!line) {
        return;
    }
    auto distanceTo = [&](float x) { return std::fabs(GetLengthDelta(line, x, line, t)); };
    float best = FLT_MAX;
    float value = t;
    auto consider = [&](float x) {
        const float distance = distanceTo(x);
        if (distance < best) {
            best = distance;
            value = x;
        }
    };
    auto considerCandidates = [&]() {
        const std::size_t count = std::min(candidateLines.size(), candidateParams.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (candidateLines[i] == line) {
                consider(candidateParams[i]);
            }
        }
    };

    if (!useNotches) {
        considerCandidates();
        if (tolerance > best) {
            t = value;
            return;
        }
        const float dStart = distanceTo(0.0f);
        const float dEnd = distanceTo(1.0f);
        const float m1 = std::min(dStart, best);
        const float m2 = std::min(dEnd, m1);
        float snapped = value;
        if (dEnd < m1) {
            snapped = 1.0f;
        } else if (dStart < best) {
            snapped = 0.0f;
        }
        if (tolerance > m2) {
            t = snapped;
        }
        return;
    }

    consider(0.0f);
    consider(1.0f);
    if (tolerance > best) {
        // Line ends win over everything else.
        t = value;
        return;
    }
    considerCandidates();
    for (const std::shared_ptr<Line>& member : *this) {
        if (member != line) {
            continue;
        }
        std::set<float> params;
        for (const std::shared_ptr<Notch>& notch : line->GetNotches()) {
            if (!notch) {
                continue;
            }
            const float alpha = notch->GetAlpha();
            const bool nearEnd = std::fabs(GetLengthDelta(line, 0.0f, line, alpha)) < kLineListNotchEndGap
                || std::fabs(GetLengthDelta(line, 1.0f, line, alpha)) < kLineListNotchEndGap;
            if (std::isnan(alpha) || nearEnd) {
                continue;
            }
            const bool nearOther = std::any_of(params.begin(), params.end(),
                [&](float other) { return std::fabs(GetLengthDelta(line, other, line, alpha)) < kLineListNotchMerge; });
            if (!nearOther) {
                params.insert(alpha);
            }
        }
        for (float param : params) {
            consider(param);
        }
    }
    if (tolerance > best) {
        t = value;
    }
}

bool LineList::AreAllSelectableLinesSelected() const
{
    bool anySelectable = false;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line || !line->IsSelectable()) {
            continue;
        }
        anySelectable = true;
        if (!line->IsSelected()) {
            return false;
        }
    }
    return anySelectable;
}

} // namespace Tessaro
