#pragma once

#include "scenegraph/avatar/joint.h"
#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

// A joint of a garment (type code 91): it moves with the garment rather than
// with an avatar.
class ClothJoint : public Joint
{
public:
    ClothJoint();
    ~ClothJoint() override;

    // Multiplies the local position by the factors, then rescales each
    // cloth-joint child by the factors times this joint's own scale values.
    void Rescale(const Vec3& factors);

    const Vec3& GetScaleValues() const { return m_scaleValues; }
    void SetScaleValues(const Vec3& values) { m_scaleValues = values; }

private:
    Vec3 m_scaleValues;
};

} // namespace Tessaro
