#include "interface/editor/patterneditor.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternblock.h"

namespace Tessaro {

void PatternEditor::ReindexChildren()
{
    std::uint32_t position = 0;
    for (const std::shared_ptr<Pattern>& pattern : m_patternList) {
        if (pattern) {
            pattern->SetIndex(position);
            pattern->ReindexChildren();
        }
        ++position;
    }
    // Blocks keep their own numbering; only their outlines are renumbered.
    for (const std::shared_ptr<PatternBlock>& block : GetPatternBlockList()) {
        if (block) {
            block->ReindexChildren();
        }
    }
}

} // namespace Tessaro
