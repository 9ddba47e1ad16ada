#include "scenegraph/property/puckeringpropertylibrary.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "utility/tsassert.h"

#include <vector>

namespace Tessaro {

namespace {

void ClearInUse(const PuckeringProperty::List& styles)
{
    for (const std::shared_ptr<PuckeringProperty>& style : styles) {
        if (style) {
            style->SetInUse(false);
        }
    }
}

void MarkReferenced(const ThickParametricLine& line)
{
    if (const std::shared_ptr<PuckeringProperty> style = line.GetPuckeringProperty()) {
        style->SetReferenced(true);
    }
}

// A group takes part in a selection when everything it sews is included:
// a pattern itself, or a shape whose pattern is included as well.
bool IsGroupIncludedInSelection(const SeamLinePairGroup& group)
{
    std::vector<std::vector<std::shared_ptr<Shape2D>>> sides;
    group.GetSideShapes(sides);
    TS_ASSERT_RECOVER(sides.size() == 2, (void)0);
    for (const std::vector<std::shared_ptr<Shape2D>>& side : sides) {
        for (const std::shared_ptr<Shape2D>& shape : side) {
            if (!shape) {
                continue;
            }
            if (std::dynamic_pointer_cast<Pattern>(shape)) {
                if (!shape->IsIncludedInSelection(false)) {
                    return false;
                }
                continue;
            }
            if (!shape->IsIncludedInSelection(true)) {
                return false;
            }
            const std::shared_ptr<Pattern> parent = shape->GetParentPattern();
            if (!parent || !parent->IsIncludedInSelection(false) || !parent->IsIncludedInSelection(true)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

PuckeringPropertyLibrary::PuckeringPropertyLibrary(ElementSharedPointerLibrary<PuckeringProperty>* parent)
    : ElementSharedPointerLibrary<PuckeringProperty>(parent)
{
}

PuckeringPropertyLibrary::~PuckeringPropertyLibrary() = default;

void PuckeringPropertyLibrary::MarkReferencedStyles()
{
    if (pParentLibrary == nullptr) {
        return;
    }
    for (const std::shared_ptr<PuckeringProperty>& style : *pParentLibrary) {
        if (style) {
            style->SetReferenced(false);
        }
    }
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    for (const std::shared_ptr<SeamLinePairGroup>& group : editor->GetSeamLinePairGroupList()) {
        if (!group) {
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            for (const std::shared_ptr<ThickParametricLine>& line : group->GetLineGroup(side).GetLines()) {
                if (line) {
                    MarkReferenced(*line);
                }
            }
        }
    }
    std::vector<std::shared_ptr<Element>> elements;
    editor->CollectShapeElements(elements);
    for (const std::shared_ptr<Element>& element : elements) {
        if (const auto line = std::dynamic_pointer_cast<ThickParametricLine>(element)) {
            MarkReferenced(*line);
        }
    }
}

void PuckeringPropertyLibrary::RecomputeUsage()
{
    ClearInUse(*this);
    if (const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor()) {
        editor->GetSeamLinePairGroupList().MarkPuckeringStylesInUse();
        editor->GetPatternList().MarkPuckeringStylesInUse();
    }
}

void PuckeringProperty::RecomputeUsageForPatterns(const List& styles, const PatternList& patterns)
{
    ClearInUse(styles);
    patterns.MarkPuckeringStylesInUse();
    if (const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor()) {
        SeamLinePairGroupList groups;
        editor->CollectSewingBetweenPatterns(patterns, groups);
        groups.MarkPuckeringStylesInUse();
    }
}

void PuckeringProperty::RecomputeUsageForSelection(const List& styles)
{
    ClearInUse(styles);
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    PatternList selected;
    for (const std::shared_ptr<Pattern>& pattern : editor->GetPatternList()) {
        if (pattern && pattern->IsIncludedInSelection(true)) {
            selected.push_back(pattern);
        }
    }
    if (selected.empty()) {
        return;
    }
    SeamLinePairGroupList groups;
    for (const std::shared_ptr<SeamLinePairGroup>& group : editor->GetSeamLinePairGroupList()) {
        if (group && IsGroupIncludedInSelection(*group)) {
            groups.push_back(group);
        }
    }
    selected.MarkPuckeringStylesInUse();
    groups.MarkPuckeringStylesInUse();
}

} // namespace Tessaro
