#pragma once

#include "scenegraph/cloth/shape2d/displaystate2d.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace Tessaro {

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

} // namespace Tessaro
