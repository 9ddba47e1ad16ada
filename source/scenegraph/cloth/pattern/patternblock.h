#pragma once

#include "scenegraph/cloth/pattern/pattern.h"

namespace Tessaro {

// A block of the garment's modular template: a pattern-shaped outline to
// which patterns and other blocks are connected.
class PatternBlock : public Pattern
{
public:
    PatternBlock();
    ~PatternBlock() override;
};

} // namespace Tessaro
