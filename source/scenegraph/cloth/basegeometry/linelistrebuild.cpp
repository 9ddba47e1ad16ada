// Rebuilding an outline from a source outline while keeping the identity of
// the lines that the source still has: seams, notches, symmetry links and
// parametric lines refer to the Line objects.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

namespace Tessaro {

namespace {

constexpr std::int32_t kLineListRebuildBezier = 3;

// What the rebuild needs of one source line, whatever its origin.
struct LineListRebuildSource
{
    const GIDInfo* gid = nullptr;
    std::int32_t kind = 0;
    Vec2 start;
    Vec2 end;
    // The interior entries (the control positions).
    std::vector<Vec2> controls;
};

std::shared_ptr<Point> LineListRebuildAppendPoint(const std::shared_ptr<Shape2D>& shape, PointList& points,
                                                  const Vec2& position, std::int32_t kind)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, false, kind);
    if (shape) {
        point->SetParent(shape);
    }
    points.push_back(point);
    return point;
}

std::shared_ptr<Line> LineListRebuildFindMatch(const LineList& lines, const GIDInfo& gid)
{
    for (const std::shared_ptr<Line>& line : lines) {
        if (line && line->GetGIDInfo().IsSameGID(gid)) {
            return line;
        }
    }
    return {};
}

void LineListRebuild(LineList& lines, const std::vector<LineListRebuildSource>& sources,
                     const std::shared_ptr<Shape2D>& shape, bool closed, bool& changed)
{
    LineList rebuilt(lines.GetPointList());
    if (sources.empty() || !shape) {
        lines.clear();
        return;
    }
    PointList& points = shape->GetPointList();
    // The caller emptied the point list; anything left stays in front.
    const std::size_t base = points.size();
    const std::size_t n = sources.size();
    for (std::size_t i = 0; i < n; ++i) {
        const LineListRebuildSource& source = sources[i];
        const std::shared_ptr<Line> match = LineListRebuildFindMatch(lines, *source.gid);
        const std::int32_t pointKind = match ? 0 : source.kind;
        std::size_t e = 0;
        if (i == 0) {
            LineListRebuildAppendPoint(shape, points, source.start, pointKind);
            // A matched closed Bezier whose end is its start is one loop on
            // one vertex; with further lines the loop could not close the
            // outline, so they keep their own vertices.
            const bool singleLoop = n == 1 && match && closed && source.end.x == source.start.x
                && source.end.y == source.start.y && source.kind == kLineListRebuildBezier;
            if (!singleLoop) {
                LineListRebuildAppendPoint(shape, points, source.end, pointKind);
                e = 1;
            }
        } else if (i + 1 < n || !closed) {
            LineListRebuildAppendPoint(shape, points, source.end, pointKind);
            e = i + 1;
        }
        const std::shared_ptr<Point>& startPoint = points[base + i];
        const std::shared_ptr<Point>& endPoint = points[base + e];
        if (match) {
            match->SetStartPoint(startPoint);
            match->SetEndPoint(endPoint);
            match->ClearLinkedControlPoints();
            if (source.kind != 0) {
                for (const Vec2& position : source.controls) {
                    auto control = MakeSharedObject<Point>();
                    control->Initialize(position, false, source.kind);
                    match->PushBackControlPoint(control);
                }
                match->UpdateLinkedControlPointIndices();
            }
            rebuilt.push_back(match);
            continue;
        }
        changed = true;
        auto line = MakeSharedObject<Line>();
        line->Initialize(startPoint, endPoint, nullptr, source.kind != 0 ? source.controls : std::vector<Vec2>(),
                         source.kind, false, *source.gid, *source.gid, shape->GetTextRecord(), {});
        rebuilt.push_back(line);
    }
    lines.assign(rebuilt.begin(), rebuilt.end());
}

} // namespace

void LineList::RebuildFromLines(const LineList& source, const std::shared_ptr<Shape2D>& shape, bool closed,
                                bool& changed)
{
    std::vector<LineListRebuildSource> sources;
    sources.reserve(source.size());
    for (const std::shared_ptr<Line>& line : source) {
        if (!line) {
            continue;
        }
        LineListRebuildSource entry;
        entry.gid = &line->GetGIDInfo();
        entry.kind = static_cast<std::int32_t>(line->GetLineType());
        entry.start = LinePointPosition(line->GetStartPoint());
        entry.end = LinePointPosition(line->GetEndPoint());
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            if (control) {
                entry.controls.push_back(LinePointPosition(control));
            }
        }
        sources.push_back(std::move(entry));
    }
    LineListRebuild(*this, sources, shape, closed, changed);
}

} // namespace Tessaro
