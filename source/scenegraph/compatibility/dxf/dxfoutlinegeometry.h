#pragma once

#include "scenegraph/geometry/vec2.h"

#include <vector>

namespace Tessaro {

class DXFPoint;

// Thinning and curve detection of digitised outlines on DXF point records
// (the pure outline shapes are in utility/outlinegeometry).

// One drop flag per point: true for a point that lies closer than tolerance to
// the last kept point before it (with withSizes also compared in every size
// both points have). The first point always stays and the last point wins
// over its kept neighbour; among the others an anchor point outlasts a plain
// one. Two points are compared only when closed is set. A distance that is
// not a number never drops a point.
void FlagClosePolylinePoints(
    const std::vector<DXFPoint>& points, std::vector<bool>& flags, float tolerance, bool closed, bool withSizes);

// Thins a run: appends to kept every point whose flag is clear, in order, and
// appends to flags the flags of all points but the first and the last. A run
// of fewer than three points is kept whole and adds no flags.
void RemoveClosePolylinePoints(const std::vector<DXFPoint>& points, std::vector<DXFPoint>& kept,
    std::vector<bool>& flags, float tolerance, bool closed);

// Turns the corners of smooth runs of a digitised outline into curve points
// (writing the new kinds into points), thins every curve run and writes the
// outline to result (cleared first). flags gets one flag per input point,
// true for a curve point thinned away. The first result point is a corner,
// and so is the last of an open outline that does not end on its start.
// Always true.
bool DetectCurvePoints(std::vector<DXFPoint>& points, std::vector<DXFPoint>& result, std::vector<bool>& flags,
    bool closed, float tolerance, bool runClosed);

// DetectCurvePoints on plain lists (the first and last point taken as
// corners). False, with empty results, when the lists differ in length.
bool DetectCurvePointsOfOutline(const std::vector<Vec2>& positions, const std::vector<int>& kinds,
    std::vector<Vec2>& resultPositions, std::vector<int>& resultKinds, bool closed, float tolerance, bool runClosed);

} // namespace Tessaro
