#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/geometry/geometry2d.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {

// Selected through the line itself or a member of its linked set (instance
// copies, symmetric partner).
bool Shape2DLineLookupRelatedSelected(const std::shared_ptr<Line>& line)
{
    return line && line->IsLinkedSelected(true, true, true);
}

bool Shape2DLineLookupSelected(const std::shared_ptr<Line>& line)
{
    return line && line->IsSelected();
}

} // namespace

float Shape2D::GetPerimeter() const
{
    return listLine.GetArcLength(GetGlobalMatrix());
}

void Shape2D::FindLineAtParam(float x, std::shared_ptr<Line>& line, float& local, bool segmentRange) const
{
    line.reset();
    local = 0.0f;
    for (const std::shared_ptr<Line>& candidate : listLine) {
        if (!candidate) {
            continue;
        }
        float start = candidate->GetListRange().start;
        float end = candidate->GetListRange().end;
        if (segmentRange) {
            const bool emptyOutlineRange = start == end;
            start = candidate->GetAlternateRange().start;
            end = emptyOutlineRange ? start : candidate->GetAlternateRange().end;
        }
        if (start <= x && x <= end) {
            line = candidate;
            // A line of no length holds x at its start.
            local = end > start ? (x - start) / (end - start) : 0.0f;
            return;
        }
    }
}

std::int32_t Shape2D::GetLineIndex(const std::shared_ptr<Line>& line) const
{
    const std::uint32_t index = listLine.GetLineIndex(line);
    return index == LineList::kNoIndex ? -1 : static_cast<std::int32_t>(index);
}

void Shape2D::GetLinesBetween(bool forward, const std::shared_ptr<Line>& first, const std::shared_ptr<Line>& last,
                              std::vector<std::shared_ptr<Line>>& out) const
{
    out.clear();
    if (first == last) {
        out.push_back(first);
        return;
    }
    const std::size_t n = listLine.size();
    bool collecting = false;
    for (std::size_t i = 0; i < 2 * n; ++i) {
        const std::size_t index = forward ? i % n : n - 1 - (i % n);
        const std::shared_ptr<Line>& line = listLine[index];
        if (!collecting) {
            // The walk starts at first during the first pass only.
            if (i >= n || line != first) {
                continue;
            }
            collecting = true;
        }
        out.push_back(line);
        if (line == last) {
            return;
        }
    }
}

void Shape2D::GetSelectedRunRange(std::int32_t& first, std::int32_t& extent, bool linked) const
{
    first = -1;
    extent = -1;
    const auto n = static_cast<std::int32_t>(listLine.size());
    if (n == 0) {
        return;
    }
    const auto sel = [this](std::int32_t i) { return Shape2DLineLookupSelected(listLine[i]); };
    const auto rel = [this, linked](std::int32_t i) {
        return linked && Shape2DLineLookupRelatedSelected(listLine[i]);
    };
    const auto allOf = [n](const auto& test) {
        for (std::int32_t i = 0; i < n; ++i) {
            if (!test(i)) {
                return false;
            }
        }
        return true;
    };
    if (allOf(sel) || (linked && allOf(rel))) {
        first = 0;
        extent = n - 1;
        return;
    }
    if (allOf([&](std::int32_t i) { return !sel(i) && !rel(i); })) {
        return;
    }
    const bool closed = listLine.IsClosed();
    std::int32_t last = -1;
    if (!closed) {
        first = sel(0) ? 0 : -1;
        last = sel(n - 1) ? n - 1 : -1;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = (i + 1) % n;
        if (j == 0 && !closed) {
            continue;
        }
        if ((!sel(i) && sel(j)) || (!rel(i) && rel(j))) {
            if (first >= 0) {
                return; // a second run
            }
            first = j;
        }
        if ((sel(i) && !sel(j)) || (rel(i) && !rel(j))) {
            if (last >= 0) {
                return;
            }
            last = i;
        }
    }
    TS_ASSERT_RECOVER(first >= 0 && last >= 0, return);
    extent = last - first + (last < first ? n : 0);
}

std::int32_t Shape2D::GetOutlineMeshPointCount() const
{
    const std::size_t n = listLine.size();
    std::int32_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!listLine[i]) {
            continue;
        }
        const std::vector<std::uint32_t>& indices = listLine[i]->GetMeshPointIndices();
        if (indices.size() < 2) {
            continue;
        }
        count += static_cast<std::int32_t>(indices.size());
        const std::shared_ptr<Line>& next = listLine[(i + 1) % n];
        if (next && !next->GetMeshPointIndices().empty() && next->GetMeshPointIndices().front() == indices.back()) {
            --count;
        }
    }
    return count;
}

} // namespace Tessaro
