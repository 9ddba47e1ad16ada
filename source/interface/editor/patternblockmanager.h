#pragma once

#include "scenegraph/cloth/pattern/patternblocklist.h"
#include "scenegraph/cloth/pattern/patternlist.h"

namespace Tessaro {

class SeamLinePairGroupList;

// The garment's modular template: pattern blocks, the sewing between them
// and the sewing between their patterns. Operations that need the pattern
// editor take it from the Library and give an empty result without one.
class PatternBlockManager
{
public:
    PatternBlockManager();
    PatternBlockManager(const PatternBlockManager&) = delete;
    PatternBlockManager& operator=(const PatternBlockManager&) = delete;
    virtual ~PatternBlockManager();

    // Appends, in the order of the garment's sewing list, every group whose
    // two sides both lie on patterns of the list: for each side the pattern
    // of its first line that lies on a pattern counts (pointer comparison).
    void CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const;

    // The template's blocks, in order.
    PatternBlockList& GetPatternBlockList() { return m_patternBlockList; }
    const PatternBlockList& GetPatternBlockList() const { return m_patternBlockList; }
    // The patterns of the block file being loaded, in saved order: the
    // connections between them are read against this list.
    PatternList& GetBlockFilePatterns() { return m_blockFilePatterns; }
    const PatternList& GetBlockFilePatterns() const { return m_blockFilePatterns; }

private:
    PatternBlockList m_patternBlockList;
    PatternList m_blockFilePatterns;
};

} // namespace Tessaro
