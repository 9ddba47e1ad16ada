// Rebuilding an outline from a source outline while keeping the identity of
// the lines that the source still has: seams, notches, symmetry links and
// parametric lines refer to the Line objects.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/shape2d/undolinepoint.h"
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
    // Whether the line closes on itself (end equal to start).
    bool endsMeet = false;
    // Graded positions of start, end and controls; empty without sizes.
    const std::vector<Vec2>* startSizes = nullptr;
    const std::vector<Vec2>* endSizes = nullptr;
    std::vector<std::vector<Vec2>> controlSizes;
};

std::shared_ptr<Point> LineListRebuildAppendPoint(const std::shared_ptr<Shape2D>& shape, PointList& points,
                                                  const Vec2& position, std::int32_t kind,
                                                  const std::vector<Vec2>* sizes)
{
    auto point = MakeSharedObject<Point>();
    if (sizes) {
        point->Initialize(position, false, kind, *sizes);
    } else {
        point->Initialize(position, false, kind);
    }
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
                     const std::shared_ptr<Shape2D>& shape, bool closed, bool& changed,
                     std::vector<UndoLinePoint>* undo)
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
            LineListRebuildAppendPoint(shape, points, source.start, pointKind, source.startSizes);
            // A matched closed Bezier whose end is its start is one loop on
            // one vertex; with further lines the loop could not close the
            // outline, so they keep their own vertices.
            const bool singleLoop =
                n == 1 && match && closed && source.endsMeet && source.kind == kLineListRebuildBezier;
            if (!singleLoop) {
                LineListRebuildAppendPoint(shape, points, source.end, pointKind, source.endSizes);
                e = 1;
            }
        } else if (i + 1 < n || !closed) {
            LineListRebuildAppendPoint(shape, points, source.end, pointKind, source.endSizes);
            e = i + 1;
        }
        const std::shared_ptr<Point>& startPoint = points[base + i];
        const std::shared_ptr<Point>& endPoint = points[base + e];
        if (match) {
            if (undo) {
                undo->emplace_back(i, match->GetStartPoint(), match->GetEndPoint(), match->GetControlPointList());
            }
            match->SetStartPoint(startPoint);
            match->SetEndPoint(endPoint);
            match->ClearLinkedControlPoints();
            if (source.kind != 0) {
                for (std::size_t k = 0; k < source.controls.size(); ++k) {
                    auto control = MakeSharedObject<Point>();
                    if (k < source.controlSizes.size()) {
                        control->Initialize(source.controls[k], false, source.kind, source.controlSizes[k]);
                    } else {
                        control->Initialize(source.controls[k], false, source.kind);
                    }
                    match->PushBackControlPoint(control);
                }
                match->UpdateLinkedControlPointIndices();
            }
            rebuilt.push_back(match);
            continue;
        }
        changed = true;
        auto line = MakeSharedObject<Line>();
        const bool curve = source.kind != 0;
        line->Initialize(startPoint, endPoint, nullptr, curve ? source.controls : std::vector<Vec2>(), source.kind,
                         false, *source.gid, *source.gid, shape->GetTextRecord(),
                         curve ? source.controlSizes : std::vector<std::vector<Vec2>>());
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
        entry.endsMeet = entry.start.x == entry.end.x && entry.start.y == entry.end.y;
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            if (control) {
                entry.controls.push_back(LinePointPosition(control));
            }
        }
        sources.push_back(std::move(entry));
    }
    LineListRebuild(*this, sources, shape, closed, changed, nullptr);
}

namespace {

// A vertex record's position for the size: the stored size position, the
// last one past the stored sizes, the plain position without any.
Vec2 LineListRebuildSizePosition(const LineOutlineVertexRecord& vertex, std::uint32_t sizeIndex)
{
    if (vertex.sizePositions.empty()) {
        return vertex.position;
    }
    return sizeIndex < vertex.sizePositions.size() ? vertex.sizePositions[sizeIndex] : vertex.sizePositions.back();
}

} // namespace

void LineList::RebuildFromOutlineRecords(const std::vector<LineOutlineRecord>& records,
                                         const std::shared_ptr<Shape2D>& shape, bool closed, bool& changed,
                                         std::vector<UndoLinePoint>& undo, std::uint32_t sizeIndex)
{
    std::vector<LineListRebuildSource> sources;
    sources.reserve(records.size());
    for (const LineOutlineRecord& record : records) {
        LineListRebuildSource entry;
        entry.gid = &record.gid;
        entry.kind = static_cast<std::int32_t>(record.kind);
        // A record without vertices (damaged file) stays a line at the
        // origin rather than reading past its entries.
        if (!record.vertices.empty()) {
            const LineOutlineVertexRecord& first = record.vertices.front();
            const LineOutlineVertexRecord& last = record.vertices.back();
            entry.start = LineListRebuildSizePosition(first, sizeIndex);
            entry.end = LineListRebuildSizePosition(last, sizeIndex);
            entry.startSizes = &first.sizePositions;
            entry.endSizes = &last.sizePositions;
            entry.endsMeet = first.position.x == last.position.x && first.position.y == last.position.y;
            for (std::size_t k = 1; k + 1 < record.vertices.size(); ++k) {
                entry.controls.push_back(LineListRebuildSizePosition(record.vertices[k], sizeIndex));
                entry.controlSizes.push_back(record.vertices[k].sizePositions);
            }
        }
        sources.push_back(std::move(entry));
    }
    LineListRebuild(*this, sources, shape, closed, changed, &undo);
}

} // namespace Tessaro
