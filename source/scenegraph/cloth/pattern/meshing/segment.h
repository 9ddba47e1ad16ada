#pragma once

#include "scenegraph/cloth/pattern/meshing/ubponsegment.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Line;
class Pattern;
class SegmentSet;
class Shape2D;

// A piece of a shape's outline between two outline parameters (alphas, list
// parameters of the shape's outline). Sewing and meshing agree on boundary
// vertices segment by segment; each segment carries its boundary points as
// placements in alpha order. The shape's SegmentList owns its segments.
//
// Two modes run through the range queries: without useUBP the range is the
// segment's own pair of alphas; with it, the range runs from the first to
// the last placement.
class Segment
{
public:
    Segment() = default;
    // A segment over [start, end] on the line; end must lie beyond start
    // (reported otherwise).
    Segment(float start, float end, const std::shared_ptr<Line>& line, bool orientation,
        const std::shared_ptr<Pattern>& pattern, const std::shared_ptr<Shape2D>& shape);
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    virtual ~Segment();

    // With useUBP the first (last) placement's alpha: a segment in that mode
    // has at least two placements (reported otherwise, and the own alpha is
    // used); without it the segment's own alpha.
    float GetStartAlpha(bool useUBP) const;
    float GetEndAlpha(bool useUBP) const;
    // Store the value only without useUBP: placements define the other range.
    void SetStartAlpha(float value, bool useUBP);
    void SetEndAlpha(float value, bool useUBP);

    UBPOnSegmentList& GetPoints() { return points; }
    const UBPOnSegmentList& GetPoints() const { return points; }
    std::shared_ptr<Line> GetLine() const { return line.lock(); }
    std::shared_ptr<Shape2D> GetShape() const { return shape.lock(); }
    std::shared_ptr<Pattern> GetPattern() const { return pattern.lock(); }
    bool GetOrientation() const { return bOrientation; }

private:
    float fStartAlpha = 0.0f;
    float fEndAlpha = 1.0f;
    bool bOrientation = true;
    std::weak_ptr<Line> line;
    std::weak_ptr<Pattern> pattern;
    std::weak_ptr<Shape2D> shape;
    // The set the segment belongs to; not owned.
    SegmentSet* set = nullptr;
    std::uint32_t uiPointCount = 0;
    std::vector<std::uint32_t> vertexIndices;
    UBPOnSegmentList points{true};
    bool bExcluded = false;
};

// A shape's boundary segments in outline order. With auto-delete (the
// shape's own list) it frees them.
class SegmentList : public std::vector<Segment*>
{
public:
    explicit SegmentList(bool autoDelete = true) : m_bAutoDelete(autoDelete) {}
    SegmentList(const SegmentList&) = delete;
    SegmentList& operator=(const SegmentList&) = delete;
    virtual ~SegmentList() { Clear(false); }

    // Frees the entries when asked or when the list owns them; then empties.
    void Clear(bool deleteElements);

private:
    bool m_bAutoDelete;
};

} // namespace Tessaro
