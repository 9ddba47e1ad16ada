// Selections over the outline, the points that follow them and the
// operations forwarded to every line.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"

#include <algorithm>
#include <limits>

namespace Tessaro {

namespace {

constexpr std::uint32_t kLineListSelectionInterpolating = 2;
constexpr std::uint32_t kLineListSelectionBezier = 3;
// Bezier handle ends of Line::GetBezierHandle.
constexpr std::size_t kLineListSelectionHandleAtStart = 0;
constexpr std::size_t kLineListSelectionHandleAtEnd = 1;
// Identity lets both directions count as the same geometry.
constexpr std::int32_t kLineListSelectionNoMatch = 2;

bool LineListSelectionIsSelected(const std::shared_ptr<Point>& point)
{
    return point && point->IsSelected();
}

// Every point of the line from start to end, skipping empty slots.
void LineListSelectionAppendAll(const std::shared_ptr<Line>& line, PointList& out)
{
    if (line->GetStartPoint()) {
        out.push_back(line->GetStartPoint());
    }
    for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
        if (control) {
            out.push_back(control);
        }
    }
    if (line->GetEndPoint()) {
        out.push_back(line->GetEndPoint());
    }
}

// Both handles of a Bezier line, every control point of any other.
void LineListSelectionAppendControls(const std::shared_ptr<Line>& line, PointList& out)
{
    for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
        if (control) {
            out.push_back(control);
        }
    }
}

} // namespace

void LineList::AssignSelectedLines(const LineList& source)
{
    clear();
    for (const std::shared_ptr<Line>& line : source) {
        if (line && line->TsData::IsSelected()) {
            push_back(line);
        }
    }
}

void LineList::GetSelectedLines(LineVector& out, bool onlySelectable) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && line->IsSelected() && (!onlySelectable || line->IsSelectable())) {
            out.push_back(line);
        }
    }
}

void LineList::GetLinkedSelectedLines(LineVector& out, bool onlySelectable) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && line->IsLinkedSelected(true, true, true) && (!onlySelectable || line->IsSelectable())) {
            out.push_back(line);
        }
    }
}

bool LineList::HasSelectedLine() const
{
    return std::any_of(begin(), end(), [](const std::shared_ptr<Line>& line) { return line && line->IsSelected(); });
}

bool LineList::HasNoSelection(bool alsoRelated) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        if (line->IsSelected() || (alsoRelated && line->IsSymmetryPartnerSelected())) {
            return false;
        }
    }
    return true;
}

bool LineList::AreAllLinesRelatedSelected() const
{
    if (empty()) {
        return false;
    }
    return std::all_of(begin(), end(),
        [](const std::shared_ptr<Line>& line) { return line && line->IsSymmetryPartnerSelected(); });
}

bool LineList::AreAllLinesSelectedOrLinked() const
{
    if (empty()) {
        return false;
    }
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            return false;
        }
        if (line->IsSelected()) {
            continue;
        }
        const std::shared_ptr<Line> source = UtilityForLinkedPrimitive::GetLinkedSource(line, false);
        if (!source || !source->IsSelected()) {
            return false;
        }
    }
    return true;
}

void LineList::SelectAllLines()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->TsData::Select();
        }
    }
}

void LineList::DeselectAllLines()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->TsData::Deselect();
        }
    }
}

void LineList::SelectSelectableLines()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->SelectIfSelectable();
        }
    }
}

void LineList::SelectLinesWithCheck(bool withSymmetry, bool withInstances, bool includeSelf)
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->SelectUnlessLinkedSelected(withSymmetry, withInstances, includeSelf);
        }
    }
}

void LineList::DeselectLinkedControlPoints()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->DeselectLinkedControlPoints();
        }
    }
}

void LineList::RemoveLinesMatchingFirst()
{
    if (size() < 2 || !front()) {
        return;
    }
    const std::shared_ptr<Line> first = front();
    // Domain 0: the lines' own frames, as the outline holds them.
    erase(std::remove_if(begin() + 1, end(),
              [&first](const std::shared_ptr<Line>& line) {
                  return line && first->isGeometricallySame(line, 0, Mat3()) != kLineListSelectionNoMatch;
              }),
        end());
}

bool LineList::IsWhollySelected(const std::shared_ptr<Line>& line)
{
    return line->IsSelected()
        || (LineListSelectionIsSelected(line->GetStartPoint()) && LineListSelectionIsSelected(line->GetEndPoint()));
}

void LineList::CollectSelectedPoints(PointList& out, bool includeControlPoints) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        if (IsWhollySelected(line)) {
            LineListSelectionAppendAll(line, out);
            continue;
        }
        PointList all;
        LineListSelectionAppendAll(line, all);
        for (const std::shared_ptr<Point>& point : all) {
            const bool vertex = point->GetPointType() == 0;
            if (point->IsSelected() && (vertex || includeControlPoints)) {
                out.push_back(point);
            }
        }
    }
}

void LineList::AppendHandleOnce(PointList& out, const std::shared_ptr<Point>& handle)
{
    if (handle && std::find(out.begin(), out.end(), handle) == out.end()) {
        out.push_back(handle);
    }
}

void LineList::CollectControlPointsToMove(PointList& out, bool enabled) const
{
    if (!enabled) {
        return;
    }
    // The unbound handle of the line ending (starting) at the vertex, never
    // changing the selection.
    const auto handleOf = [](const std::shared_ptr<Line>& line, std::size_t end) {
        return line ? line->GetBezierHandle(end, false, false) : std::shared_ptr<Point>();
    };
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        if (IsWhollySelected(line)) {
            LineListSelectionAppendControls(line, out);
            continue;
        }
        const std::uint32_t kind = line->GetLineType();
        if (kind == kLineListSelectionBezier) {
            for (const std::shared_ptr<Point>& vertex : {line->GetStartPoint(), line->GetEndPoint()}) {
                if (!LineListSelectionIsSelected(vertex)) {
                    continue;
                }
                AppendHandleOnce(out, handleOf(GetPrevLine(vertex), kLineListSelectionHandleAtEnd));
                AppendHandleOnce(out, handleOf(GetNextLine(vertex), kLineListSelectionHandleAtStart));
            }
        } else if (kind != 0) {
            for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
                if (LineListSelectionIsSelected(control)) {
                    out.push_back(control);
                }
            }
        }
    }
}

void LineList::CollectFixedVertices(std::set<std::shared_ptr<Point>>& out)
{
    UpdateLineIndices();
    const std::size_t n = size();
    const bool closed = IsClosed();
    const auto selected = [this](std::size_t i) { return (*this)[i] && (*this)[i]->IsSelected(); };
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<Line>& line = (*this)[i];
        if (!line || line->IsSelected()) {
            continue;
        }
        const bool hasPrevious = n > 1 && (i > 0 || closed);
        const std::size_t previous = i > 0 ? i - 1 : n - 1;
        if ((!hasPrevious || !selected(previous)) && line->GetStartPoint()
            && !line->GetStartPoint()->IsSelected()) {
            out.insert(line->GetStartPoint());
        }
        const bool hasNext = n > 1 && (i + 1 < n || closed);
        const std::size_t next = i + 1 < n ? i + 1 : 0;
        if ((!hasNext || !selected(next)) && line->GetEndPoint() && !line->GetEndPoint()->IsSelected()) {
            out.insert(line->GetEndPoint());
        }
    }
}

std::size_t LineList::CountSelectedControlPoints() const
{
    std::size_t count = 0;
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            count += LineListSelectionIsSelected(control) ? 1 : 0;
        }
    }
    return count;
}

std::shared_ptr<Line> LineList::GetFirstLineWithSelectedControlPoint() const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && line->HasSelectedControlPoint()) {
            return line;
        }
    }
    return {};
}

std::shared_ptr<Line> LineList::GetLineWithNearestControlPoint(const Vec2& position) const
{
    std::shared_ptr<Line> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line || line->IsStraight()) {
            continue;
        }
        for (const std::shared_ptr<Point>& control : line->GetControlPointList()) {
            if (!control) {
                continue;
            }
            const Vec2 d = LinePointPosition(control) - position;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = line;
            }
        }
    }
    return best;
}

bool LineList::FindControlPointOwner(const std::shared_ptr<Point>& point, int& index) const
{
    const std::shared_ptr<Line> owner = GetLineOfControlPoint(point);
    if (!owner) {
        return false;
    }
    index = static_cast<int>(owner->GetLineIndex());
    return true;
}

std::shared_ptr<Line> LineList::GetLineOfControlPoint(const std::shared_ptr<Point>& point) const
{
    if (!point) {
        return {};
    }
    for (const std::shared_ptr<Line>& line : *this) {
        if (!line) {
            continue;
        }
        const PointList& controls = line->GetControlPointList();
        if (std::find(controls.begin(), controls.end(), point) != controls.end()) {
            return line;
        }
    }
    return {};
}

PointList* LineList::GetAllPoints() const
{
    auto* out = new PointList();
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            out->push_back(line->GetStartPoint());
            LineListSelectionAppendControls(line, *out);
            out->push_back(line->GetEndPoint());
        }
    }
    return out;
}

void LineList::CollectNotchPositions(std::vector<Vec2>& out) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->CollectNotchPositions(out);
        }
    }
}

void LineList::RefreshLines()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->Update();
        }
    }
}

void LineList::UpdateCurvePoints()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->UpdateCurvePoints();
        }
    }
}

void LineList::DistributeCurveControlPoints()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line && line->GetLineType() == kLineListSelectionInterpolating) {
            line->RedistributeControlPoints();
        }
    }
}

void LineList::ClearVirtualSeamPoints()
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->GetVirtualSeamPointPairs().clear();
        }
    }
}

void LineList::SetPatternGID(std::uint32_t gid)
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->GetGIDInfo().SetPatternGID(gid);
        }
    }
}

void LineList::EmitCurveSampleVertices() const
{
    for (const std::shared_ptr<Line>& line : *this) {
        if (line) {
            line->EmitCurveSampleVertices();
        }
    }
}

} // namespace Tessaro
