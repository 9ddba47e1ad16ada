// A shape's boxes, its place under its parent and the transforms applied
// to all of its points at once.

#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

namespace Tessaro {

namespace {

// The curve kind of a cubic Bezier line, whose control points lie off the
// outline.
constexpr std::uint32_t kShape2DBoxesBezierKind = 3;

} // namespace

void Shape2D::SetPickedPoint(const std::shared_ptr<Point>& point)
{
    if (point == wpPickedPoint.lock()) {
        return;
    }
    if (!point || point->IsSelectable()) {
        wpPickedPoint = point;
    }
}

void Shape2D::SetPickedLine(const std::shared_ptr<Line>& line)
{
    if (line == wpPickedLine.lock()) {
        return;
    }
    if (!line || line->IsSelectable()) {
        wpPickedLine = line;
    }
}

void Shape2D::SetParentPattern(const std::shared_ptr<Transformer2D>& transformer)
{
    if (const std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(transformer)) {
        wpParentPattern = pattern;
    }
}

void Shape2D::ComputeGeometryBoxes(bool selectedOnly)
{
    rectBoundingBox.Reset();
    rectTransformedBoundingBox.Reset();
    const Mat3 matrix = GetGlobalMatrix();
    const bool all = !selectedOnly || IsWhollySelected(false);
    const auto counts = [all](const auto& element) { return element && (all || element->IsSelected()); };
    const auto growBoth = [&](const Vec2& position) {
        const Vec2 global = matrix.TransformPoint(position);
        rectBoundingBox.Grow(global);
        rectTransformedBoundingBox.Grow(global);
    };
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (counts(point)) {
            growBoth(point->GetLocalPosition());
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!counts(line)) {
            continue;
        }
        if (const std::shared_ptr<Point> start = line->GetStartPoint()) {
            growBoth(start->GetLocalPosition());
        }
        if (const std::shared_ptr<Point> end = line->GetEndPoint()) {
            growBoth(end->GetLocalPosition());
        }
        if (line->GetLineType() == kShape2DBoxesBezierKind) {
            for (std::size_t i = 0; i < line->GetControlPointCount(); ++i) {
                if (const std::shared_ptr<Point> control = line->GetControlPoint(i)) {
                    rectBoundingBox.Grow(matrix.TransformPoint(control->GetLocalPosition()));
                }
            }
        }
        if (!line->IsStraight()) {
            for (const Vec2& sample : line->GetLinePositions()) {
                growBoth(sample);
            }
        }
    }
}

void Shape2D::UpdateBoundingBox(bool recurse, bool selectedOnly, bool includeAnnotations)
{
    ComputeGeometryBoxes(selectedOnly);
    rectOutlineBoundingBox = rectBoundingBox;
    if (recurse) {
        for (const std::shared_ptr<Transformer>& child : listChildren) {
            if (auto* shape = dynamic_cast<Shape2D*>(child.get())) {
                shape->UpdateBoundingBox(true, selectedOnly, includeAnnotations);
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto* shape = dynamic_cast<Shape2D*>(child.get());
        if (shape && (includeAnnotations || shape->GetElementType() != kSceneTypeDependentChild)) {
            rectBoundingBox.Unite(shape->rectBoundingBox);
        }
    }
    const std::shared_ptr<Transformer> parent = GetParent();
    if (parent && parent->GetElementType() == kSceneTypePattern) {
        if (auto* pattern = dynamic_cast<Shape2D*>(parent.get())) {
            pattern->UpdateBoundingBox(false, selectedOnly, includeAnnotations);
        }
    }
}

void Shape2D::ReparentPointsAndLines()
{
    const std::shared_ptr<Shape2D> self = GetSharedPointer();
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (point) {
            point->SetParent(self);
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (line) {
            line->SetParent(self);
        }
    }
}

void Shape2D::TransformPoints(const Mat3& matrix, bool passOn)
{
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (point) {
            point->SetPosition(matrix.TransformPoint(point->GetLocalPosition()), true);
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line || line->IsStraight()) {
            continue;
        }
        for (std::size_t i = 0; i < line->GetControlPointCount(); ++i) {
            if (const std::shared_ptr<Point> control = line->GetControlPoint(i)) {
                control->SetPosition(matrix.TransformPoint(control->GetLocalPosition()), passOn);
            }
        }
    }
}

void Shape2D::TransformPointsRaw(const Mat3& matrix)
{
    for (const std::shared_ptr<Point>& point : listPoint) {
        if (point) {
            point->TransformPositions(matrix);
        }
    }
    for (const std::shared_ptr<Line>& line : listLine) {
        if (!line) {
            continue;
        }
        for (std::size_t i = 0; i < line->GetRawControlPointCount(); ++i) {
            if (const std::shared_ptr<Point> control = line->GetControlPoint(i)) {
                control->TransformPositions(matrix);
            }
        }
    }
}

void Shape2D::SetLocalMatrices(const std::map<const Shape2D*, Mat3>& stored, bool linked)
{
    const std::shared_ptr<Shape2D> self = GetSharedPointer();
    if (!self) {
        return;
    }
    std::vector<std::shared_ptr<Shape2D>> family;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, linked, linked, family);
    for (const std::shared_ptr<Shape2D>& member : family) {
        const auto found = stored.find(member.get());
        TS_ASSERT_RECOVER(found != stored.end(), continue);
        member->SetLocalMatrix(found->second);
        member->UpdateBoundingBox(true, false, false);
    }
}

} // namespace Tessaro
