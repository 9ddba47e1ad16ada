// The run of lines around the picked line and the lengths on both sides of
// the pick, as the split command shows them.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

namespace {
constexpr std::int32_t kShape2DPickPatternType = 15;
} // namespace

void Shape2D::GetPreSplitLines(LineList& run) const
{
    run.clear();
    const std::shared_ptr<Line> picked = GetPickedLine();
    if (!picked) {
        return;
    }
    if (!picked->IsSelected()) {
        run.push_back(picked);
        return;
    }
    std::shared_ptr<Line> start = picked;
    for (std::size_t step = 0; step < listLine.size(); ++step) {
        const std::shared_ptr<Line> previous = listLine.GetPrevLine(start);
        if (!previous || !previous->IsSelected() || previous == picked) {
            break;
        }
        start = previous;
    }
    run.push_back(start);
    std::shared_ptr<Line> current = start;
    for (std::size_t step = 0; step < listLine.size(); ++step) {
        current = listLine.GetNextLine(current);
        if (!current || current == start || !current->IsSelected()) {
            break;
        }
        run.push_back(current);
    }
}

void Shape2D::GetPreSplitLengths(const LineList& run, float& before, float& after) const
{
    before = 0.0f;
    after = 0.0f;
    const std::shared_ptr<Line> picked = GetPickedLine();
    const float t = GetPickedLineParam();
    const Mat3 global = GetGlobalMatrix();
    if (run.empty()) {
        if (picked) {
            const float length = picked->GetArcLength(global);
            before = length * t;
            after = length * (1.0f - t);
        }
        return;
    }
    bool pastPick = false;
    for (const std::shared_ptr<Line>& line : run) {
        if (!line) {
            continue;
        }
        const float length = line->GetArcLength(global);
        if (line == picked) {
            before += length * t;
            after += length * (1.0f - t);
            pastPick = true;
        } else if (pastPick) {
            after += length;
        } else {
            before += length;
        }
    }
}

std::shared_ptr<Transformer> Shape2D::GetPickTarget(bool& hasSelection)
{
    const std::shared_ptr<Transformer> self = LockSharedFromThis<Transformer>(this);
    const std::shared_ptr<Transformer> parent = GetParent();
    const bool isPattern = enElementType == kShape2DPickPatternType;
    const bool parentHasSelection = parent && parent->IsSelectedOrDescendantSelected();
    if (!GetPickedPoint() && !GetPickedLine()) {
        if (isPattern || HasSelectedElement() || parentHasSelection || !parent) {
            return self;
        }
        return parent;
    }
    hasSelection = HasSelectedElement();
    if (parentHasSelection || isPattern || !parent) {
        return self;
    }
    return parent;
}

} // namespace Tessaro
