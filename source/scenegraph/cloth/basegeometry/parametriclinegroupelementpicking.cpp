// Picking the ends of a trim path, drawing it in the pattern window and
// turning it into a path through the merged graph.
#include "scenegraph/cloth/basegeometry/parametriclinegroupelement.h"

#include "scenegraph/camera/camera.h"
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "utility/messagedialog.h"
#include "utility/tsassert.h"

#include <QObject>

#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// A walk along one member longer than this is taken for a damaged item.
constexpr int kGroupPathStepLimit = 10000;
constexpr float kGroupPickFar = std::numeric_limits<float>::max();

std::int32_t GroupPathPatternIndex(const ClothController& controller, const std::shared_ptr<Pattern>& pattern)
{
    const std::uint32_t index = controller.GetPatternIndex(pattern);
    return index == ClothController::kNoPatternIndex ? -1 : static_cast<std::int32_t>(index);
}

} // namespace

std::int32_t ParametricLineGroupElement::ChoosePickedEnd(
    const Vec2& startScreen, float startDistance, const Vec2& endScreen, float endDistance, const Vec2& mouse)
{
    const auto near = [&](const Vec2& p) {
        return std::fabs(p.x - mouse.x) <= kEndPickPixels && std::fabs(p.y - mouse.y) <= kEndPickPixels;
    };
    const float ds = near(startScreen) ? startDistance : kGroupPickFar;
    const float de = near(endScreen) ? endDistance : kGroupPickFar;
    if (ds <= de && ds != kGroupPickFar) {
        return 1;
    }
    if (de <= ds && de != kGroupPickFar) {
        return 2;
    }
    return 3;
}

void ParametricLineGroupElement::Get3DEndPositions(Vec3& outStart, Vec3& outEnd) const
{
    if (listParamLine.empty()) {
        return;
    }
    Vec3 ignored;
    if (listParamLine.front()) {
        listParamLine.front()->Get3DEndPositions(outStart, ignored, true);
    }
    if (listParamLine.back()) {
        listParamLine.back()->Get3DEndPositions(ignored, outEnd, true);
    }
}

std::int32_t ParametricLineGroupElement::GetPickedEnd(const std::shared_ptr<Camera>& camera, const Vec2& mouse) const
{
    if (!camera) {
        return 0;
    }
    Vec3 start;
    Vec3 end;
    Get3DEndPositions(start, end);
    const Vec3 eye = camera->GetEyePosition();
    return ChoosePickedEnd(camera->WorldToScreen(start), (start - eye).Length(), camera->WorldToScreen(end),
        (end - eye).Length(), mouse);
}

void ParametricLineGroupElement::SelectWithPick(const std::shared_ptr<Camera>& camera, const Vec2& mouse)
{
    Select();
    TS_ASSERT_RECOVER(camera, (void)0);
    iSelectState = GetPickedEnd(camera, mouse);
}

std::int32_t ParametricLineGroupElement::GetNearestMeshPoint(const Line& line, float ratio)
{
    const std::size_t count = line.GetMeshPointIndices().size();
    if (count == 0) {
        return -1;
    }
    // The parameter of the line nearest each mesh point, else the 3D one.
    const std::vector<float>& table = line.GetAlternateMeshPointParams().size() == count
        ? line.GetAlternateMeshPointParams()
        : line.GetMeshPointParams();
    if (table.size() != count) {
        return static_cast<std::int32_t>(std::lround(ratio * static_cast<float>(count - 1)));
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (std::fabs(table[i] - ratio) < std::fabs(table[best] - ratio)) {
            best = i;
        }
    }
    return static_cast<std::int32_t>(best);
}

std::int32_t ParametricLineGroupElement::stepMeshPoint(
    std::shared_ptr<Line>& lineRef, std::int32_t& index, bool forward, const LineList& lineList)
{
    if (!lineRef) {
        return -1;
    }
    const auto count = static_cast<std::int32_t>(lineRef->GetMeshPointIndices().size());
    if (forward) {
        if (index + 1 < count) {
            return index + 1;
        }
        std::shared_ptr<Line> next = lineList.GetNextLine(lineRef);
        // A neighbour of fewer than two mesh points has no step to take.
        if (!next || next->GetMeshPointIndices().size() < 2) {
            return -1;
        }
        lineRef = next;
        index = 0;
        return 1;
    }
    if (index > 0 && index < count) {
        return index - 1;
    }
    std::shared_ptr<Line> previous = lineList.GetPrevLine(lineRef);
    if (!previous || previous->GetMeshPointIndices().size() < 2) {
        return -1;
    }
    lineRef = previous;
    const auto previousCount = static_cast<std::int32_t>(previous->GetMeshPointIndices().size());
    index = previousCount - 1;
    return previousCount - 2;
}

void ParametricLineGroupElement::GetBoundaryNodes(PLIndex& outStart, PLIndex& outEnd) const
{
    const std::shared_ptr<ClothController> controller = Library::GetInstance()->GetClothController();
    if (listParamLine.empty() || !controller || !listParamLine.front() || !listParamLine.back()) {
        return;
    }
    const ThickParametricLine& first = *listParamLine.front();
    const ThickParametricLine& last = *listParamLine.back();
    const std::int32_t g = GroupPathPatternIndex(*controller, first.GetPattern());
    const std::int32_t f = GroupPathPatternIndex(*controller, last.GetPattern());
    TS_ASSERT_RECOVER(g >= 0 && f >= 0, (void)0);
    const std::shared_ptr<Line> startLine = first.GetStartLine();
    const std::shared_ptr<Line> endLine = last.GetEndLine();
    const std::int32_t e = startLine ? GetNearestMeshPoint(*startLine, first.GetRatioStart()) : -1;
    const std::int32_t d = endLine ? GetNearestMeshPoint(*endLine, last.GetRatioEnd()) : -1;
    TS_ASSERT_RECOVER(e >= 0 && d >= 0, (void)0);
    if (e < 0 || d < 0) {
        return;
    }
    outStart = {g, static_cast<std::int32_t>(startLine->GetMeshPointIndices()[static_cast<std::size_t>(e)])};
    outEnd = {f, static_cast<std::int32_t>(endLine->GetMeshPointIndices()[static_cast<std::size_t>(d)])};
}

bool ParametricLineGroupElement::ConvertToMergedGraphPath(MergedGraphPath& path) const
{
    path.clear();
    Library* library = Library::GetInstance();
    MergedGraph* graph = library->GetMergedGraph();
    const std::shared_ptr<ClothController> controller = library->GetClothController();
    if (!graph || graph->IsEmpty() || !controller) {
        return true;
    }
    const auto invalid = [] {
        ShowMessageDialogOfType(QObject::tr("The selected object is invalid and will be deleted."), 0);
        return false;
    };
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (!member) {
            continue;
        }
        const std::int32_t f = GroupPathPatternIndex(*controller, member->GetPattern());
        const std::shared_ptr<Shape2D> owner = member->GetShape();
        TS_ASSERT_RECOVER(owner, (void)0);
        const std::shared_ptr<Line> first = member->GetStartLine();
        const std::shared_ptr<Line> last = member->GetEndLine();
        if (!owner || !first || !last || first->GetMeshPointIndices().empty()
            || last->GetMeshPointIndices().empty()) {
            return invalid();
        }
        const LineList& lines = owner->GetLineList();
        const bool forward = member->GetDirection();
        std::int32_t c = GetNearestMeshPoint(*first, member->GetRatioStart());
        const std::uint32_t ve = last->GetMeshPointIndices()[static_cast<std::size_t>(
            GetNearestMeshPoint(*last, member->GetRatioEnd()))];
        std::shared_ptr<Line> current = first;
        TS_ASSERT_RECOVER(lines.FindLineIndex(current) >= 0, (void)0);
        for (int step = 1;; ++step) {
            const std::int32_t n = stepMeshPoint(current, c, forward, lines);
            if (n < 0) {
                break;
            }
            const std::vector<std::uint32_t>& chain = current->GetMeshPointIndices();
            const PLIndex here{f, static_cast<std::int32_t>(chain[static_cast<std::size_t>(c)])};
            const PLIndex there{f, static_cast<std::int32_t>(chain[static_cast<std::size_t>(n)])};
            const std::int32_t j = graph->GetNodeIndex(forward ? here : there);
            const std::int32_t o = graph->GetNodeIndex(forward ? there : here);
            TS_ASSERT_RECOVER(j >= 0 && o >= 0, (void)0);
            // A vertex the graph does not know has no edge to follow: the
            // step adds nothing, but the walk still stops at the end.
            const bool known = j >= 0 && o >= 0;
            if (!known || j != o) {
                if (known) {
                    if (MergedGraphEdge* edge
                        = graph->FindEdge(static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(o))) {
                        path.emplace_back(edge);
                    }
                }
                if (chain[static_cast<std::size_t>(n)] == ve && current == last) {
                    break;
                }
            }
            c = n;
            if (step + 1 > kGroupPathStepLimit) {
                return invalid();
            }
        }
    }
    return !path.empty();
}

ParametricLineGroupElement::EditingStyle ParametricLineGroupElement::GetEditingStyle(
    std::int32_t state, bool selecting, const EditingTheme& theme)
{
    EditingStyle style;
    style.startColour = theme.pointColour;
    style.endColour = theme.pointColour;
    style.startSize = theme.pointSize;
    style.endSize = theme.pointSize;
    style.lineColour = theme.lineColour;
    style.lineWidth = theme.lineWidth;
    const Vec3& highlight = selecting ? theme.selectingColour : theme.selectedColour;
    if (state == 1 || state == 3) {
        style.startColour = highlight;
        style.startSize += 1.0f;
        style.drawStart = true;
    }
    if (state == 2 || state == 3) {
        style.endColour = highlight;
        style.endSize += 1.0f;
        style.drawEnd = true;
    }
    if (state == 3) {
        style.lineColour = highlight;
        style.lineWidth += 1.0f;
    }
    return style;
}

void ParametricLineGroupElement::Render2D() const
{
    if (bHide) {
        return;
    }
    if (IsSelected()) {
        const Vec3 halo(0.067f, 0.773f, 0.894f);
        for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
            if (member) {
                member->DrawStroke2D(3.0f, 3.0f, halo, 3.0f, halo, 0.6f, true);
            }
        }
    }
    const Vec3 plain(0.267f, 0.561f, 1.0f);
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            member->DrawStroke2D(1.0f, 1.0f, plain, 1.0f, plain, 1.0f, true);
        }
    }
}

void ParametricLineGroupElement::RenderEditing2D(std::int32_t state, bool selecting, const EditingTheme& theme) const
{
    if (bHide) {
        return;
    }
    const EditingStyle style = GetEditingStyle(state, selecting, theme);
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            member->DrawStroke2D(style.startSize, style.endSize, style.startColour, style.endColour,
                style.lineWidth, style.lineColour, 0.6f, style.drawStart, style.drawEnd);
        }
    }
}

} // namespace Tessaro
