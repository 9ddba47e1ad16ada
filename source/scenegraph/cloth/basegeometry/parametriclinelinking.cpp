// Re-linking a copied parametric line to the copies of its shapes.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

bool ParametricLine::LinkAfterLoad(const std::vector<std::shared_ptr<Shape2D>>& sourceShapes,
    const std::shared_ptr<ParametricLine>& source, const std::shared_ptr<Element>& /*context*/,
    const std::vector<std::shared_ptr<Shape2D>>& targetShapes)
{
    ResetDefaults();
    if (!source) {
        return false;
    }
    const std::shared_ptr<Shape2D> sourceShape = source->GetShape();
    const std::size_t count = std::min(sourceShapes.size(), targetShapes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (sourceShape && sourceShapes[i] == sourceShape) {
            shape = targetShapes[i];
            break;
        }
    }
    if (shape.expired()) {
        return false;
    }
    for (const std::shared_ptr<Shape2D>& each : sourceShapes) {
        if (each) {
            each->ReindexChildren();
            each->GetLineList().UpdateLineIndices();
        }
    }
    return LinkToShapeOf(source);
}

bool ParametricLine::LinkAfterLoadInPattern(const std::vector<std::shared_ptr<Pattern>>& sourcePatterns,
    const std::shared_ptr<ParametricLine>& source, const std::vector<std::shared_ptr<Pattern>>& targetPatterns)
{
    ResetDefaults();
    if (!source) {
        return false;
    }
    const std::shared_ptr<Pattern> sourcePattern = source->GetPattern();
    const std::shared_ptr<Shape2D> sourceShape = source->GetShape();
    const std::size_t count = std::min(sourcePatterns.size(), targetPatterns.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!sourcePattern || !targetPatterns[i] || sourcePatterns[i] != sourcePattern) {
            continue;
        }
        const Shape2DList& sourceInner = sourcePatterns[i]->GetInnerShapes();
        const Shape2DList& targetInner = targetPatterns[i]->GetInnerShapes();
        if (sourceInner.size() != targetInner.size()) {
            continue;
        }
        shape = targetPatterns[i];
        for (std::size_t j = 0; j < sourceInner.size(); ++j) {
            if (sourceInner[j] == sourceShape) {
                shape = targetInner[j];
                break;
            }
        }
        break;
    }
    if (shape.expired()) {
        return false;
    }
    for (const std::shared_ptr<Pattern>& each : sourcePatterns) {
        if (!each) {
            continue;
        }
        each->ReindexChildren();
        each->GetLineList().UpdateLineIndices();
        for (const std::shared_ptr<Shape2D>& inner : each->GetInnerShapes()) {
            if (inner) {
                inner->GetLineList().UpdateLineIndices();
            }
        }
    }
    return LinkToShapeOf(source);
}

bool ParametricLine::LinkToShapeOf(const std::shared_ptr<ParametricLine>& source)
{
    const std::shared_ptr<Shape2D> target = shape.lock();
    const std::shared_ptr<Line> sourceStart = source->GetStartLine();
    const std::shared_ptr<Line> sourceEnd = source->GetEndLine();
    const std::int32_t startIndex = sourceStart ? sourceStart->GetLineIndex() : -1;
    const std::int32_t endIndex = sourceEnd ? sourceEnd->GetLineIndex() : -1;
    const LineList& lines = target->GetLineList();
    const auto inRange = [&lines](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < lines.size();
    };
    // A copy whose outline lost lines cannot hold the section: the ends stay.
    TS_ASSERT_RECOVER(inRange(startIndex) && inRange(endIndex), return false);
    startLine = lines[static_cast<std::size_t>(startIndex)];
    endLine = lines[static_cast<std::size_t>(endIndex)];
    fRatioStart = source->fRatioStart;
    fRatioEnd = source->fRatioEnd;
    bDirection = source->bDirection;
    return true;
}

} // namespace Tessaro
