#pragma once

#include "scenegraph/cloth/basegeometry/pointlist.h"
#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Point;

// One segment of a 2D shape's outline between two outline points: straight,
// an interpolating curve, a Bezier curve or an arc. Its curve kind is the
// point kind of its first control point.
class Line : public Symmetry, public Instance, public Element
{
public:
    Line();
    ~Line() override;

    // The curve kind: the first control point's kind, 0 without control points.
    std::uint32_t GetLineType() const;
    // The control points the curve uses: a Bezier line counts at most two.
    std::size_t GetControlPointCount() const;
    std::shared_ptr<Point> GetControlPoint(std::size_t index) const;
    // True for a sampled curve (at least two samples) one of whose used
    // control points is selected.
    bool HasSelectedControlPoint() const;

    // The defining points of the curve, in order from start to end.
    PointList& GetControlPointList() { return m_controlPoints; }
    const PointList& GetControlPointList() const { return m_controlPoints; }
    // The sample cache of a curve.
    std::vector<std::shared_ptr<Point>>& GetCurvePoints() { return m_curvePoints; }
    const std::vector<std::shared_ptr<Point>>& GetCurvePoints() const { return m_curvePoints; }

    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked) { m_bLocked = locked; }

private:
    PointList m_controlPoints;
    std::vector<std::shared_ptr<Point>> m_curvePoints;
    bool m_bLocked = false;
};

} // namespace Tessaro
