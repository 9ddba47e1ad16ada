#include "scenegraph/cloth/basegeometry/undoline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <vector>

namespace Tessaro {

UndoLine::UndoLine() = default;

UndoLine::~UndoLine() = default;

void UndoLine::Store(const std::shared_ptr<Line>& line, const std::shared_ptr<Shape2D>& shape, std::uint32_t lineIndex)
{
    TS_ASSERT_RECOVER(line && shape, return );
    TS_ASSERT_RECOVER(lineIndex < shape->GetLineList().size(), (void)0);
    m_controlPoints = line->GetControlPointList();
    m_lineKind = static_cast<std::int32_t>(line->GetLineType());
    m_shape = shape;
    m_lineIndex = lineIndex;
}

void UndoLine::StoreLine(const std::shared_ptr<Line>& line, const std::shared_ptr<Shape2D>& shape)
{
    TS_ASSERT_RECOVER(line && shape, return );
    line->SetLineIndex(-1);
    shape->GetLineList().UpdateLineIndices();
    // A line outside the list keeps -1, which no index of the list matches.
    Store(line, shape, static_cast<std::uint32_t>(line->GetLineIndex()));
}

std::shared_ptr<Line> UndoLine::GetLine() const
{
    if (!m_shape) {
        return {};
    }
    TS_ASSERT_RECOVER(m_lineIndex < m_shape->GetLineList().size(), return {});
    return m_shape->GetLineList()[m_lineIndex];
}

void UndoLine::RefreshLinkedOutlines(const std::shared_ptr<Line>& line)
{
    // The lines that took the points, then the outlines that hold them.
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(line, true, true, linked);
    std::vector<std::shared_ptr<Shape2D>> shapes;
    for (const std::shared_ptr<Line>& member : linked) {
        member->Update();
        const std::shared_ptr<Shape2D> shape = member->GetParentShape();
        if (shape && std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) {
            shapes.push_back(shape);
        }
    }
    for (const std::shared_ptr<Shape2D>& shape : shapes) {
        shape->GetLineList().UpdateLineListParams(shape->GetGlobalMatrix());
    }
}

void UndoLine::Restore(bool update)
{
    const std::shared_ptr<Line> line = GetLine();
    if (!line) {
        return;
    }
    const PointList present = line->GetControlPointList();
    const auto presentKind = static_cast<std::int32_t>(line->GetLineType());
    line->SetControlPointList(m_controlPoints);
    line->DeselectLinkedControlPoints();
    // The caches follow the new points at the next update.
    line->ClearCurveSamples();
    if (const std::shared_ptr<Line> source = UtilityForLinkedPrimitive::GetLinkedSource(line, false)) {
        source->ClearCurveSamples();
    }
    m_controlPoints = present;
    m_lineKind = presentKind;
    if (update) {
        RefreshLinkedOutlines(line);
    }
}

} // namespace Tessaro
