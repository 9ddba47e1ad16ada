#pragma once

#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/shape2d/undolinepoint.h"
#include "scenegraph/cloth/stitch/thickparametriclinelist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"

#include <memory>
#include <vector>

namespace Tessaro {

class Shape2D;

// The outline of a shape as it was before an edit that changes which points
// and lines the shape has: its point and line lists, its four thick-line
// lists, and per changed line the ends and control points it had. Putting
// the snapshot back exchanges all of this with the shape's present state, so
// the same call undoes and, called again, redoes. The shapes linked to the
// shape (instance copies, the symmetric partner) get snapshots of their own,
// taken together and chained to this one through its instance ring; the
// snapshot must then be held by a shared pointer.
class UndoShapePointLine : public Instance, public Symmetry
{
public:
    UndoShapePointLine();
    ~UndoShapePointLine() override;
    UndoShapePointLine(const UndoShapePointLine&) = delete;
    UndoShapePointLine& operator=(const UndoShapePointLine&) = delete;

    // Forgets the shape and the kept line list, and gives the snapshot fresh
    // empty removed-point and removed-line lists.
    void Reset();
    // Reset, then CaptureLinkedShapes.
    void Capture(const std::shared_ptr<Shape2D>& shape);
    // Copies the shape's point, line and thick-line lists into this snapshot.
    void CaptureShape(const std::shared_ptr<Shape2D>& shape);
    // Captures the shape here and each other shape of its link set into a
    // companion snapshot chained to this one. False (nothing chained) when
    // there are linked shapes and no shared pointer owns this snapshot.
    bool CaptureLinkedShapes(const std::shared_ptr<Shape2D>& shape);
    // Exchanges this snapshot's lists with its shape's, then the kept ends and
    // control points with the lines that now hold the records' indices.
    void Swap();
    // Swap on every snapshot of the chain, then refreshes the shapes. False
    // (nothing exchanged) when linked snapshots are chained and no shared
    // pointer owns this snapshot, or without a shape.
    bool SwapAll();

    std::shared_ptr<UndoShapePointLine> shared_from_this();

    const std::shared_ptr<Shape2D>& GetShape() const { return spShape; }
    const PointList& GetPointList() const { return listPoint; }
    const LineList& GetLineList() const { return listLine; }
    const ThickParametricLineList& GetDecorStitchList() const { return listDecorStitch; }
    const ThickParametricLineList& GetOuterPuckeringList() const { return listOuterPuckering; }
    const ThickParametricLineList& GetOuterSeamAllowanceLineList() const { return listOuterSeamAllowanceLine; }
    const ThickParametricLineList& GetInstructionLineList() const { return listInstructionLine; }
    const std::vector<std::shared_ptr<UndoShapePointLine>>& GetLinkedSnapshots() const { return listLinkedSnapshot; }
    // The per-line records that the editing operation fills.
    std::vector<UndoLinePoint>& GetUndoLinePoints() { return listUndoLinePoint; }
    const std::vector<UndoLinePoint>& GetUndoLinePoints() const { return listUndoLinePoint; }
    // Where an edit puts the points and lines it takes out of the shape.
    PointList& GetRemovedPointList() { return *pRemovedPointList; }
    LineList& GetRemovedLineList() { return *pRemovedLineList; }
    // Kept for the editing operation; capture and exchange ignore them.
    std::vector<std::shared_ptr<void>>& GetExtraShared() { return listExtraShared; }
    // Snapshots that the undo step holding this one puts back right after it,
    // each by its own SwapAll.
    std::vector<std::shared_ptr<UndoShapePointLine>>& GetFollowSnapshots() { return listFollowSnapshot; }

private:
    // The snapshots chained to this one, this one first.
    bool CollectChain(std::vector<std::shared_ptr<UndoShapePointLine>>& chain);

    std::vector<std::shared_ptr<UndoShapePointLine>> listLinkedSnapshot;
    std::shared_ptr<Shape2D> spShape;
    PointList listPoint;
    LineList listLine;
    ThickParametricLineList listDecorStitch;
    ThickParametricLineList listOuterPuckering;
    ThickParametricLineList listOuterSeamAllowanceLine;
    ThickParametricLineList listInstructionLine;
    std::vector<UndoLinePoint> listUndoLinePoint;
    std::unique_ptr<PointList> pRemovedPointList;
    std::unique_ptr<LineList> pRemovedLineList;
    std::vector<std::shared_ptr<void>> listExtraShared;
    std::vector<std::shared_ptr<UndoShapePointLine>> listFollowSnapshot;
};

} // namespace Tessaro
