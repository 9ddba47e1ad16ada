#include "scenegraph/cloth/basegeometry/parametricline.h"

namespace Tessaro {

void ParametricLine::CopyFrom(
    const std::shared_ptr<ParametricLine>& target, const std::shared_ptr<ParametricLine>& source)
{
    if (!target || !source || target == source) {
        return;
    }
    target->shape = source->shape;
    target->startLine = source->startLine;
    target->endLine = source->endLine;
    target->fRatioStart = source->fRatioStart;
    target->fRatioEnd = source->fRatioEnd;
    target->bDirection = source->bDirection;
    target->v3Color = source->v3Color;
}

} // namespace Tessaro
