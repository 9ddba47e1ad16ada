#pragma once

#include "scenegraph/sceneobject/element.h"

namespace Tessaro {

// The material a garment piece is cut from.
class Fabric : public Element
{
public:
    // Type code 34, named "Fabric" followed by its id.
    Fabric();
    ~Fabric() override;
};

} // namespace Tessaro
