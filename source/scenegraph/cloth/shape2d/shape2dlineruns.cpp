// Stretches of consecutive selected outline lines ("runs"), in outline
// order; on a closed outline a stretch may pass over the end of the list.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

#include <algorithm>

namespace Tessaro {

namespace {

bool Shape2DRunSelected(const std::shared_ptr<Line>& line)
{
    return line && line->IsSelected();
}

// The neighbour by list position; only a closed outline wraps.
std::shared_ptr<Line> Shape2DRunNeighbour(const LineList& lines, const std::shared_ptr<Line>& line, bool forward)
{
    const int index = lines.FindLineIndex(line);
    const int n = static_cast<int>(lines.size());
    if (index < 0 || n == 0) {
        return {};
    }
    int other = index + (forward ? 1 : -1);
    if (other < 0 || other >= n) {
        if (!lines.IsClosed()) {
            return {};
        }
        other = (other + n) % n;
    }
    return lines[static_cast<std::size_t>(other)];
}

} // namespace

bool Shape2D::HasSelectedElement() const
{
    if (HasSelectedLine() || listPoint.HasSelectedPoint()) {
        return true;
    }
    return std::any_of(listLine.begin(), listLine.end(), [](const std::shared_ptr<Line>& line) {
        return line && std::any_of(line->GetControlPointList().begin(), line->GetControlPointList().end(),
                                   [](const std::shared_ptr<Point>& point) { return point && point->IsSelected(); });
    });
}

void Shape2D::GetSelectedLineRuns(std::vector<LineList>& runs, std::vector<Mat3>& matrices)
{
    const std::size_t first = runs.size();
    const Mat3 global = GetGlobalMatrix();
    listLine.UpdateLineIndices();
    LineList current;
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!Shape2DRunSelected(line)) {
            continue;
        }
        if (!current.empty() && Shape2DRunNeighbour(listLine, line, false) == current.back()) {
            current.push_back(line);
        } else if (!current.empty() && Shape2DRunNeighbour(listLine, line, true) == current.front()) {
            current.insert(current.begin(), line);
        } else {
            if (!current.empty()) {
                runs.push_back(current);
                matrices.push_back(global);
                current.clear();
            }
            current.push_back(line);
        }
    }
    if (current.empty()) {
        return;
    }
    runs.push_back(current);
    matrices.push_back(global);
    // A stretch over the end of a closed list was cut in two: the last run
    // continues into the first run of this shape.
    if (runs.size() - 1 == first || runs[first].empty()) {
        return;
    }
    const std::shared_ptr<Line> last = current.back();
    if (Shape2DRunNeighbour(listLine, last, true) != runs[first].front() || runs[first].Contains(last)) {
        return;
    }
    LineList merged = runs.back();
    merged.insert(merged.end(), runs[first].begin(), runs[first].end());
    runs[first] = merged;
    runs.pop_back();
    matrices.pop_back();
}

bool Shape2D::GetSelectedLineRun(LineList& run, bool refuseWhole)
{
    if (!HasSelectedElement()) {
        return false;
    }
    const bool closed = listLine.IsClosed();
    if (refuseWhole && closed && IsWhollySelected(false)) {
        return false;
    }
    run.clear();
    const std::size_t n = listLine.size();
    if (n == 0) {
        return false;
    }
    // Back from line 0 over selected lines (forward over unselected ones)
    // to the first line of a run.
    std::size_t i = 0;
    std::size_t start = n;
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t next = i;
        if (Shape2DRunSelected(listLine[i])) {
            start = i;
            if (closed) {
                next = (i + n - 1) % n;
            } else if (i > 0) {
                next = i - 1;
            }
        } else if (closed) {
            next = (i + 1) % n;
        } else if (i + 1 < n) {
            next = i + 1;
        }
        if (next == start || next == i) {
            break;
        }
        i = next;
    }
    if (start == n) {
        return false;
    }
    bool gap = false;
    for (std::size_t k = 0; k < n; ++k) {
        const std::shared_ptr<Line>& line = listLine[(start + k) % n];
        if (!Shape2DRunSelected(line)) {
            gap = true;
            continue;
        }
        if (gap) {
            run.clear();
            return false;
        }
        run.push_back(line);
    }
    if (run.empty() || (refuseWhole && closed && run.size() == n)) {
        return false;
    }
    return true;
}

std::shared_ptr<Line> Shape2D::GetSelectedRunFirstLine() const
{
    if (!HasSelectedLine() || listLine.empty()) {
        return {};
    }
    if (listLine.AreAllSelectableLinesSelected()) {
        return listLine.front();
    }
    std::shared_ptr<Line> found;
    std::shared_ptr<Line> current = listLine.front();
    for (std::size_t step = 0; step < listLine.size() && current && current != found; ++step) {
        if (current->IsSelected()) {
            found = current;
            current = listLine.GetPrevLine(current);
        } else {
            current = listLine.GetNextLine(current);
        }
    }
    return found;
}

} // namespace Tessaro
