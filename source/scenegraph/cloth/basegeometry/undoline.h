#pragma once

#include "scenegraph/cloth/basegeometry/pointlist.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

class Line;
class Shape2D;

// The snapshot through which undo records give a line its former control
// points back: which line of which shape, and its control points (the same
// Point objects) and curve kind. Restore exchanges the kept state with the
// line's present one, so one call undoes and the next redoes.
class UndoLine
{
public:
    UndoLine();
    ~UndoLine();

    // Keeps the line's control points and kind, the shape and the index; the
    // index must name a line of the shape.
    void Store(const std::shared_ptr<Line>& line, const std::shared_ptr<Shape2D>& shape, std::uint32_t lineIndex);
    // Renumbers the shape's lines, then stores with the line's own index.
    void StoreLine(const std::shared_ptr<Line>& line, const std::shared_ptr<Shape2D>& shape);
    void Set(const std::shared_ptr<Line>& line, std::shared_ptr<Shape2D> shape) { StoreLine(line, shape); }
    // The control points a change put in place.
    void SetNewControlPoints(const PointList& points) { m_newControlPoints = points; }

    // Gives the line the kept control points (and so its linked lines,
    // copies), deselects them, drops the sample caches and keeps the points
    // it replaced. With update, the line, its linked lines and their outlines are
    // rebuilt. A snapshot
    // whose index no longer names a line of the shape does nothing.
    void Restore(bool update);

    std::int32_t GetLineKind() const { return m_lineKind; }
    std::int32_t GetKind() const { return m_lineKind; }
    // Lets the snapshot go of its shape, so that it keeps the shape alive no
    // longer; GetLine is empty afterwards.
    void ResetShape() { m_shape.reset(); }
    const PointList& GetControlPoints() const { return m_controlPoints; }
    const PointList& GetNewControlPoints() const { return m_newControlPoints; }
    const std::shared_ptr<Shape2D>& GetShape() const { return m_shape; }
    std::uint32_t GetLineIndex() const { return m_lineIndex; }
    // The line at the kept index of the kept shape; empty when gone (an
    // index past the shape's lines is reported).
    std::shared_ptr<Line> GetLine() const;

private:
    // Rebuilds the samples of the line and its linked lines and the list
    // parameters of their outlines.
    static void RefreshLinkedOutlines(const std::shared_ptr<Line>& line);

    std::int32_t m_lineKind = 0;
    PointList m_controlPoints;
    PointList m_newControlPoints;
    std::shared_ptr<Shape2D> m_shape;
    std::uint32_t m_lineIndex = 0;
};

} // namespace Tessaro
