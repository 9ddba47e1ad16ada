#include "scenegraph/cloth/shape2d/undolinepoint.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

UndoLinePoint::UndoLinePoint(std::uint64_t lineIndex)
{
    Reset(lineIndex);
}

UndoLinePoint::UndoLinePoint(std::uint64_t lineIndex, const std::shared_ptr<Point>& startPoint,
                             const std::shared_ptr<Point>& endPoint, const PointList& controlPoints)
{
    Set(lineIndex, startPoint, endPoint, controlPoints);
}

UndoLinePoint::UndoLinePoint(const UndoLinePoint& other)
    : pPointList(std::make_unique<PointList>(*other.pPointList))
    , uiLineIndex(other.uiLineIndex)
    , spStartPoint(other.spStartPoint)
    , spEndPoint(other.spEndPoint)
    , listControlPoint(other.listControlPoint)
{
}

UndoLinePoint& UndoLinePoint::operator=(const UndoLinePoint& other)
{
    if (this != &other) {
        pPointList = std::make_unique<PointList>(*other.pPointList);
        uiLineIndex = other.uiLineIndex;
        spStartPoint = other.spStartPoint;
        spEndPoint = other.spEndPoint;
        listControlPoint = other.listControlPoint;
    }
    return *this;
}

UndoLinePoint::~UndoLinePoint() = default;

void UndoLinePoint::Reset(std::uint64_t lineIndex)
{
    uiLineIndex = lineIndex;
    spStartPoint.reset();
    spEndPoint.reset();
    listControlPoint.clear();
    pPointList = std::make_unique<PointList>();
}

void UndoLinePoint::Set(std::uint64_t lineIndex, const std::shared_ptr<Point>& startPoint,
                        const std::shared_ptr<Point>& endPoint, const PointList& controlPoints)
{
    // Copies first: the arguments may be this record's own members.
    const std::shared_ptr<Point> start = startPoint;
    const std::shared_ptr<Point> end = endPoint;
    const PointList controls = controlPoints;
    Reset(0);
    uiLineIndex = lineIndex;
    SetEndPoints(start, end);
    SetControlPoints(controls);
}

void UndoLinePoint::SetEndPoints(const std::shared_ptr<Point>& startPoint, const std::shared_ptr<Point>& endPoint)
{
    spStartPoint = startPoint;
    spEndPoint = endPoint;
}

void UndoLinePoint::SetControlPoints(const PointList& controlPoints)
{
    listControlPoint.assign(controlPoints.begin(), controlPoints.end());
}

void UndoLinePoint::ExchangeWithLine(Line& line)
{
    line.GetControlPointList().swap(listControlPoint);
    const std::shared_ptr<Point> start = line.GetStartPoint();
    line.SetStartPoint(spStartPoint);
    spStartPoint = start;
    const std::shared_ptr<Point> end = line.GetEndPoint();
    line.SetEndPoint(spEndPoint);
    spEndPoint = end;
    line.Update();
}

} // namespace Tessaro
