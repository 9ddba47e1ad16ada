#include "scenegraph/cloth/shape2d/undoshapepointline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <utility>

namespace Tessaro {

UndoShapePointLine::UndoShapePointLine()
{
    Reset();
}

UndoShapePointLine::~UndoShapePointLine()
{
    listUndoLinePoint.clear();
}

void UndoShapePointLine::Reset()
{
    spShape.reset();
    listLine = LineList();
    pRemovedPointList = std::make_unique<PointList>();
    pRemovedLineList = std::make_unique<LineList>();
}

void UndoShapePointLine::Capture(const std::shared_ptr<Shape2D>& shape)
{
    Reset();
    CaptureLinkedShapes(shape);
}

void UndoShapePointLine::CaptureShape(const std::shared_ptr<Shape2D>& shape)
{
    spShape = shape;
    if (!shape) {
        return;
    }
    listPoint.assign(shape->listPoint.begin(), shape->listPoint.end());
    listLine = shape->listLine;
    listOuterPuckering.assign(shape->listOuterPuckering.begin(), shape->listOuterPuckering.end());
    listDecorStitch.assign(shape->listDecorStitch.begin(), shape->listDecorStitch.end());
    listOuterSeamAllowanceLine.assign(
        shape->listOuterSeamAllowanceLine.begin(), shape->listOuterSeamAllowanceLine.end());
    listInstructionLine.assign(shape->listInstructionLine.begin(), shape->listInstructionLine.end());
}

bool UndoShapePointLine::CaptureLinkedShapes(const std::shared_ptr<Shape2D>& shape)
{
    TS_ASSERT_RECOVER(shape, return false);
    std::vector<std::shared_ptr<Shape2D>> linked;
    UtilityForLinkedPrimitive::CollectLinkedPrimitives(shape, linked);
    TS_ASSERT_RECOVER(!linked.empty() && linked.front() == shape, (void)0);
    linked.erase(std::remove(linked.begin(), linked.end(), shape), linked.end());
    CaptureShape(shape);
    if (linked.empty()) {
        return true;
    }
    const std::shared_ptr<Instance> self = LockSharedFromThis<Instance>(this);
    TS_ASSERT_RECOVER(self, return false);
    for (const std::shared_ptr<Shape2D>& member : linked) {
        auto companion = std::make_shared<UndoShapePointLine>();
        companion->CaptureShape(member);
        self->LinkInstance(companion);
        listLinkedSnapshot.push_back(std::move(companion));
    }
    return true;
}

void UndoShapePointLine::Swap()
{
    if (!spShape) {
        return;
    }
    Shape2D& shape = *spShape;
    std::swap(shape.listLine, listLine);
    shape.listPoint.swap(listPoint);
    shape.listDecorStitch.swap(listDecorStitch);
    shape.listOuterPuckering.swap(listOuterPuckering);
    shape.listOuterSeamAllowanceLine.swap(listOuterSeamAllowanceLine);
    shape.listInstructionLine.swap(listInstructionLine);
    for (std::size_t i = 0; i < shape.listLine.size(); ++i) {
        const std::shared_ptr<Line>& line = shape.listLine[i];
        if (!line) {
            continue;
        }
        const auto record = std::find_if(listUndoLinePoint.begin(), listUndoLinePoint.end(),
            [i](const UndoLinePoint& entry) { return entry.GetLineIndex() == i; });
        if (record != listUndoLinePoint.end()) {
            record->ExchangeWithLine(*line);
        }
    }
}

bool UndoShapePointLine::CollectChain(std::vector<std::shared_ptr<UndoShapePointLine>>& chain)
{
    if (!HasLinkedInstance()) {
        return true;
    }
    const std::shared_ptr<UndoShapePointLine> self
        = std::dynamic_pointer_cast<UndoShapePointLine>(LockSharedFromThis<Instance>(this));
    TS_ASSERT_RECOVER(self, return false);
    UtilityForLinkedPrimitive::CollectLinkChain(self, chain);
    return true;
}

bool UndoShapePointLine::SwapAll()
{
    TS_ASSERT_RECOVER(spShape, return false);
    std::vector<std::shared_ptr<UndoShapePointLine>> chain;
    if (!CollectChain(chain)) {
        return false;
    }
    if (chain.empty()) {
        Swap();
    }
    for (const std::shared_ptr<UndoShapePointLine>& snapshot : chain) {
        snapshot->Swap();
    }
    std::vector<std::shared_ptr<Shape2D>> shapes;
    UtilityForLinkedPrimitive::CollectLinkedPrimitives(spShape, shapes);
    for (const std::shared_ptr<UndoShapePointLine>& snapshot : chain) {
        if (snapshot->spShape && std::find(shapes.begin(), shapes.end(), snapshot->spShape) == shapes.end()) {
            shapes.push_back(snapshot->spShape);
        }
    }
    if (std::find(shapes.begin(), shapes.end(), spShape) == shapes.end()) {
        shapes.insert(shapes.begin(), spShape);
    }
    for (const std::shared_ptr<Shape2D>& shape : shapes) {
        shape->listPoint.UpdatePointIndices();
        shape->listLine.UpdateLineIndices();
        for (const std::shared_ptr<Line>& line : shape->listLine) {
            if (line) {
                line->Update();
            }
        }
        shape->listLine.UpdateLineListParams(shape->GetGlobalMatrix());
    }
    return true;
}

std::shared_ptr<UndoShapePointLine> UndoShapePointLine::shared_from_this()
{
    return std::dynamic_pointer_cast<UndoShapePointLine>(MultipleInheritableEnableSharedFromThis::shared_from_this());
}

} // namespace Tessaro
