#pragma once

// The template members of PointList that walk a shape's lines; included by
// pointlist.h.

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"

#include <algorithm>
#include <functional>
#include <set>

namespace Tessaro {

namespace PointListDetail {
// Curve kinds of lines.
inline constexpr std::uint32_t kInterpolatingLine = 2;
inline constexpr std::uint32_t kBezierLine = 3;
inline constexpr std::uint32_t kArcLine = 4;

inline bool IsSelectedPoint(const std::shared_ptr<Point>& point)
{
    return point && point->IsSelected();
}
} // namespace PointListDetail

template <class Lines> void PointList::CollectCurveControlPoints(const Lines& lines, int mode)
{
    clear();
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        const std::uint32_t kind = line->GetLineType();
        const std::size_t count = line->GetControlPointCount();
        if (mode == 2) {
            for (std::size_t k = 0; k < count; ++k) {
                if (PointListDetail::IsSelectedPoint(line->GetControlPoint(k))) {
                    push_back(line->GetControlPoint(k));
                    return;
                }
            }
            continue;
        }
        bool take = false;
        if (mode == 0) {
            take = (kind == PointListDetail::kInterpolatingLine || kind == PointListDetail::kBezierLine
                       || kind == PointListDetail::kArcLine)
                && (PointListDetail::IsSelectedPoint(line->GetStartPoint())
                    || PointListDetail::IsSelectedPoint(line->GetEndPoint()) || line->IsSelected());
        } else if (mode == 1) {
            take = (kind == PointListDetail::kInterpolatingLine || kind == PointListDetail::kBezierLine)
                && line->IsSelected();
        }
        if (take) {
            for (std::size_t k = 0; k < count; ++k) {
                push_back(line->GetControlPoint(k));
            }
        }
    }
}

template <class Lines> void PointList::CollectSelectedControlPoints(const Lines& lines)
{
    clear();
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        const bool bezier = line->GetLineType() == PointListDetail::kBezierLine;
        const std::size_t count = line->GetControlPointCount();
        for (std::size_t k = 0; k < count; ++k) {
            const std::shared_ptr<Point> point = line->GetControlPoint(k);
            if (PointListDetail::IsSelectedPoint(point)) {
                push_back(point);
                // A handle is listed once per side it steers.
                if (bezier) {
                    push_back(point);
                }
            }
        }
    }
}

template <class Lines> void PointList::CollectSelectedEndPoints(const Lines& lines)
{
    clear();
    std::set<std::shared_ptr<Point>, std::owner_less<std::shared_ptr<Point>>> gathered;
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        const std::shared_ptr<Point> start = line->GetStartPoint();
        const std::shared_ptr<Point> end = line->GetEndPoint();
        const bool lineSelected = line->IsSelected();
        if (start && (lineSelected || start->IsSelected())) {
            gathered.insert(start);
        }
        if (end && (lineSelected || end->IsSelected())) {
            gathered.insert(end);
        }
    }
    assign(gathered.begin(), gathered.end());
}

template <class Lines> void PointList::TranslateWithLines(const Lines& lines, const Vec2& delta)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SetSelfIndex(0);
        }
    }
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Point>& point : {line->GetStartPoint(), line->GetEndPoint()}) {
            if (point) {
                point->SetSelfIndex(0);
            }
        }
    }
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->TranslateLinked(delta);
            point->SetSelfIndex(1);
        }
    }
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Point>& point : {line->GetStartPoint(), line->GetEndPoint()}) {
            if (point && point->GetSelfIndex() == 0) {
                point->TranslateLinked(delta);
                point->SetSelfIndex(1);
            }
        }
        if (line->GetLineType() == PointListDetail::kInterpolatingLine) {
            const std::size_t count = line->GetControlPointCount();
            for (std::size_t k = 0; k < count; ++k) {
                if (const std::shared_ptr<Point> point = line->GetControlPoint(k)) {
                    point->TranslateLinked(delta);
                }
            }
        }
    }
}

} // namespace Tessaro
