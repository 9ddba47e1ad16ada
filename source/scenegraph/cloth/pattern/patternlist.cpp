#include "scenegraph/cloth/pattern/patternlist.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/property/topstitchstyleproperty.h"

namespace Tessaro {

namespace {

// Every shape of every pattern: the pattern first, then its inner shapes.
template <class Visit>
void ForEachShape(const PatternList& patterns, Visit visit)
{
    for (const std::shared_ptr<Pattern>& pattern : patterns) {
        if (!pattern) {
            continue;
        }
        visit(*pattern);
        for (const std::shared_ptr<Shape2D>& shape : pattern->GetInnerShapes()) {
            if (shape) {
                visit(*shape);
            }
        }
    }
}

} // namespace

PatternList::~PatternList() = default;

void PatternList::MarkTopstitchStylesInUse() const
{
    ForEachShape(*this, [](Shape2D& shape) {
        for (const std::shared_ptr<ThickParametricLine>& line : shape.GetDecorStitchList()) {
            if (line && line->GetTopStitchStyle()) {
                line->GetTopStitchStyle()->SetInUse(true);
            }
        }
    });
}

void PatternList::MarkPuckeringStylesInUse() const
{
    ForEachShape(*this, [](Shape2D& shape) {
        for (const std::shared_ptr<ThickParametricLine>& line : shape.GetOuterPuckeringList()) {
            if (line && line->GetType() == ThickLineType::OuterPuckering && line->GetPuckeringProperty()) {
                line->GetPuckeringProperty()->SetInUse(true);
            }
        }
    });
}

} // namespace Tessaro
