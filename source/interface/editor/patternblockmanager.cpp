#include "interface/editor/patternblockmanager.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/library.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tessaro {

namespace {

// The pattern of the first shape of a side that has one: a pattern is its
// own, an inner shape gives its parent pattern.
std::shared_ptr<Pattern> FindPatternOfSide(const std::vector<std::shared_ptr<Shape2D>>& shapes)
{
    for (const std::shared_ptr<Shape2D>& shape : shapes) {
        if (!shape) {
            continue;
        }
        if (std::shared_ptr<Pattern> pattern = std::dynamic_pointer_cast<Pattern>(shape)) {
            return pattern;
        }
        if (std::shared_ptr<Pattern> parent = shape->GetParentPattern()) {
            return parent;
        }
    }
    return nullptr;
}

} // namespace

PatternBlockManager::PatternBlockManager() = default;

PatternBlockManager::~PatternBlockManager() = default;

void PatternBlockManager::CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const
{
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!editor) {
        return;
    }
    const auto isMember = [&patterns](const std::shared_ptr<Pattern>& pattern) {
        return pattern && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    for (const std::shared_ptr<SeamLinePairGroup>& group : editor->GetSeamLinePairGroupList()) {
        if (!group) {
            continue;
        }
        std::vector<std::vector<std::shared_ptr<Shape2D>>> sides;
        group->GetSideShapes(sides);
        if (sides.size() == 2 && isMember(FindPatternOfSide(sides[0])) && isMember(FindPatternOfSide(sides[1]))) {
            groups.push_back(group);
        }
    }
}

} // namespace Tessaro
