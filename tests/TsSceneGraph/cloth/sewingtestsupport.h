#pragma once

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <cstdint>
#include <memory>

namespace Tessaro::Test {

// A thick line of the kind on the shape.
inline std::shared_ptr<ThickParametricLine> MakeSewingTestLine(const std::shared_ptr<Shape2D>& shape, std::int32_t kind)
{
    auto line = MakeSharedObject<ThickParametricLine>();
    line->SetShape(shape);
    line->SetType(kind);
    return line;
}

// A new inner shape of the pattern.
inline std::shared_ptr<Shape2D> MakeSewingTestInnerShape(const std::shared_ptr<Pattern>& pattern)
{
    auto shape = MakeSharedObject<Shape2D>();
    shape->SetParentPattern(pattern);
    pattern->GetInnerShapes().push_back(shape);
    return shape;
}

// A group sewing a seam line of first to one of second.
inline std::shared_ptr<SeamLinePairGroup> MakeSewingTestGroup(
    const std::shared_ptr<Shape2D>& first, const std::shared_ptr<Shape2D>& second)
{
    auto group = MakeSharedObject<SeamLinePairGroup>();
    group->AddLine(MakeSewingTestLine(first, ThickLineType::SeamLine), 0);
    group->AddLine(MakeSewingTestLine(second, ThickLineType::SeamLine), 1);
    return group;
}

} // namespace Tessaro::Test
