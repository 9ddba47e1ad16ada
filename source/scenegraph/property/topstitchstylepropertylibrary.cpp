#include "scenegraph/property/topstitchstylepropertylibrary.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"

namespace Tessaro {

TopStitchStylePropertyLibrary::TopStitchStylePropertyLibrary(
    ElementSharedPointerLibrary<TopStitchStyleProperty>* parent)
    : ElementSharedPointerLibrary<TopStitchStyleProperty>(parent)
{
}

TopStitchStylePropertyLibrary::~TopStitchStylePropertyLibrary() = default;

void TopStitchStylePropertyLibrary::MarkReferencedStyles()
{
    if (pParentLibrary == nullptr) {
        return;
    }
    for (const std::shared_ptr<TopStitchStyleProperty>& style : *pParentLibrary) {
        if (style) {
            style->SetReferenced(false);
        }
    }
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    const auto mark = [](const std::shared_ptr<ThickParametricLine>& line) {
        if (line && line->GetTopStitchStyle()) {
            line->GetTopStitchStyle()->SetReferenced(true);
        }
    };
    for (const std::shared_ptr<SeamLinePairGroup>& group : editor->GetSeamLinePairGroupList()) {
        if (!group) {
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            for (const std::shared_ptr<ThickParametricLine>& line : group->GetLineGroup(side).GetLines()) {
                mark(line);
            }
        }
    }
    std::vector<std::shared_ptr<Element>> elements;
    editor->CollectShapeElements(elements);
    for (const std::shared_ptr<Element>& element : elements) {
        mark(std::dynamic_pointer_cast<ThickParametricLine>(element));
    }
}

void TopStitchStylePropertyLibrary::RecomputeUsage()
{
    for (const std::shared_ptr<TopStitchStyleProperty>& style : *this) {
        if (style) {
            style->SetInUse(false);
        }
    }
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    editor->GetSeamLinePairGroupList().MarkTopstitchStylesInUse();
    editor->GetPatternList().MarkTopstitchStylesInUse();
}

void TopStitchStyleProperty::RecomputeUsageForPatterns(const std::vector<std::shared_ptr<TopStitchStyleProperty>>& styles,
                                                       const PatternList& patterns)
{
    for (const std::shared_ptr<TopStitchStyleProperty>& style : styles) {
        if (style) {
            style->SetInUse(false);
        }
    }
    PatternList copy;
    copy.assign(patterns.begin(), patterns.end());
    copy.MarkTopstitchStylesInUse();
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    SeamLinePairGroupList groups;
    editor->CollectSewingBetweenPatterns(patterns, groups);
    groups.MarkTopstitchStylesInUse();
}

void TopStitchStyleProperty::RecomputeUsageForSelection(const std::vector<std::shared_ptr<TopStitchStyleProperty>>& styles)
{
    for (const std::shared_ptr<TopStitchStyleProperty>& style : styles) {
        if (style) {
            style->SetInUse(false);
        }
    }
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    PatternList patterns;
    for (const std::shared_ptr<Pattern>& pattern : editor->GetPatternList()) {
        if (pattern && pattern->IsIncludedInSelection(true)) {
            patterns.push_back(pattern);
        }
    }
    if (patterns.empty()) {
        return;
    }
    // A group counts when every shape it sews takes part: a pattern on its
    // own, an inner shape together with its pattern.
    const auto included = [](const std::shared_ptr<Shape2D>& shape) {
        if (!shape) {
            return false;
        }
        if (std::dynamic_pointer_cast<Pattern>(shape)) {
            return shape->IsIncludedInSelection(false);
        }
        const std::shared_ptr<Pattern> parent = shape->GetParentPattern();
        return shape->IsIncludedInSelection(true) && parent && parent->IsIncludedInSelection(false) &&
               parent->IsIncludedInSelection(true);
    };
    SeamLinePairGroupList groups;
    for (const std::shared_ptr<SeamLinePairGroup>& group : editor->GetSeamLinePairGroupList()) {
        if (!group) {
            continue;
        }
        std::vector<std::vector<std::shared_ptr<Shape2D>>> sides;
        group->GetSideShapes(sides);
        bool taken = true;
        for (const auto& side : sides) {
            for (const std::shared_ptr<Shape2D>& shape : side) {
                taken = taken && included(shape);
            }
        }
        if (taken) {
            groups.push_back(group);
        }
    }
    patterns.MarkTopstitchStylesInUse();
    groups.MarkTopstitchStylesInUse();
}

} // namespace Tessaro
