#include "scenegraph/cloth/pattern/patternblock.h"

#include "scenegraph/cloth/pattern/patternblocklist.h"

namespace Tessaro {

PatternBlock::PatternBlock() = default;

PatternBlock::~PatternBlock() = default;

PatternBlockList::~PatternBlockList() = default;

} // namespace Tessaro
