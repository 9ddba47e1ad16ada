#pragma once

#include "scenegraph/controller/clothcontrollerdisplaystate.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <vector>

namespace Tessaro {

// The 3D display settings that a rendering feature changes and puts back:
// captured before the feature renders, handed to
// MainFrameBase::RestoreRenderState3D afterwards.
class RenderState3D
{
public:
    // Option bits: a set bit records the state named.
    enum OptionBit : std::uint32_t {
        AvatarHidden = 1u << 0,
        GarmentHidden = 1u << 1,
        BackgroundDisabled = 1u << 2,
        AvatarFlagOff = 1u << 3,
        ShadowsUnsupported = 1u << 4,
        ArrangementPointsHidden = 1u << 5,
        ArrangementVolumeHidden = 1u << 6,
        MeasureHidden = 1u << 7,
        GizmoHidden = 1u << 8,
        ViewDisplayFlag = 1u << 9,
    };

    RenderState3D() { Reset(); }
    virtual ~RenderState3D() = default;

    // The defaults: avatar 1, no bits, identity view, viewport 0, 0, 100, 100.
    void Reset();
    // Fills the record from the running scene: the parts of the scene that
    // exist contribute their fields; the cloth display state is copied from
    // the Library.
    void Capture();

    int currentAvatar = 1;
    std::vector<bool> propVisibility;
    std::vector<bool> patternVisibility;
    std::uint32_t optionBits = 0;
    Mat4 viewMatrix;
    Vec3 target;
    int viewport[4] = {0, 0, 100, 100};
    int colorwayIndex = 0;
    ClothControllerDisplayState clothDisplayState;
};

} // namespace Tessaro
