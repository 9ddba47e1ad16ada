#include "scenegraph/avatar/clothjoint.h"

#include "scenegraph/property/tsproperty.h"

namespace Tessaro {

ClothJoint::ClothJoint()
    : m_scaleValues(1.0f, 1.0f, 1.0f)
{
    enElementType = ToCode(ElementTypeCode::ClothJoint);
}

ClothJoint::~ClothJoint() = default;

void ClothJoint::Rescale(const Vec3& factors)
{
    const Vec3 position = GetLocalPosition();
    SetTranslation(Vec3(position.x * factors.x, position.y * factors.y, position.z * factors.z));
    const Vec3 childFactors(factors.x * m_scaleValues.x, factors.y * m_scaleValues.y, factors.z * m_scaleValues.z);
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        if (auto* joint = dynamic_cast<ClothJoint*>(child.get())) {
            joint->Rescale(childFactors);
        }
    }
}

} // namespace Tessaro
