#pragma once

#include <cstdint>
#include <vector>

namespace Tessaro {

class TsMap;

// The joints that move one skinned vertex and their weights, in parallel
// lists.
class JointWeight
{
public:
    JointWeight();
    JointWeight(const JointWeight&) = default;
    JointWeight& operator=(const JointWeight&) = default;
    virtual ~JointWeight();

    // "uiInfluenceCount", "arrJointIndex", "arrWeight".
    virtual void Save(TsMap& map) const;
    // Reads the keys that Save writes; the count is cut to the shorter list.
    virtual void Load(const TsMap& map);

    // The weight of joint j; 0 when the vertex has no such influence.
    float GetWeightOf(std::uint32_t joint, bool* found = nullptr) const;

    std::uint32_t uiInfluenceCount;
    std::vector<std::uint32_t> arrJointIndex;
    std::vector<float> arrWeight;
};

} // namespace Tessaro
