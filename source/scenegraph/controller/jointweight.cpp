#include "scenegraph/controller/jointweight.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"

#include <algorithm>

namespace Tessaro {

JointWeight::JointWeight()
    : uiInfluenceCount(0)
{
}

JointWeight::~JointWeight() = default;

void JointWeight::Save(TsMap& map) const
{
    map.Set("uiInfluenceCount", TsVariant(uiInfluenceCount));
    TsVariantArray joints;
    for (std::uint32_t joint : arrJointIndex) {
        joints.Append(TsVariant(joint));
    }
    TsVariantArray weights;
    for (float weight : arrWeight) {
        weights.Append(TsVariant(weight));
    }
    map.Set("arrJointIndex", TsVariant(joints));
    map.Set("arrWeight", TsVariant(weights));
}

void JointWeight::Load(const TsMap& map)
{
    map.GetUInt("uiInfluenceCount", uiInfluenceCount);
    TsVariantArray joints;
    if (map.GetArray("arrJointIndex", joints)) {
        arrJointIndex.clear();
        for (const TsVariant& value : joints) {
            std::uint32_t joint = 0;
            value.toUInt(joint);
            arrJointIndex.push_back(joint);
        }
    }
    TsVariantArray weights;
    if (map.GetArray("arrWeight", weights)) {
        arrWeight.clear();
        for (const TsVariant& value : weights) {
            float weight = 0.0f;
            value.toFloat(weight);
            arrWeight.push_back(weight);
        }
    }
    const std::size_t usable = std::min(arrJointIndex.size(), arrWeight.size());
    uiInfluenceCount = static_cast<std::uint32_t>(std::min<std::size_t>(uiInfluenceCount, usable));
}

float JointWeight::GetWeightOf(std::uint32_t joint, bool* found) const
{
    const std::size_t count = std::min<std::size_t>({uiInfluenceCount, arrJointIndex.size(), arrWeight.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (arrJointIndex[i] == joint) {
            if (found) {
                *found = true;
            }
            return arrWeight[i];
        }
    }
    if (found) {
        *found = false;
    }
    return 0.0f;
}

} // namespace Tessaro
