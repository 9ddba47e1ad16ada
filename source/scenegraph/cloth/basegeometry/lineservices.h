#pragma once

#include "scenegraph/cloth/shape2d/displaystate2d.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tessaro {

class Line;
class Point;

// What the choice of a line's drawing style reads of the line, gathered by
// Line::GetDrawingStyleState so that the choice itself needs no line and no
// GL context.
struct LineStyleState
{
    // The lock flag, already cleared where the owning shape ignores locks.
    bool locked = false;
    bool selected = false;
    bool flagC = false;
    bool editable = true;
    bool selectable = true;
    bool seamTaping = false;
    bool rubberBand = false;
    bool rotationAxis = false;
    bool hasSelectedControlPoint = false;
    // An interpolating curve (first control point of kind 2).
    bool interpolating = false;
    // A Bezier line one of whose control points is handle-bound and selected.
    bool selectedBoundBezierHandle = false;
    // The line or an element linked to it (partner, instances) is selected.
    bool selectedWithLinks = false;
    // A linked line has a selected control point.
    bool linkedControlPointSelected = false;
};

// The width (logical pixels), colour and stippling chosen for a line.
struct LineDrawingStyle
{
    float width = 1.0f;
    DisplayColor4 color {0.0f, 0.0f, 0.0f, 1.0f};
    bool stipple = false;
};

// The pattern editor mode of seam taping, in which taped lines stand out.
constexpr std::int32_t kLineStyleSeamTapingMode = 45;
// The mode in which flagged selected lines keep the later looks.
constexpr std::int32_t kLineStyleFlagSelectPlainMode = 65;
// Show flag 5 hides the rubber-band look; editor show flag 28 pales lines
// that cannot be selected.
constexpr std::uint64_t kLineStyleHideRubberBandFlag = 5;
constexpr std::uint64_t kLineStylePaleUnselectableFlag = 28;
// Dashes of two pixels.
constexpr int kLineStyleStippleFactor = 2;
constexpr unsigned short kLineStyleStipplePattern = 0xAAAA;

// A mesh edge as its two vertex indices, the smaller first.
using LineMeshEdge = std::pair<std::uint32_t, std::uint32_t>;
struct LineMeshEdgeHash
{
    std::size_t operator()(const LineMeshEdge& edge) const
    {
        return static_cast<std::size_t>(edge.second) + 31u * static_cast<std::size_t>(edge.first);
    }
};
using LineMeshEdgeSet = std::unordered_set<LineMeshEdge, LineMeshEdgeHash>;

// Options of Line::GetInterpolationPositionsForSize.
struct LineInterpolationOptions
{
    // Thin the samples of a non-interpolating line by the polyline fitting.
    bool fit = false;
};

// What Line::FillSideProfileValues and Line::FillSideVectors read besides
// the line. Arrays are indexed by mesh vertex; outputs hold one column per
// chain entry with ring sample i of column c at i * stride + c.
struct LineSideArgument
{
    // The neighbouring lines of the outline (either may be empty).
    std::shared_ptr<Line> previous;
    std::shared_ptr<Line> next;
    bool flip = false;
    bool mirror = false;
    // The base vector of every mesh vertex, turned about the side axis.
    const std::vector<Vec3>* vectors = nullptr;
    // The 3D mesh positions the side axis follows; the vectors when empty.
    const std::vector<Vec3>* positions = nullptr;
    // The output of FillSideProfileValues, read by FillSideVectors.
    const std::vector<float>* profileValues = nullptr;
    std::uint32_t stride = 0;
    float width = 0.0f;
};

// What Line::FillSideTexCoords reads besides the line.
struct SideTexCoordArgument
{
    std::shared_ptr<Line> previous;
    std::shared_ptr<Line> next;
    // Ring samples across the width: n + 1 per column.
    std::int32_t sampleCount = 0;
    bool flip = false;
    bool negate = false;
    // 2D mesh positions by mesh vertex.
    const std::vector<Vec2>* positions = nullptr;
    std::uint32_t stride = 0;
    float width = 0.0f;
    // Maps every written coordinate.
    Mat3 matrix = Mat3::Identity();
};

// New positions of outline points, gathered from mesh positions line by line
// (Line::CollectPointPositionsFromMesh); the first line to map a point wins.
using LinePointPositionMap = std::unordered_map<std::shared_ptr<Point>, Vec2>;

} // namespace Tessaro
