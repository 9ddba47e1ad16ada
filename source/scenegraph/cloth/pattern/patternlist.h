#pragma once

#include "scenegraph/sceneobject/transformersharedpointervector.h"

namespace Tessaro {

class Pattern;

// The ordered set of garment patterns; shares ownership of its patterns.
class PatternList : public TransformerSharedPointerVector<Pattern>
{
public:
    ~PatternList() override;
};

} // namespace Tessaro
