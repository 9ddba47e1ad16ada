#include "scenegraph/cloth/pattern/patternlist.h"

#include "scenegraph/cloth/pattern/pattern.h"

namespace Tessaro {

PatternList::~PatternList() = default;

} // namespace Tessaro
