#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Line;
class Point;
class PointList;

// The ordered outline of a shape: each line ends at the Point where the next
// begins (identity of Point objects decides adjacency, never coordinates),
// and the list is closed when the last line ends at the first line's start.
// One list parameter in [0, 1] runs once around the outline, proportional to
// arc length; every line covers a range of it (its LineParamRange), written
// by UpdateLineListParams. The list-parameter operations assume the owner
// has called UpdateLineIndices and UpdateLineListParams since the last edit.
class LineList : public std::vector<std::shared_ptr<Line>>
{
public:
    // The sentinel of GetLineIndex: all 32 bits set.
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

    explicit LineList(PointList* pointList = nullptr);
    LineList(const LineList&) = default;
    LineList& operator=(const LineList&) = default;
    virtual ~LineList();

    // Empties the list and fills it with new lines copied from source, whose
    // end points are rebound to the points of pointList with the self index of
    // the source lines' points.
    void CopyFrom(const LineList& source, PointList* pointList);
    // Forgets the point list and both lengths; the lines stay.
    void ClearPointListAndLengths();
    // Writes each line's position into the line.
    void UpdateLineIndices();
    // Rebuilds every line's list range and arc-length table under m.
    void UpdateLineListParams(const Mat3& m);

    PointList* GetPointList() const { return pointList; }
    void SetPointList(PointList* points) { pointList = points; }
    float GetOutlineLength() const { return outlineLength; }
    float GetMeshBoundaryLength() const { return meshBoundaryLength; }
    void SetMeshBoundaryLength(float length) { meshBoundaryLength = length; }

    // Queries by identity and index.
    bool IsClosed() const;
    std::uint32_t GetLineIndex(const std::shared_ptr<Line>& line) const;
    int FindLineIndex(const std::shared_ptr<Line>& line) const;
    bool Contains(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetNextLine(std::uint32_t index) const;
    std::shared_ptr<Line> GetNextLine(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetNextLine(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Line> GetPrevLine(std::uint32_t index) const;
    std::shared_ptr<Line> GetPrevLine(const std::shared_ptr<Line>& line) const;
    std::shared_ptr<Line> GetPrevLine(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Point> GetNextPoint(const std::shared_ptr<Point>& point) const;
    std::shared_ptr<Point> GetPrevPoint(const std::shared_ptr<Point>& point) const;
    bool FindLineStartingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const;
    // index becomes the position after the line (where a line would be
    // inserted behind it).
    bool FindLineEndingAt(const std::shared_ptr<Point>& point, std::uint32_t& index) const;
    std::shared_ptr<Line> GetLineWithEndPoint(const std::shared_ptr<Point>& point, bool atStart) const;
    bool HasLine(const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to) const;
    // The lines from the line starting at from to the line ending at to, in
    // list order, wrapping past the end. Renumbers the lines first.
    void GetLinesBetweenPoints(
        std::vector<std::shared_ptr<Line>>& out, const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to);
    // The chain of lines joined by shared points from from to to; nothing
    // when the chain does not reach to.
    void CollectChainBetweenPoints(
        const std::shared_ptr<Point>& from, const std::shared_ptr<Point>& to, LineList& out) const;
    bool FindShortLine(std::uint32_t& index) const;
    void GetLinesAtPosition(const Vec2& position, std::vector<std::shared_ptr<Line>>& out) const;

    // List parameters, evaluation and distances.
    // The line holding list parameter x (clamped to [0, 1]) and the local
    // parameter on it; at a border between two lines the earlier one, with
    // local 1. No line (reported) for an empty list or NaN; local untouched.
    std::shared_ptr<Line> FindLineAtParam(float x, float& local) const;
    Vec2 GetPosition(float x) const;
    Vec2 GetTangent(float x) const;
    Vec2 GetNormal(float x) const;
    void GetPositionAndNormal(float x, bool side, Vec2& position, Vec2& normal) const;
    Vec2 GetSmoothNormal(float x, bool side) const;
    std::shared_ptr<Line> GetClosestPoint(const Vec2& position, Vec2& closest, float& local) const;
    std::shared_ptr<Line> GetCloserPoint(const Vec2& position, Vec2& closest, float& local, float& best) const;
    bool GetClosestParam(const Vec2& position, float& x) const;
    float GetDistance(const Vec2& position, const Mat3& m) const;
    float GetDistance(const Vec2& position, const Mat3& m, Vec2& closest) const;
    float GetArcLength(const Mat3& m) const;

    // Outline measures; they rely on current list ranges and outlineLength.
    // b - a, taken the shorter way around a closed outline.
    float GetParamDelta(float a, float b) const;
    float GetParamDelta(
        const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const;
    float GetLengthDelta(float a, float b) const;
    float GetLengthDelta(
        const std::shared_ptr<Line>& lineA, float tA, const std::shared_ptr<Line>& lineB, float tB) const;
    float GetLengthBetween(float a, float b, bool meshMeasure) const;
    // The length walked from a to b in the given direction; -1 when an open
    // outline would have to wrap.
    float GetLengthAlong(float a, float b, bool forward, bool meshMeasure) const;
    float GetMiddleParam(float a, float b, bool forward) const;
    // May pull t on line onto the line's ends, a candidate parameter on the
    // same line or one of its notches, when one lies within tolerance.
    void SnapLineParam(const LineList& candidateLines, const std::vector<float>& candidateParams,
        const std::shared_ptr<Line>& line, float& t, float tolerance, bool useNotches) const;

    // At least one line is selectable and every selectable line is selected.
    bool AreAllSelectableSelected() const;

private:
    PointList* pointList = nullptr;
    float outlineLength = 0.0f;
    float meshBoundaryLength = 0.0f;
};

} // namespace Tessaro
