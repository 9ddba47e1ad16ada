#pragma once

#include "scenegraph/geometry/vec2.h"

#include <QString>

#include <array>
#include <vector>

namespace Tessaro {

class TsMap;

// Directions of the 2D measures, in the order of their flags and segments.
enum class Measure2DDirection
{
    Up = 0,
    Left = 1,
    Down = 2,
    Right = 3,
};

// A text of the 2D measures and where it is shown.
struct Measure2DLabel
{
    QString text;
    Vec2 position;
};

// One line of an outline in the global 2D frame, as the measures cast rays
// against it: a straight line by its two ends, a curved line by its samples.
struct Measure2DOutlineLine
{
    std::vector<Vec2> points;
    bool bStraight = true;
};

// The distances from an element inside a pattern to the pattern's outline
// along the four axis directions. Centre segments run from the element's
// reference point to the outline; out segments run from the element's own
// outline to the pattern outline along the same ray (closed inner shapes
// only). Only the eight show flags are saved; the owners compute the segment
// lists again after loading and after every move.
class Measure2D
{
public:
    Measure2D() = default;
    virtual ~Measure2D();
    Measure2D(const Measure2D&) = default;
    Measure2D& operator=(const Measure2D&) = default;

    // All flags false, both lists emptied (their capacity kept).
    void Reset();

    // The eight flags as one array: 0-3 centre, 4-7 out, by direction. Out
    // of range: false, or ignored.
    bool GetShowFlag(int index) const;
    void SetShowFlag(int index, bool show);
    bool GetShowOutFlag(int direction) const { return direction >= 0 && direction < 4 && GetShowFlag(direction + 4); }
    void SetShowOutFlag(int direction, bool show);

    // Writes the eight flags as bools; Load reads each key that holds a bool
    // and leaves the other flags as they are.
    void Save(TsMap& map) const;
    void Load(const TsMap& map);

    // Two points per segment, start then end, in the global 2D frame; one
    // segment per computed direction, in direction order.
    const std::vector<Vec2>& GetCenterMeasureLine() const { return m_listCenterMeasureLine; }
    const std::vector<Vec2>& GetOutMeasureLine() const { return m_listOutMeasureLine; }
    // Appends one segment to a list: the compute operations of the owners.
    void AppendCenterSegment(const Vec2& start, const Vec2& end);
    void AppendOutSegment(const Vec2& start, const Vec2& end);

    // Where the ray from origin through through (one unit away) meets the
    // outline. Straight lines accept a crossing ahead of the origin, curved
    // lines one at or ahead of it, the nearest of each curved line; the
    // crossing on the last line met in outline order wins. False, and
    // crossing unchanged, when the ray meets nothing.
    static bool FindOutlineCrossing(
        const std::vector<Measure2DOutlineLine>& outline, const Vec2& origin, const Vec2& through, Vec2& crossing);
    // The centre segments of a point at a global position: for each shown
    // direction (every one with all), from the position to the pattern
    // outline, or a zero-length segment when the ray meets nothing. A point
    // outside the pattern gets none. Points have no out measures: their out
    // flags are cleared.
    void ComputeForPointInOutline(
        const std::vector<Measure2DOutlineLine>& patternOutline, const Vec2& position, bool outsidePattern, bool all);

    // Length of a direction's segment; 0 unless four segments exist in the
    // centre list (and, for out, in the out list too), or for a direction
    // outside 0-3.
    float GetLength(int direction, bool out) const;
    // The reference point moved so that the direction's length becomes the
    // requested one; (0, 0) when GetLength would answer 0 for lack of
    // segments.
    Vec2 GetPositionForLength(float length, int direction, bool out) const;
    // The labels: lengths in the document unit, the combined "out / centre"
    // text where both are shown. Labels of lengths below 1e-5 are left out.
    void CollectLabels(std::vector<Measure2DLabel>& labels) const;
    // The segments that are drawn, each as a two-point polyline: every centre
    // segment, and each out segment whose direction shows only its out flag.
    void CollectLines(std::vector<std::vector<Vec2>>& lines) const;

private:
    std::vector<Vec2> m_listCenterMeasureLine;
    std::vector<Vec2> m_listOutMeasureLine;
    // Centre flags then out flags, so that both form the one array of eight.
    std::array<bool, 8> m_bShowFlags {};
};

} // namespace Tessaro
