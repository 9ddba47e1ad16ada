#pragma once

#include "scenegraph/cloth/basegeometry/pointlist.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

class Line;
class Point;

// What one line of a shape joined before an outline edit: its end points and
// control points, under the line's index in the shape's line list. The
// outline snapshot exchanges these with the line that holds the index when
// it is put back, so the same record serves undo and redo.
class UndoLinePoint
{
public:
    explicit UndoLinePoint(std::uint64_t lineIndex = 0);
    UndoLinePoint(std::uint64_t lineIndex, const std::shared_ptr<Point>& startPoint,
                  const std::shared_ptr<Point>& endPoint, const PointList& controlPoints);
    UndoLinePoint(const UndoLinePoint& other);
    UndoLinePoint& operator=(const UndoLinePoint& other);
    virtual ~UndoLinePoint();

    // Forgets both points and the control points, gives the record a fresh
    // empty point list and keeps the index.
    void Reset(std::uint64_t lineIndex);
    // Reset, then the index, the two points and a copy of the control points.
    void Set(std::uint64_t lineIndex, const std::shared_ptr<Point>& startPoint,
             const std::shared_ptr<Point>& endPoint, const PointList& controlPoints);

    std::uint64_t GetLineIndex() const { return uiLineIndex; }
    void SetLineIndex(std::uint64_t lineIndex) { uiLineIndex = lineIndex; }
    const std::shared_ptr<Point>& GetStartPoint() const { return spStartPoint; }
    const std::shared_ptr<Point>& GetEndPoint() const { return spEndPoint; }
    void SetEndPoints(const std::shared_ptr<Point>& startPoint, const std::shared_ptr<Point>& endPoint);
    const PointList& GetControlPoints() const { return listControlPoint; }
    void SetControlPoints(const PointList& controlPoints);
    // The record's own point list, for the editing operation that fills it.
    PointList& GetPointList() { return *pPointList; }
    const PointList& GetPointList() const { return *pPointList; }

    // Exchanges the record's control points, start point and end point with
    // the line's, then has the line rebuild its curve: what the outline
    // snapshot does to the line that now holds the record's index.
    void ExchangeWithLine(Line& line);

private:
    std::unique_ptr<PointList> pPointList;
    std::uint64_t uiLineIndex = 0;
    std::shared_ptr<Point> spStartPoint;
    std::shared_ptr<Point> spEndPoint;
    PointList listControlPoint;
};

} // namespace Tessaro
