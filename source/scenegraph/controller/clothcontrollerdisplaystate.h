#pragma once

namespace Tessaro {

// What the user has chosen to see of the simulated garment. The Library
// holds the one instance; the fields arrive with the features that read them.
class ClothControllerDisplayState
{
public:
    virtual ~ClothControllerDisplayState() = default;

    bool ShowInternalPolygon = true;
};

} // namespace Tessaro
