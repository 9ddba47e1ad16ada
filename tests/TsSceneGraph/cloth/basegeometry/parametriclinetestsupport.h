#pragma once

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/parametricline.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <memory>

namespace Tessaro::Test {

// A parametric line (or a kind derived from it) whose placement a test
// writes directly, without the normalising and notifying setters.
template <class Base>
class ParametricLineTestProbeOf : public Base
{
public:
    void Place(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start, float ratioStart,
        const std::shared_ptr<Line>& end, float ratioEnd, bool forward)
    {
        this->shape = owner;
        this->startLine = start;
        this->endLine = end;
        this->fRatioStart = ratioStart;
        this->fRatioEnd = ratioEnd;
        this->bDirection = forward;
    }

    void PlaceTemp(float startParam, float endParam)
    {
        this->fTempStartParam = startParam;
        this->fTempEndParam = endParam;
    }
};

using ParametricLineTestProbe = ParametricLineTestProbeOf<ParametricLine>;

// The line and ratio of list parameter p on the shape's outline (a border
// between two lines gives the earlier one at ratio 1).
inline std::shared_ptr<Line> ParametricLineTestLineAt(const std::shared_ptr<Shape2D>& shape, float p, float& ratio)
{
    return shape->GetLineList().FindLineAtParam(p, ratio);
}

// A probe on the shape from list parameter s to e.
inline std::shared_ptr<ParametricLineTestProbe> MakeParametricLineByParams(
    const std::shared_ptr<Shape2D>& shape, float s, float e, bool forward)
{
    auto line = MakeSharedObject<ParametricLineTestProbe>();
    float ratioStart = 0.0f;
    float ratioEnd = 0.0f;
    const std::shared_ptr<Line> start = ParametricLineTestLineAt(shape, s, ratioStart);
    const std::shared_ptr<Line> end = ParametricLineTestLineAt(shape, e, ratioEnd);
    line->Place(shape, start, ratioStart, end, ratioEnd, forward);
    return line;
}

// The closed square of side 10 as a pattern (a parametric line needs a
// pattern to be valid); each line covers a quarter of the list parameter.
inline std::shared_ptr<Pattern> MakeParametricLineTestPattern()
{
    return MakeOutlineTestShape<Pattern>({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
}

// The same square left open (three lines, each a third of the list
// parameter), as an inner shape of the pattern.
inline std::shared_ptr<Shape2D> MakeParametricLineTestOpenShape(const std::shared_ptr<Pattern>& pattern)
{
    auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    shape->SetParentPattern(pattern);
    pattern->GetInnerShapes().push_back(shape);
    return shape;
}

} // namespace Tessaro::Test
