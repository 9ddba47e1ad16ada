#pragma once

#include "scenegraph/sceneobject/transformersharedpointervector.h"

namespace Tessaro {

class PatternBlock;

// The ordered blocks of a modular template; shares ownership of them.
class PatternBlockList : public TransformerSharedPointerVector<PatternBlock>
{
public:
    ~PatternBlockList() override;
};

} // namespace Tessaro
